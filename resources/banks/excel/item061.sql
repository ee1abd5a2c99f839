-- Item 61: a text-length validation on the supplier keys.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (61, 0, 1, 'EC07Q61',
     'En la hoja Registro, aplique al rango A6:A18 una regla de validación de datos que solo permita textos cuya longitud sea igual a 5 caracteres.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (61, 1, 'Creación de datos de celdas', 'Validación de datos');
