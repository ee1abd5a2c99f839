-- Item 41.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (41, 0, 1, 'WC03Q41',
     'Configure márgenes de 2 cm y 1.5 cm, orientación horizontal y márgenes simétricos.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (41, 1, 'Diseño de página', 'Márgenes');
