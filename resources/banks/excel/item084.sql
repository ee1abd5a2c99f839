-- Item 84: automatic recovery every 8 minutes into C:\RespaldosTQS.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (84, 0, 1, 'EC07Q84',
     'Active la opción de guardar la información de Autorrecuperación cada 8 minutos y establezca C:\RespaldosTQS como la ubicación de los archivos de Autorrecuperación.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (84, 1, 'Administración del entorno de la hoja de cálculo', 'Opciones de guardado');
