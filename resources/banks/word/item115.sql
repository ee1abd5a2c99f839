-- Item 115.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (115, 0, 1, 'Documento de trabajo',
     'En los datos de usuario de las opciones de LibreOffice, escriba como nombre Xavelya y como apellidos Korzúne, de modo que el nombre de usuario sea Xavelya Korzúne, y como iniciales XK.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (115, 1, 'Uso compartido y mantenimiento de documentos', 'Opciones de usuario');
