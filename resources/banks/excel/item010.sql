-- Item 10: conditional count of the employees of one department (CONTAR.SI in K10).
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (10, 0, 1, 'EC07Q10',
     'En la celda K10 de la hoja Personal, utilice la función CONTAR.SI para contar cuántos empleados de la lista pertenecen al departamento Ventas (columna Departamento, C4:C24).',
     0, 0, 0, 'Aplicación de fórmulas y funciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (10, 1, 'Aplicación de fórmulas y funciones', 'Función CONTAR.SI');
