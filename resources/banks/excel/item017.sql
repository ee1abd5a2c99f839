-- Item 17: a folder of its own and the workbook saved in it as a web page.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (17, 0, 2, 'EC07Q17',
     '1) Dentro de la carpeta Mis Documentos, cree una carpeta llamada DISTRIBUCIÓN. 2) Guarde el libro actual en esa carpeta como página web con el nombre AGENTES.htm (o como página web de un solo archivo, AGENTES.mht).',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (17, 1, 'Administración del entorno de la hoja de cálculo', 'Carpetas de trabajo'),
    (17, 2, 'Administración del entorno de la hoja de cálculo', 'Guardar como página web');
