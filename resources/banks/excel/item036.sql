-- Item 36: hide the monthly columns of the sales sheet.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (36, 0, 1, 'EC07Q36',
     'En la hoja Ventas, oculte las columnas D, E y F (ventas de enero, febrero y marzo), de modo que solo queden visibles las demás columnas.',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (36, 1, 'Formato de celdas y hojas de cálculo', 'Ocultar columnas');
