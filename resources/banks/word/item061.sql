-- Item 61.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (61, 0, 1, 'WC03Q61',
     'Proteja el documento para permitir solo el control de cambios con la contraseña 846.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (61, 1, 'Uso compartido y mantenimiento de documentos', 'Proteger documentos');
