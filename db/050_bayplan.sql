-- Bay plans: one header per plan, keyed by its agenda number and date
-- (both text as the window shows them, tgaju "dd-mm-yyyy"), and one cargo
-- row per stowage cell. A further cell names its first cell in parent_sel.
-- The keys refuse a second plan under the same number and date and a
-- second row for the same cell, so cargo never attaches to the wrong plan.
CREATE TABLE tblHeaderBayplanBkr (
  noaju     TEXT COLLATE NOCASE NOT NULL,
  tgaju     TEXT COLLATE NOCASE NOT NULL,
  nobc10    TEXT COLLATE NOCASE,
  tgbc10    TEXT COLLATE NOCASE,
  kdto      TEXT COLLATE NOCASE,
  regkapal  TEXT COLLATE NOCASE,
  nmkapal   TEXT COLLATE NOCASE,
  novoy     TEXT COLLATE NOCASE,
  bendera   TEXT COLLATE NOCASE,
  kdagen    TEXT COLLATE NOCASE,
  nmagen    TEXT COLLATE NOCASE,
  pelasal   TEXT COLLATE NOCASE,
  pelnext   TEXT COLLATE NOCASE,
  tgtiba    TEXT COLLATE NOCASE,
  jamtiba   TEXT COLLATE NOCASE,
  tgjalan   TEXT COLLATE NOCASE,
  jamjalan  TEXT COLLATE NOCASE,
  status    TEXT COLLATE NOCASE,
  tgkirim   TEXT COLLATE NOCASE,
  jamkirim  TEXT COLLATE NOCASE,
  snrf      TEXT COLLATE NOCASE,
  PRIMARY KEY (noaju, tgaju)
);
CREATE INDEX idxBayplanAgen ON tblHeaderBayplanBkr (kdagen);
CREATE INDEX idxBayplanSnrf ON tblHeaderBayplanBkr (snrf);

CREATE TABLE tblDetilBayplanBkr (
  noaju       TEXT COLLATE NOCASE NOT NULL,
  tgaju       TEXT COLLATE NOCASE NOT NULL,
  jnbarang    TEXT COLLATE NOCASE,
  lokasi_sel  TEXT COLLATE NOCASE NOT NULL,
  parent_sel  TEXT COLLATE NOCASE,
  nmbarang    TEXT COLLATE NOCASE,
  brbarang    REAL,
  pjbarang    INTEGER,
  lbbarang    INTEGER,
  tgbarang    INTEGER,
  temperatur  INTEGER,
  kdimdg      TEXT COLLATE NOCASE,
  pelmuat     TEXT COLLATE NOCASE,
  pelbkr      TEXT COLLATE NOCASE,
  pelkirim    TEXT COLLATE NOCASE,
  nocont      TEXT COLLATE NOCASE,
  brcont      REAL,
  kdagenbrg   TEXT COLLATE NOCASE,
  nmagenbrg   TEXT COLLATE NOCASE,
  overremark  TEXT COLLATE NOCASE,
  overlength  INTEGER,
  overwidth   INTEGER,
  overheight  INTEGER,
  mode        TEXT COLLATE NOCASE,
  kdiso       TEXT COLLATE NOCASE,
  PRIMARY KEY (noaju, tgaju, lokasi_sel)
);
CREATE INDEX idxBayplanParent ON tblDetilBayplanBkr (noaju, tgaju, parent_sel);

-- The rows of the last bay plan printed, as final display text in print order.
CREATE TABLE tblTempBayplan (
  nomor       INTEGER,
  lokasi_sel  TEXT COLLATE NOCASE,
  remark      TEXT COLLATE NOCASE,
  brbarang    TEXT COLLATE NOCASE,
  dimbarang   TEXT COLLATE NOCASE,
  pelmuat     TEXT COLLATE NOCASE,
  pelbkr      TEXT COLLATE NOCASE,
  pelkirim    TEXT COLLATE NOCASE,
  nocont      TEXT COLLATE NOCASE,
  brcont      TEXT COLLATE NOCASE,
  modeiso     TEXT COLLATE NOCASE,
  carrier     TEXT COLLATE NOCASE,
  over        TEXT COLLATE NOCASE,
  imoclass    TEXT COLLATE NOCASE,
  parent_sel  TEXT COLLATE NOCASE
);

-- The bay plans of the last diskette transfer: the cover letter's rows.
CREATE TABLE tblTransferBayplanBkr (
  nourut         TEXT COLLATE NOCASE,
  agenda         TEXT COLLATE NOCASE,
  nmkapal        TEXT COLLATE NOCASE,
  kedatangan     TEXT COLLATE NOCASE,
  keberangkatan  TEXT COLLATE NOCASE
);
