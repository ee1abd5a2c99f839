-- Item 102.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (102, 0, 1, 'Documento de trabajo',
     'Quite del documento todas sus propiedades y la información personal (autor, título, asunto, palabras clave, comentarios, categoría y empresa), sin eliminar el texto oculto.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (102, 1, 'Uso compartido y mantenimiento de documentos', 'Inspeccionar documento');
