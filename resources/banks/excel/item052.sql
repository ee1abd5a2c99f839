-- Item 52: a custom number format that shows TQ before the customer codes.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (52, 0, 1, 'EC07Q52',
     'En la hoja Clientes, aplique al rango A4:A24 un formato de número personalizado que muestre las letras TQ antes de cada código, sin decimales (por ejemplo, TQ1001).',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (52, 1, 'Formato de celdas y hojas de cálculo', 'Formatos de número personalizados');
