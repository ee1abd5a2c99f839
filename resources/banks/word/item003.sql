-- Item 3.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (3, 0, 1, 'WC03Q03',
     'Aplique el estilo de párrafo Título 1 al párrafo Objetivos del proyecto.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (3, 1, 'Formato de contenido', 'Estilos');
