-- Item 41.
-- Out of the draw: the editor writes a margin of 1.5 cm as 850 twips (42.5 pt), never the 42.55 pt the item reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (41, 0, 1, 'WC03Q41',
     'Configure la página del documento: márgenes superior e inferior de 2 cm, márgenes interior y exterior de 1.5 cm, orientación horizontal y diseño de página reflejado (márgenes simétricos).',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (41, 1, 'Diseño de página', 'Márgenes');
