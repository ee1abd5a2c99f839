-- Item 13.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (13, 0, 2, 'WC03Q13',
     'Inserte un gráfico SmartArt de ciclo radial, agréguele dos formas y escriba INICIO en la forma central.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (13, 1, 'Inclusión de ilustraciones y gráficos', 'SmartArt'),
    (13, 2, 'Inclusión de ilustraciones y gráficos', 'Texto en SmartArt');
