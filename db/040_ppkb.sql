-- PPKB: the request for port services of a ship and its cargo.
-- Dates of the document are texts "dd-mm-yyyy" and times "HH:mm", as the
-- entry window holds them; an empty box stores an empty text.

CREATE TABLE tblHeaderPPKB (
  noaju       TEXT COLLATE NOCASE PRIMARY KEY,  -- agent code, "-", document number
  jnsppkb     TEXT COLLATE NOCASE,
  jnsgerak    TEXT COLLATE NOCASE,
  noeksppkb   TEXT COLLATE NOCASE,              -- port number of the predecessor
  tgentry     TEXT COLLATE NOCASE,
  jamentry    TEXT COLLATE NOCASE,
  status      TEXT COLLATE NOCASE,              -- 00 EDIT, 01 READY, 02.. from the EDI exchange
  allop       TEXT COLLATE NOCASE,              -- kind code the document was made with
  followup    INTEGER DEFAULT 0,                -- yes/no: no further follow-up allowed
  snrf        TEXT COLLATE NOCASE,
  tgkirim     TEXT COLLATE NOCASE,
  jamkirim    TEXT COLLATE NOCASE,
  norksp      TEXT COLLATE NOCASE,
  tgrksp      TEXT COLLATE NOCASE,
  nortkop     TEXT COLLATE NOCASE,
  tgrtkop     TEXT COLLATE NOCASE,
  nmkapal     TEXT COLLATE NOCASE,
  regkapal    TEXT COLLATE NOCASE,
  flagvoy     TEXT COLLATE NOCASE,
  owner       TEXT COLLATE NOCASE,
  stskapal    TEXT COLLATE NOCASE,
  jnskapal    TEXT COLLATE NOCASE,
  jnsplyr     TEXT COLLATE NOCASE,
  stsplyr     TEXT COLLATE NOCASE,
  gtkapal     REAL DEFAULT 0,
  dwtkapal    REAL DEFAULT 0,
  loakapal    REAL DEFAULT 0,
  haluan      REAL DEFAULT 0,
  buritan     REAL DEFAULT 0,
  kdagen      TEXT COLLATE NOCASE,
  nmagen      TEXT COLLATE NOCASE,
  accagen     TEXT COLLATE NOCASE,
  almagen     TEXT COLLATE NOCASE,
  tlpagen     TEXT COLLATE NOCASE,
  faxagen     TEXT COLLATE NOCASE,
  pemberitahu TEXT COLLATE NOCASE,
  pbm         TEXT COLLATE NOCASE,
  jnsbkr      TEXT COLLATE NOCASE,
  jnsmuat     TEXT COLLATE NOCASE,
  jmlbkr      REAL DEFAULT 0,
  satbkr      TEXT COLLATE NOCASE,
  jmlmuat     REAL DEFAULT 0,
  satmuat     TEXT COLLATE NOCASE,
  jmlabk      INTEGER DEFAULT 0,
  jmlembar    INTEGER DEFAULT 0,
  jmldebar    INTEGER DEFAULT 0,
  stsbarang   TEXT COLLATE NOCASE,
  pelasal     TEXT COLLATE NOCASE,
  peltujuan   TEXT COLLATE NOCASE,
  tgtiba      TEXT COLLATE NOCASE,
  jamtiba     TEXT COLLATE NOCASE,
  tgjalan     TEXT COLLATE NOCASE,
  jamjalan    TEXT COLLATE NOCASE,
  poskapal    TEXT COLLATE NOCASE,
  lokasi      TEXT COLLATE NOCASE,
  kdawal1     INTEGER DEFAULT 0,
  kdakhir1    INTEGER DEFAULT 0,
  tujuan      TEXT COLLATE NOCASE,
  kdawal2     INTEGER DEFAULT 0,
  kdakhir2    INTEGER DEFAULT 0,
  tglabuh     TEXT COLLATE NOCASE,
  jamlabuh    TEXT COLLATE NOCASE,
  tgtambat1   TEXT COLLATE NOCASE,
  jamtambat1  TEXT COLLATE NOCASE,
  tgtambat2   TEXT COLLATE NOCASE,
  jamtambat2  TEXT COLLATE NOCASE,
  tgpandu     TEXT COLLATE NOCASE,
  jampandu    TEXT COLLATE NOCASE,
  tgtunda     TEXT COLLATE NOCASE,
  jamtunda    TEXT COLLATE NOCASE,
  tgtelepon   TEXT COLLATE NOCASE,
  jamtelepon  TEXT COLLATE NOCASE,
  tgair       TEXT COLLATE NOCASE,
  jamair      TEXT COLLATE NOCASE,
  volair      INTEGER DEFAULT 0,
  satair      TEXT COLLATE NOCASE,
  kepil       TEXT COLLATE NOCASE,
  keterangan  TEXT COLLATE NOCASE,
  uperair     REAL DEFAULT 0,
  uperkapal   REAL DEFAULT 0,
  catatan     TEXT COLLATE NOCASE,
  sop         REAL DEFAULT 0,
  -- Determination by the port; written only by the move from an older installation.
  noppkb      TEXT COLLATE NOCASE,
  tgtetap     TEXT COLLATE NOCASE,
  jamtetap    TEXT COLLATE NOCASE,
  nmtetap     TEXT COLLATE NOCASE,
  tglabuhd    TEXT COLLATE NOCASE,
  jamlabuhd   TEXT COLLATE NOCASE,
  tgtambat1d  TEXT COLLATE NOCASE,
  jamtambat1d TEXT COLLATE NOCASE,
  tgtambat2d  TEXT COLLATE NOCASE,
  jamtambat2d TEXT COLLATE NOCASE,
  tgpandud    TEXT COLLATE NOCASE,
  jampandud   TEXT COLLATE NOCASE,
  tgtundad    TEXT COLLATE NOCASE,
  jamtundad   TEXT COLLATE NOCASE,
  tgtelepond  TEXT COLLATE NOCASE,
  jamtelepond TEXT COLLATE NOCASE,
  tgaird      TEXT COLLATE NOCASE,
  jamaird     TEXT COLLATE NOCASE
);
CREATE INDEX idxHeaderPPKBNoppkb ON tblHeaderPPKB (noppkb);

-- Ten cargo rows per document: 1-4 unloading, 5-8 loading (Ton, M3, Box,
-- Unit/Ekor), 9 and 10 the quantities by hatch. Cells are the texts typed.
CREATE TABLE tblDetilPPKB (
  noaju     TEXT COLLATE NOCASE,
  id_rec    INTEGER,
  satuan    TEXT COLLATE NOCASE,
  lapangan  TEXT COLLATE NOCASE,
  gudang    TEXT COLLATE NOCASE,
  truck     TEXT COLLATE NOCASE,
  pipa      TEXT COLLATE NOCASE,
  conveyor  TEXT COLLATE NOCASE,
  tongkang  TEXT COLLATE NOCASE,
  tgl_tetap_layanan TEXT COLLATE NOCASE,
  PRIMARY KEY (noaju, id_rec)
);

CREATE VIEW StatusPPKB AS
  SELECT noaju, tgentry, nmkapal, jnsgerak, kdagen, snrf, status AS Status FROM tblHeaderPPKB;

-- Package kinds of the PPKB (code and description).
CREATE TABLE tblKemasan (
  kdkemas TEXT COLLATE NOCASE PRIMARY KEY,
  urkemas TEXT COLLATE NOCASE
);
INSERT INTO tblKemasan (kdkemas, urkemas) SELECT kdEdi, urEdi FROM tblKemasan1;

-- Port tariffs; they come from the port authority with the database and no
-- operation writes them. Ship charges by GT band, read by column position:
-- after the band come the prices of a stay of 1-2, 3-4, ... 17-18 and 19+ days.
CREATE TABLE tblUSD (
  grt_awal  REAL,
  grt_akhir REAL,
  h02 REAL DEFAULT 0, h04 REAL DEFAULT 0, h06 REAL DEFAULT 0, h08 REAL DEFAULT 0, h10 REAL DEFAULT 0,
  h12 REAL DEFAULT 0, h14 REAL DEFAULT 0, h16 REAL DEFAULT 0, h18 REAL DEFAULT 0, h19 REAL DEFAULT 0
);
CREATE TABLE tblIDR (
  grt_awal  REAL,
  grt_akhir REAL,
  h02 REAL DEFAULT 0, h04 REAL DEFAULT 0, h06 REAL DEFAULT 0, h08 REAL DEFAULT 0, h10 REAL DEFAULT 0,
  h12 REAL DEFAULT 0, h14 REAL DEFAULT 0, h16 REAL DEFAULT 0, h18 REAL DEFAULT 0, h19 REAL DEFAULT 0
);
-- Fresh water per ton: curr USD or IDR, media Pipa or Tongkang, jenis the
-- navigation status for USD rows and "Semua" for IDR rows.
CREATE TABLE tblTarifAir (
  curr  TEXT COLLATE NOCASE,
  media TEXT COLLATE NOCASE,
  jenis TEXT COLLATE NOCASE,
  biaya REAL DEFAULT 0
);
