-- Item 22: an ink circle drawn during the slide show.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (22, 0, 1, 'MKT',
     'En la presentación con diapositivas encierre en un círculo el texto Plan de lanzamiento de la diapositiva 3 con el rotulador de tinta azul y conserve las anotaciones al salir.',
     0, 0, 0, 'Colaboración y entrega de presentaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (22, 1, 'Colaboración y entrega de presentaciones', 'Presentación con diapositivas');
