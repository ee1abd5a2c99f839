-- Item 10.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (10, 0, 1, 'WC03Q10',
     'Inserte en el título TERRORISMO INTERNACIONAL un hipervínculo a la dirección del ejercicio con la información en pantalla PELIGROS DEL SIGLO XXI.',
     0, 0, 0, 'Revisión de documentos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (10, 1, 'Revisión de documentos', 'Hipervínculos');
