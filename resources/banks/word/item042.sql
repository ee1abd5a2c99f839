-- Item 42.
-- Out of the draw: the editor has no document map: its navigator is not the view the grader reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (42, 0, 1, 'WC03Q42',
     'Muestre el Mapa del documento.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (42, 1, 'Revisión de documentos', 'Mapa del documento');
