-- A message reference (snrf) is found by its text without the blanks an
-- older database stored around it, without regard to case (the column's
-- NOCASE): trim(snrf) = trim(?) COLLATE NOCASE. These indexes let every such
-- look-up, the communication run's thousands of them among them, reach its
-- rows through an index.
CREATE INDEX IF NOT EXISTS idxHeaderPKKSnrfTrim ON tblHeaderPKK (trim(snrf) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxHeaderPPKBSnrfTrim ON tblHeaderPPKB (trim(snrf) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxBayplanSnrfTrim ON tblHeaderBayplanBkr (trim(snrf) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxStatusKomSnrfTrim ON tblStatusKom (trim(snrf) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idx12ResHdrSnrfTrim ON tbl12_res_hdr (trim(snrf) COLLATE NOCASE);
