-- Item 49.
-- Out of the draw: the editor has no XML tags
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (49, 0, 1, 'WC03Q49',
     'Agregue la etiqueta XML EMAIL a la dirección de correo electrónico ventas@bitsbytes.com.mx.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (49, 1, 'Revisión de documentos', 'Etiquetas XML');
