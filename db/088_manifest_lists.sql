-- The indexes behind the manifest browse list: its own order (the date
-- inside the car) and the columns a heading click sorts by, for both
-- directions, so that a page is read without reading every header.
-- Written so that they can be run again on a database that has them.
CREATE INDEX IF NOT EXISTS idxInManHeaderCarDate ON tblInManHeader (substr(car, 13, 8), car);
CREATE INDEX IF NOT EXISTS idxOutManHeaderCarDate ON tblOutManHeader (substr(car, 13, 8), car);
CREATE INDEX IF NOT EXISTS idxInManHeaderNamapguna ON tblInManHeader (namapguna);
CREATE INDEX IF NOT EXISTS idxOutManHeaderNamapguna ON tblOutManHeader (namapguna);
CREATE INDEX IF NOT EXISTS idxInManHeaderAlmtpguna ON tblInManHeader (almtpguna);
CREATE INDEX IF NOT EXISTS idxOutManHeaderAlmtpguna ON tblOutManHeader (almtpguna);
CREATE INDEX IF NOT EXISTS idxInManHeaderNmangk ON tblInManHeader (nmangk);
CREATE INDEX IF NOT EXISTS idxOutManHeaderNmangk ON tblOutManHeader (nmangk);
CREATE INDEX IF NOT EXISTS idxInManHeaderVoyflag ON tblInManHeader (voyflag);
CREATE INDEX IF NOT EXISTS idxOutManHeaderVoyflag ON tblOutManHeader (voyflag);
CREATE INDEX IF NOT EXISTS idxInManHeaderNovoy ON tblInManHeader (novoy);
CREATE INDEX IF NOT EXISTS idxOutManHeaderNovoy ON tblOutManHeader (novoy);
CREATE INDEX IF NOT EXISTS idxInManHeaderNobc10 ON tblInManHeader (nobc10);
CREATE INDEX IF NOT EXISTS idxOutManHeaderNobc10 ON tblOutManHeader (nobc10);
CREATE INDEX IF NOT EXISTS idxInManHeaderNobc11 ON tblInManHeader (nobc11);
CREATE INDEX IF NOT EXISTS idxOutManHeaderNobc11 ON tblOutManHeader (nobc11);
-- The message status words by table and code.
CREATE INDEX IF NOT EXISTS idxStatusKomCarKind ON tblStatusKom (car, kodekirim);
