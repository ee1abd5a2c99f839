-- Item 4: a return action button to the first slide.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (4, 0, 1, 'PC Office',
     'En la diapositiva 5, INFORMACIÓN GENERAL, inserte en la esquina inferior derecha un botón de acción Regresar que al hacer clic lleve a la primera diapositiva.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (4, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Botones de acción');
