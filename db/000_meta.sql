-- Bookkeeping of this build of the database: the salted hash of the
-- database password (the password itself is kept in zov.ini beside the file).
CREATE TABLE kav_meta (
  key   TEXT COLLATE NOCASE PRIMARY KEY,
  value TEXT COLLATE NOCASE
);
INSERT INTO kav_meta (key, value) VALUES ('schema', '1');
