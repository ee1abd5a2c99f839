-- Item 43: a shape style on the triangle.
-- Out of the draw: the editor has neither theme colours nor shape styles: its gradients are written with colours
--   by value
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (43, 0, 1, 'Vacia',
     'Aplique al triángulo de la diapositiva 1 el estilo de forma Efecto moderado - Énfasis 3.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (43, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Estilos de forma');
