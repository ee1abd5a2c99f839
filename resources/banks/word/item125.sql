-- Item 125.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (125, 0, 1, 'Documento de trabajo',
     'Al final del documento, en su última página, inserte un cuadro de texto Cita Austera: la forma Corchete doble de las formas de símbolos, con un texto escrito en ella.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (125, 1, 'Inclusión de ilustraciones y gráficos', 'Cuadros de texto');
