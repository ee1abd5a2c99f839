-- Item 118.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (118, 0, 1, 'Documento de trabajo',
     'Modifique el estilo de párrafo Título 2 para que su fuente sea de 16 pto y su alineación Centrado, sin cambiar ninguna otra de sus características.',
     0, 0, 0, 'Formato de contenido', 7);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (118, 1, 'Formato de contenido', 'Modificar estilos');
