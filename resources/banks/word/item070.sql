-- Item 70.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (70, 0, 1, 'WC03Q70',
     'Aplique como color de página Anaranjado, Énfasis 6, Claro 40%.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (70, 1, 'Diseño de página', 'Color de página');
