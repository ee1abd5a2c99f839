-- Item 18: the word art of slide 5 resized.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (18, 0, 1, 'Análisis',
     'Cambie el tamaño del texto artístico ¡Lo logramos! de la diapositiva 5 a 12.5 cm de ancho y 5 cm de alto.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (18, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Tamaño de objetos');
