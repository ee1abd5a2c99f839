-- Item 52.
-- Out of the draw: the editor has no table-of-contents format Sofisticado
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (52, 0, 1, 'WC03Q52',
     'Al final del documento, en una página nueva (la página 5), inserte una tabla de contenido con el formato Sofisticado.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (52, 1, 'Revisión de documentos', 'Tabla de contenido');
