# Includes that still point up, each to be turned round (see checklayers.cmake).
set(KAV_LAYER_EXCEPTIONS
  "edi/exchange/arrivalqueue.cpp -> arrival/rksp/rksprecord.h"
  "edi/exchange/ppkbqueue.cpp -> ppkb/message/ppkbmessagelist.h"
  "edi/exchange/queuejournal.cpp -> bayplan/record/bayplanqueue.h"
  "edi/exchange/queuejournal.cpp -> manifest/message/manifestqueue.h"
  "manifest/entry/frmmanifest.cpp -> gateway/gatewaysend.h"
  "manifest/entry/frmmanifest_header.cpp -> gateway/gatewaysend.h"
  "manifest/entry/frmmanifest_pos.cpp -> gateway/gatewaysend.h"
  "manifest/message/manifestmessage.cpp -> gateway/gatewaymanifestfile.h"
)
