-- Manifest headers, inward and outward, by car. The columns that the upload
-- and the gateway import name come first, in their order. Dates here are
-- texts as their writers form them; numbers are REAL; yes/no columns and the
-- group flags are INTEGER -1/0 (a flag written as '1' reads as 1, <> 0).
CREATE TABLE tblInManHeader (
  status      TEXT COLLATE NOCASE,
  kdkpbc      TEXT COLLATE NOCASE,
  kdmoang     TEXT COLLATE NOCASE,
  nmangk      TEXT COLLATE NOCASE,
  regkapal    TEXT COLLATE NOCASE,
  voyflag     TEXT COLLATE NOCASE,
  novoy       TEXT COLLATE NOCASE,
  pelmuat     TEXT COLLATE NOCASE,
  pelbkr      TEXT COLLATE NOCASE,
  tgtiba      TEXT COLLATE NOCASE,
  jamtiba     TEXT COLLATE NOCASE,
  car         TEXT COLLATE NOCASE PRIMARY KEY,
  carrksp     TEXT COLLATE NOCASE,
  hjmlbl      REAL DEFAULT 0,
  hjmlcont    REAL DEFAULT 0,
  hbruto      REAL DEFAULT 0,
  hvolume     REAL DEFAULT 0,
  hjmlkemas   REAL DEFAULT 0,
  nobc10      TEXT COLLATE NOCASE,
  tgbc10      TEXT COLLATE NOCASE,
  pelnext     TEXT COLLATE NOCASE,
  pelakhir    TEXT COLLATE NOCASE,
  idpguna     TEXT COLLATE NOCASE,
  namapguna   TEXT COLLATE NOCASE,
  npwppguna   TEXT COLLATE NOCASE,
  almtpguna   TEXT COLLATE NOCASE,
  kodeagen    TEXT COLLATE NOCASE,
  lengkap     INTEGER DEFAULT 0,
  tgvoy       TEXT COLLATE NOCASE,
  kade        TEXT COLLATE NOCASE,
  nobc11      TEXT COLLATE NOCASE,
  tgbc11      TEXT COLLATE NOCASE,
  nihil       INTEGER DEFAULT 0,
  description TEXT COLLATE NOCASE,
  flagubah    TEXT COLLATE NOCASE,
  g01i        INTEGER DEFAULT 0,
  g02i        INTEGER DEFAULT 0,
  g03i        INTEGER DEFAULT 0,
  g04i        INTEGER DEFAULT 0,
  g05i        INTEGER DEFAULT 0,
  g06i        INTEGER DEFAULT 0,   -- group 08X
  g07i        INTEGER DEFAULT 0
);

CREATE TABLE tblOutManHeader (
  status      TEXT COLLATE NOCASE,
  kdkpbc      TEXT COLLATE NOCASE,
  kdmoang     TEXT COLLATE NOCASE,
  nmangk      TEXT COLLATE NOCASE,
  regkapal    TEXT COLLATE NOCASE,
  voyflag     TEXT COLLATE NOCASE,
  novoy       TEXT COLLATE NOCASE,
  pelmuat     TEXT COLLATE NOCASE,
  pelbkr      TEXT COLLATE NOCASE,
  tgjalan     TEXT COLLATE NOCASE,
  jamjalan    TEXT COLLATE NOCASE,
  car         TEXT COLLATE NOCASE PRIMARY KEY,
  carrksp     TEXT COLLATE NOCASE,
  hjmlbl      REAL DEFAULT 0,
  hjmlcont    REAL DEFAULT 0,
  hbruto      REAL DEFAULT 0,
  hvolume     REAL DEFAULT 0,
  hjmlkemas   REAL DEFAULT 0,
  nobc10      TEXT COLLATE NOCASE,
  tgbc10      TEXT COLLATE NOCASE,
  pelnext     TEXT COLLATE NOCASE,
  pelakhir    TEXT COLLATE NOCASE,
  idpguna     TEXT COLLATE NOCASE,
  namapguna   TEXT COLLATE NOCASE,
  npwppguna   TEXT COLLATE NOCASE,
  almtpguna   TEXT COLLATE NOCASE,
  kodeagen    TEXT COLLATE NOCASE,
  lengkap     INTEGER DEFAULT 0,
  tgvoy       TEXT COLLATE NOCASE,
  kade        TEXT COLLATE NOCASE,
  nobc11      TEXT COLLATE NOCASE,
  tgbc11      TEXT COLLATE NOCASE,
  nihil       INTEGER DEFAULT 0,
  description TEXT COLLATE NOCASE,
  flagubah    TEXT COLLATE NOCASE,
  g02i        INTEGER DEFAULT 0,
  g03i        INTEGER DEFAULT 0,
  g04e        INTEGER DEFAULT 0,
  g05e        INTEGER DEFAULT 0,
  g07x        INTEGER DEFAULT 0,
  g08x        INTEGER DEFAULT 0,
  g09e        INTEGER DEFAULT 0,
  g10e        INTEGER DEFAULT 0,
  g08i        INTEGER DEFAULT 0,   -- set by the gateway import's own mapping
  g09i        INTEGER DEFAULT 0
);

-- The message state of each queued manifest message, in the column order of
-- the gateway's status file. One "Original" row per manifest and direction;
-- change and pos-split messages add rows. Found by snrf once queued.
CREATE TABLE tblStatusKom (
  car       TEXT COLLATE NOCASE,
  kdgrup    TEXT COLLATE NOCASE,
  kdpel     TEXT COLLATE NOCASE,
  angkutke  TEXT COLLATE NOCASE,
  nopos     TEXT COLLATE NOCASE,
  subpos    TEXT COLLATE NOCASE,
  subsubpos TEXT COLLATE NOCASE,
  status    TEXT COLLATE NOCASE,
  snrf      TEXT COLLATE NOCASE,
  tgproses  TEXT COLLATE NOCASE,
  jamproses TEXT COLLATE NOCASE,
  kdkpbc    TEXT COLLATE NOCASE,
  jndokumen TEXT COLLATE NOCASE,
  kodekirim TEXT COLLATE NOCASE
);
CREATE INDEX idxStatusKomCar ON tblStatusKom (car);
CREATE INDEX idxStatusKomSnrf ON tblStatusKom (snrf);

-- The entry window lists the headers of a direction in the order of the
-- agenda number at the end of the car; lists look them up by agent and by
-- the RKSP they were made from.
CREATE INDEX idxInManHeaderAgenda ON tblInManHeader (CAST(substr(car, 21) AS INTEGER));
CREATE INDEX idxOutManHeaderAgenda ON tblOutManHeader (CAST(substr(car, 21) AS INTEGER));
CREATE INDEX idxInManHeaderCarrksp ON tblInManHeader (carrksp);
CREATE INDEX idxOutManHeaderCarrksp ON tblOutManHeader (carrksp);
CREATE INDEX idxInManHeaderAgen ON tblInManHeader (kodeagen);
CREATE INDEX idxOutManHeaderAgen ON tblOutManHeader (kodeagen);
