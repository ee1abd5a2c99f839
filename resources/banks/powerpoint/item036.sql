-- Item 36: hollow square bullets on slide 2.
-- Out of the draw: the editor has no hollow-square bullet of character 113 in a symbol font: its hollow squares are
--   other characters (U+25A1, U+2751)
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (36, 0, 1, 'PC Office',
     'Cambie las viñetas de imagen de la lista de la diapositiva 2, Orden del día, por viñetas de cuadro hueco (carácter 113 de la fuente Wingdings).',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (36, 1, 'Creación de presentaciones con diapositivas', 'Viñetas');
