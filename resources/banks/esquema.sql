-- Question bank: items, test definition, sub-item details, result rows and the
-- per-category view of a run's results. Shared by the three programs.
-- Text that is compared or grouped uses NOCASE_ES (registered by the program
-- on every connection): letter case is ignored, accented letters included.

CREATE TABLE Preg (
    ID        INTEGER NOT NULL PRIMARY KEY,   -- item identifier; selects the grader by range
    No        INTEGER NOT NULL DEFAULT 0,     -- order key, then position in the test
    Incisos   INTEGER NOT NULL DEFAULT 1,     -- sub-items graded, 1 to 10
    Archivo   TEXT COLLATE NOCASE_ES,         -- scenario name
    QUEST     TEXT,                           -- task text shown to the candidate
    Aciertos  INTEGER NOT NULL DEFAULT 0,     -- item score returned by the grader
    Cont      INTEGER NOT NULL DEFAULT 0,     -- 0 pending, 1 answered, 2 sent to the end
    Ini       INTEGER NOT NULL DEFAULT 0,     -- 1 when the item belongs to the current test
    categoria TEXT COLLATE NOCASE_ES,         -- the item's category (TDF.Categoria)
    Recurso   INTEGER                         -- scenario selector (word processing, items 100+)
);

CREATE TABLE TDF (
    Categoria   TEXT NOT NULL COLLATE NOCASE_ES,  -- category name
    Apariciones INTEGER NOT NULL DEFAULT 0        -- items of the category in one test
);

CREATE TABLE DET (
    IdPregunta INTEGER NOT NULL,              -- Preg.ID
    Inciso     INTEGER NOT NULL,              -- sub-item number, from 1
    Categoria  TEXT COLLATE NOCASE_ES,        -- copied into Res.Categoria
    Tema       TEXT COLLATE NOCASE_ES,        -- copied into Res.SubCategoria
    PRIMARY KEY (IdPregunta, Inciso)
);

-- Columns in the order the result writer fills them; the result backup writes
-- them in this order.
CREATE TABLE Res (
    IdExamen     TEXT COLLATE NOCASE_ES,      -- run identifier
    IdPregunta   INTEGER,                     -- item identifier
    Fecha        TEXT,                        -- date and time of the row
    Inciso       INTEGER,                     -- sub-item number
    App_Ide      TEXT,                        -- program code
    Resultado    TEXT,                        -- diagnosis, empty when right
    Categoria    TEXT COLLATE NOCASE_ES,
    SubCategoria TEXT COLLATE NOCASE_ES,
    Status       TEXT COLLATE NOCASE_ES       -- "Correcto" or "Incorrecto"
);
CREATE INDEX ResPorExamen ON Res (IdExamen);

-- One row per run, category and topic, with the counts of right and wrong
-- sub-items; rows of one category come together (grouped and ordered by it).
CREATE VIEW Cat AS
SELECT IdExamen,
       Categoria AS categoria,
       SubCategoria,
       SUM(CASE WHEN Status = 'Correcto' THEN 1 ELSE 0 END) AS Correcto,
       SUM(CASE WHEN Status = 'Incorrecto' THEN 1 ELSE 0 END) AS Incorrecto
FROM Res
GROUP BY IdExamen, Categoria, SubCategoria
ORDER BY IdExamen, Categoria, SubCategoria;
