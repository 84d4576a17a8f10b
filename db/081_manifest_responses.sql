-- The customs responses to manifest messages, as the manifest response
-- reader stores them. tgres and the other date values hold ISO dates
-- 'yyyy-MM-dd'; tgdok holds the document date as the text 'dd/mm/yyyy'.
--
-- tblResponMan: one row per manifest (the first response read for it);
-- later responses add their text to keterangan.
CREATE TABLE IF NOT EXISTS tblResponMan (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  kdres      TEXT COLLATE NOCASE,
  tgres      TEXT COLLATE NOCASE,
  wkres      TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  kdkpbc     TEXT COLLATE NOCASE,
  nodok      TEXT COLLATE NOCASE,
  tgdok      TEXT COLLATE NOCASE,
  keterangan TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS idxResponManCar ON tblResponMan (car);
CREATE INDEX IF NOT EXISTS idxResponManKdres ON tblResponMan (kdres);

-- The totals a response gives for a group of goods: one row per manifest
-- and group, the last totals received for it.
CREATE TABLE IF NOT EXISTS tblResponManGrup (
  car       TEXT COLLATE NOCASE,
  jndokumen TEXT COLLATE NOCASE,
  kdgrup    TEXT COLLATE NOCASE,
  kdres     TEXT COLLATE NOCASE,
  tgres     TEXT COLLATE NOCASE,
  wkres     TEXT COLLATE NOCASE,
  posgrup   REAL DEFAULT 0,
  contgrup  REAL DEFAULT 0,
  kemasgrup REAL DEFAULT 0,
  brutogrup REAL DEFAULT 0,
  volgrup   REAL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS idxResponManGrupCar ON tblResponManGrup (car, kdgrup);

-- The results of a pos split, one row per sub-pos number customs gave.
CREATE TABLE IF NOT EXISTS tblResponManDetil (
  car       TEXT COLLATE NOCASE,
  kdgrup    TEXT COLLATE NOCASE,
  kdres     TEXT COLLATE NOCASE,
  tgres     TEXT COLLATE NOCASE,
  wkres     TEXT COLLATE NOCASE,
  nopos     TEXT COLLATE NOCASE,
  subpos    TEXT COLLATE NOCASE,
  pecahan   TEXT COLLATE NOCASE,
  jndokumen TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS idxResponManDetilCar ON tblResponManDetil (car, kdgrup, nopos, subpos);

-- The BCP number and date that a "33" response gives an outward manifest.
ALTER TABLE tblOutManHeader ADD COLUMN nobkbantu TEXT COLLATE NOCASE;
ALTER TABLE tblOutManHeader ADD COLUMN tgbkbantu TEXT COLLATE NOCASE;
-- The history copy of a header carries every column of the header.
ALTER TABLE tblhisOutmanHeader ADD COLUMN nobkbantu TEXT COLLATE NOCASE;
ALTER TABLE tblhisOutmanHeader ADD COLUMN tgbkbantu TEXT COLLATE NOCASE;

-- The texts of the response codes (list "20") that the response browser
-- shows, and the status words of the codes a response gives a manifest
-- message (list "01"); rows an installation already has are kept.
INSERT INTO tblTabel (KdTab, KdRec, Uraian)
SELECT v.t, v.r, v.u FROM (
  SELECT '20' AS t, '21' AS r, 'BC 1.1 INWARD MANIFES' AS u
  UNION ALL SELECT '20', '31', 'BC 1.1 OUTWARD MANIFES'
  UNION ALL SELECT '20', '22', 'PERUBAHAN INWARD MANIFES'
  UNION ALL SELECT '20', '32', 'PERUBAHAN OUTWARD MANIFES'
  UNION ALL SELECT '20', '23', 'PERSETUJUAN PEMECAHAN POS'
  UNION ALL SELECT '20', '25', 'PERSETUJUAN PEMECAHAN POS'
  UNION ALL SELECT '20', '24', 'PENOLAKAN PEMECAHAN POS'
  UNION ALL SELECT '20', '26', 'PENOLAKAN PEMECAHAN POS'
  UNION ALL SELECT '20', '33', 'BCP BC 1.1 OUTWARD MANIFEST'
  UNION ALL SELECT '20', '05', 'PENOLAKAN MANIFEST INWARD'
  UNION ALL SELECT '20', '47', 'PENOLAKAN MANIFEST INWARD'
  UNION ALL SELECT '20', '48', 'PENOLAKAN MANIFEST OUTWARD'
  UNION ALL SELECT '20', '50', 'PEMECAHAN POS'
  UNION ALL SELECT '20', '90', 'RESPON UMUM'
  UNION ALL SELECT '01', '33', 'BCP BC 1.1'
  UNION ALL SELECT '01', '50', 'PECAH POS'
) AS v
WHERE NOT EXISTS (SELECT 1 FROM tblTabel x WHERE x.KdTab = v.t AND x.KdRec = v.r);
