-- Item 43: quotients by an absolute reference.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (43, 0, 1, 'EC07Q43',
     'En la hoja UTILIDADES, calcule en las celdas C6 a E6 la utilidad por socio de cada sucursal: divida la utilidad del año de la fila 4 entre el número de socios de la celda H5. Escriba la fórmula en C6 con una referencia absoluta a la celda H5 y cópiela hasta E6.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (43, 1, 'Aplicación de fórmulas y funciones', 'Referencias absolutas');
