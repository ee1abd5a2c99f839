-- Item 116.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (116, 0, 1, 'Waterloo',
     'Inserte el comentario "Investigar palabra" en la palabra "pregoneros".',
     0, 0, 0, 'Revisión de documentos', 1);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (116, 1, 'Revisión de documentos', 'Comentarios');
