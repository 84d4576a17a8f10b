-- The index behind the manifest message status list, which reads a page at
-- a time in the order the messages were processed.
-- Written so that it can be run again on a database that has it.
CREATE INDEX IF NOT EXISTS idxStatusKomProses ON tblStatusKom (tgproses, jamproses);
