-- Item 106.
-- Out of the draw: the editor's Fontwork shapes have no double wave 1: its wave is written as wave 1
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (106, 0, 1, 'Documento de trabajo',
     'Cambie la forma del texto WordArt del documento a Onda 1 doble.',
     0, 0, 0, 'Fuera de sorteo', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (106, 1, 'Inclusión de ilustraciones y gráficos', 'WordArt');
