-- Item 56: totals row of the table NOMINA.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (56, 0, 1, 'EC07Q56',
     'En la hoja Nómina, muestre la fila de totales de la tabla NOMINA.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (56, 1, 'Presentación visual de datos', 'Fila de totales de una tabla');
