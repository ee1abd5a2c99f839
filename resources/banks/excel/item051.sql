-- Item 51: the window split below the headers, the lower pane from row 51.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (51, 0, 1, 'EC07Q51',
     'En la hoja Ventas, divida la ventana horizontalmente entre las filas 7 y 8, de modo que los títulos y los encabezados de columna queden siempre a la vista, y desplace el panel inferior para que la fila 51 sea la primera que muestre.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (51, 1, 'Administración del entorno de la hoja de cálculo', 'Dividir la ventana');
