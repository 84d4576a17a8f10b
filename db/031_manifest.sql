-- The rows that hang from a manifest header, inward and outward alike:
-- pos and recap rows, the HS codes and containers of a pos, the customs
-- documents of a pos or a recap series; the history copies of header, pos,
-- HS and container rows as they stood before a change of a registered
-- manifest; and the groups of pos rows.
--
-- Pos rows are keyed by car, kdgrup, nopos, subpos, subsubpos; recap rows of
-- the same table by car, kdgrup, serirekap with an empty nopos. The keys are
-- plain indexes, not unique ones: renumbering after a deletion moves the pos
-- numbers of a group down one row at a time, and both kinds of row share the
-- table. "except" is a keyword of SQL and is quoted wherever it is named.
-- Inward manifests.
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
  flagubah      TEXT COLLATE NOCASE
);
CREATE INDEX idxInManDetilPos ON tblInManDetil (car, kdgrup, nopos, subpos, subsubpos);
CREATE INDEX idxInManDetilRekap ON tblInManDetil (car, kdgrup, serirekap);

CREATE TABLE tblInManHS (
  car          TEXT COLLATE NOCASE,
  kdgrup       TEXT COLLATE NOCASE,
  pos          TEXT COLLATE NOCASE,
  subpos       TEXT COLLATE NOCASE,
  subsubpos    TEXT COLLATE NOCASE,
  hs           TEXT COLLATE NOCASE,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE
);
CREATE INDEX idxInManHSPos ON tblInManHS (car, kdgrup, pos, subpos, subsubpos, hs);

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
  dokkpbc    TEXT COLLATE NOCASE
);
CREATE INDEX idxInManDokumenPos ON tblInManDokumen (car, kdgrup, nopos, subpos, subsubpos);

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
  flagubah   TEXT COLLATE NOCASE
);
CREATE INDEX idxInManContainerPos ON tblInManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont);
CREATE INDEX idxInManContainerNocont ON tblInManContainer (car, nocont);

-- History copies: every column of the live row, then the day of the change
-- (ddMMyyyy) and the agent code of the user who made it.
CREATE TABLE tblhisInmanHeader (
  status       TEXT COLLATE NOCASE,
  kdkpbc       TEXT COLLATE NOCASE,
  kdmoang      TEXT COLLATE NOCASE,
  nmangk       TEXT COLLATE NOCASE,
  regkapal     TEXT COLLATE NOCASE,
  voyflag      TEXT COLLATE NOCASE,
  novoy        TEXT COLLATE NOCASE,
  pelmuat      TEXT COLLATE NOCASE,
  pelbkr       TEXT COLLATE NOCASE,
  tgtiba       TEXT COLLATE NOCASE,
  jamtiba      TEXT COLLATE NOCASE,
  car          TEXT COLLATE NOCASE,
  carrksp      TEXT COLLATE NOCASE,
  hjmlbl       REAL DEFAULT 0,
  hjmlcont     REAL DEFAULT 0,
  hbruto       REAL DEFAULT 0,
  hvolume      REAL DEFAULT 0,
  hjmlkemas    REAL DEFAULT 0,
  nobc10       TEXT COLLATE NOCASE,
  tgbc10       TEXT COLLATE NOCASE,
  pelnext      TEXT COLLATE NOCASE,
  pelakhir     TEXT COLLATE NOCASE,
  idpguna      TEXT COLLATE NOCASE,
  namapguna    TEXT COLLATE NOCASE,
  npwppguna    TEXT COLLATE NOCASE,
  almtpguna    TEXT COLLATE NOCASE,
  kodeagen     TEXT COLLATE NOCASE,
  lengkap      INTEGER DEFAULT 0,
  tgvoy        TEXT COLLATE NOCASE,
  kade         TEXT COLLATE NOCASE,
  nobc11       TEXT COLLATE NOCASE,
  tgbc11       TEXT COLLATE NOCASE,
  nihil        INTEGER DEFAULT 0,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE,
  g01i         INTEGER DEFAULT 0,
  g02i         INTEGER DEFAULT 0,
  g03i         INTEGER DEFAULT 0,
  g04i         INTEGER DEFAULT 0,
  g05i         INTEGER DEFAULT 0,
  g06i         INTEGER DEFAULT 0,
  g07i         INTEGER DEFAULT 0,
  "Date"       TEXT COLLATE NOCASE,
  "user"       TEXT COLLATE NOCASE
);
CREATE INDEX idxhisInmanHeaderCar ON tblhisInmanHeader (car);
CREATE TABLE tblhisInmanDetil (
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
  "Date"        TEXT COLLATE NOCASE,
  "user"        TEXT COLLATE NOCASE
);
CREATE INDEX idxhisInmanDetilCar ON tblhisInmanDetil (car, kdgrup, nopos);
CREATE TABLE tblhisInmanhs (
  car          TEXT COLLATE NOCASE,
  kdgrup       TEXT COLLATE NOCASE,
  pos          TEXT COLLATE NOCASE,
  subpos       TEXT COLLATE NOCASE,
  subsubpos    TEXT COLLATE NOCASE,
  hs           TEXT COLLATE NOCASE,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE,
  "Date"       TEXT COLLATE NOCASE,
  "user"       TEXT COLLATE NOCASE
);
CREATE INDEX idxhisInmanhsCar ON tblhisInmanhs (car, kdgrup, pos);
CREATE TABLE tblhisInmanContainer (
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
  "Date"     TEXT COLLATE NOCASE,
  "user"     TEXT COLLATE NOCASE
);
CREATE INDEX idxhisInmanContainerCar ON tblhisInmanContainer (car, kdgrup, nopos);

-- Outward manifests.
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
  flagubah      TEXT COLLATE NOCASE
);
CREATE INDEX idxOutManDetilPos ON tblOutManDetil (car, kdgrup, nopos, subpos, subsubpos);
CREATE INDEX idxOutManDetilRekap ON tblOutManDetil (car, kdgrup, serirekap);

CREATE TABLE tblOutManHS (
  car          TEXT COLLATE NOCASE,
  kdgrup       TEXT COLLATE NOCASE,
  pos          TEXT COLLATE NOCASE,
  subpos       TEXT COLLATE NOCASE,
  subsubpos    TEXT COLLATE NOCASE,
  hs           TEXT COLLATE NOCASE,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE
);
CREATE INDEX idxOutManHSPos ON tblOutManHS (car, kdgrup, pos, subpos, subsubpos, hs);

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
  dokkpbc    TEXT COLLATE NOCASE
);
CREATE INDEX idxOutManDokumenPos ON tblOutManDokumen (car, kdgrup, nopos, subpos, subsubpos);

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
  flagubah   TEXT COLLATE NOCASE
);
CREATE INDEX idxOutManContainerPos ON tblOutManContainer (car, kdgrup, nopos, subpos, subsubpos, nocont);
CREATE INDEX idxOutManContainerNocont ON tblOutManContainer (car, nocont);

-- History copies: every column of the live row, then the day of the change
-- (ddMMyyyy) and the agent code of the user who made it.
CREATE TABLE tblhisOutmanHeader (
  status       TEXT COLLATE NOCASE,
  kdkpbc       TEXT COLLATE NOCASE,
  kdmoang      TEXT COLLATE NOCASE,
  nmangk       TEXT COLLATE NOCASE,
  regkapal     TEXT COLLATE NOCASE,
  voyflag      TEXT COLLATE NOCASE,
  novoy        TEXT COLLATE NOCASE,
  pelmuat      TEXT COLLATE NOCASE,
  pelbkr       TEXT COLLATE NOCASE,
  tgjalan      TEXT COLLATE NOCASE,
  jamjalan     TEXT COLLATE NOCASE,
  car          TEXT COLLATE NOCASE,
  carrksp      TEXT COLLATE NOCASE,
  hjmlbl       REAL DEFAULT 0,
  hjmlcont     REAL DEFAULT 0,
  hbruto       REAL DEFAULT 0,
  hvolume      REAL DEFAULT 0,
  hjmlkemas    REAL DEFAULT 0,
  nobc10       TEXT COLLATE NOCASE,
  tgbc10       TEXT COLLATE NOCASE,
  pelnext      TEXT COLLATE NOCASE,
  pelakhir     TEXT COLLATE NOCASE,
  idpguna      TEXT COLLATE NOCASE,
  namapguna    TEXT COLLATE NOCASE,
  npwppguna    TEXT COLLATE NOCASE,
  almtpguna    TEXT COLLATE NOCASE,
  kodeagen     TEXT COLLATE NOCASE,
  lengkap      INTEGER DEFAULT 0,
  tgvoy        TEXT COLLATE NOCASE,
  kade         TEXT COLLATE NOCASE,
  nobc11       TEXT COLLATE NOCASE,
  tgbc11       TEXT COLLATE NOCASE,
  nihil        INTEGER DEFAULT 0,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE,
  g02i         INTEGER DEFAULT 0,
  g03i         INTEGER DEFAULT 0,
  g04e         INTEGER DEFAULT 0,
  g05e         INTEGER DEFAULT 0,
  g07x         INTEGER DEFAULT 0,
  g08x         INTEGER DEFAULT 0,
  g09e         INTEGER DEFAULT 0,
  g10e         INTEGER DEFAULT 0,
  g08i         INTEGER DEFAULT 0,
  g09i         INTEGER DEFAULT 0,
  "Date"       TEXT COLLATE NOCASE,
  "user"       TEXT COLLATE NOCASE
);
CREATE INDEX idxhisOutmanHeaderCar ON tblhisOutmanHeader (car);
CREATE TABLE tblhisOutmanDetil (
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
  "Date"        TEXT COLLATE NOCASE,
  "user"        TEXT COLLATE NOCASE
);
CREATE INDEX idxhisOutmanDetilCar ON tblhisOutmanDetil (car, kdgrup, nopos);
CREATE TABLE tblhisOutmanhs (
  car          TEXT COLLATE NOCASE,
  kdgrup       TEXT COLLATE NOCASE,
  pos          TEXT COLLATE NOCASE,
  subpos       TEXT COLLATE NOCASE,
  subsubpos    TEXT COLLATE NOCASE,
  hs           TEXT COLLATE NOCASE,
  description  TEXT COLLATE NOCASE,
  flagubah     TEXT COLLATE NOCASE,
  "Date"       TEXT COLLATE NOCASE,
  "user"       TEXT COLLATE NOCASE
);
CREATE INDEX idxhisOutmanhsCar ON tblhisOutmanhs (car, kdgrup, pos);
CREATE TABLE tblhisOutmanContainer (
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
  "Date"     TEXT COLLATE NOCASE,
  "user"     TEXT COLLATE NOCASE
);
CREATE INDEX idxhisOutmanContainerCar ON tblhisOutmanContainer (car, kdgrup, nopos);

-- The groups of pos rows and the direction each belongs to (-1 yes, 0 no).
CREATE TABLE tblGrup (
  kdgrup   TEXT COLLATE NOCASE PRIMARY KEY,
  urkdgrup TEXT COLLATE NOCASE,
  inward   INTEGER DEFAULT 0,
  outward  INTEGER DEFAULT 0
);
INSERT INTO tblGrup (kdgrup, urkdgrup, inward, outward) VALUES
  ('01I', 'Barang Import Untuk Diselesaikan di Kantor Pabean Setempat', -1, 0),
  ('02I', 'Barang Import Angkut Lanjut', -1, -1),
  ('03I', 'Barang Import Angkut Terus', -1, -1),
  ('04E', 'Barang Ekspor Angkut Lanjut', -1, -1),
  ('05E', 'Barang Ekspor Angkut Terus', -1, -1),
  ('07X', 'Barang Diangkut Melalui Luar Daerah Pabean', -1, -1),
  ('08X', 'Kontainer Kosong', -1, -1),
  ('09E', 'Barang Ekspor Yang Didaftar dan Dimuat di kantor Pabean Setempat', 0, -1),
  ('10E', 'Barang Ekspor yang dimuat di Kantor Pabean setempat', 0, -1);

-- The entry window lists the headers of a direction in the order of the
-- agenda number at the end of the car; lists look them up by agent and by
-- the RKSP they were made from.
CREATE INDEX idxInManHeaderAgenda ON tblInManHeader (CAST(substr(car, 21) AS INTEGER));
CREATE INDEX idxOutManHeaderAgenda ON tblOutManHeader (CAST(substr(car, 21) AS INTEGER));
CREATE INDEX idxInManHeaderCarrksp ON tblInManHeader (carrksp);
CREATE INDEX idxOutManHeaderCarrksp ON tblOutManHeader (carrksp);
CREATE INDEX idxInManHeaderAgen ON tblInManHeader (kodeagen);
CREATE INDEX idxOutManHeaderAgen ON tblOutManHeader (kodeagen);
