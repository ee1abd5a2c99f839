-- Item 25.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (25, 0, 1, 'WC03Q25',
     'Inserte la fecha en el pie de página y céntrela.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (25, 1, 'Diseño de página', 'Pie de página');
