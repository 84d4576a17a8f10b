-- The ship master window and the ship picker of one agent find the agent's
-- ships by the agent code without the blanks another installation stored
-- around it, without regard to case: trim(kdagen) = ? COLLATE NOCASE, in
-- name order. This index lets them read their rows through it.
CREATE INDEX IF NOT EXISTS idxKapalAgentTrimName ON tblKapal (trim(kdagen) COLLATE NOCASE, nmkapal, regkapal, kdagen);
