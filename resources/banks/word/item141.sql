-- Item 141.
-- Out of the draw: the editor has no read-only editing restriction with a password
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (141, 0, 1, 'Documento de trabajo',
     'Restrinja la edición del documento a solo lectura, protegida con la contraseña pinzote.',
     0, 0, 0, 'Fuera de sorteo', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (141, 1, 'Uso compartido y mantenimiento de documentos', 'Proteger documentos');
