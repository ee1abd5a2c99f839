-- Item 116.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (116, 0, 1, 'Documento de trabajo',
     'Inserte en la palabra pregoneros el comentario Investigar palabra.',
     0, 0, 0, 'Revisión de documentos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (116, 1, 'Revisión de documentos', 'Comentarios');
