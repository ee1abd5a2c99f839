-- Item 11: slides made from an outline document.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (11, 0, 1, 'Vacia',
     'Cree las diapositivas de la presentación a partir del esquema del documento Ventas por zonas.doc de Mis Documentos.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (11, 1, 'Creación de presentaciones con diapositivas', 'Esquemas');
