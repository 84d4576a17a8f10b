-- The detail lines of the JKSP printed last, one per arrival row, every
-- value already written as it prints. Each JKSP print empties and refills it
-- in one transaction; nothing else reads or writes it. No key: the lines are
-- read back in the order they were written (rowid).
CREATE TABLE tblPrintJKSP (
  nomor    TEXT COLLATE NOCASE,
  tgtiba   TEXT COLLATE NOCASE,
  jamtiba  TEXT COLLATE NOCASE,
  tgjalan  TEXT COLLATE NOCASE,
  jamjalan TEXT COLLATE NOCASE,
  novoy    TEXT COLLATE NOCASE,
  tgvoy    TEXT COLLATE NOCASE,
  noref    TEXT COLLATE NOCASE,
  nobc     TEXT COLLATE NOCASE
);
