-- The communication log: one entry per communication run that the
-- translator reported as successful, and under it one line per document sent
-- or response received. Only ever added to. tgkom and tgaju hold ISO dates
-- 'yyyy-MM-dd', jamkom the time 'HH:mm:ss'.
CREATE TABLE tblHeaderKom (
  kom_id INTEGER PRIMARY KEY AUTOINCREMENT,
  tgkom  TEXT COLLATE NOCASE,
  jamkom TEXT COLLATE NOCASE
);

-- jenis: "0" a document sent, "1" a response received, empty for the lines
-- of the manifest response reader.
CREATE TABLE tblDetilKom (
  kom_id INTEGER NOT NULL,
  jenis  TEXT COLLATE NOCASE,
  nmdok  TEXT COLLATE NOCASE,
  noaju  TEXT COLLATE NOCASE,
  tgaju  TEXT COLLATE NOCASE,
  status TEXT COLLATE NOCASE
);
CREATE INDEX idxDetilKomId ON tblDetilKom (kom_id);
