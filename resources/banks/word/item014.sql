-- Item 14.
-- Out of the draw: the editor has no research pane
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (14, 0, 1, 'WC03Q14',
     'Abra el panel Referencia.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (14, 1, 'Revisión de documentos', 'Referencia');
