-- Item 28.
-- Out of the draw: the editor has no command that marks a document as final
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (28, 0, 1, 'WC03Q28',
     'Marque el documento como final.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (28, 1, 'Uso compartido y mantenimiento de documentos', 'Marcar como final');
