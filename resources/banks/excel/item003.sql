-- Item 3: table style on the list of "Empleados".
-- Out of the draw: the editor has no command that applies a table style
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (3, 0, 1, 'EC07Q03',
     'En la hoja Empleados, dé formato de tabla al rango A2:E27 aplicando el estilo de tabla Oscuro 4 (TableStyleDark4). La fila 2 contiene los encabezados.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (3, 1, 'Formato de celdas y hojas de cálculo', 'Estilos de tabla');
