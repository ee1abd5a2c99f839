-- Item 35: quotients by an absolute reference.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (35, 0, 1, 'EC07Q35',
     'En la hoja Hoja1, calcule en las celdas C5 a E5 las ventas en dólares: divida las ventas en pesos de la fila 4 entre el tipo de cambio de la celda H4. Escriba la fórmula en C5 con una referencia absoluta a la celda H4 y cópiela hasta E5.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (35, 1, 'Aplicación de fórmulas y funciones', 'Referencias absolutas');
