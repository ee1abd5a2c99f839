-- Item 12.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (12, 0, 1, 'WC03Q12',
     'Inserte en la segunda línea la fecha actual de modo que se actualice automáticamente.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (12, 1, 'Inclusión de ilustraciones y gráficos', 'Fecha y hora');
