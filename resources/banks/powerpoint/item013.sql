-- Item 13: an orange basic pyramid on slide 4.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (13, 0, 1, 'Análisis',
     'Inserte en la diapositiva 4 un gráfico SmartArt de pirámide básica y aplíquele relleno de color naranja.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (13, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'SmartArt');
