-- Item 75: cross bevel on a picture.
-- Out of the draw: the editor has no 3-D bevel for pictures
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (75, 0, 1, 'EC07Q75',
     'En la hoja Catálogo, aplique a la imagen el efecto 3D de bisel Cruz en la parte superior, sin ningún bisel en la parte inferior.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (75, 1, 'Presentación visual de datos', 'Efectos de imagen');
