-- Item 41: the three shapes centred.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (41, 0, 1, 'Vacia',
     'Alinee al centro de la diapositiva, horizontal y verticalmente, las tres formas de la diapositiva 1.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (41, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Alinear');
