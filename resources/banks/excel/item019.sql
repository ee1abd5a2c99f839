-- Item 19: the photograph of the agent of the month in H2 at its own size.
-- Out of the draw: the program gives the candidate no photograph to insert (the item wants a
--   115 x 190 pixel picture, 86.25 x 142.5 points)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (19, 0, 1, 'EC07Q19',
     'En la hoja AGENTES, inserte en la celda H2 la imagen con la fotografía del agente del mes, sin cambiar su tamaño.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (19, 1, 'Presentación visual de datos', 'Inserción de imágenes');
