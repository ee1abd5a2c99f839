-- Item 13: percentage of the commission over the sales (one formula).
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (13, 0, 1, 'EC07Q13',
     'En la celda E2 de la hoja Ventas, escriba una fórmula que calcule el porcentaje que representa la comisión (D2) en relación con las ventas (B2): multiplique la comisión por 100 y divida el resultado entre las ventas.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (13, 1, 'Aplicación de fórmulas y funciones', 'Fórmulas con operadores aritméticos');
