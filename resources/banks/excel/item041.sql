-- Item 41: red tabs for the sheets Baile and Respaldo.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (41, 0, 1, 'EC07Q41',
     'Cambie el color de las etiquetas de las hojas Baile y Respaldo a rojo (RGB 255, 0, 0).',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (41, 1, 'Formato de celdas y hojas de cálculo', 'Color de etiquetas de hoja');
