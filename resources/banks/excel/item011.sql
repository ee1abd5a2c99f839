-- Item 11: the sheet name in the left section of the page header.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (11, 0, 1, 'EC07Q11',
     'En ambas hojas del libro (Empleados y Directorio), inserte en la sección izquierda del encabezado de página el campo que muestra el nombre de la hoja.',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (11, 1, 'Formato de celdas y hojas de cálculo', 'Encabezados de página');
