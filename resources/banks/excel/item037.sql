-- Item 37.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (37, 0, 1, 'EC07Q37',
     'En la celda E2 de la hoja Ventas, escriba una fórmula que divida el costo (D2) entre las ventas (B2) y cópiela a las celdas E3 a E13.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (37, 1, 'Creación de datos de celdas', 'Copiar fórmulas');
