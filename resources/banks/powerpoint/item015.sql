-- Item 15: a transition with a sound on slides 1 to 5.
-- Out of the draw: the editor writes the wipe down right, but its explosion sound is "explos.wav", never the "EXPLODE.WAV" the grader reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (15, 0, 1, 'Análisis',
     'Aplique a las diapositivas 1 a 5 la transición Barrido hacia abajo con el sonido Explosión.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (15, 1, 'Aplicación de transiciones y animaciones', 'Transiciones');
