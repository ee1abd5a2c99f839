-- Item 11: the sheet name in the left section of the page header.
-- Out of the draw: the editor saves its font codes before the sheet-name field
--   (`&"Arial,Regular"&10&A`), which the item's exact comparison with `&A` rejects
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (11, 0, 1, 'EC07Q11',
     'En ambas hojas del libro (Empleados y Directorio), inserte en la sección izquierda del encabezado de página el campo que muestra el nombre de la hoja.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (11, 1, 'Formato de celdas y hojas de cálculo', 'Encabezados de página');
