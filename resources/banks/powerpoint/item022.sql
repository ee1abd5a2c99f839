-- Item 22: an ink circle drawn during the slide show.
-- Out of the draw: the editor keeps no pen strokes of the slide show in the presentation
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (22, 0, 1, 'MKT',
     'Durante la presentación con diapositivas encierre en un círculo el texto Plan de lanzamiento de la diapositiva 3 con el rotulador de 1.5 puntos en tinta azul (rojo 0, verde 112, azul 192) y conserve las anotaciones al salir.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (22, 1, 'Colaboración y entrega de presentaciones', 'Presentación con diapositivas');
