-- Item 80: sums of the same cell of two sheets.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (80, 0, 1, 'EC07Q80',
     'En la hoja Nomina, escriba en la celda F6 una fórmula que sume la celda F6 de la hoja Desarrollo y la celda F6 de la hoja Gerencia; en la celda G6 escriba la fórmula equivalente para la celda G6 de ambas hojas.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (80, 1, 'Aplicación de fórmulas y funciones', 'Referencias a otras hojas');
