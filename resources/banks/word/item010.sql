-- Item 10.
-- Out of the draw: the editor writes no screen tip for a hyperlink: its tooltip comes back as a target frame
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (10, 0, 1, 'WC03Q10',
     'Inserte en el título TERRORISMO INTERNACIONAL un hipervínculo a la dirección http://www.seguridad-internacional.org.mx/peligros.html con la información en pantalla PELIGROS DEL SIGLO XXI.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (10, 1, 'Revisión de documentos', 'Hipervínculos');
