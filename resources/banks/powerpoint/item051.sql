-- Item 51: a diagram of five ovals.
-- Out of the draw: the editor cannot insert SmartArt graphics
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (51, 0, 1, 'Vacia',
     'Inserte en la diapositiva 1 un gráfico SmartArt de cinco elipses como único objeto de la diapositiva.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (51, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'SmartArt');
