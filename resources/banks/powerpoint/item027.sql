-- Item 27: a word art on slide 2.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (27, 0, 1, 'Análisis',
     'Inserte en la diapositiva 2 un texto artístico con el estilo predeterminado y el texto ¡Analízate!',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (27, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Texto artístico');
