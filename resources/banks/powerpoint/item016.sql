-- Item 16: a text pasted keeping its source formatting.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (16, 0, 1, 'Oficentro',
     'Copie el texto VACANTES de la diapositiva 5 y péguelo en la parte inferior de la diapositiva 1 manteniendo el formato de origen.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (16, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Portapapeles');
