-- The completeness rules of the manifest checks and the HS code master list.
--
-- tblmandatory: one rule per entry a manifest must carry before it may be
-- sent. filename is the kind of record: MANH the header, MAND a pos row, MANR
-- a recap row. fieldname names the column of the header or detail table,
-- mandatory switches the rule on when not 0, and message describes the entry
-- in the finding ("... Harus diisi"). The checks apply the rules of a kind in
-- the order they are stored here, so the rows are inserted in the order the
-- findings should read. A rule already present is never inserted twice, so
-- the script can be run again, and a rule an installation switched off
-- (mandatory 0) stays off.
--
-- The rows are the entries the manifest message always carries: the header
-- records (office, transport mode, carrier, vessel, voyage, flag, agent,
-- ports, arrival or departure) and the pos records (bill of lading, ports,
-- parties, packages), together with the entries the checks name in their own
-- findings: the B/L date, the gross weight of a sub-pos against its pos, and
-- the time of arrival or departure. The date and time of the other direction
-- are left out by the header check itself. A rule on tgvoy is kept, but the
-- header check never reports it: the voyage date is not part of the message.
-- The BC 1.0 number has a fixed rule of its own (inward manifests only).
CREATE TABLE IF NOT EXISTS tblmandatory (
  filename   TEXT COLLATE NOCASE,
  fieldname  TEXT COLLATE NOCASE,
  mandatory  INTEGER DEFAULT 0,
  message    TEXT COLLATE NOCASE
);

INSERT INTO tblmandatory (filename, fieldname, mandatory, message)
SELECT r.column1, r.column2, r.column3, r.column4
FROM (VALUES
  ('MANH', 'kdkpbc',    -1, 'Kode Kantor Pabean'),
  ('MANH', 'kdmoang',   -1, 'Moda Transportasi'),
  ('MANH', 'idpguna',   -1, 'Jenis Identitas Pengangkut'),
  ('MANH', 'npwppguna', -1, 'NPWP Pengangkut'),
  ('MANH', 'namapguna', -1, 'Nama Pengangkut'),
  ('MANH', 'almtpguna', -1, 'Alamat Pengangkut'),
  ('MANH', 'kodeagen',  -1, 'Kode Agen'),
  ('MANH', 'regkapal',  -1, 'No Register Sarana Pengangkut'),
  ('MANH', 'nmangk',    -1, 'Nama Sarana Pengangkut'),
  ('MANH', 'novoy',     -1, 'No Voyage/Flight'),
  ('MANH', 'tgvoy',     -1, 'Tanggal Voyage/Flight'),
  ('MANH', 'voyflag',   -1, 'Bendera Sarana Pengangkut'),
  ('MANH', 'pelmuat',   -1, 'Pelabuhan Muat'),
  ('MANH', 'pelbkr',    -1, 'Pelabuhan Bongkar'),
  ('MANH', 'pelakhir',  -1, 'Pelabuhan Akhir'),
  ('MANH', 'pelnext',   -1, 'Pelabuhan Berikutnya'),
  ('MANH', 'tgtiba',    -1, 'Tanggal Tiba'),
  ('MANH', 'jamtiba',   -1, 'Jam Tiba'),
  ('MANH', 'tgjalan',   -1, 'Tanggal Berangkat'),
  ('MANH', 'jamjalan',  -1, 'Jam Berangkat'),
  ('MAND', 'nobl',      -1, 'No BL/AWB'),
  ('MAND', 'tgbl',      -1, 'Tanggal BL/AWB'),
  ('MAND', 'dpelmuat',  -1, 'Pelabuhan Asal'),
  ('MAND', 'kpbcmuat',  -1, 'Pelabuhan Muat'),
  ('MAND', 'dpelbkr',   -1, 'Pelabuhan Bongkar'),
  ('MAND', 'kpbcbkr',   -1, 'Pelabuhan Tujuan'),
  ('MAND', 'nmshipper', -1, 'Nama Shipper'),
  ('MAND', 'alshipper', -1, 'Alamat Shipper'),
  ('MAND', 'nmconsg',   -1, 'Nama Consignee'),
  ('MAND', 'alconsg',   -1, 'Alamat Consignee'),
  ('MAND', 'nmnotify',  -1, 'Nama Notify Party'),
  ('MAND', 'alnotify',  -1, 'Alamat Notify Party'),
  ('MAND', 'jmlkemas',  -1, 'Jumlah Kemasan'),
  ('MAND', 'jnkemas',   -1, 'Jenis Kemasan'),
  ('MAND', 'bruto',     -1, 'Berat Kotor'),
  ('MANR', 'serirekap', -1, 'Seri Rekapitulasi'),
  ('MANR', 'gjmbl',     -1, 'Jumlah BL/AWB'),
  ('MANR', 'jmlkemas',  -1, 'Jumlah Kemasan'),
  ('MANR', 'bruto',     -1, 'Berat Kotor')
) AS r
WHERE NOT EXISTS (SELECT 1 FROM tblmandatory m WHERE m.filename = r.column1 AND m.fieldname = r.column2);

-- The HS code master list: one row per code, the description its second
-- column (the HS window of a pos reads it by position).
CREATE TABLE IF NOT EXISTS tbl_hs (
  hs           TEXT COLLATE NOCASE,
  Description  TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS idxHsCode ON tbl_hs (hs);
