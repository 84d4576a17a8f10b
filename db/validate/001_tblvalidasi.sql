-- The upload rules database validate.mdb: one row per field of an upload
-- file record that must not be blank. HdrName is the record tag, PosAwal the
-- first column (from 1), PosEnd the field's LENGTH, Mandatory 1 when the
-- field is checked, Message the field's name in the finding.
--
-- The table has no version column: one set of rows serves the five named
-- versions, whose pos and document records come in two layouts (V21-V30 and
-- V31). A rule therefore covers only columns that hold the same field in
-- both layouts: the B/L number is checked on its first 20 columns (V31's
-- whole field, the start of V21-V30's 30), the document office on the
-- columns 12-14 that both layouts give to it, the document date on the
-- columns 24-28 that lie inside it in both.
CREATE TABLE IF NOT EXISTS TblValidasi (
  HdrName    TEXT COLLATE NOCASE,
  PosAwal    INTEGER,
  PosEnd     INTEGER,
  Mandatory  INTEGER DEFAULT 0,
  Message    TEXT
);
CREATE INDEX IF NOT EXISTS idxValidasiHdr ON TblValidasi (HdrName);

INSERT INTO TblValidasi (HdrName, PosAwal, PosEnd, Mandatory, Message) VALUES
  ('HDR01',   7,  1, 1, 'Moda Transportasi'),
  ('HDR01',  10, 40, 1, 'Nama Sarana Pengangkut'),
  ('HDR01',  50, 10, 0, 'Nomor Register Sarana Pengangkut'),
  ('HDR01',  60,  2, 1, 'Bendera Sarana Pengangkut'),
  ('HDR01',  62, 10, 1, 'Nomor Voyage'),
  ('HDR01',  75,  5, 1, 'Pelabuhan Asal'),
  ('HDR01',  80,  5, 0, 'Pelabuhan Sebelumnya'),
  ('HDR01',  85,  5, 1, 'Pelabuhan Bongkar'),
  ('HDR01',  90,  5, 0, 'Pelabuhan Selanjutnya'),
  ('HDR01',  95,  8, 1, 'Tanggal Tiba/Berangkat'),
  ('HDR01', 109,  3, 1, 'Versi File'),
  ('DTL01',   6,  3, 1, 'Kode Grup'),
  ('DTL01',   9,  4, 1, 'Nomor Pos'),
  ('DTL01',  20,  5, 1, 'Pelabuhan Asal'),
  ('DTL01',  25,  5, 1, 'Pelabuhan Muat'),
  ('DTL01',  30,  5, 1, 'Pelabuhan Bongkar'),
  ('DTL01',  35,  5, 1, 'Pelabuhan Tujuan Akhir'),
  ('DTL01',  90, 20, 1, 'Nomor BL'),
  ('DTL02',   6,  3, 1, 'Jenis Uraian'),
  ('CNT01',  10, 20, 1, 'Nomor Container'),
  ('CNT01',  35,  2, 1, 'Ukuran Container'),
  ('CNT01',  37,  1, 1, 'Tipe Container'),
  ('DOK01',   6,  3, 1, 'Jenis Dokumen'),
  ('DOK01',  12,  3, 1, 'Kode Kantor Dokumen'),
  ('DOK01',  24,  5, 1, 'Tanggal Dokumen');
