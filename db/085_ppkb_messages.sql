-- The list of the documents of the last PPKB diskette transfer run, printed
-- as the cover list beside the transfer file.
CREATE TABLE IF NOT EXISTS tblTransferPPKB (
  nourut   TEXT COLLATE NOCASE,   -- "1.", "2.", ...
  noaju    TEXT COLLATE NOCASE,   -- number / entry date / entry time
  nmkapal  TEXT COLLATE NOCASE,   -- registration - name
  jnsgerak TEXT COLLATE NOCASE,
  jnsdok   TEXT COLLATE NOCASE
);

-- The message windows list documents by status; queue, cancel and the
-- communication run find them by reference.
CREATE INDEX IF NOT EXISTS idxHeaderPPKBStatus ON tblHeaderPPKB (status);
CREATE INDEX IF NOT EXISTS idxHeaderPPKBSnrf ON tblHeaderPPKB (snrf);
