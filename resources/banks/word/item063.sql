-- Item 63.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (63, 0, 1, 'WC03Q63',
     'Inserte en la línea siguiente al título Su discografía un gráfico con los datos de Discos(Ruta-Solar).xls.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (63, 1, 'Inclusión de ilustraciones y gráficos', 'Gráficos');
