-- Reference data: ships and aircraft, shipping partners, business partners,
-- stevedoring companies, parties, customs offices, the EDIFACT code tables
-- and berths. The shipping agents (tblShipping) live in 001_common.sql.
-- Widths are enforced by the maintenance windows, not here.

-- Ships and aircraft. A register number is normally unique, but the aircraft
-- window and the vessel list merge can leave two agents with one number, so
-- no key is declared.
CREATE TABLE tblKapal (
  kdagen       TEXT COLLATE NOCASE,
  regkapal     TEXT COLLATE NOCASE,
  nmkapal      TEXT COLLATE NOCASE,
  pemilikkapal TEXT COLLATE NOCASE,
  grtkapal     REAL DEFAULT 0,
  loakapal     REAL DEFAULT 0,
  haluan       REAL DEFAULT 0,
  buritan      REAL DEFAULT 0,
  dwtkapal     REAL DEFAULT 0,
  flag         TEXT COLLATE NOCASE,
  stskapal     TEXT COLLATE NOCASE,  -- 1 milik sendiri, 2 charter, 3 sewa beli, 4 keagenan
  jnskapal     TEXT COLLATE NOCASE,  -- 1..23
  jnsplyr      TEXT COLLATE NOCASE,  -- 1 luar negeri, 2 dalam negeri, 3 rakyat, 4 perintis
  stsplyr      TEXT COLLATE NOCASE,  -- 1 reguler, 2 non reguler
  isfree       TEXT COLLATE NOCASE   -- PPKB cycle code, "00" when new
);
CREATE INDEX ixKapalReg ON tblKapal (regkapal);
CREATE INDEX ixKapalAgen ON tblKapal (kdagen);

-- Shipping partners (consolidation).
CREATE TABLE tbl_shipping (
  kode       TEXT COLLATE NOCASE PRIMARY KEY,
  partner    TEXT COLLATE NOCASE,
  alamat     TEXT COLLATE NOCASE,
  telpon     TEXT COLLATE NOCASE,
  keterangan TEXT COLLATE NOCASE
);

-- The EDI trading partner of each customs office. Readers take the first
-- row of an office; the window does not refuse a second one.
CREATE TABLE tblPartner (
  kdkpbc     TEXT COLLATE NOCASE,
  nmlokal    TEXT COLLATE NOCASE,
  edinumber  TEXT COLLATE NOCASE,
  keterangan TEXT COLLATE NOCASE
);
CREATE INDEX ixPartnerKpbc ON tblPartner (kdkpbc);

-- Stevedoring companies. npwp holds the identity kind digit and the number.
CREATE TABLE tblPBM (
  kode     TEXT COLLATE NOCASE PRIMARY KEY,
  nama     TEXT COLLATE NOCASE,
  npwp     TEXT COLLATE NOCASE,
  alamat   TEXT COLLATE NOCASE,
  phone    TEXT COLLATE NOCASE,
  account  TEXT COLLATE NOCASE,
  kdgudang TEXT COLLATE NOCASE,
  nmgudang TEXT COLLATE NOCASE
);

-- Shippers (1), consignees (2) and notify parties (3). Name and address must
-- stay the first two columns: the party list reads them by position.
CREATE TABLE tblParties (
  NamaParties TEXT COLLATE NOCASE,
  AlmtParties TEXT COLLATE NOCASE,
  KodeParties TEXT COLLATE NOCASE
);
CREATE INDEX ixPartiesKind ON tblParties (KodeParties, NamaParties);

-- Customs offices.
CREATE TABLE tblKpbc (
  kdKpbc   TEXT COLLATE NOCASE PRIMARY KEY,
  urkdKpbc TEXT COLLATE NOCASE,
  kota     TEXT COLLATE NOCASE
);
INSERT INTO tblKpbc (kdKpbc, urkdKpbc, kota) VALUES
  ('010700', 'KPPBC BELAWAN', 'MEDAN'),
  ('020400', 'KPPBC TELUK BAYUR', 'PADANG'),
  ('030100', 'KPPBC PANJANG', 'BANDAR LAMPUNG'),
  ('040000', 'KANTOR PELAYANAN VOVUDEV ARUZE', 'JAKARTA'),
  ('040100', 'KPPBC SUNDA KELAPA', 'JAKARTA'),
  ('040300', 'KPU BC TANJUNG PRIOK', 'JAKARTA'),
  ('050100', 'KPU BC SOEKARNO HATTA', 'TANGERANG'),
  ('050300', 'KPPBC MERAK', 'CILEGON'),
  ('060100', 'KPPBC TANJUNG EMAS', 'SEMARANG'),
  ('070100', 'KPPBC TANJUNG PERAK', 'SURABAYA'),
  ('080100', 'KPPBC BENOA', 'DENPASAR'),
  ('090100', 'KPPBC PONTIANAK', 'PONTIANAK'),
  ('100100', 'KPPBC BALIKPAPAN', 'BALIKPAPAN'),
  ('110100', 'KPPBC MAKASSAR', 'MAKASSAR'),
  ('120100', 'KPPBC BATAM', 'BATAM');

-- Countries (flag states).
CREATE TABLE tblCountry (
  kdCountry TEXT COLLATE NOCASE PRIMARY KEY,
  nmCountry TEXT COLLATE NOCASE
);
INSERT INTO tblCountry (kdCountry, nmCountry) VALUES
  ('AE', 'UNITED ARAB EMIRATES'),
  ('AU', 'AUSTRALIA'),
  ('BS', 'BAHAMAS'),
  ('CN', 'CHINA'),
  ('CY', 'CYPRUS'),
  ('DE', 'GERMANY'),
  ('DK', 'DENMARK'),
  ('GB', 'UNITED KINGDOM'),
  ('GR', 'GREECE'),
  ('HK', 'HONG KONG'),
  ('ID', 'DODERAZOZN'),
  ('IN', 'INDIA'),
  ('JP', 'JAPAN'),
  ('KR', 'KOREA, REPUBLIC OF'),
  ('LR', 'LIBERIA'),
  ('MH', 'MARSHALL ISLANDS'),
  ('MT', 'MALTA'),
  ('MY', 'MALAYSIA'),
  ('NL', 'NETHERLANDS'),
  ('NO', 'NORWAY'),
  ('PA', 'PANAMA'),
  ('PH', 'PHILIPPINES'),
  ('SA', 'SAUDI ARABIA'),
  ('SG', 'SINGAPORE'),
  ('TH', 'THAILAND'),
  ('TW', 'TAIWAN'),
  ('US', 'UNITED STATES'),
  ('VN', 'VIET NAM');

-- Ports, by UN/LOCODE.
CREATE TABLE tblPelabuhan (
  kdPort TEXT COLLATE NOCASE PRIMARY KEY,
  nmPort TEXT COLLATE NOCASE
);
INSERT INTO tblPelabuhan (kdPort, nmPort) VALUES
  ('IDABC', 'PELABUHAN ABC'),
  ('IDBLW', 'BELAWAN'),
  ('IDBPN', 'BALIKPAPAN'),
  ('IDBTM', 'BATAM'),
  ('IDBOA', 'BENOA'),
  ('IDJKT', 'JAKARTA'),
  ('IDMAK', 'MAKASSAR'),
  ('IDPNJ', 'PANJANG'),
  ('IDPLM', 'PALEMBANG'),
  ('IDPNK', 'PONTIANAK'),
  ('IDSRG', 'SEMARANG'),
  ('IDSUB', 'SURABAYA'),
  ('IDTPP', 'TANJUNG PRIOK'),
  ('IDTBR', 'TELUK BAYUR'),
  ('AEJEA', 'JEBEL ALI'),
  ('AUSYD', 'SYDNEY'),
  ('CNSHA', 'SHANGHAI'),
  ('CNSZX', 'SHENZHEN'),
  ('HKHKG', 'HONG KONG'),
  ('JPTYO', 'TOKYO'),
  ('KRPUS', 'BUSAN'),
  ('MYPKG', 'PORT KLANG'),
  ('MYTPP', 'TANJUNG PELEPAS'),
  ('NLRTM', 'ROTTERDAM'),
  ('SGSIN', 'SINGAPORE'),
  ('THBKK', 'BANGKOK'),
  ('TWKHH', 'KAOHSIUNG'),
  ('USLAX', 'LOS ANGELES'),
  ('VNSGN', 'HO CHI MINH CITY');

-- Domestic ports: the codes of this country (ID...); foreign ports: the rest.
CREATE VIEW PortDN AS
  SELECT kdPort AS kdport, nmPort AS nmport FROM tblPelabuhan WHERE kdPort LIKE 'ID%';
CREATE VIEW PortLN AS
  SELECT kdPort AS kdport, nmPort AS nmport FROM tblPelabuhan WHERE kdPort NOT LIKE 'ID%';

-- Package kinds with their EDIFACT codes.
CREATE TABLE tblKemasan1 (
  kdEdi TEXT COLLATE NOCASE PRIMARY KEY,
  urEdi TEXT COLLATE NOCASE
);
INSERT INTO tblKemasan1 (kdEdi, urEdi) VALUES
  ('BA', 'BARREL'),
  ('BE', 'BUNDLE'),
  ('BG', 'BAG'),
  ('BL', 'BALE, COMPRESSED'),
  ('BX', 'BOX'),
  ('CN', 'CONTAINER'),
  ('CR', 'CRATE'),
  ('CS', 'CASE'),
  ('CT', 'CARTON'),
  ('CY', 'CYLINDER'),
  ('DR', 'DRUM'),
  ('NE', 'UNPACKED'),
  ('PC', 'PARCEL'),
  ('PK', 'PACKAGE'),
  ('PL', 'PAIL'),
  ('PX', 'PALLET'),
  ('RO', 'ROLL'),
  ('SA', 'SACK'),
  ('TN', 'TIN'),
  ('VL', 'BULK, LIQUID'),
  ('VO', 'BULK, SOLID, LARGE'),
  ('VR', 'BULK, SOLID, GRAINS');

-- Berths of the port.
CREATE TABLE tblTambat (
  kd_tambat    TEXT COLLATE NOCASE PRIMARY KEY,
  nm_tambat    TEXT COLLATE NOCASE,
  kd_kade      TEXT COLLATE NOCASE,
  nm_pemilik   TEXT COLLATE NOCASE,
  jn_plb       TEXT COLLATE NOCASE,
  jn_derm      TEXT COLLATE NOCASE,
  kd_pangkalan TEXT COLLATE NOCASE,
  mt_awal      REAL DEFAULT 0,
  mt_akhir     REAL DEFAULT 0,
  kd_lokasi    TEXT COLLATE NOCASE,
  kd_teknik    TEXT COLLATE NOCASE
);
