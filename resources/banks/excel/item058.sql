-- Item 58: every conditional-format rule removed from the averages.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (58, 0, 1, 'EC07Q58',
     'En la hoja Calificaciones, elimine todas las reglas de formato condicional aplicadas al rango I2:I31 (columna Promedio).',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (58, 1, 'Presentación visual de datos', 'Borrar formato condicional');
