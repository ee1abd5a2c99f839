-- Item 120.
-- Out of the draw: the editor never links a paragraph style it creates to a character style, and the item reads a description that says "Estilo: Vinculado"
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (120, 0, 1, 'Documento de trabajo',
     'Cree el estilo de párrafo Morvasco como estilo rápido vinculado, heredado de Normal, con fuente Arial de 12.5 pto en color Negro, con sombra y con efecto Versalitas.',
     0, 0, 0, 'Fuera de sorteo', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (120, 1, 'Formato de contenido', 'Estilos rápidos');
