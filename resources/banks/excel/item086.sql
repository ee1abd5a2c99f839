-- Item 86: two pictures grouped.
-- Out of the draw: the program carries no scenario resource for it (its scenario is built for the
--   tests and `grade-item`)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (86, 0, 1, 'EC07Q86',
     'En la hoja Portada, agrupe las dos imágenes en un solo objeto.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (86, 1, 'Presentación visual de datos', 'Agrupar objetos');
