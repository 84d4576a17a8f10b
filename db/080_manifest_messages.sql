-- The replies of the customs office's transport-document service, as the
-- translator's communication log names them (message DOKTRDN): rows come
-- from outside the program; the communication run reads snrf and status.
CREATE TABLE IF NOT EXISTS tbl12_res_hdr (
  snrf   TEXT COLLATE NOCASE,
  status TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS idx12ResHdrSnrf ON tbl12_res_hdr (snrf);
