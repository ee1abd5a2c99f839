-- Item 22.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (22, 0, 1, 'EC07Q22',
     'En la hoja Calificaciones, calcule con funciones sobre las calificaciones D3:D27: el promedio en G12, la calificación máxima en G13 y la mínima en G14. No modifique la fórmula de la celda G15.',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (22, 1, 'Aplicación de fórmulas y funciones', 'Funciones estadísticas');
