-- Item 40: a gradient fill on the rectangle.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (40, 0, 1, 'Vacia',
     'Aplique al rectángulo de la diapositiva 1 un relleno de degradado.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (40, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Formas');
