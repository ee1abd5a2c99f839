-- Item 101.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (101, 0, 1, 'Documento de trabajo',
     'Cambie el texto del cuarto comentario del documento, el que está sobre la palabra decidió, por: ¿Decidió? Verificar palabra',
     0, 0, 0, 'Revisión de documentos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (101, 1, 'Revisión de documentos', 'Comentarios');
