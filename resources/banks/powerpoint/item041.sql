-- Item 41: the three shapes centred.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (41, 0, 1, 'Vacia',
     'Centre en la diapositiva, horizontal y verticalmente, cada una de las tres formas de la diapositiva 1 (alinee una forma a la vez respecto de la diapositiva).',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (41, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Alinear');
