-- Item 16.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (16, 0, 1, 'WC03Q16',
     'En el marcador formula inserte un campo de fórmula que calcule el total indicado.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (16, 1, 'Inclusión de ilustraciones y gráficos', 'Campos de fórmula');
