-- Item 62: two cells unlocked, the sheet protected with a password.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (62, 0, 1, 'EC07Q62',
     'En la hoja Préstamo, desbloquee las celdas H4:H5 para que puedan modificarse y después proteja la hoja con la contraseña PRISMA.',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (62, 1, 'Administración del entorno de la hoja de cálculo', 'Protección de hojas');
