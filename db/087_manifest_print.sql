-- The PNBP fee of a manifest by its kind: 'D1' fewer than 10 bills of
-- lading, 'D2' 10 or more. The amounts are the installation's, filled outside
-- the program.
CREATE TABLE IF NOT EXISTS tblpnbp (
  jnspnbp   TEXT COLLATE NOCASE,
  besarpnbp TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS ixPnbpJenis ON tblpnbp (jnspnbp);
