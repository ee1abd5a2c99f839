-- Item 11.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (11, 0, 1, 'WC03Q11',
     'Alinee la imagen horizontalmente a la derecha con respecto al margen.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (11, 1, 'Inclusión de ilustraciones y gráficos', 'Posición de imágenes');
