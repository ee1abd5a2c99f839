-- Item 58.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (58, 0, 1, 'WC03Q58',
     'Ordene en forma descendente (de la Z a la A) los seis meses que aparecen debajo del texto Meses con cursos abiertos:',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (58, 1, 'Formato de contenido', 'Ordenar texto');
