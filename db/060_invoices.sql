-- The port's ship-service invoices. Rows arrive only by the move of data
-- from an older installation; the program reads them and deletes whole
-- invoices. TJNota, MasaKunj1 and MasaKunj2 are dates (ISO text), WaktuKunj1
-- and WaktuKunj2 times ('HH:mm').
CREATE TABLE tblHeaderInv (
  IDPenerima TEXT COLLATE NOCASE,
  Terbilang TEXT COLLATE NOCASE,
  NoNota TEXT COLLATE NOCASE PRIMARY KEY,
  TJNota TEXT COLLATE NOCASE,
  NoUper TEXT COLLATE NOCASE,
  BrutoKapal REAL,
  PanjKapal REAL,
  KodeAgen TEXT COLLATE NOCASE,
  NamaAgen TEXT COLLATE NOCASE,
  AlamatAgen TEXT COLLATE NOCASE,
  NoACC TEXT COLLATE NOCASE,
  NPWP TEXT COLLATE NOCASE,
  NIPPPejabat TEXT COLLATE NOCASE,
  NamaPejabat TEXT COLLATE NOCASE,
  valuta TEXT COLLATE NOCASE,
  NoUKK TEXT COLLATE NOCASE,
  JenisPel TEXT COLLATE NOCASE,
  JenisKapal TEXT COLLATE NOCASE,
  KodeKapal TEXT COLLATE NOCASE,
  NamaKapal TEXT COLLATE NOCASE,
  BenderaKapal TEXT COLLATE NOCASE,
  PelAsal TEXT COLLATE NOCASE,
  PelTujuan TEXT COLLATE NOCASE,
  KunjKapal TEXT COLLATE NOCASE,
  KunjKe TEXT COLLATE NOCASE,
  MasaKunj1 TEXT COLLATE NOCASE,
  WaktuKunj1 TEXT COLLATE NOCASE,
  MasaKunj2 TEXT COLLATE NOCASE,
  WaktuKunj2 TEXT COLLATE NOCASE,
  PKPP_PersenPajak REAL,
  PKPP_TarifPajak REAL,
  PKPP_JumPajak REAL,
  PPN_PersenPajak REAL,
  PPN_TarifPajak REAL,
  PPN_JumPajak REAL,
  PKPP2_PersenPajak REAL,
  PKPP2_TarifPajak REAL,
  PKPP2_JumPajak REAL,
  PPN2_PersenPajak REAL,
  PPN2_TarifPajak REAL,
  PPN2_JumPajak REAL,
  TotUangLabuh REAL,
  TotUangTambat REAL,
  TotUangAir REAL,
  TotPandu REAL,
  UangTunda REAL,
  UangKepil REAL,
  UangTelp REAL,
  UangLainnya REAL,
  JumPerhitungan REAL,
  BeaForm REAL,
  UangJaminan REAL,
  Piutang REAL
);
CREATE INDEX idxHeaderInvAgen ON tblHeaderInv (KodeAgen);

-- The charge lines of an invoice. TMulai and TSelesai are kept as the older
-- installation wrote them (text; blank or beginning with '/' for none).
CREATE TABLE tblDetilInv (
  NoNota TEXT COLLATE NOCASE,
  TJNota TEXT COLLATE NOCASE,
  NoUrut REAL,
  UPelayanan TEXT COLLATE NOCASE,
  USPelayanan TEXT COLLATE NOCASE,
  NoRef1A TEXT COLLATE NOCASE,
  NoRef2A TEXT COLLATE NOCASE,
  TMulai TEXT COLLATE NOCASE,
  JMulai TEXT COLLATE NOCASE,
  TSelesai TEXT COLLATE NOCASE,
  JSelesai TEXT COLLATE NOCASE,
  PKapal REAL,
  TKapal REAL,
  BKapal REAL,
  JumUang REAL
);
CREATE INDEX idxDetilInvNota ON tblDetilInv (NoNota);

-- The charge lines of the invoice printed last as "Bentuk 3A", every value
-- already written as it prints. Each such print empties and refills it in
-- one transaction; nothing else reads or writes it. Read back in the order
-- written (rowid).
CREATE TABLE tblPrintDetil (
  upelayanan  TEXT COLLATE NOCASE,
  uspelayanan TEXT COLLATE NOCASE,
  noref1a     TEXT COLLATE NOCASE,
  noref2a     TEXT COLLATE NOCASE,
  tjmulai     TEXT COLLATE NOCASE,
  tjselesai   TEXT COLLATE NOCASE,
  pkapal      TEXT COLLATE NOCASE,
  tkapal      TEXT COLLATE NOCASE,
  bkapal      TEXT COLLATE NOCASE,
  jumuang     TEXT COLLATE NOCASE,
  filler      TEXT COLLATE NOCASE,
  filler2     TEXT COLLATE NOCASE
);

-- The port administration's calculation notes, one per row, delivered with
-- the database and only read by the program. tgnota is a date (ISO text), so
-- the notes sort by date.
CREATE TABLE tblPUP15 (
  nonota TEXT COLLATE NOCASE PRIMARY KEY, tgnota TEXT COLLATE NOCASE, nokasa TEXT COLLATE NOCASE,
  noregkeu TEXT COLLATE NOCASE, nmkapal TEXT COLLATE NOCASE, regkapal TEXT COLLATE NOCASE,
  bendera TEXT COLLATE NOCASE, grtkapal REAL, kdagen TEXT COLLATE NOCASE, nmagen TEXT COLLATE NOCASE,
  seksi TEXT COLLATE NOCASE, pelasal TEXT COLLATE NOCASE, peltujuan TEXT COLLATE NOCASE,
  valuta TEXT COLLATE NOCASE, ttd TEXT COLLATE NOCASE,
  ketpup1 TEXT COLLATE NOCASE, ketpup2 TEXT COLLATE NOCASE, ketpup3 TEXT COLLATE NOCASE,
  ketpup4 TEXT COLLATE NOCASE, ketpup5 TEXT COLLATE NOCASE,
  pup1 REAL, pup2 REAL, pup3 REAL, pup4 REAL, pup5 REAL, total REAL
);
CREATE INDEX idxPUP15Agen ON tblPUP15 (kdagen);

CREATE TABLE tblPUP68 (
  nonota TEXT COLLATE NOCASE PRIMARY KEY, tgnota TEXT COLLATE NOCASE, nokasa TEXT COLLATE NOCASE,
  noregkeu TEXT COLLATE NOCASE, nmkapal TEXT COLLATE NOCASE, regkapal TEXT COLLATE NOCASE,
  bendera TEXT COLLATE NOCASE, grtkapal REAL, kdagen TEXT COLLATE NOCASE, nmagen TEXT COLLATE NOCASE,
  seksi TEXT COLLATE NOCASE, valuta TEXT COLLATE NOCASE, ttd TEXT COLLATE NOCASE,
  ketpup6 TEXT COLLATE NOCASE, ketpup7 TEXT COLLATE NOCASE, ketpup8 TEXT COLLATE NOCASE,
  pup6 REAL, pup7 REAL, pup8 REAL, total REAL
);
CREATE INDEX idxPUP68Agen ON tblPUP68 (kdagen);

CREATE TABLE tblRambu (
  nonota TEXT COLLATE NOCASE PRIMARY KEY, tgnota TEXT COLLATE NOCASE, nokasa TEXT COLLATE NOCASE,
  noregkeu TEXT COLLATE NOCASE, nmkapal TEXT COLLATE NOCASE, regkapal TEXT COLLATE NOCASE,
  bendera TEXT COLLATE NOCASE, grtkapal REAL, kdagen TEXT COLLATE NOCASE, nmagen TEXT COLLATE NOCASE,
  seksi TEXT COLLATE NOCASE, pelasal TEXT COLLATE NOCASE, peltujuan TEXT COLLATE NOCASE,
  valuta TEXT COLLATE NOCASE, ttd TEXT COLLATE NOCASE,
  ketrambu TEXT COLLATE NOCASE, rambu REAL, total REAL
);
CREATE INDEX idxRambuAgen ON tblRambu (kdagen);
