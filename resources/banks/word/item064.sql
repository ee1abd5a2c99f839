-- Item 64.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (64, 0, 1, 'WC03Q64',
     'Inserte como icono la presentación Júpiter-El coloso.pps con la etiqueta Coloso.pps.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (64, 1, 'Inclusión de ilustraciones y gráficos', 'Objetos');
