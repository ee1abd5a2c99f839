-- Item 42: hide the partial-exam columns of the grades sheet.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (42, 0, 1, 'EC07Q42',
     'En la hoja Calificaciones, oculte las columnas D, E y F (Parcial 1, Parcial 2 y Parcial 3); las demás columnas deben quedar visibles.',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (42, 1, 'Formato de celdas y hojas de cálculo', 'Ocultar columnas');
