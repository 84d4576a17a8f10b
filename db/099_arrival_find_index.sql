-- The find of the RKSP and JKSP browse lists looks for a text anywhere in the
-- texts a row shows. Read row by row, a text that only the newest documents
-- hold is a read of every document before them; this index of the texts
-- themselves (every run of three characters and where it stands, without
-- regard to case) gives the few documents that hold a text at once, and the
-- find checks only those. It narrows the find and decides nothing: the list's own condition is
-- still checked on every document it gives.
--
-- One entry per arrival header: the texts the lists show of it and of its
-- arrival rows, one per line (a text typed in the find box holds no line
-- break, so none is found across two of them):
--   agenda date dd-MM-yyyy, " | ", agenda number (the first column's form;
--   it also holds the date and the number alone), ship name, customs office,
--   agent, car; then, for each arrival row, its arrival and departure dates
--   dd-MM-yyyy and its voyage number.
-- A date that is not ISO text stands as it is, as the lists show it. The
-- status is not in it: the lists show it as a word, found through the
-- status index, and a status-only update (every line of a communication
-- run) does not touch this index.
--
-- The entries are keyed by a number of their own (tblHeaderPKKFindKey): a
-- header's rowid is not kept by every copy of the table.

CREATE TABLE IF NOT EXISTS tblHeaderPKKFindKey (
  id  INTEGER PRIMARY KEY,
  car TEXT COLLATE NOCASE NOT NULL UNIQUE
);

CREATE VIRTUAL TABLE IF NOT EXISTS ftsHeaderPKKFind USING fts5(
  texts, tokenize = 'trigram', columnsize = 0
);

CREATE VIEW IF NOT EXISTS HeaderPKKFindText AS
SELECT h.car AS car,
       (CASE WHEN h.tgaju LIKE '____-__-__%'
             THEN substr(h.tgaju, 9, 2) || '-' || substr(h.tgaju, 6, 2) || '-' || substr(h.tgaju, 1, 4)
             ELSE ifnull(h.tgaju, '') END)
       || ' | ' || ifnull(h.noaju, '') || char(10) || ifnull(h.nmkapal, '') || char(10) || ifnull(h.kdkpbc, '')
       || char(10) || ifnull(h.kdagen, '') || char(10) || ifnull(h.car, '')
       || ifnull((SELECT group_concat(char(10)
                    || (CASE WHEN d.tgtiba LIKE '____-__-__%'
                             THEN substr(d.tgtiba, 9, 2) || '-' || substr(d.tgtiba, 6, 2) || '-' || substr(d.tgtiba, 1, 4)
                             ELSE ifnull(d.tgtiba, '') END)
                    || char(10)
                    || (CASE WHEN d.tgjalan LIKE '____-__-__%'
                             THEN substr(d.tgjalan, 9, 2) || '-' || substr(d.tgjalan, 6, 2) || '-' || substr(d.tgjalan, 1, 4)
                             ELSE ifnull(d.tgjalan, '') END)
                    || char(10) || ifnull(d.novoy, ''), '')
                    FROM tblDetilPKK AS d WHERE d.car = h.car), '') AS texts
  FROM tblHeaderPKK AS h;

-- Each trigger makes the entry of a car what the tables hold now: the old
-- entry goes, the key goes with a header that is gone, and a header that is
-- there gets its key and its entry again. A save that writes the searched
-- columns unchanged leaves the entry alone.

CREATE TRIGGER IF NOT EXISTS trgHeaderPKKFindInsert AFTER INSERT ON tblHeaderPKK
BEGIN
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = NEW.car);
  INSERT INTO tblHeaderPKKFindKey (car)
    SELECT NEW.car WHERE NEW.car IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tblHeaderPKKFindKey WHERE car = NEW.car);
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = NEW.car;
END;

CREATE TRIGGER IF NOT EXISTS trgHeaderPKKFindUpdate
AFTER UPDATE OF car, noaju, tgaju, nmkapal, kdkpbc, kdagen ON tblHeaderPKK
WHEN OLD.car IS NOT NEW.car OR OLD.noaju IS NOT NEW.noaju OR OLD.tgaju IS NOT NEW.tgaju
  OR OLD.nmkapal IS NOT NEW.nmkapal OR OLD.kdkpbc IS NOT NEW.kdkpbc OR OLD.kdagen IS NOT NEW.kdagen
BEGIN
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = OLD.car);
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = NEW.car);
  DELETE FROM tblHeaderPKKFindKey WHERE car = OLD.car
    AND NOT EXISTS (SELECT 1 FROM tblHeaderPKK WHERE car = OLD.car);
  INSERT INTO tblHeaderPKKFindKey (car)
    SELECT NEW.car WHERE NEW.car IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tblHeaderPKKFindKey WHERE car = NEW.car);
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = OLD.car AND OLD.car IS NOT NEW.car;
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = NEW.car;
END;

CREATE TRIGGER IF NOT EXISTS trgHeaderPKKFindDelete AFTER DELETE ON tblHeaderPKK
BEGIN
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = OLD.car);
  DELETE FROM tblHeaderPKKFindKey WHERE car = OLD.car
    AND NOT EXISTS (SELECT 1 FROM tblHeaderPKK WHERE car = OLD.car);
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = OLD.car;
END;

CREATE TRIGGER IF NOT EXISTS trgDetilPKKFindInsert AFTER INSERT ON tblDetilPKK
BEGIN
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = NEW.car);
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = NEW.car;
END;

CREATE TRIGGER IF NOT EXISTS trgDetilPKKFindUpdate AFTER UPDATE OF car, tgtiba, tgjalan, novoy ON tblDetilPKK
WHEN OLD.car IS NOT NEW.car OR OLD.tgtiba IS NOT NEW.tgtiba OR OLD.tgjalan IS NOT NEW.tgjalan
  OR OLD.novoy IS NOT NEW.novoy
BEGIN
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = OLD.car);
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = NEW.car);
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = OLD.car AND OLD.car IS NOT NEW.car;
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = NEW.car;
END;

CREATE TRIGGER IF NOT EXISTS trgDetilPKKFindDelete AFTER DELETE ON tblDetilPKK
BEGIN
  DELETE FROM ftsHeaderPKKFind WHERE rowid = (SELECT id FROM tblHeaderPKKFindKey WHERE car = OLD.car);
  INSERT INTO ftsHeaderPKKFind (rowid, texts)
    SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car
     WHERE t.car = OLD.car;
END;

-- The documents already stored.
DELETE FROM ftsHeaderPKKFind;
DELETE FROM tblHeaderPKKFindKey;
INSERT INTO tblHeaderPKKFindKey (car) SELECT car FROM tblHeaderPKK WHERE car IS NOT NULL;
INSERT INTO ftsHeaderPKKFind (rowid, texts)
  SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car;
