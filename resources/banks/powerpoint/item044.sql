-- Item 44: a table style on slide 4.
-- Out of the draw: the editor does not write its table designs as table styles and drops the style of a table it
--   saves
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (44, 0, 1, 'Sismos',
     'Aplique a la tabla de la diapositiva 4 el estilo Estilo medio 1 - Énfasis 3.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (44, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Tablas');
