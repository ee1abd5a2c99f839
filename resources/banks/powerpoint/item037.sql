-- Item 37: a date in the footer of the title layout.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (37, 0, 1, 'Análisis',
     'En el patrón de diapositivas, agregue al pie de página del diseño Diapositiva de título la fecha de hoy con un formato de fecha que incluya día, mes y año.',
     0, 0, 0, 'Creación de presentaciones con diapositivas', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (37, 1, 'Creación de presentaciones con diapositivas', 'Encabezado y pie de página');
