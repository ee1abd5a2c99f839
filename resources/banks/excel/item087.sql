-- Item 87: a list validation on the column Estado.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (87, 0, 1, 'EC07Q87',
     'En la hoja Objetivos, aplique al rango G3:G18 una regla de validación de datos que permita únicamente una lista con los valores ALCANZADO y NO ALCANZADO.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (87, 1, 'Creación de datos de celdas', 'Validación de datos');
