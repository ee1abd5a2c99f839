-- Item 9: a comment on slide 1.
-- Out of the draw: the editor places every comment at the slide's corner (0, 0), never at the slide's own comment
--   position the grader asks for
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (9, 0, 1, 'MKT',
     'Inserte en la diapositiva 1 un comentario con el texto: ¡Mejor!',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (9, 1, 'Colaboración y entrega de presentaciones', 'Comentarios');
