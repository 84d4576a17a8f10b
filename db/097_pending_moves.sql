-- Rows that a move between zov.mdb and shlbkp.mdb has copied into this file
-- and that are still to be deleted from the other one. The copy and its
-- entry commit together; the deletion follows in the other file, and the
-- next move finishes whatever a cut-short one left here.
CREATE TABLE kav_pending_move (
  tbl      TEXT NOT NULL COLLATE NOCASE,
  car      TEXT NOT NULL COLLATE NOCASE,
  nodatang TEXT COLLATE NOCASE
);
