-- Item 22.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (22, 0, 1, 'WC03Q22',
     'Guarde el documento como página web de un solo archivo con el nombre PLANTILLA1.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (22, 1, 'Uso compartido y mantenimiento de documentos', 'Guardar como página web');
