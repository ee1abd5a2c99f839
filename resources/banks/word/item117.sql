-- Item 117.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (117, 0, 1, 'Generos literarios',
     'Aplique el estilo de párrafo Título 1 a los párrafos Épico, Lírico y Dramático.',
     0, 0, 0, 'Formato de contenido', 6);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (117, 1, 'Formato de contenido', 'Estilos');
