-- Item 50.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (50, 0, 1, 'WC03Q50',
     'Combine la carta con la hoja Directorio Telefónico de Clientes.xls e inserte una línea de saludo Estimado.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (50, 1, 'Revisión de documentos', 'Combinar correspondencia');
