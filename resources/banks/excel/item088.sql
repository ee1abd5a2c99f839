-- Item 88: automatic filter on the department.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (88, 0, 1, 'EC07Q88',
     'En la hoja EMPLEADOS, aplique un autofiltro a la lista de modo que se muestren únicamente los empleados del departamento RECURSOS HUMANOS.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (88, 1, 'Presentación visual de datos', 'Autofiltros');
