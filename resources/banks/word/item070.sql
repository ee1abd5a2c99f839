-- Item 70.
-- Out of the draw: the editor writes the page colour without its theme colour and tint
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (70, 0, 1, 'WC03Q70',
     'Aplique como color de fondo de la página el color Anaranjado, Énfasis 6, Claro 40%.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (70, 1, 'Diseño de página', 'Color de página');
