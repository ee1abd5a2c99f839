-- Item 29: number formats of an inventory.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (29, 0, 1, 'EC07Q29',
     'En la hoja Inventario, aplique a las filas 6 a 32 los siguientes formatos: a las columnas COSTO y PRECIO formato de moneda con dos decimales ($#,##0.00); a la columna PORCENTAJE formato de porcentaje con dos decimales; a las columnas MÁXIMO, EXISTENCIA y REORDEN formato de número con separador de miles y dos decimales; a la columna SURTIR formato de contabilidad con el símbolo $ y dos decimales. Por último, aplique a la fecha de la celda H2 el formato de fecha larga (por ejemplo, 5 de enero de 2026).',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (29, 1, 'Formato de celdas y hojas de cálculo', 'Formatos de número');
