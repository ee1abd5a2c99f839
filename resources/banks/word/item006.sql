-- Item 6.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (6, 0, 1, 'WC03Q06',
     'Cree un documento nuevo basado en la plantilla Calendario.dot que se encuentra en la carpeta Mis Documentos y deje abierto el documento nuevo.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (6, 1, 'Uso compartido y mantenimiento de documentos', 'Plantillas');
