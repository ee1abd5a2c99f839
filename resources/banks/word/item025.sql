-- Item 25.
-- Out of the draw: the editor writes the date it inserts as a DATE field, where the item
--   wants the TIME field with a date format
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (25, 0, 1, 'WC03Q25',
     'Inserte en el pie de página un campo con la fecha actual y céntrelo.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (25, 1, 'Diseño de página', 'Pie de página');
