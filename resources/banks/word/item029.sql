-- Item 29.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (29, 0, 2, 'WC03Q29',
     'Guarde el documento en formato de Word (.docx) con el nombre TABLA DE PRECIOS en una carpeta nueva llamada MIS FOTOS dentro de Mis Documentos.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (29, 1, 'Uso compartido y mantenimiento de documentos', 'Carpeta'),
    (29, 2, 'Uso compartido y mantenimiento de documentos', 'Nombre del archivo');
