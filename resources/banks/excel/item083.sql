-- Item 83: picture back to its original size.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (83, 0, 1, 'EC07Q83',
     'En la hoja Personal, restablezca la imagen a su tamaño original.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (83, 1, 'Presentación visual de datos', 'Tamaño de imágenes');
