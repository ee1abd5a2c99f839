-- Item 77: the faulty formula of E5 repaired by editing it.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (77, 0, 1, 'EC07Q77',
     'En la hoja Pedido, la celda E5 muestra un error. Edite su fórmula para que calcule el precio por pieza dividiendo el importe (D5) entre las piezas (B5).',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (77, 1, 'Aplicación de fórmulas y funciones', 'Corregir errores en fórmulas');
