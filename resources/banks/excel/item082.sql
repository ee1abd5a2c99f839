-- Item 82: the user name and the number of sheets of a new workbook.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (82, 0, 1, 'EC07Q82',
     'Cambie las opciones generales de la aplicación: establezca Dirección General como el nombre de usuario e indique que los libros nuevos se creen con una sola hoja.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (82, 1, 'Administración del entorno de la hoja de cálculo', 'Opciones generales de la aplicación');
