-- Item 5.
-- Out of the draw: the editor has no document map: its navigator is not the view the grader reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (5, 0, 1, 'WC03Q05',
     'Active el Mapa del documento y utilícelo para llevar el cursor al inicio del título Exploración lunar. Deje abierto el Mapa del documento.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (5, 1, 'Revisión de documentos', 'Mapa del documento');
