-- Item 13.
-- Out of the draw: the editor has no SmartArt graphics
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (13, 0, 2, 'WC03Q13',
     'Inserte un gráfico SmartArt de tipo Ciclo radial, agréguele dos formas y escriba INICIO en la forma que queda en el centro del ciclo.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (13, 1, 'Inclusión de ilustraciones y gráficos', 'SmartArt'),
    (13, 2, 'Inclusión de ilustraciones y gráficos', 'Texto en SmartArt');
