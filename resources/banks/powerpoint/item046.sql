-- Item 46: a footer on the handouts only.
-- Out of the draw: the editor writes neither a notes master nor a handout master
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (46, 0, 1, 'Análisis',
     'Agregue el pie de página TERVOXA QUENBRY únicamente a las notas y documentos para distribuir, sin agregarlo a las diapositivas.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (46, 1, 'Creación de presentaciones con diapositivas', 'Encabezado y pie de página');
