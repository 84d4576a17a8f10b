-- The PPKB entry window browses one agent's documents in number order.
CREATE INDEX IF NOT EXISTS idxHeaderPPKBKdagen ON tblHeaderPPKB (kdagen, noaju);
