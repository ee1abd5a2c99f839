-- Item 131.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (131, 0, 1, 'Generos literarios',
     'Marque el documento como final: en las propiedades del documento, pestaña Seguridad, active la opción para abrir el archivo como de solo lectura.',
     0, 0, 0, 'Uso compartido y mantenimiento de documentos', 6);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (131, 1, 'Uso compartido y mantenimiento de documentos', 'Marcar como final');
