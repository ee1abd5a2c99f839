-- Item 1: title merged and coloured (two sub-items).
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (1, 0, 2, 'EC07Q01',
     'En la hoja Ventas, combine las celdas B1 a F1 que contienen el título del informe (utilice la opción Combinar y centrar o Combinar celdas, no Centrar en la selección). Después aplique al título color de fuente amarillo y relleno de color azul (rojo 0, verde 112, azul 192).',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (1, 1, 'Formato de celdas y hojas de cálculo', 'Combinar celdas'),
    (1, 2, 'Formato de celdas y hojas de cálculo', 'Color de fuente y de relleno');
