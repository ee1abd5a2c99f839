-- Item 9.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (9, 0, 1, 'WC03Q09',
     'Aplique el estilo de párrafo Título 2 al título Introducción.',
     0, 0, 0, 'Formato de contenido', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (9, 1, 'Formato de contenido', 'Estilos');
