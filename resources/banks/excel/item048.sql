-- Item 48: vertical lookup of an employee's name (BUSCARV in B8).
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (48, 0, 1, 'EC07Q48',
     'En la celda B8 de la hoja Consulta, utilice la función BUSCARV para obtener el nombre del empleado cuyo número aparece en la celda B6, buscándolo en la tabla D3:F20 con coincidencia exacta.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (48, 1, 'Aplicación de fórmulas y funciones', 'Función BUSCARV');
