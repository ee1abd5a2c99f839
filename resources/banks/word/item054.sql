-- Item 54.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (54, 0, 1, 'WC03Q54',
     'Inserte al final del documento una nota al final con números romanos en minúsculas y el texto Estrictamente bajo supervisión de su médico.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (54, 1, 'Revisión de documentos', 'Notas al final');
