-- Item 30.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (30, 0, 1, 'WC03Q30',
     'Aplique el estilo de párrafo Título 2 a los cinco subtítulos que tienen el estilo Normal (Web).',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (30, 1, 'Formato de contenido', 'Estilos');
