-- Item 12: automatic filter on the department.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (12, 0, 1, 'EC07Q12',
     'En la hoja EMPLEADOS, aplique un autofiltro a la lista de modo que se muestren únicamente los empleados del departamento OPERACIONES.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (12, 1, 'Presentación visual de datos', 'Autofiltros');
