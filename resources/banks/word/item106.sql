-- Item 106.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (106, 0, 1, 'Documento de trabajo',
     'Cambie la trayectoria del texto WordArt a Onda 1 doble.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (106, 1, 'Inclusión de ilustraciones y gráficos', 'WordArt');
