-- Item 68: the formats of the staff summary copied onto its backup sheet.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (68, 0, 1, 'EC07Q68',
     'Copie únicamente el formato del rango B1:G6 de la hoja Empleados al mismo rango B1:G6 de la hoja Respaldo Septiembre, sin cambiar su contenido.',
     0, 0, 0, 'Formato de celdas y hojas de cálculo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (68, 1, 'Formato de celdas y hojas de cálculo', 'Copiar formatos');
