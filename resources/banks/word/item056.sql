-- Item 56.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (56, 0, 1, 'WC03Q56',
     'Establezca para todas las filas de la tabla una altura exacta de 1,5 cm, sin que se ajusten al tamaño de su contenido.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (56, 1, 'Formato de contenido', 'Alto de filas');
