-- Item 59.
-- Out of the draw: the editor has no code pane of a macro editor the grader can read
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (59, 0, 1, 'WC03Q59',
     'Escriba en el editor de macros la instrucción que aplica el estilo Tabla clásica 3 a la primera tabla.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (59, 1, 'Revisión de documentos', 'Macros');
