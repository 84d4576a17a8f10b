-- An agenda number, an arrival number or a document number held by an
-- arrival document is found by its text without the blanks another
-- installation or an older database stored around it, without regard to
-- case: trim(col) = trim(?) COLLATE NOCASE. These indexes let the numbering
-- of a new RKSP, JKSP or arrival row, which asks once for every number it
-- passes, reach the rows through an index.
CREATE INDEX IF NOT EXISTS idxHeaderPKKNoajuTrim ON tblHeaderPKK (trim(noaju) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxHeaderPKKCarTrim ON tblHeaderPKK (trim(car) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxDetilPKKNodatangTrim ON tblDetilPKK (trim(nodatang) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxDetilPKKCarTrim ON tblDetilPKK (trim(car) COLLATE NOCASE);
