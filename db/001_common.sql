-- Installation settings: one row, every column text, addressed by number
-- through ReadSetting/WriteSetting. No row until the identity window saves.
CREATE TABLE tblSetting (
  code       TEXT COLLATE NOCASE,
  name       TEXT COLLATE NOCASE,
  address    TEXT COLLATE NOCASE,
  phone      TEXT COLLATE NOCASE,
  fax        TEXT COLLATE NOCASE,
  offcode    TEXT COLLATE NOCASE,
  software   TEXT COLLATE NOCASE,
  identitas  TEXT COLLATE NOCASE,   -- setting 7: the company's identity kind and number
  nomanif    TEXT COLLATE NOCASE,
  nojksp     TEXT COLLATE NOCASE,
  noagenda   TEXT COLLATE NOCASE,
  noppkb     TEXT COLLATE NOCASE,
  nobaybkr   TEXT COLLATE NOCASE,
  korvudir   TEXT COLLATE NOCASE,
  portedinum TEXT COLLATE NOCASE,
  jnnetwork  TEXT COLLATE NOCASE,
  nmnetwork  TEXT COLLATE NOCASE,
  nmuser     TEXT COLLATE NOCASE,
  mode       TEXT COLLATE NOCASE,
  url        TEXT COLLATE NOCASE,
  connstring TEXT COLLATE NOCASE,
  versi      TEXT COLLATE NOCASE,
  id         TEXT COLLATE NOCASE
);

-- Configuration flags by code.
CREATE TABLE tblconfigurasi (
  code        TEXT COLLATE NOCASE PRIMARY KEY,
  mark        TEXT COLLATE NOCASE,
  description TEXT COLLATE NOCASE
);
INSERT INTO tblconfigurasi (code, mark, description) VALUES
  ('001', '1', 'Client GateWay (2 = client)'),
  ('002', '', 'Lokasi program GateWay (Kavrindolo.exe)'),
  ('003', '1', 'Moda transportasi (1 = laut, 2 = udara)'),
  ('004', '2', 'Jenis Trenvik (1 = esp, 2 = Trenvik)'),
  ('005', 'Leased Line', 'Koneksi komunikasi'),
  ('006', '0', 'Panjang field flat file (0 = standar, 1 = panjang)');

-- Login users. myusername and kdagen are kept shifted (ShiftText);
-- mypassword is a salted PBKDF2 hash, never reversible.
CREATE TABLE tblUser (
  myusername TEXT COLLATE NOCASE,
  mypassword TEXT COLLATE NOCASE,
  kdagen     TEXT COLLATE NOCASE
);

-- Code texts by list number.
CREATE TABLE tblTabel (
  KdTab  TEXT COLLATE NOCASE,
  KdRec  TEXT COLLATE NOCASE,
  Uraian TEXT COLLATE NOCASE,
  PRIMARY KEY (KdTab, KdRec)
);
INSERT INTO tblTabel (KdTab, KdRec, Uraian) VALUES
  ('01', '00', 'EDIT'),
  ('01', '01', 'READY'),
  ('01', '02', 'QUEUED'),
  ('01', '03', 'DELIVERED'),
  ('01', '04', 'COMPLETED'),
  ('01', '05', 'REJECT'),
  ('01', '21', 'BC 1.1'),
  ('01', '31', 'BC 1.1'),
  ('01', '47', 'REJECT'),
  ('01', '48', 'REJECT'),
  ('01', '99', 'ERRORS'),
  ('05', '0', 'NPWP (15 digit)'),
  ('05', '1', 'NPWP (12 digit)'),
  ('05', '2', 'NPWP (10 digit)'),
  ('05', '3', 'PASSPORT'),
  ('05', '4', 'KTP'),
  ('05', '5', 'LAINNYA');

-- Shipping agents.
CREATE TABLE tblShipping (
  kodeagen    TEXT COLLATE NOCASE PRIMARY KEY,
  namaagen    TEXT COLLATE NOCASE,
  alamat      TEXT COLLATE NOCASE,
  notelp      TEXT COLLATE NOCASE,
  nofax       TEXT COLLATE NOCASE,
  accagen     TEXT COLLATE NOCASE,
  pemberitahu TEXT COLLATE NOCASE,
  kdkpbc      TEXT COLLATE NOCASE,
  noreg       TEXT COLLATE NOCASE,
  kdnpwp      TEXT COLLATE NOCASE,
  npwp        TEXT COLLATE NOCASE
);
