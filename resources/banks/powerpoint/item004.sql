-- Item 4: a return action button to the first slide.
-- Out of the draw: the editor has no action-button shapes, and no mouse-over action (it drops the file's)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (4, 0, 1, 'PC Office',
     'En la diapositiva 5, INFORMACIÓN GENERAL, inserte un botón de acción Volver que, al pasar el mouse por encima, lleve a la primera diapositiva; colóquelo en la esquina inferior derecha, a unos 15,5 cm del borde superior y a unos 23 cm del borde izquierdo.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (4, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Botones de acción');
