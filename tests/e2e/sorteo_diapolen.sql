-- Test definition of the bank the end-to-end copy of diapolen carries: the
-- items before this file all share one category, drawn twice in a simulation
-- (2 items) and four times in training (4 items).
INSERT INTO TDF (Categoria, Apariciones) VALUES ('Presentaciones de prueba', 2);
UPDATE Preg SET categoria = 'Presentaciones de prueba';
