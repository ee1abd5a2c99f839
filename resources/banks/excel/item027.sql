-- Item 27: quotients by an absolute reference.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (27, 0, 1, 'EC07Q27',
     'En la hoja Ganancias, calcule en las celdas B5 a E5 la ganancia en dólares de cada mes: divida la ganancia en pesos de la fila 4 entre el tipo de cambio de la celda H4. Escriba la fórmula en B5 usando una referencia absoluta al tipo de cambio y cópiela hasta E5.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (27, 1, 'Aplicación de fórmulas y funciones', 'Referencias absolutas');
