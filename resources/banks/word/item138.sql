-- Item 138.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (138, 0, 1, 'Documento de trabajo',
     'Aplique como color de página Rojo, Énfasis 2, Oscuro 25%.',
     0, 0, 0, 'Diseño de página', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (138, 1, 'Diseño de página', 'Color de página');
