-- Item 2: a relief effect on the title of slide 3.
-- Out of the draw: the editor writes neither the equalised character height the grader reads nor a relief of its own
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (2, 0, 1, 'Sismos',
     'Aplique al título Últimos sismos de la diapositiva 3 el efecto de texto que iguala el alto de todos sus caracteres.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (2, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Efectos de texto');
