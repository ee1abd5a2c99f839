-- Item 36.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (36, 0, 1, 'WC03Q36',
     'Inserte un gráfico en la línea siguiente al título Los motores de búsqueda.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (36, 1, 'Inclusión de ilustraciones y gráficos', 'Gráficos');
