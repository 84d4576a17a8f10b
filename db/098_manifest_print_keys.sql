-- A group print joins the containers and documents of a manifest to its
-- printed pos rows on the pos key with empty and missing levels alike
-- (ifnull(column, '')). These indexes hold that key, so each container finds
-- its pos row at once instead of trying every pos row of the group. The
-- stored key columns follow, so the index alone answers the join and the
-- print's own filter on car and group (SQLite then prefers it to the plain
-- pos index).
CREATE INDEX IF NOT EXISTS idxInManDetilPrintKey ON tblInManDetil
  (ifnull(car,''), ifnull(kdgrup,''), ifnull(nopos,''), ifnull(subpos,''), ifnull(subsubpos,''),
   car, kdgrup, nopos, subpos, subsubpos);
CREATE INDEX IF NOT EXISTS idxOutManDetilPrintKey ON tblOutManDetil
  (ifnull(car,''), ifnull(kdgrup,''), ifnull(nopos,''), ifnull(subpos,''), ifnull(subsubpos,''),
   car, kdgrup, nopos, subpos, subsubpos);
