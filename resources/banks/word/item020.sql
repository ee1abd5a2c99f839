-- Item 20.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (20, 0, 1, 'WC03Q20',
     'Guarde el documento en formato de Word (.docx) con el nombre ARCHIVO CON CAMBIOS en la carpeta RESPALDOS de Mis Documentos, con una contraseña para abrirlo.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (20, 1, 'Uso compartido y mantenimiento de documentos', 'Guardar con contraseña');
