-- Item 66: the sales list sorted by seller.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (66, 0, 1, 'EC07Q66',
     'En la hoja Hoja1, ordene la lista de vendedores (A1:G11) en orden alfabético ascendente (de la A a la Z) según la columna Vendedor.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (66, 1, 'Creación de datos de celdas', 'Ordenar datos');
