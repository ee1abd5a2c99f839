-- Item 50: the list of slide 2 converted to a diagram.
-- Out of the draw: the editor cannot insert SmartArt graphics
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (50, 0, 1, 'PC Office',
     'Convierta la lista con viñetas de la diapositiva 2, Orden del día, en un gráfico SmartArt, sin cambiar su texto.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (50, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'SmartArt');
