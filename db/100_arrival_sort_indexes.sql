-- The RKSP and JKSP lists sorted by ship, customs office or status: each
-- order's index holds the list's own order after the sort column and the key
-- last (the agent too, for the list of one agent), so that the rows before a row
-- found are counted over one range of the index, without reading a document,
-- and a page in that order is read in the index's order. The indexes of the
-- sort column alone give way to them. Written so that it can be run again.
DROP INDEX IF EXISTS idxHeaderPKKKindShip;
DROP INDEX IF EXISTS idxHeaderPKKKindOffice;
DROP INDEX IF EXISTS idxHeaderPKKKindStatusDate;
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindShipDate ON tblHeaderPKK (kddok, nmkapal, tgaju, noaju, car, kdagen);
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindOfficeDate ON tblHeaderPKK (kddok, kdkpbc, tgaju, noaju, car, kdagen);
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindStatusOrder ON tblHeaderPKK (kddok, status, tgaju, noaju, car, kdagen);
