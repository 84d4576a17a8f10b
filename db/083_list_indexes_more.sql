-- The indexes behind the remaining lists and pickers: the READY and QUEUED
-- lists of the message windows, the invoice and calculation note lists, the
-- bay plan lists and the ship picker, each by its filter and then its order,
-- so that a list reads its first page without reading the whole table.
-- Written so that they can be run again on a database that has them.

-- READY and QUEUED RKSP/JKSP in agenda order.
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindStatusDate ON tblHeaderPKK (kddok, status, tgaju, noaju, car);

-- Invoices: every agent by agent and date, one agent by date, a search by date.
CREATE INDEX IF NOT EXISTS idxHeaderInvAgenDate ON tblHeaderInv (KodeAgen, TjNota, NoNota);
CREATE INDEX IF NOT EXISTS idxHeaderInvDate ON tblHeaderInv (TjNota, NoNota);

-- Calculation notes: every agent's or one agent's, by date and number.
CREATE INDEX IF NOT EXISTS idxPUP15Date ON tblPUP15 (tgnota, nonota);
CREATE INDEX IF NOT EXISTS idxPUP15AgenDate ON tblPUP15 (kdagen, tgnota, nonota);
CREATE INDEX IF NOT EXISTS idxPUP68Date ON tblPUP68 (tgnota, nonota);
CREATE INDEX IF NOT EXISTS idxPUP68AgenDate ON tblPUP68 (kdagen, tgnota, nonota);
CREATE INDEX IF NOT EXISTS idxRambuDate ON tblRambu (tgnota, nonota);
CREATE INDEX IF NOT EXISTS idxRambuAgenDate ON tblRambu (kdagen, tgnota, nonota);

-- Bay plans: READY or QUEUED in the order stored, every status by date
-- text and number; every agent's or one agent's.
CREATE INDEX IF NOT EXISTS idxBayplanStatus ON tblHeaderBayplanBkr (status);
CREATE INDEX IF NOT EXISTS idxBayplanAgenStatus ON tblHeaderBayplanBkr (kdagen, status);
CREATE INDEX IF NOT EXISTS idxBayplanDate ON tblHeaderBayplanBkr (tgaju, noaju);
CREATE INDEX IF NOT EXISTS idxBayplanAgenDate ON tblHeaderBayplanBkr (kdagen, tgaju, noaju);

-- The ship picker: every agent's ships by agent and name, or one agent's.
CREATE INDEX IF NOT EXISTS idxKapalAgenName ON tblKapal (kdagen, nmkapal, regkapal);

-- The code search of ports by name.
CREATE INDEX IF NOT EXISTS idxPelabuhanName ON tblPelabuhan (nmPort, kdPort);
