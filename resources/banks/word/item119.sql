-- Item 119.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (119, 0, 1, 'Cuentos',
     'Guarde el documento como página web (tipo Documento HTML) con el nombre Rumpelstiltskin.htm en la carpeta Cuentos tradicionales de la carpeta Mis Documentos.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', 5);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (119, 1, 'Uso compartido y mantenimiento de documentos', 'Guardar como página web');
