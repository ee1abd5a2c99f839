-- Item 132.
-- Out of the draw: the editor writes an underline of individual words as a single underline
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (132, 0, 1, 'Procuraduria del consumidor',
     'Reemplace cada aparición de la palabra completa CONSUMIDOR por CONSUMIDOR en negrita con subrayado de palabras individuales. No modifique la palabra CONSUMIDORES.',
     0, 0, 0, 'Fuera de sorteo', 4);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (132, 1, 'Revisión de documentos', 'Reemplazar con formato');
