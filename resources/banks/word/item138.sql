-- Item 138.
-- Out of the draw: the editor writes the page colour without its theme colour and tint
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (138, 0, 1, 'Documento de trabajo',
     'Aplique al documento el color de página Rojo, Énfasis 2, Oscuro 25%.',
     0, 0, 0, 'Fuera de sorteo', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (138, 1, 'Diseño de página', 'Color de página');
