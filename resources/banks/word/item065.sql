-- Item 65.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (65, 0, 1, 'WC03Q65',
     'Convierta el documento en documento maestro con dos subdocumentos.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (65, 1, 'Uso compartido y mantenimiento de documentos', 'Documentos maestros');
