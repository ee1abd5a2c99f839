-- Item 32: comments kept, deleted, added and shown.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (32, 0, 1, 'EC07Q32',
     'En la hoja Proveedores, elimine el comentario de la celda H5, conserve los comentarios de las celdas H4 y B5, agregue un comentario en la celda B6 con el texto que desee y haga que se muestren todos los comentarios de la hoja.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (32, 1, 'Administración del entorno de la hoja de cálculo', 'Comentarios');
