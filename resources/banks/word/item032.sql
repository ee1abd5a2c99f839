-- Item 32.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (32, 0, 1, 'WC03Q32',
     'Cambie el texto del comentario del título MICROSOFT VISUAL STUDIO 6 a Revisar Comunicado.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (32, 1, 'Revisión de documentos', 'Comentarios');
