-- Item 65: automatic filter by the automatic font colour.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (65, 0, 1, 'EC07Q65',
     'En la hoja EMPLEADOS, utilice el autofiltro de la columna NOMBRE para mostrar únicamente las filas cuyo color de fuente es Automático.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (65, 1, 'Presentación visual de datos', 'Autofiltros');
