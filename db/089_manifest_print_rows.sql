-- The scratch rows of a manifest print: the finished texts of every printed
-- pos row, and beforehand the container text and the document text of each
-- pos. A print empties and refills all three in one transaction; they hold
-- the rows of the last group print only, so they need no key.
CREATE TABLE IF NOT EXISTS tbltmpdatasourceman (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  subsubpos  TEXT COLLATE NOCASE,
  xnopos     TEXT COLLATE NOCASE,
  xnobl      TEXT COLLATE NOCASE,
  xnmshipper TEXT COLLATE NOCASE,
  xnocont    TEXT COLLATE NOCASE,
  xkemasan   TEXT COLLATE NOCASE,
  xkpbcmuat  TEXT COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS tblTmpCont (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  subsubpos  TEXT COLLATE NOCASE,
  Urcont     TEXT COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS tbltmpdokman (
  car        TEXT COLLATE NOCASE,
  kdgrup     TEXT COLLATE NOCASE,
  nopos      TEXT COLLATE NOCASE,
  subpos     TEXT COLLATE NOCASE,
  subsubpos  TEXT COLLATE NOCASE,
  Urdok      TEXT COLLATE NOCASE
);
