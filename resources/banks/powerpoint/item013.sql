-- Item 13: an orange basic pyramid on slide 4.
-- Out of the draw: the editor cannot insert SmartArt graphics
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (13, 0, 1, 'Análisis',
     'Inserte en la diapositiva 4 un gráfico SmartArt de tipo Pirámide básica y aplique a sus formas un relleno sólido de color naranja (RGB 255, 192, 0).',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (13, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'SmartArt');
