-- Item 40: rename the sheets Baile and Respaldo.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (40, 0, 1, 'EC07Q40',
     'Cambie el nombre de la hoja Baile por CURSOS y el de la hoja Respaldo por CALIFICACIONES.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (40, 1, 'Administración del entorno de la hoja de cálculo', 'Cambiar el nombre de las hojas');
