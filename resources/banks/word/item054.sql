-- Item 54.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (54, 0, 1, 'WC03Q54',
     'Inserte una nota al final después de la palabra salud del tercer párrafo, numerada con i, ii, iii, colocada al final del documento y con el texto: Estrictamente bajo supervisión de su médico',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (54, 1, 'Revisión de documentos', 'Notas al final');
