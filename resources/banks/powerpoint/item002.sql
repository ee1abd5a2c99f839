-- Item 2: a relief effect on the title of slide 3.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (2, 0, 1, 'Sismos',
     'Aplique al título ÚLTIMOS SISMOS de la diapositiva 3 un efecto de RELIEVE que iguale el alto de todos sus caracteres.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (2, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Efectos de texto');
