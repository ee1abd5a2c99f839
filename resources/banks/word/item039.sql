-- Item 39.
-- Out of the draw: the editor's check-box form field carries no bookmark named Casilla, the one the item reads
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (39, 0, 1, 'WC03Q39',
     'Al final de la línea Acepto el reglamento del torneo: inserte un campo de formulario de tipo casilla de verificación. No agregue marcadores al documento.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (39, 1, 'Revisión de documentos', 'Campos de formulario');
