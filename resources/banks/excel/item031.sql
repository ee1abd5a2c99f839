-- Item 31: three surnames corrected.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (31, 0, 1, 'EC07Q31',
     'En la hoja Participantes, corrija la ortografía de los apellidos escritos sin acento: Goñel (celda B10) debe ser Góñel, Vauz (celda B14) debe ser Vaúz y Tadrel (celda C18) debe ser Tádrel.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (31, 1, 'Creación de datos de celdas', 'Revisión ortográfica');
