-- The document a follow-up PPKB was made from, by its own number (noaju).
-- The port's number (noeksppkb) names the predecessor only once the port has
-- given one; a follow-up of a document without it is still undone by this key
-- when it is deleted: the predecessor may be followed again and the ship
-- returns to its cycle code.
ALTER TABLE tblHeaderPPKB ADD COLUMN noajuasal TEXT COLLATE NOCASE;
