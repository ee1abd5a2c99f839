-- Item 121.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (121, 0, 1, 'Paises del mundo',
     'Cambie el ancho de todas las columnas de la segunda tabla (Datos generales) a 2 cm.',
     0, 0, 0, 'Formato de contenido', 2);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (121, 1, 'Formato de contenido', 'Ancho de columnas');
