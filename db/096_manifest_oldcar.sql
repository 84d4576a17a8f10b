-- The CAR a pos row had in the manifest transfer file it was loaded or merged
-- from.
ALTER TABLE tblInManDetil ADD COLUMN oldcar TEXT COLLATE NOCASE;
ALTER TABLE tblOutManDetil ADD COLUMN oldcar TEXT COLLATE NOCASE;
-- The history copies carry every column of the live rows.
ALTER TABLE tblhisInmanDetil ADD COLUMN oldcar TEXT COLLATE NOCASE;
ALTER TABLE tblhisOutmanDetil ADD COLUMN oldcar TEXT COLLATE NOCASE;
