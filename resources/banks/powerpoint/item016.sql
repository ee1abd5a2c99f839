-- Item 16: a text pasted keeping its source formatting.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (16, 0, 1, 'Oficentro',
     'Copie el cuadro de texto VACANTES de la diapositiva 5 y péguelo en la diapositiva 1 manteniendo el formato de origen; colóquelo en la parte inferior de la diapositiva, a unos 16 cm del borde superior.',
     0, 0, 0, 'Trabajo con elementos gráficos, tablas y multimedia', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (16, 1, 'Trabajo con elementos gráficos, tablas y multimedia', 'Portapapeles');
