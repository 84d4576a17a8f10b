-- The BC 1.0 numbers of the RKSP arrivals, by number and the latest date
-- first within a number, as the list of a code box's F1 shows them: its
-- first page and its count read the arrival rows that have a number through
-- this index, in the list's order, each with one look-up of its document,
-- and never sort the whole join of the documents and their arrival rows.
CREATE INDEX IF NOT EXISTS idxDetilPKKNobcTgbc ON tblDetilPKK (nobc, tgbc DESC);
