-- Item 5: a striped right arrow, sized, centred and rotated.
-- Out of the draw: the editor writes its striped right arrow as free geometry, not as the preset shape the grader
--   reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (5, 0, 1, 'Sismos',
     'En la diapositiva 1 inserte una flecha con bandas a la derecha de 99 puntos de ancho y 65 puntos de alto, colóquela al centro de la diapositiva y gírela 90° a la izquierda.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (5, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Formas');
