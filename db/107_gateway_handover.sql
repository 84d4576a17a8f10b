-- The documents a gateway client handed to the gateway. The document keeps
-- its status (READY) at the client until "Get Status" brings the gateway's;
-- the gateway builds, queues and sends its first message. The client's own
-- translator must not send that message beside it, also once the gateway has
-- taken the file from its outbox: its queues look here. One row per document
-- and kind ('RKSP', 'IN', 'OUT'), the car as sent, the time of the first
-- hand-over.
CREATE TABLE IF NOT EXISTS tblGatewayKirim (
  id       INTEGER PRIMARY KEY,
  car      TEXT COLLATE NOCASE NOT NULL,
  jenis    TEXT COLLATE NOCASE NOT NULL,
  tgkirim  TEXT COLLATE NOCASE
);
CREATE INDEX IF NOT EXISTS idxGatewayKirimCar ON tblGatewayKirim (trim(car) COLLATE NOCASE, jenis);
