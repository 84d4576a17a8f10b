-- A document's status code is read without the blanks another installation
-- or an older database stored around it ("01 ", " 02"): trim(status) = '01'.
-- These indexes let the lists an agent waits on read their rows through
-- that form: the RKSPs and JKSPs ready or queued for sending, the PPKBs
-- ready for sending, and the bay plans ready or queued, of every agent or of
-- one agent, the arrival lists in their date order.
-- Written so that it can be run again on a database that has them.
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindStatusTrim ON tblHeaderPKK (kddok, trim(status), tgaju, noaju, car);
CREATE INDEX IF NOT EXISTS idxHeaderPPKBStatusTrim ON tblHeaderPPKB (trim(status));
CREATE INDEX IF NOT EXISTS idxBayplanStatusTrim ON tblHeaderBayplanBkr (trim(status));
CREATE INDEX IF NOT EXISTS idxBayplanAgentTrimStatusTrim ON tblHeaderBayplanBkr (trim(kdagen) COLLATE NOCASE, trim(status));
