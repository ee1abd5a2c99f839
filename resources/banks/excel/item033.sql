-- Item 33.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (33, 0, 1, 'EC07Q33',
     'En la celda E20 de la hoja Objetivos, inserte la función SUMA para obtener el total de los objetivos ALCANZADOS (columna Alcanzado de la tabla Tabla1).',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (33, 1, 'Aplicación de fórmulas y funciones', 'Referencias estructuradas');
