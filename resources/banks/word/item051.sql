-- Item 51.
-- Out of the draw: the editor has no balloon side setting
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (51, 0, 1, 'WC03Q51',
     'Configure la vista del control de cambios para que los globos de revisión aparezcan en el margen izquierdo y sin líneas de conexión con el texto.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (51, 1, 'Revisión de documentos', 'Globos de revisión');
