-- Item 19.
-- Out of the draw: the program carries no scenario resource for it (its scenario is built for the
--   tests and `grade-item`)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (19, 0, 1, 'EC07Q19',
     'En la hoja AGENTES, inserte en la celda H2 la imagen con la fotografía del agente del mes, sin cambiar su tamaño.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (19, 1, 'Presentación visual de datos', 'Inserción de imágenes');
