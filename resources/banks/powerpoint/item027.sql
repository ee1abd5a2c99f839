-- Item 27: a word art on slide 2 of a three-slide presentation.
-- Out of the draw: the editor writes its Fontwork as a text box in its own default font, not as the WordArt shape in Times New Roman 54 the grader reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (27, 0, 1, 'Cronograma',
     'Inserte en la diapositiva 2 un objeto de WordArt con el estilo predeterminado (Times New Roman de 54 puntos, sin negrita ni cursiva, centrado) y el texto ¡Analízate!',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (27, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Texto artístico');
