-- Item 125.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (125, 0, 1, 'Documento de trabajo',
     'Inserte al final del documento un cuadro de texto Cita Austera.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (125, 1, 'Inclusión de ilustraciones y gráficos', 'Cuadros de texto');
