-- Item 120.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (120, 0, 1, 'Documento de trabajo',
     'Cree el estilo rápido Morvasco: Arial 12.5, color negro, sombra, versalitas, vinculado y basado en Normal.',
     0, 0, 0, 'Formato de contenido', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (120, 1, 'Formato de contenido', 'Estilos rápidos');
