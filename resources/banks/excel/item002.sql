-- Item 2: print area of the branch sales list.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (2, 0, 1, 'EC07Q02',
     'En la hoja Sucursales, establezca como área de impresión el rango A2:E22 (la lista de ventas con sus encabezados, sin el título ni la nota al pie).',
     0, 0, 0, 'Administración del entorno de la hoja de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (2, 1, 'Administración del entorno de la hoja de cálculo', 'Área de impresión');
