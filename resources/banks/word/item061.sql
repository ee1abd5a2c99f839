-- Item 61.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (61, 0, 1, 'WC03Q61',
     'Proteja el registro de cambios del documento con la contraseña 846, de modo que nadie pueda aceptar ni rechazar los cambios ni dejar de registrarlos sin ella.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (61, 1, 'Uso compartido y mantenimiento de documentos', 'Proteger documentos');
