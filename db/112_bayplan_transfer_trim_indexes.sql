-- The bay plan lists of one agent (the entry window's, the queue, cancel,
-- status, print and diskette lists) find the agent's bay plans by the agent
-- code without the blanks another installation stored around it, without
-- regard to case: trim(kdagen) = ? COLLATE NOCASE. These indexes let each
-- list read its rows through them, by status or in agenda order.
CREATE INDEX IF NOT EXISTS idxBayplanAgentTrimStatus ON tblHeaderBayplanBkr (trim(kdagen) COLLATE NOCASE, status);
CREATE INDEX IF NOT EXISTS idxBayplanAgentTrimDate ON tblHeaderBayplanBkr (trim(kdagen) COLLATE NOCASE, tgaju, noaju);
-- The diskette transfer list of RKSPs and JKSPs of one agent, both kinds in
-- document-number order, the same way. It holds only the documents past
-- EDIT, the ones that list shows, so the arrival lists and their look-ups
-- by car keep their own indexes.
CREATE INDEX IF NOT EXISTS idxHeaderPKKAgentTrimCar ON tblHeaderPKK (trim(kdagen) COLLATE NOCASE, car)
    WHERE trim(status) <> '00';
-- The backup windows' filters by agenda number and by car, which keep the
-- window's kind of document, find the number typed without the blanks
-- another installation stored around it, without regard to case:
-- trim(noaju) = trim(?) COLLATE NOCASE, trim(car) = trim(?) COLLATE NOCASE,
-- in the filter's order.
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindNoajuTrim ON tblHeaderPKK (kddok, trim(noaju) COLLATE NOCASE, noaju, car);
CREATE INDEX IF NOT EXISTS idxHeaderPKKKindCarTrim ON tblHeaderPKK (kddok, trim(car) COLLATE NOCASE, car);
