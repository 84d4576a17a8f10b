# The fuzz targets (fuzz/fuzz_<name>.cpp) and the seed corpus of each: files
# and folders below the source folder, the test fixtures of the readers and
# the seeds of fuzz/corpus.
set(KAV_FUZZ_TARGETS resrksp arrivalflatfile vessellist translatorlogs resmanif manifesttext gatewaymanifest
    statusfile jkspbackup ppkbtransfer bayplantransfer manifestupload splitimport gatewayrksp manifesttransfer
    arrivaltransfer)
set(KAV_FUZZ_CORPUS_resrksp tests/edi_comm/data/RESRKSP_bc10.DAT tests/edi_comm/data/RESRKSP_three.DAT
    tests/edi_comm/data/RESRKSP_reject.DAT tests/edi_comm/data/RESRKSP_jksp_reject_car.DAT tests/translator/data/RESRKSP_bc10.FLT)
set(KAV_FUZZ_CORPUS_arrivalflatfile tests/edi_exchange/data tests/edi_comm/data/DOKRKSP_rksp.FLT)
set(KAV_FUZZ_CORPUS_vessellist tests/reference/data/tblMasKapal.txt)
set(KAV_FUZZ_CORPUS_translatorlogs fuzz/corpus/translatorlogs)
set(KAV_FUZZ_CORPUS_resmanif tests/manifest_response/data/RESMANIF_accept21.FLT tests/manifest_response/data/RESMANIF_reject48.FLT
    tests/manifest_response/data/RESMANIF_split23.FLT tests/manifest_response/data/RESMANIF_three_one_damaged.FLT
    tests/translator/data/RESMANIF_bc11.DAT)
set(KAV_FUZZ_CORPUS_manifesttext tests/manifest_lists/data)
set(KAV_FUZZ_CORPUS_gatewaymanifest tests/gateway/data)
set(KAV_FUZZ_CORPUS_statusfile fuzz/corpus/statusfile tests/gateway/data/status_0.Manrps tests/gateway/data/status_1.rksprps)
set(KAV_FUZZ_CORPUS_jkspbackup tests/transfer_backup/data)
set(KAV_FUZZ_CORPUS_ppkbtransfer tests/ppkb_messages/data/EDIPPKB.FLT)
set(KAV_FUZZ_CORPUS_bayplantransfer fuzz/corpus/bayplantransfer)
set(KAV_FUZZ_CORPUS_manifestupload tests/manifest_upload/data)
set(KAV_FUZZ_CORPUS_splitimport tests/manifest_split/data/split_client.txt tests/manifest_upload/data/v30_two_pos.txt
    tests/manifest_upload/data/v31_three_pos.txt)
set(KAV_FUZZ_CORPUS_gatewayrksp fuzz/corpus/gatewayrksp tests/edi_exchange/data/gateway.rcln)
set(KAV_FUZZ_CORPUS_manifesttransfer fuzz/corpus/manifesttransfer)
set(KAV_FUZZ_CORPUS_arrivaltransfer tests/edi_exchange/data/diskette.FLT tests/edi_exchange/data/jksp_two_rows.FLT
    tests/edi_exchange/data/rksp_kind1.FLT)
