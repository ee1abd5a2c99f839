-- Item 86: two pictures grouped.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (86, 0, 1, 'EC07Q86',
     'En la hoja Portada, agrupe las dos imágenes en un solo objeto.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (86, 1, 'Presentación visual de datos', 'Agrupar objetos');
