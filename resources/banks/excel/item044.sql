-- Item 44: show again the hidden cost and price columns.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (44, 0, 1, 'EC07Q44',
     'En la hoja Hoja1, las columnas E y F (Costo y Precio) están ocultas. Muestre nuevamente ambas columnas.',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (44, 1, 'Formato de celdas y hojas de cálculo', 'Mostrar columnas ocultas');
