-- Item 27.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (27, 0, 1, 'WC03Q27',
     'Guarde el documento en formato de Word (.docx) con el nombre CUIDADOS ANTES DE NACER en una carpeta nueva llamada MI EMBARAZO dentro de Mis Documentos.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (27, 1, 'Uso compartido y mantenimiento de documentos', 'Guardar como');
