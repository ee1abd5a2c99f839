-- Item 55.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (55, 0, 1, 'WC03Q55',
     'Inserte en el título Propiedades de Júpiter una nota al pie con letras y el texto Propiedades generales del planeta.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (55, 1, 'Revisión de documentos', 'Notas al pie');
