-- Item 105.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (105, 0, 1, 'Cuentos',
     'Reemplace todas las apariciones de la palabra duendecillo por la palabra hombrecillo, sin grabar los cambios (control de cambios desactivado) y conservando el formato del texto.',
     0, 0, 0, 'Revisión de documentos', 5);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (105, 1, 'Revisión de documentos', 'Reemplazar');
