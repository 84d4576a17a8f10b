#pragma once
#include "manifest/upload/uploadimport.h"

class frmDepan;

// "&Transfer" of the upload window: the request from its mode members and
// boxes, the file and header check, the findings window, the load, and what
// the window shows of the result.
namespace DepanTransfer {
// The request the window's members and boxes make now.
ManifestUpload::UploadRequest request(const frmDepan* window);
// Shows one of the upload's messages in the box its kind asks for.
void showMessage(const ManifestUpload::Message& message);
void run(frmDepan* window);
}
