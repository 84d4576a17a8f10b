-- The indexes behind the list windows and pickers: each list's filter (document
-- kind, agent, date, status, car) and each column a list sorts by, so that a
-- list reads its first page, and a page after a heading click, without
-- reading the whole table. Written so that they can be run again on a
-- database that has them.

-- The RKSP and JKSP lists and entry windows, every agent or one agent, in
-- agenda order; the JKSP entry window in agenda number order.
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindDate ON tblHeaderPKK (kddok, tgaju, noaju, car);
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindAgent ON tblHeaderPKK (kddok, kdagen, tgaju, noaju, car);
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindNoaju ON tblHeaderPKK (kddok, noaju, car);
-- The columns the lists sort and filter by.
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindShip ON tblHeaderPKK (kddok, nmkapal);
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindOffice ON tblHeaderPKK (kddok, kdkpbc);
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindStatus ON tblHeaderPKK (kddok, status);
CREATE INDEX IF NOT EXISTS idxDetilPKKTgjalan ON tblDetilPKK (tgjalan);
CREATE INDEX IF NOT EXISTS idxDetilPKKNovoy ON tblDetilPKK (novoy);
-- The RKSP picker of the manifest upload: the arrivals in arrival number
-- order, and whether a manifest header of a direction was made from one.
CREATE INDEX IF NOT EXISTS idxDetilPKKNodatangCar ON tblDetilPKK (nodatang, car);
CREATE INDEX IF NOT EXISTS idxInManHeaderRksp ON tblInManHeader (trim(carrksp) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxOutManHeaderRksp ON tblOutManHeader (trim(carrksp) COLLATE NOCASE);
