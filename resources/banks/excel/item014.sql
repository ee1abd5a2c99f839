-- Item 14.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (14, 0, 1, 'EC07Q14',
     'En la celda E26 de la hoja Sucursales, utilice la función MAX para obtener la venta más alta del rango F4:F24.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (14, 1, 'Aplicación de fórmulas y funciones', 'Funciones estadísticas');
