-- The RKSP and JKSP lists of one agent find the agent's documents by the
-- agent code without the blanks another installation stored around it,
-- without regard to case: trim(kdagen) = ? COLLATE NOCASE. This index lets
-- such a list read its first page in agenda order, and count the rows before
-- a row, through the index alone.
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindAgentTrim
    ON tblHeaderPKK (kddok, trim(kdagen) COLLATE NOCASE, tgaju, noaju, car, kdagen);
