-- Item 30: the width of an arrow.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (30, 0, 1, 'Cronograma',
     'Cambie el ancho de la flecha derecha de la diapositiva 1, Cronograma anual, a 6,5 cm sin modificar su alto ni su posición.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (30, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Tamaño de objetos');
