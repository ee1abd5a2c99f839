-- Item 46: a web link on the agency's picture.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (46, 0, 1, 'EC07Q46',
     'En la hoja Paquetes, agregue a la imagen de la agencia un hipervínculo a la página web http://www.viajescoralina.com.mx/',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (46, 1, 'Creación de datos de celdas', 'Hipervínculos');
