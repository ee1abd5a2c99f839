-- Item 18: an e-mail link on the payroll sheet.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (18, 0, 1, 'EC07Q18',
     'En la hoja Nómina, agregue a la imagen del logotipo un hipervínculo de correo electrónico a la dirección nomina@corporativoalcena.com.mx.',
     0, 0, 0, 'Creación de datos de celdas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (18, 1, 'Creación de datos de celdas', 'Hipervínculos');
