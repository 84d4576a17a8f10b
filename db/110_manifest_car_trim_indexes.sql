-- A manifest's car named by a status line of the gateway is found without
-- the blanks another installation or an older database stored around it,
-- without regard to case: trim(car) = trim(?) COLLATE NOCASE. These indexes
-- let each line of a status file reach its manifest through an index.
CREATE INDEX IF NOT EXISTS idxInManHeaderCarTrim ON tblInManHeader (trim(car) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxOutManHeaderCarTrim ON tblOutManHeader (trim(car) COLLATE NOCASE);
