-- Item 24.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (24, 0, 1, 'EC07Q24',
     'En la celda E2 de la hoja Crecimiento, escriba una fórmula que calcule el crecimiento de las ventas de Impresoras: la diferencia entre las ventas de 2010 (C2) y las de 2009 (B2), dividida entre las ventas de 2009 (B2). Use paréntesis donde haga falta.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (24, 1, 'Aplicación de fórmulas y funciones', 'Orden de los operadores');
