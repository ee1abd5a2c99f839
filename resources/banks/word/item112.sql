-- Item 112.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (112, 0, 1, 'Waterloo',
     'Aplique dos columnas solamente al párrafo que comienza con "Quzmián se defendió ante los prusianos", de modo que quede en una sección propia.',
     0, 0, 0, 'Diseño de página', 1);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (112, 1, 'Diseño de página', 'Columnas');
