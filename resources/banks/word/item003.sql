-- Item 3.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (3, 0, 1, 'WC03Q03',
     'Aplique el estilo Título 1 al párrafo donde se encuentra el cursor.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (3, 1, 'Formato de contenido', 'Estilos');
