-- Every row under a manifest header gets a key of its own: the pos and recap
-- rows, the HS codes, the documents and the containers of both directions.
-- Two rows alike in every column (two documents of the same kind, number and
-- office under one pos) are told apart by it, so a change or a deletion of
-- one row names that row alone.
--
-- The key is this database's own. Files other installations read or write
-- (the manifest transfer file and its template, the backup database, a move
-- from an older installation, the gateway's files) keep their columns, and
-- rows copied from them get new keys here.
--
-- Each table is rebuilt with the key as its last column, after the columns
-- every reader by position knows. The rows an older database holds keep
-- their order and are numbered by it (the key takes the row's old internal
-- number), and the indexes are made again.

-- tblInManDetil
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblInManDetil;
DROP TABLE tblInManDetil;
CREATE TABLE tblInManDetil (
  kdgrup        TEXT COLLATE NOCASE,
  nopos         TEXT COLLATE NOCASE,
  dpelmuat      TEXT COLLATE NOCASE,
  dpelbkr       TEXT COLLATE NOCASE,
  kpbcmuat      TEXT COLLATE NOCASE,
  kpbcbkr       TEXT COLLATE NOCASE,
  register      TEXT COLLATE NOCASE,
  angkutke      TEXT COLLATE NOCASE,
  nobl          TEXT COLLATE NOCASE,
  tgbl          TEXT COLLATE NOCASE,
  nmshipper     TEXT COLLATE NOCASE,
  alshipper     TEXT COLLATE NOCASE,
  nmconsg       TEXT COLLATE NOCASE,
  alconsg       TEXT COLLATE NOCASE,
  nmnotify      TEXT COLLATE NOCASE,
  alnotify      TEXT COLLATE NOCASE,
  mothervessel  TEXT COLLATE NOCASE,
  jmlcont       REAL DEFAULT 0,
  jmlkemas      REAL DEFAULT 0,
  jnkemas       TEXT COLLATE NOCASE,
  merkkemas     TEXT COLLATE NOCASE,
  urbrg         TEXT COLLATE NOCASE,
  bruto         REAL DEFAULT 0,
  volume        REAL DEFAULT 0,
  dtlok         INTEGER DEFAULT 0,
  car           TEXT COLLATE NOCASE,
  subpos        TEXT COLLATE NOCASE,
  subsubpos     TEXT COLLATE NOCASE,
  serirekap     TEXT COLLATE NOCASE,
  gjmbl         REAL DEFAULT 0,
  npecah        REAL DEFAULT 0,
  console       TEXT COLLATE NOCASE,
  "except"      TEXT COLLATE NOCASE,
  pjmlkemas     REAL DEFAULT 0,
  pjnskemas     TEXT COLLATE NOCASE,
  pjmlcont      REAL DEFAULT 0,
  mnobl         TEXT COLLATE NOCASE,
  mtgbl         TEXT COLLATE NOCASE,
  mjmlkemas     REAL DEFAULT 0,
  mjnskemas     TEXT COLLATE NOCASE,
  mjmlcont      REAL DEFAULT 0,
  mnopos        TEXT COLLATE NOCASE,
  old_nopos     TEXT COLLATE NOCASE,
  nodokasal     TEXT COLLATE NOCASE,
  tgdokasal     TEXT COLLATE NOCASE,
  voyage        TEXT COLLATE NOCASE,
  kodeagen      TEXT COLLATE NOCASE,
  flagubah      TEXT COLLATE NOCASE,
  oldcar        TEXT COLLATE NOCASE,
  id            INTEGER PRIMARY KEY
);
INSERT INTO tblInManDetil (kdgrup, nopos, dpelmuat, dpelbkr, kpbcmuat, kpbcbkr, register, angkutke, nobl, tgbl, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, mothervessel, jmlcont, jmlkemas, jnkemas, merkkemas, urbrg, bruto, volume, dtlok, car, subpos, subsubpos, serirekap, gjmbl, npecah, console, "except", pjmlkemas, pjnskemas, pjmlcont, mnobl, mtgbl, mjmlkemas, mjnskemas, mjmlcont, mnopos, old_nopos, nodokasal, tgdokasal, voyage, kodeagen, flagubah, oldcar, id)
  SELECT kdgrup, nopos, dpelmuat, dpelbkr, kpbcmuat, kpbcbkr, register, angkutke, nobl, tgbl, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, mothervessel, jmlcont, jmlkemas, jnkemas, merkkemas, urbrg, bruto, volume, dtlok, car, subpos, subsubpos, serirekap, gjmbl, npecah, console, "except", pjmlkemas, pjnskemas, pjmlcont, mnobl, mtgbl, mjmlkemas, mjnskemas, mjmlcont, mnopos, old_nopos, nodokasal, tgdokasal, voyage, kodeagen, flagubah, oldcar, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxInManDetilPos ON tblInManDetil (car, kdgrup, nopos, subpos, subsubpos);
CREATE INDEX idxInManDetilRekap ON tblInManDetil (car, kdgrup, serirekap);
CREATE INDEX idxInManDetilPrintKey ON tblInManDetil
  (ifnull(car,''), ifnull(kdgrup,''), ifnull(nopos,''), ifnull(subpos,''), ifnull(subsubpos,''),
   car, kdgrup, nopos, subpos, subsubpos);
-- The partner filter's index of 113, made again when this script rebuilds
-- a table that already had it.
CREATE INDEX IF NOT EXISTS idxInManDetilAgentTrim ON tblInManDetil (trim(kodeagen) COLLATE NOCASE, car);

-- tblInManHS
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblInManHS;
DROP TABLE tblInManHS;
CREATE TABLE tblInManHS (
  car          TEXT COLLATE NOCASE,
  kdgrup       TEXT COLLATE NOCASE,
  pos          TEXT COLLATE NOCASE,
  subpos       TEXT COLLATE NOCASE,
  subsubpos    TEXT COLLATE NOCASE,
  hs           TEXT COLLATE NOCASE,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE,
  id           INTEGER PRIMARY KEY
);
INSERT INTO tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs, description, flagubah, id)
  SELECT car, kdgrup, pos, subpos, subsubpos, hs, description, flagubah, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxInManHSPos ON tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs);

-- tblInManDokumen
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblInManDokumen;
DROP TABLE tblInManDokumen;
CREATE TABLE tblInManDokumen (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  subsubpos  TEXT COLLATE NOCASE,
  serirekap  TEXT COLLATE NOCASE,
  dokkode    TEXT COLLATE NOCASE,
  dokno      TEXT COLLATE NOCASE,
  doktg      TEXT COLLATE NOCASE,
  dokkpbc    TEXT COLLATE NOCASE,
  id         INTEGER PRIMARY KEY
);
INSERT INTO tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, dokno, doktg, dokkpbc, id)
  SELECT car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, dokno, doktg, dokkpbc, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxInManDokumenPos ON tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos);

-- tblInManContainer
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblInManContainer;
DROP TABLE tblInManContainer;
CREATE TABLE tblInManContainer (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  subsubpos  TEXT COLLATE NOCASE,
  nourut     INTEGER,
  nocont     TEXT COLLATE NOCASE,
  ukcont     TEXT COLLATE NOCASE,
  tipecont   TEXT COLLATE NOCASE,
  sealnum    TEXT COLLATE NOCASE,
  flagubah   TEXT COLLATE NOCASE,
  id         INTEGER PRIMARY KEY
);
INSERT INTO tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nourut, nocont, ukcont, tipecont, sealnum, flagubah, id)
  SELECT car, kdgrup, nopos, subpos, subsubpos, nourut, nocont, ukcont, tipecont, sealnum, flagubah, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxInManContainerPos ON tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont);
CREATE INDEX idxInManContainerNocont ON tblInManContainer (car, nocont);

-- tblOutManDetil
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblOutManDetil;
DROP TABLE tblOutManDetil;
CREATE TABLE tblOutManDetil (
  kdgrup        TEXT COLLATE NOCASE,
  nopos         TEXT COLLATE NOCASE,
  dpelmuat      TEXT COLLATE NOCASE,
  dpelbkr       TEXT COLLATE NOCASE,
  kpbcmuat      TEXT COLLATE NOCASE,
  kpbcbkr       TEXT COLLATE NOCASE,
  register      TEXT COLLATE NOCASE,
  angkutke      TEXT COLLATE NOCASE,
  nobl          TEXT COLLATE NOCASE,
  tgbl          TEXT COLLATE NOCASE,
  nmshipper     TEXT COLLATE NOCASE,
  alshipper     TEXT COLLATE NOCASE,
  nmconsg       TEXT COLLATE NOCASE,
  alconsg       TEXT COLLATE NOCASE,
  nmnotify      TEXT COLLATE NOCASE,
  alnotify      TEXT COLLATE NOCASE,
  mothervessel  TEXT COLLATE NOCASE,
  jmlcont       REAL DEFAULT 0,
  jmlkemas      REAL DEFAULT 0,
  jnkemas       TEXT COLLATE NOCASE,
  merkkemas     TEXT COLLATE NOCASE,
  urbrg         TEXT COLLATE NOCASE,
  bruto         REAL DEFAULT 0,
  volume        REAL DEFAULT 0,
  dtlok         INTEGER DEFAULT 0,
  car           TEXT COLLATE NOCASE,
  subpos        TEXT COLLATE NOCASE,
  subsubpos     TEXT COLLATE NOCASE,
  serirekap     TEXT COLLATE NOCASE,
  gjmbl         REAL DEFAULT 0,
  npecah        REAL DEFAULT 0,
  console       TEXT COLLATE NOCASE,
  "except"      TEXT COLLATE NOCASE,
  pjmlkemas     REAL DEFAULT 0,
  pjnskemas     TEXT COLLATE NOCASE,
  pjmlcont      REAL DEFAULT 0,
  mnobl         TEXT COLLATE NOCASE,
  mtgbl         TEXT COLLATE NOCASE,
  mjmlkemas     REAL DEFAULT 0,
  mjnskemas     TEXT COLLATE NOCASE,
  mjmlcont      REAL DEFAULT 0,
  mnopos        TEXT COLLATE NOCASE,
  old_nopos     TEXT COLLATE NOCASE,
  nodokasal     TEXT COLLATE NOCASE,
  tgdokasal     TEXT COLLATE NOCASE,
  voyage        TEXT COLLATE NOCASE,
  kodeagen      TEXT COLLATE NOCASE,
  flagubah      TEXT COLLATE NOCASE,
  oldcar        TEXT COLLATE NOCASE,
  id            INTEGER PRIMARY KEY
);
INSERT INTO tblOutManDetil (kdgrup, nopos, dpelmuat, dpelbkr, kpbcmuat, kpbcbkr, register, angkutke, nobl, tgbl, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, mothervessel, jmlcont, jmlkemas, jnkemas, merkkemas, urbrg, bruto, volume, dtlok, car, subpos, subsubpos, serirekap, gjmbl, npecah, console, "except", pjmlkemas, pjnskemas, pjmlcont, mnobl, mtgbl, mjmlkemas, mjnskemas, mjmlcont, mnopos, old_nopos, nodokasal, tgdokasal, voyage, kodeagen, flagubah, oldcar, id)
  SELECT kdgrup, nopos, dpelmuat, dpelbkr, kpbcmuat, kpbcbkr, register, angkutke, nobl, tgbl, nmshipper, alshipper, nmconsg, alconsg, nmnotify, alnotify, mothervessel, jmlcont, jmlkemas, jnkemas, merkkemas, urbrg, bruto, volume, dtlok, car, subpos, subsubpos, serirekap, gjmbl, npecah, console, "except", pjmlkemas, pjnskemas, pjmlcont, mnobl, mtgbl, mjmlkemas, mjnskemas, mjmlcont, mnopos, old_nopos, nodokasal, tgdokasal, voyage, kodeagen, flagubah, oldcar, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxOutManDetilPos ON tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos);
CREATE INDEX idxOutManDetilRekap ON tblOutManDetil (car, kdgrup, serirekap);
CREATE INDEX idxOutManDetilPrintKey ON tblOutManDetil
  (ifnull(car,''), ifnull(kdgrup,''), ifnull(nopos,''), ifnull(subpos,''), ifnull(subsubpos,''),
   car, kdgrup, nopos, subpos, subsubpos);
-- The partner filter's index of 113, made again when this script rebuilds
-- a table that already had it.
CREATE INDEX IF NOT EXISTS idxOutManDetilAgentTrim ON tblOutManDetil (trim(kodeagen) COLLATE NOCASE, car);

-- tblOutManHS
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblOutManHS;
DROP TABLE tblOutManHS;
CREATE TABLE tblOutManHS (
  car          TEXT COLLATE NOCASE,
  kdgrup       TEXT COLLATE NOCASE,
  pos          TEXT COLLATE NOCASE,
  subpos       TEXT COLLATE NOCASE,
  subsubpos    TEXT COLLATE NOCASE,
  hs           TEXT COLLATE NOCASE,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE,
  id           INTEGER PRIMARY KEY
);
INSERT INTO tblOutManHS (car, kdgrup, pos, subpos, subsubpos, hs, description, flagubah, id)
  SELECT car, kdgrup, pos, subpos, subsubpos, hs, description, flagubah, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxOutManHSPos ON tblOutManHS (car, kdgrup, pos, subpos, subsubpos, hs);

-- tblOutManDokumen
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblOutManDokumen;
DROP TABLE tblOutManDokumen;
CREATE TABLE tblOutManDokumen (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  subsubpos  TEXT COLLATE NOCASE,
  serirekap  TEXT COLLATE NOCASE,
  dokkode    TEXT COLLATE NOCASE,
  dokno      TEXT COLLATE NOCASE,
  doktg      TEXT COLLATE NOCASE,
  dokkpbc    TEXT COLLATE NOCASE,
  id         INTEGER PRIMARY KEY
);
INSERT INTO tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, dokno, doktg, dokkpbc, id)
  SELECT car, kdgrup, nopos, subpos, subsubpos, serirekap, dokkode, dokno, doktg, dokkpbc, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxOutManDokumenPos ON tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos);

-- tblOutManContainer
CREATE TEMP TABLE kav_rows AS SELECT rowid AS kav_rowid, * FROM tblOutManContainer;
DROP TABLE tblOutManContainer;
CREATE TABLE tblOutManContainer (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  subsubpos  TEXT COLLATE NOCASE,
  nourut     INTEGER,
  nocont     TEXT COLLATE NOCASE,
  ukcont     TEXT COLLATE NOCASE,
  tipecont   TEXT COLLATE NOCASE,
  sealnum    TEXT COLLATE NOCASE,
  flagubah   TEXT COLLATE NOCASE,
  id         INTEGER PRIMARY KEY
);
INSERT INTO tblOutManContainer (car, kdgrup, nopos, subpos, subsubpos, nourut, nocont, ukcont, tipecont, sealnum, flagubah, id)
  SELECT car, kdgrup, nopos, subpos, subsubpos, nourut, nocont, ukcont, tipecont, sealnum, flagubah, kav_rowid FROM temp.kav_rows ORDER BY kav_rowid;
DROP TABLE temp.kav_rows;
CREATE INDEX idxOutManContainerPos ON tblOutManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont);
CREATE INDEX idxOutManContainerNocont ON tblOutManContainer (car, nocont);
