-- The kinds of customs documents (list "04"): the customs documents window
-- offers them in its kind box, the manifest print and the document list name
-- a document's kind by them. The codes are those the manifest text file and
-- the upload translate (PEB, SAD, PBB; any other kind is PKB). Rows an
-- installation already has are kept.
INSERT INTO tblTabel (KdTab, KdRec, Uraian)
SELECT v.t, v.r, v.u FROM (
  SELECT '04' AS t, '1' AS r, 'PEB' AS u
  UNION ALL SELECT '04', '2', 'SAD'
  UNION ALL SELECT '04', '3', 'PBB'
  UNION ALL SELECT '04', '4', 'PKB'
) AS v
WHERE NOT EXISTS (SELECT 1 FROM tblTabel x WHERE x.KdTab = v.t AND x.KdRec = v.r);
