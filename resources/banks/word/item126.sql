-- Item 126.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (126, 0, 1, 'Paises del mundo',
     'Combine las celdas País y Nombre de la primera fila de la cuarta tabla (Países de la Unión Europea).',
     0, 0, 0, 'Formato de contenido', 2);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (126, 1, 'Formato de contenido', 'Combinar celdas');
