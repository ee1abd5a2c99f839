-- Item 7.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (7, 0, 1, 'WC03Q07',
     'Cree un nuevo estilo de párrafo llamado Elementos cuyo color de letra sea Rojo (RGB 255, 0, 0).',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (7, 1, 'Formato de contenido', 'Estilos rápidos');
