-- Item 45: a custom show of slides 1, 2 and 5.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (45, 0, 1, 'Análisis',
     'Cree una presentación personalizada llamada ENSEÑANZA con las diapositivas 1, 2 y 5.',
     0, 0, 0, 'Colaboración y entrega de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (45, 1, 'Colaboración y entrega de presentaciones', 'Presentaciones personalizadas');
