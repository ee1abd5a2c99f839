-- Item 60.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (60, 0, 1, 'WC03Q60',
     'Aplique al párrafo que comienza con Se recomienda almacenar agua la opción Mantener con el párrafo siguiente.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (60, 1, 'Formato de contenido', 'Paginación');
