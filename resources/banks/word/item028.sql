-- Item 28.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (28, 0, 1, 'WC03Q28',
     'Marque el documento como final: en Archivo > Propiedades, pestaña Seguridad, active la opción Abrir documento solo para lectura.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (28, 1, 'Uso compartido y mantenimiento de documentos', 'Marcar como final');
