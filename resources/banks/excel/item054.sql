-- Item 54: the workbook saved as a macro-enabled workbook in a new folder.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (54, 0, 1, 'EC07Q54',
     'Dentro de la carpeta Mis Documentos, cree una carpeta llamada VORTELA y guarde en ella el libro actual como libro habilitado para macros con el nombre VISITAS.XLSM.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (54, 1, 'Administración del entorno de la hoja de cálculo', 'Guardar con otro nombre y tipo');
