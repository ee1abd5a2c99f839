-- Item 39.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (39, 0, 1, 'WC03Q39',
     'Inserte un campo de formulario de casilla de verificación.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (39, 1, 'Revisión de documentos', 'Campos de formulario');
