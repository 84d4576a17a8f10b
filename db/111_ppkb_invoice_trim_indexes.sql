-- The PPKB lists, the PPKB entry window, the invoice lists and viewer and the
-- calculation note lists and viewers of one agent find the agent's rows by
-- the agent code without the blanks another installation or an older
-- database stored around it, without regard to case:
-- trim(col) = ? COLLATE NOCASE. These indexes let each such list read its
-- rows in its own order through the index, so a busy agent's list opens as
-- quickly as before.
CREATE INDEX IF NOT EXISTS idxHeaderPPKBAgentTrim ON tblHeaderPPKB (trim(kdagen) COLLATE NOCASE, noaju);
CREATE INDEX IF NOT EXISTS idxHeaderInvAgentTrimDate ON tblHeaderInv (trim(KodeAgen) COLLATE NOCASE, TjNota, NoNota);
CREATE INDEX IF NOT EXISTS idxPUP15AgentTrimDate ON tblPUP15 (trim(kdagen) COLLATE NOCASE, tgnota, nonota);
CREATE INDEX IF NOT EXISTS idxPUP68AgentTrimDate ON tblPUP68 (trim(kdagen) COLLATE NOCASE, tgnota, nonota);
CREATE INDEX IF NOT EXISTS idxRambuAgentTrimDate ON tblRambu (trim(kdagen) COLLATE NOCASE, tgnota, nonota);
-- A ship's register, a port code and a country code named by a PPKB, an
-- invoice or a calculation note are found the same way, each through an
-- index on that form.
CREATE INDEX IF NOT EXISTS idxKapalRegTrim ON tblKapal (trim(regkapal) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxPelabuhanCodeTrim ON tblPelabuhan (trim(kdPort) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxCountryCodeTrim ON tblCountry (trim(kdCountry) COLLATE NOCASE);
