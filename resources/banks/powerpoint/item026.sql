-- Item 26: a transition on slides 1 to 5.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (26, 0, 1, 'Análisis',
     'Aplique a las diapositivas 1 a 5 la transición Formar una cruz (en el panel Transición de diapositivas: Forma, variante Más).',
     0, 0, 0, 'Aplicación de transiciones y animaciones', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (26, 1, 'Aplicación de transiciones y animaciones', 'Transiciones');
