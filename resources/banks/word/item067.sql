-- Item 67: kept in the bank; the draw never takes it.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (67, 0, 2, 'WC03Q67',
     'Cambie la ruta predeterminada de Mis documentos a la carpeta RESPALDOS (dentro de Mis Documentos) y abra desde ella el documento Visual Studio.rtf.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (67, 1, 'Uso compartido y mantenimiento de documentos', 'Ubicación de archivos'),
    (67, 2, 'Uso compartido y mantenimiento de documentos', 'Abrir documentos');
