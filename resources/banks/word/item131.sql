-- Item 131.
-- Out of the draw: the editor has no command that marks a document as final
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (131, 0, 1, 'Generos literarios',
     'Marque el documento como final.',
     0, 0, 0, 'Fuera de sorteo', 6);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (131, 1, 'Uso compartido y mantenimiento de documentos', 'Marcar como final');
