-- Item 45: sort the employee list by salary.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (45, 0, 1, 'EC07Q45',
     'En la hoja Hoja1, ordene la lista de empleados (B3:G21) de forma ascendente por la columna Sueldo, sin modificar su contenido.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (45, 1, 'Presentación visual de datos', 'Ordenar datos');
