-- Item 89: a custom number format with the owner's initials.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (89, 0, 1, 'EC07Q89',
     'En la hoja Inventario, aplique al rango A4:A24 un formato de número personalizado que muestre las iniciales XR de la propietaria delante de cada clave, sin decimales (por ejemplo, XR1001).',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (89, 1, 'Formato de celdas y hojas de cálculo', 'Formatos de número personalizados');
