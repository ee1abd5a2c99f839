-- Item 81: a table created over B5:G14.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (81, 0, 1, 'EC07Q81',
     'En la hoja Ventas, cree una tabla a partir del rango B5:G14. La fila 5 contiene los encabezados.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (81, 1, 'Presentación visual de datos', 'Tablas');
