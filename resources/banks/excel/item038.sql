-- Item 38: blue tab for the sheet Ventas.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (38, 0, 1, 'EC07Q38',
     'Aplique a la etiqueta de la hoja Ventas el color azul con el código RGB 0, 102, 204 (hexadecimal 0066CC).',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (38, 1, 'Formato de celdas y hojas de cálculo', 'Color de etiquetas de hoja');
