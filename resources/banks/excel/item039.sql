-- Item 39: an e-mail link on the price list.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (39, 0, 1, 'EC07Q39',
     'En la hoja Hoja1, agregue a la imagen del logotipo un hipervínculo de correo electrónico a la dirección ventas@papeleriaolmedo.com.mx.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (39, 1, 'Creación de datos de celdas', 'Hipervínculos');
