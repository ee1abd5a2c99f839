-- Item 135.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (135, 0, 1, 'Documento de trabajo',
     'Deje interlineado sencillo y espaciado anterior de 12 pto solo en los párrafos de la primera página: a los párrafos de las demás páginas quíteles el espaciado anterior y conserve su interlineado sencillo.',
     0, 0, 0, 'Formato de contenido', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (135, 1, 'Formato de contenido', 'Espaciado de párrafos');
