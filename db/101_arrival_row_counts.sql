-- How many arrival rows each RKSP and JKSP has, kept by the database itself.
-- The browse lists show one line per arrival row in the document's order; the
-- lines before a line found far down are counted per document from a header
-- index and this table (one look-up per document), not by reading every
-- arrival row before it. Each change of the arrival rows counts its
-- document's rows again, so a row replaced or moved to another document
-- leaves the right number.
CREATE TABLE IF NOT EXISTS tblDetilPKKCount (
  car       TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  jmldetil  INTEGER NOT NULL
) WITHOUT ROWID;

DELETE FROM tblDetilPKKCount;
INSERT INTO tblDetilPKKCount (car, jmldetil) SELECT car, count(*) FROM tblDetilPKK GROUP BY car;

CREATE TRIGGER IF NOT EXISTS trgDetilPKKCountInsert AFTER INSERT ON tblDetilPKK
BEGIN
  DELETE FROM tblDetilPKKCount WHERE car = NEW.car;
  INSERT INTO tblDetilPKKCount (car, jmldetil)
    SELECT NEW.car, count(*) FROM tblDetilPKK WHERE car = NEW.car HAVING count(*) > 0;
END;

CREATE TRIGGER IF NOT EXISTS trgDetilPKKCountDelete AFTER DELETE ON tblDetilPKK
BEGIN
  DELETE FROM tblDetilPKKCount WHERE car = OLD.car;
  INSERT INTO tblDetilPKKCount (car, jmldetil)
    SELECT OLD.car, count(*) FROM tblDetilPKK WHERE car = OLD.car HAVING count(*) > 0;
END;

CREATE TRIGGER IF NOT EXISTS trgDetilPKKCountUpdate AFTER UPDATE OF car ON tblDetilPKK
WHEN OLD.car IS NOT NEW.car
BEGIN
  DELETE FROM tblDetilPKKCount WHERE car IN (OLD.car, NEW.car);
  INSERT INTO tblDetilPKKCount (car, jmldetil)
    SELECT car, count(*) FROM tblDetilPKK WHERE car IN (OLD.car, NEW.car) GROUP BY car;
END;
