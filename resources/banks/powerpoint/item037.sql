-- Item 37: a date in the footer of the title layout.
-- Out of the draw: the editor cannot edit layouts: it writes its own twelve, the first being "Blank Slide" with the footer text "Footer"
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (37, 0, 1, 'Análisis',
     'En el patrón de diapositivas, escriba en el pie de página del diseño Diapositiva de título la fecha de hoy con un formato de fecha que incluya día, mes y año.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (37, 1, 'Creación de presentaciones con diapositivas', 'Encabezado y pie de página');
