-- Item 65.
-- Out of the draw: the editor cannot save a master document with its sub-documents to the format the item reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (65, 0, 1, 'WC03Q65',
     'Convierta el documento en un documento maestro con dos subdocumentos: uno con la sección INTRODUCCIÓN y otro con la sección FACTORES DE RIESGO MÁS IMPORTANTES.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (65, 1, 'Uso compartido y mantenimiento de documentos', 'Documentos maestros');
