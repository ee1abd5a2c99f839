-- Item 6: the product's photo resized to 3 cm by 3 cm.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (6, 0, 1, 'EC07Q06',
     'En la hoja Producto, cambie el tamaño de la imagen del producto para que mida 3 cm de alto y 3 cm de ancho.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (6, 1, 'Presentación visual de datos', 'Tamaño de imágenes');
