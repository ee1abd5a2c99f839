-- Item 42: the text of the rectangle rotated 90 degrees.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (42, 0, 1, 'Vacia',
     'Gire 90° la dirección del texto del rectángulo de la diapositiva 1.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (42, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Formas');
