-- Item 45.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (45, 0, 1, 'WC03Q45',
     'Guarde el documento como plantilla de documento (Plantilla de Word 2007-365) con el nombre CONTRATO en la carpeta Mis Documentos.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (45, 1, 'Uso compartido y mantenimiento de documentos', 'Guardar como plantilla');
