-- Item 44.
-- Out of the draw: the editor cannot make a new template document (named "Plantilla…") from a template: a document made from one is a document
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (44, 0, 1, 'WC03Q44',
     'Cree una nueva plantilla de documento basada en la plantilla Triptico.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (44, 1, 'Uso compartido y mantenimiento de documentos', 'Plantillas');
