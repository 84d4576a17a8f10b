-- The lists show a date an older installation stored as eight digits
-- (yyyymmdd) as the day it names, dd-MM-yyyy, as they show an ISO date: the
-- texts of the find index are made the same way, so the find of a shown day
-- finds such a document too. The triggers read the view by its name.

DROP VIEW IF EXISTS HeaderPKKFindText;

CREATE VIEW HeaderPKKFindText AS
SELECT h.car AS car,
       (CASE WHEN h.tgaju LIKE '____-__-__%'
             THEN substr(h.tgaju, 9, 2) || '-' || substr(h.tgaju, 6, 2) || '-' || substr(h.tgaju, 1, 4)
             WHEN h.tgaju GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' AND substr(h.tgaju, 5, 2) BETWEEN '01' AND '12'
                  AND substr(h.tgaju, 7, 2) BETWEEN '01' AND '31'
             THEN substr(h.tgaju, 7, 2) || '-' || substr(h.tgaju, 5, 2) || '-' || substr(h.tgaju, 1, 4)
             ELSE ifnull(h.tgaju, '') END)
       || ' | ' || ifnull(h.noaju, '') || char(10) || ifnull(h.nmkapal, '') || char(10) || ifnull(h.kdkpbc, '')
       || char(10) || ifnull(h.kdagen, '') || char(10) || ifnull(h.car, '')
       || ifnull((SELECT group_concat(char(10)
                    || (CASE WHEN d.tgtiba LIKE '____-__-__%'
                             THEN substr(d.tgtiba, 9, 2) || '-' || substr(d.tgtiba, 6, 2) || '-' || substr(d.tgtiba, 1, 4)
                             WHEN d.tgtiba GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' AND substr(d.tgtiba, 5, 2) BETWEEN '01' AND '12'
                  AND substr(d.tgtiba, 7, 2) BETWEEN '01' AND '31'
                             THEN substr(d.tgtiba, 7, 2) || '-' || substr(d.tgtiba, 5, 2) || '-' || substr(d.tgtiba, 1, 4)
                             ELSE ifnull(d.tgtiba, '') END)
                    || char(10)
                    || (CASE WHEN d.tgjalan LIKE '____-__-__%'
                             THEN substr(d.tgjalan, 9, 2) || '-' || substr(d.tgjalan, 6, 2) || '-' || substr(d.tgjalan, 1, 4)
                             WHEN d.tgjalan GLOB '[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]' AND substr(d.tgjalan, 5, 2) BETWEEN '01' AND '12'
                  AND substr(d.tgjalan, 7, 2) BETWEEN '01' AND '31'
                             THEN substr(d.tgjalan, 7, 2) || '-' || substr(d.tgjalan, 5, 2) || '-' || substr(d.tgjalan, 1, 4)
                             ELSE ifnull(d.tgjalan, '') END)
                    || char(10) || ifnull(d.novoy, ''), '')
                    FROM tblDetilPKK AS d WHERE d.car = h.car), '') AS texts
  FROM tblHeaderPKK AS h;

-- The documents already stored.
DELETE FROM ftsHeaderPKKFind;
INSERT INTO ftsHeaderPKKFind (rowid, texts)
  SELECT k.id, t.texts FROM HeaderPKKFindText AS t JOIN tblHeaderPKKFindKey AS k ON k.car = t.car;
