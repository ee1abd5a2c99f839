-- Item 23: sort the payroll list by position.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (23, 0, 1, 'EC07Q23',
     'En la hoja Nomina, ordene la lista de empleados (B3:G24) de forma ascendente por la columna Puesto, sin modificar su contenido.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (23, 1, 'Presentación visual de datos', 'Ordenar datos');
