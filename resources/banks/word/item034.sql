-- Item 34.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (34, 0, 1, 'WC03Q34',
     'Inserte en el subtítulo ACTOS REGISTRADOS un comentario con el texto AGREGUE FOTOGRAFÍA AQUÍ.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (34, 1, 'Revisión de documentos', 'Comentarios');
