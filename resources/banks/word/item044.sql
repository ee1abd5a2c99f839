-- Item 44.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (44, 0, 1, 'WC03Q44',
     'Cree una plantilla nueva basada en la plantilla Triptico.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (44, 1, 'Uso compartido y mantenimiento de documentos', 'Plantillas');
