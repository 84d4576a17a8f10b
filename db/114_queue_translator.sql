-- The translator that queued each document's message. A message reference
-- is one translator's own number: two copies of the program on one
-- database, each with its translator folder, number their messages apart
-- and can give two documents the same reference. A cancel asks only the
-- translator that queued the message, and a communication run moves only
-- the documents its own translator queued. One row per document: jenis
-- 'PKK' for an RKSP or JKSP by its car, 'PPKB' by its noaju, 'BAYPLAN' by
-- its noaju, '|' and tgaju. Written with the reference in the transaction
-- that records the queue and removed when the message is cancelled; a
-- queued document without a row was queued by an older program, and any
-- translator may answer for it.
CREATE TABLE IF NOT EXISTS tblAntrianTranslator (
  id       INTEGER PRIMARY KEY,
  jenis    TEXT COLLATE NOCASE NOT NULL,
  dokumen  TEXT COLLATE NOCASE NOT NULL,
  snrf     TEXT COLLATE NOCASE,
  folder   TEXT NOT NULL,
  UNIQUE (jenis, dokumen)
);
