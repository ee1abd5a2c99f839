-- Item 39: the outline of the rectangle removed.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (39, 0, 1, 'Vacia',
     'Quite el contorno del rectángulo de la diapositiva 1 (estilo de línea: ninguno).',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (39, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Formas');
