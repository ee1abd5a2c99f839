-- Item 16.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (16, 0, 1, 'WC03Q16',
     'En la celda del total de la tabla, donde está el marcador formula, inserte una fórmula que sume las ventas de las cuatro sucursales; la celda debe mostrar el resultado 1607.5.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (16, 1, 'Inclusión de ilustraciones y gráficos', 'Campos de fórmula');
