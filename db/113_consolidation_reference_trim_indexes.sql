-- The consolidation list of one partner finds the partner's pos rows of a
-- manifest by the partner code without the blanks another installation
-- stored around it, without regard to case: trim(kodeagen) = ? COLLATE
-- NOCASE; each row names its partner the same way from tbl_shipping. These
-- indexes let the list and each row's name be read through an index.
CREATE INDEX IF NOT EXISTS idxInManDetilAgentTrim ON tblInManDetil (trim(kodeagen) COLLATE NOCASE, car);
CREATE INDEX IF NOT EXISTS idxOutManDetilAgentTrim ON tblOutManDetil (trim(kodeagen) COLLATE NOCASE, car);
CREATE INDEX IF NOT EXISTS idxPartnerShippingCodeTrim ON tbl_shipping (trim(kode) COLLATE NOCASE);
-- The agents window and the agent picker of one agent find the agent's row
-- by the user's code the same way, in the order stored.
CREATE INDEX IF NOT EXISTS idxShippingAgentTrim ON tblShipping (trim(kodeagen) COLLATE NOCASE);
-- The customs office, the package kind and the manifest group named by a
-- manifest, its pos or an agent are found by their codes stored so, each
-- through an index on that form (ports and countries have theirs).
CREATE INDEX IF NOT EXISTS idxKpbcCodeTrim ON tblKpbc (trim(kdKpbc) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxKemasan1CodeTrim ON tblKemasan1 (trim(kdEdi) COLLATE NOCASE);
CREATE INDEX IF NOT EXISTS idxGrupCodeTrim ON tblGrup (trim(kdgrup) COLLATE NOCASE);
