-- Item 11: slides made from an outline document.
-- Out of the draw: the editor has no command that makes a presentation's slides from an outline document, and
--   cannot hold a presentation without slides
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (11, 0, 1, 'Vacia',
     'Cree las diapositivas de la presentación a partir del esquema del documento Ventas por zonas.doc de Mis Documentos: una diapositiva por cada título del esquema, en el mismo orden.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (11, 1, 'Creación de presentaciones con diapositivas', 'Esquemas');
