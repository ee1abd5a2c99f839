-- Item 64.
-- Out of the draw: the editor writes an object shown as an icon without a caption the item can read
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (64, 0, 1, 'WC03Q64',
     'Inserte en la línea vacía que sigue al título Atmósfera: la presentación Júpiter-El coloso.pps de la carpeta Mis Documentos como un objeto mostrado como icono con la etiqueta Coloso.pps.',
     0, 0, 0, 'Fuera de sorteo', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (64, 1, 'Inclusión de ilustraciones y gráficos', 'Objetos');
