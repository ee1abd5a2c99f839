-- Item 23.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (23, 0, 1, 'WC03Q23',
     'Coloque la imagen sola en una página con orientación horizontal: el texto anterior y el posterior a la imagen quedan en páginas con orientación vertical.',
     0, 0, 0, 'Diseño de página', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (23, 1, 'Diseño de página', 'Orientación de página');
