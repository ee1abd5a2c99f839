-- Item 48.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (48, 0, 1, 'WC03Q48',
     'Alinee a la derecha la segunda y la tercera tabulación de los párrafos marcados.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (48, 1, 'Formato de contenido', 'Tabulaciones');
