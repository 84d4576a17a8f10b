-- Arrival documents: RKSP (kddok '781') and JKSP (kddok '957') headers by
-- car, and their arrival rows by car and nodatang. Date columns hold ISO
-- text 'yyyy-MM-dd', times 'HH:mm' (jamdok 'HH:mm:ss'); the four ship
-- numbers are REAL so that text written by the file loader is converted.
CREATE TABLE tblHeaderPKK (
  car         TEXT COLLATE NOCASE PRIMARY KEY,
  noaju       TEXT COLLATE NOCASE,
  tgaju       TEXT COLLATE NOCASE,
  kdkpbc      TEXT COLLATE NOCASE,
  nmnahkoda   TEXT COLLATE NOCASE,
  kddok       TEXT COLLATE NOCASE,
  tgdok       TEXT COLLATE NOCASE,
  jamdok      TEXT COLLATE NOCASE,
  moda        TEXT COLLATE NOCASE,
  status      TEXT COLLATE NOCASE,
  nmkapal     TEXT COLLATE NOCASE,
  regkapal    TEXT COLLATE NOCASE,
  callsign    TEXT COLLATE NOCASE,
  grtkapal    REAL DEFAULT 0,
  loakapal    REAL DEFAULT 0,
  haluan      REAL DEFAULT 0,
  buritan     REAL DEFAULT 0,
  kdagen      TEXT COLLATE NOCASE,
  idagen      TEXT COLLATE NOCASE,
  nmagen      TEXT COLLATE NOCASE,
  almagen     TEXT COLLATE NOCASE,
  flagvoy     TEXT COLLATE NOCASE,
  pelasal     TEXT COLLATE NOCASE,
  pelmuat     TEXT COLLATE NOCASE,
  pelakhir    TEXT COLLATE NOCASE,
  pelbkr      TEXT COLLATE NOCASE,
  pelnext     TEXT COLLATE NOCASE,
  snrf        TEXT COLLATE NOCASE,
  tgkirim     TEXT COLLATE NOCASE,
  jamkirim    TEXT COLLATE NOCASE,
  kade        TEXT COLLATE NOCASE,
  description TEXT COLLATE NOCASE
);
CREATE INDEX idxHeaderPKKNoaju ON tblHeaderPKK (noaju);
CREATE INDEX idxHeaderPKKSnrf ON tblHeaderPKK (snrf);

CREATE TABLE tblDetilPKK (
  car       TEXT COLLATE NOCASE NOT NULL,
  nodatang  TEXT COLLATE NOCASE NOT NULL,
  tgdatang  TEXT COLLATE NOCASE,
  nobc      TEXT COLLATE NOCASE,
  tgbc      TEXT COLLATE NOCASE,
  novoy     TEXT COLLATE NOCASE,
  novoydep  TEXT COLLATE NOCASE,
  tgvoy     TEXT COLLATE NOCASE,
  jamvoy    TEXT COLLATE NOCASE,
  tgtiba    TEXT COLLATE NOCASE,
  jamtiba   TEXT COLLATE NOCASE,
  tgjalan   TEXT COLLATE NOCASE,
  jamjalan  TEXT COLLATE NOCASE,
  kdkpbc    TEXT COLLATE NOCASE,
  tgrespon  TEXT COLLATE NOCASE,
  jamrespon TEXT COLLATE NOCASE,
  carrespon TEXT COLLATE NOCASE,
  note1     TEXT COLLATE NOCASE,
  note2     TEXT COLLATE NOCASE,
  tgdepvoy  TEXT COLLATE NOCASE,
  PRIMARY KEY (car, nodatang)
);
CREATE INDEX idxDetilPKKNobc ON tblDetilPKK (nobc);
-- The response reader finds rows by arrival number, the JKSP filter by arrival
-- date; the lists are shown in agenda order.
CREATE INDEX idxHeaderPKKTgaju ON tblHeaderPKK (tgaju, noaju);
CREATE INDEX idxDetilPKKNodatang ON tblDetilPKK (nodatang);
CREATE INDEX idxDetilPKKTgtiba ON tblDetilPKK (tgtiba);

-- The RKSPs, one row each, with the columns of their arrival row. The
-- arrival row's own car and customs office (the one that answered) come
-- as car_b and kdkpbc_b so that they do not hide the header's.
CREATE VIEW RKSP AS
SELECT h.*, d.car AS car_b, d.nodatang, d.tgdatang, d.nobc, d.tgbc, d.novoy, d.novoydep, d.tgvoy, d.jamvoy,
       d.tgtiba, d.jamtiba, d.tgjalan, d.jamjalan, d.kdkpbc AS kdkpbc_b, d.tgrespon, d.jamrespon, d.carrespon,
       d.note1, d.note2, d.tgdepvoy
  FROM tblHeaderPKK AS h LEFT JOIN tblDetilPKK AS d ON d.car = h.car
 WHERE h.kddok = '781';

-- The JKSP headers. Updates through the view go to tblHeaderPKK.
CREATE VIEW HdrJKSP AS
SELECT * FROM tblHeaderPKK WHERE kddok = '957';

CREATE TRIGGER HdrJKSPUpdate INSTEAD OF UPDATE ON HdrJKSP
BEGIN
  UPDATE tblHeaderPKK SET
    car = NEW.car, noaju = NEW.noaju, tgaju = NEW.tgaju, kdkpbc = NEW.kdkpbc, nmnahkoda = NEW.nmnahkoda,
    kddok = NEW.kddok, tgdok = NEW.tgdok, jamdok = NEW.jamdok, moda = NEW.moda, status = NEW.status,
    nmkapal = NEW.nmkapal, regkapal = NEW.regkapal, callsign = NEW.callsign, grtkapal = NEW.grtkapal,
    loakapal = NEW.loakapal, haluan = NEW.haluan, buritan = NEW.buritan, kdagen = NEW.kdagen,
    idagen = NEW.idagen, nmagen = NEW.nmagen, almagen = NEW.almagen, flagvoy = NEW.flagvoy,
    pelasal = NEW.pelasal, pelmuat = NEW.pelmuat, pelakhir = NEW.pelakhir, pelbkr = NEW.pelbkr,
    pelnext = NEW.pelnext, snrf = NEW.snrf, tgkirim = NEW.tgkirim, jamkirim = NEW.jamkirim, kade = NEW.kade,
    description = NEW.description
  WHERE car = OLD.car;
END;

-- Every RKSP and JKSP with its message state.
CREATE VIEW StatusDokumen AS
SELECT car, kddok, noaju, tgaju, status, snrf, kdkpbc, nmkapal, kdagen, tgkirim, jamkirim
  FROM tblHeaderPKK
 WHERE kddok IN ('781', '957')
 ORDER BY kddok, tgaju, noaju;
