-- Item 21.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (21, 0, 1, 'WC03Q21',
     'Reemplace la fuente Verdana por la fuente Comic Sans MS en todo el texto del documento.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (21, 1, 'Formato de contenido', 'Fuentes');
