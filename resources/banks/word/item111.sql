-- Item 111.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (111, 0, 1, 'Waterloo',
     'Inserte un salto de página con estilo de página (un salto de sección) después del párrafo que termina con el texto "al sur del pueblo de Waterloo.".',
     0, 0, 0, 'Diseño de página', 1);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (111, 1, 'Diseño de página', 'Saltos de sección');
