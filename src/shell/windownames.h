#pragma once
#include <QString>

// The names the window registry knows the windows by, each spelt once here.
// The rooms register their windows under these names, and the menus and
// every window that loads, shows or looks up another use them too, so that
// a misspelt or renamed window fails to compile instead of opening nothing.
// Grouped by the room that owns the window. The registry's functions take a
// QString; a name converts to one where it is passed.
namespace WindowNames {
using Name = QLatin1StringView;

// common: the settings windows
inline constexpr Name frmSetting{"frmSetting"};
inline constexpr Name frmSetAdv{"frmSetAdv"};

// reference: ships, agents, parties, places and their pickers
inline constexpr Name frmKapal{"frmKapal"};
inline constexpr Name frmPesawat{"frmPesawat"};
inline constexpr Name frmShipping{"frmShipping"};
inline constexpr Name frm_shipping{"frm_shipping"};
inline constexpr Name frmPartner{"frmPartner"};
inline constexpr Name frmPBM{"frmPBM"};
inline constexpr Name frmKpbc{"frmKpbc"};
inline constexpr Name frmEdiFact{"frmEdiFact"};
inline constexpr Name frmShipper{"frmShipper"};
inline constexpr Name frmKade{"frmKade"};
inline constexpr Name frmDownload{"frmDownload"};
inline constexpr Name frmListKapal{"frmListKapal"};
inline constexpr Name frmListAgen{"frmListAgen"};
inline constexpr Name frmListPBM{"frmListPBM"};
inline constexpr Name frmListNamaPBM{"frmListNamaPBM"};
inline constexpr Name frmListPelabuhan{"frmListPelabuhan"};
inline constexpr Name frmGetTambat{"frmGetTambat"};
inline constexpr Name frmshipper_list{"frmshipper_list"};

// edi: the communication run and its log
inline constexpr Name frmKom{"frmKom"};
inline constexpr Name frmLogKom{"frmLogKom"};

// arrival: RKSP and JKSP entry, lists, print, flat files
inline constexpr Name frmRKSP{"frmRKSP"};
inline constexpr Name frmUpdate{"frmUpdate"};
inline constexpr Name frmJKSP{"frmJKSP"};
inline constexpr Name frmDetJKSP{"frmDetJKSP"};
inline constexpr Name frmListPKK{"frmListPKK"};
inline constexpr Name frmListJKSP{"frmListJKSP"};
inline constexpr Name frmGetBC10{"frmGetBC10"};
inline constexpr Name frmGetRKSP{"frmGetRKSP"};
inline constexpr Name frmPKKStatus{"frmPKKStatus"};
inline constexpr Name frmPindahBC10{"frmPindahBC10"};
inline constexpr Name frmPrintRKSP{"frmPrintRKSP"};
inline constexpr Name frmPrintJKSP{"frmPrintJKSP"};
inline constexpr Name frmBC10{"frmBC10"};
inline constexpr Name frmGenRKSP{"frmGenRKSP"};
inline constexpr Name frmGenJKSP{"frmGenJKSP"};
inline constexpr Name frmDokunq{"frmDokunq"};

// invoices: the notes and their prints
inline constexpr Name frmNota{"frmNota"};
inline constexpr Name frmPrintNota{"frmPrintNota"};
inline constexpr Name frmNotaPUP15{"frmNotaPUP15"};
inline constexpr Name frmNotaPUP68{"frmNotaPUP68"};
inline constexpr Name frmNotaRambu{"frmNotaRambu"};
inline constexpr Name frmPrintPUP15{"frmPrintPUP15"};
inline constexpr Name frmPrintPUP68{"frmPrintPUP68"};
inline constexpr Name frmPrintRambu{"frmPrintRambu"};

// bayplan
inline constexpr Name frmBkrBayplan{"frmBkrBayplan"};
inline constexpr Name frmGenBayplanBkr{"frmGenBayplanBkr"};
inline constexpr Name frmUnqBayplanBkr{"frmUnqBayplanBkr"};
inline constexpr Name frmPrintBayplanBkr{"frmPrintBayplanBkr"};
inline constexpr Name frmTrans2DiskBayplanBkr{"frmTrans2DiskBayplanBkr"};
inline constexpr Name frmLihatTransferBayplanBkr{"frmLihatTransferBayplanBkr"};
inline constexpr Name frmStatusBayplanBkr{"frmStatusBayplanBkr"};

// ppkb
inline constexpr Name frmPPKBD{"frmPPKBD"};
inline constexpr Name frmGenEdiPPKB{"frmGenEdiPPKB"};
inline constexpr Name frmPPKBunq{"frmPPKBunq"};
inline constexpr Name frmPPKBStatus{"frmPPKBStatus"};
inline constexpr Name frmTrans2DiskPPKB{"frmTrans2DiskPPKB"};
inline constexpr Name frmLihatTransferPPKB{"frmLihatTransferPPKB"};

// manifest: entry, checks, lists, upload, print, split, messages
inline constexpr Name frmManifest{"frmManifest"};
inline constexpr Name frmDok{"frmDok"};
inline constexpr Name frmman_hs{"frmman_hs"};
inline constexpr Name frmman_hs_cld{"frmman_hs_cld"};
inline constexpr Name frmListmanif{"frmListmanif"};
inline constexpr Name frmListmanifDtl{"frmListmanifDtl"};
inline constexpr Name frmManifest_konsol{"frmManifest_konsol"};
inline constexpr Name frmDepan_bgt{"frmDepan_bgt"};
inline constexpr Name frmDepan{"frmDepan"};
inline constexpr Name FrmCetakManifes{"FrmCetakManifes"};
inline constexpr Name FrmManifesCetak{"FrmManifesCetak"};
inline constexpr Name frmCetakSSPCP{"frmCetakSSPCP"};
inline constexpr Name frmManifestPecah{"frmManifestPecah"};
inline constexpr Name FrmStatusDokumen{"FrmStatusDokumen"};
inline constexpr Name FrmShowRespon{"FrmShowRespon"};
inline constexpr Name FrmFlatmanf{"FrmFlatmanf"};
inline constexpr Name FrmFlatmanfPerubahan{"FrmFlatmanfPerubahan"};
inline constexpr Name frmResUmum{"frmResUmum"};

// gateway
inline constexpr Name frmGateway{"frmGateway"};
inline constexpr Name frmGateway_res{"frmGateway_res"};

// transfer: diskettes and backups
inline constexpr Name frmTran2Disc{"frmTran2Disc"};
inline constexpr Name frmAngkatTransfer{"frmAngkatTransfer"};
inline constexpr Name frmTransferFlat{"frmTransferFlat"};
inline constexpr Name frmTransMan{"frmTransMan"};
inline constexpr Name frmLihatTransfer{"frmLihatTransfer"};
inline constexpr Name frmExtImptPKK{"frmExtImptPKK"};
inline constexpr Name frmExtImptPKKImp{"frmExtImptPKKImp"};
inline constexpr Name frmExtImptJKSP{"frmExtImptJKSP"};
inline constexpr Name frmExtImptManifest{"frmExtImptManifest"};
inline constexpr Name frmExtImptManifestimp{"frmExtImptManifestimp"};
inline constexpr Name frmPindah2{"frmPindah2"};

// app: the users
inline constexpr Name frmUser{"frmUser"};
} // namespace WindowNames
