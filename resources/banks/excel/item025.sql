-- Item 25.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (25, 0, 1, 'EC07Q25',
     'En la hoja Nomina, reemplace en la columna Departamento todas las apariciones de Desarrollo por Investigación.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (25, 1, 'Creación de datos de celdas', 'Buscar y reemplazar');
