-- Item 51.
-- Out of the draw: the editor has no balloon side setting
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (51, 0, 1, 'WC03Q51',
     'Muestre los globos de revisión en el margen izquierdo sin líneas de conexión.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (51, 1, 'Revisión de documentos', 'Globos de revisión');
