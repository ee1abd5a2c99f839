-- Item 42: the text of the rectangle rotated 90 degrees.
-- Out of the draw: the editor writes its vertical text as East Asian vertical text, not as text turned 90 degrees
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (42, 0, 1, 'Vacia',
     'Gire 90° el texto del rectángulo de la diapositiva 1 para que se lea de arriba hacia abajo.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (42, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Formas');
