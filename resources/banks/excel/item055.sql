-- Item 55: straight arrow connector between two flowchart shapes.
INSERT INTO Preg (ID, No, Incisos, Archivo, QUEST, Aciertos, Cont, Ini, categoria, Recurso) VALUES
    (55, 0, 1, 'EC07Q55',
     'En la hoja Diagrama, dibuje un conector de flecha recta que vaya de la forma de decisión "Le gusta el diseño al cliente?" a la forma "El diseño es aprobado", unido a ambas formas, y establezca para la línea un ancho de 3 pto.',
     0, 0, 0, 'Presentación visual de datos', NULL);
INSERT INTO DET (IdPregunta, Inciso, Categoria, Tema) VALUES
    (55, 1, 'Presentación visual de datos', 'Conectores entre formas');
