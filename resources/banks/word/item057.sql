-- Item 57.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (57, 0, 1, 'WC03Q57',
     'Coloque la imagen 2,5 cm hacia abajo y 11 cm hacia la derecha, ambas posiciones medidas desde el área de texto de la página.',
     0, 0, 0, 'Inclusión de ilustraciones y gráficos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (57, 1, 'Inclusión de ilustraciones y gráficos', 'Posición de imágenes');
