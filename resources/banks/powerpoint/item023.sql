-- Item 23: the comment of slide 4 edited.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (23, 0, 1, 'Sismos',
     'Modifique el comentario de la diapositiva 4 para que comience con el texto Importante: seguido de un espacio y del texto que ya tiene el comentario.',
     0, 0, 0, 'Colaboración y entrega de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (23, 1, 'Colaboración y entrega de presentaciones', 'Comentarios');
