-- Item 22.
-- Out of the draw: the editor cannot save a document as a single-file web page (.mht)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (22, 0, 1, 'WC03Q22',
     'Guarde el documento en Mis Documentos como página web de un solo archivo (.mht) con el nombre PLANTILLA1.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (22, 1, 'Uso compartido y mantenimiento de documentos', 'Guardar como página web');
