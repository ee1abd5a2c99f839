-- Item 8: a folder of its own and the workbook saved in it in the 5.0/95
-- format.
-- Out of the draw: the editor cannot write a workbook in the 5.0/95 format
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (8, 0, 2, 'EC07Q08',
     '1) Dentro de la carpeta Mis Documentos, cree una carpeta llamada CONTROL DE EMPLEADOS. 2) Guarde el libro actual en esa carpeta con el nombre EMPLEADOS.XLS, en el formato de libro 5.0/95.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (8, 1, 'Administración del entorno de la hoja de cálculo', 'Carpetas de trabajo'),
    (8, 2, 'Administración del entorno de la hoja de cálculo', 'Guardar en formatos anteriores');
