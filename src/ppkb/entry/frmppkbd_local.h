#pragma once
// Small helpers shared by this window's source files only.
#include "ppkb/entry/frmppkbd.h"
#include "ui_frmppkbd.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSqlRecord>
#include <QStyle>
#include "arrival/lists/frmgetbc10.h"
#include "common/data/caridata.h"
#include "common/text/datetimehelpers.h"
#include "common/dialogs/dialogseam.h"
#include "common/data/documentevents.h"
#include "common/dialogs/entryrows.h"
#include "common/dialogs/fieldrules.h"
#include "common/windows/frmcaridata.h"
#include "common/windows/frmgetdate.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/entry/frmaddppkb.h"
#include "ppkb/entry/frmlistppkb.h"
#include "ppkb/entry/frmpenetapan.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbcheck.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbdelete.h"
#include "ppkb/record/ppkbdisplay.h"
#include "ppkb/record/ppkbestimate.h"
#include "ppkb/record/ppkbmaster.h"
#include "ppkb/record/ppkbnumbering.h"
#include "ppkb/record/ppkbsave.h"
#include "reference/places/frmgettambat.h"
#include "reference/companies/frmlistnamapbm.h"
#include "reference/places/frmlistpelabuhan.h"

namespace {

const QString kSea = PpkbBerths::SeaPosition();

// A box of the window's form. The tables below tell the boxes by the
// form's members, so that a renamed or removed box fails to compile.
using FormUi = Ui::frmPPKBD;
using FormBox = QLineEdit* FormUi::*;

// The box a table entry names on the window's form.
inline QLineEdit* boxOf(const FormUi& ui, FormBox box)
{
    return ui.*box;
}

// The cargo grid row by row (id_rec 1 to 10 of tblDetilPPKB), hatch by hatch.
const FormBox kGrid[10][6] = {
    {&FormUi::txtTonB1, &FormUi::txtTonB2, &FormUi::txtTonB3, &FormUi::txtTonB4, &FormUi::txtTonB5, &FormUi::txtTonB6},
    {&FormUi::txtMeterB1, &FormUi::txtMeterB2, &FormUi::txtMeterB3, &FormUi::txtMeterB4, &FormUi::txtMeterB5, &FormUi::txtMeterB6},
    {&FormUi::txtBoxB1, &FormUi::txtBoxB2, &FormUi::txtBoxB3, &FormUi::txtBoxB4, &FormUi::txtBoxB5, &FormUi::txtBoxB6},
    {&FormUi::txtUnitB1, &FormUi::txtUnitB2, &FormUi::txtUnitB3, &FormUi::txtUnitB4, &FormUi::txtUnitB5, &FormUi::txtUnitB6},
    {&FormUi::txtTonM1, &FormUi::txtTonM2, &FormUi::txtTonM3, &FormUi::txtTonM4, &FormUi::txtTonM5, &FormUi::txtTonM6},
    {&FormUi::txtMeterM1, &FormUi::txtMeterM2, &FormUi::txtMeterM3, &FormUi::txtMeterM4, &FormUi::txtMeterM5, &FormUi::txtMeterM6},
    {&FormUi::txtBoxM1, &FormUi::txtBoxM2, &FormUi::txtBoxM3, &FormUi::txtBoxM4, &FormUi::txtBoxM5, &FormUi::txtBoxM6},
    {&FormUi::txtUnitM1, &FormUi::txtUnitM2, &FormUi::txtUnitM3, &FormUi::txtUnitM4, &FormUi::txtUnitM5, &FormUi::txtUnitM6},
    {&FormUi::txtJmlBongkar1, &FormUi::txtJmlBongkar2, &FormUi::txtJmlBongkar3, &FormUi::txtJmlBongkar4, &FormUi::txtJmlBongkar5, &FormUi::txtJmlBongkar6},
    {&FormUi::txtJmlMuat1, &FormUi::txtJmlMuat2, &FormUi::txtJmlMuat3, &FormUi::txtJmlMuat4, &FormUi::txtJmlMuat5, &FormUi::txtJmlMuat6},
};
const char* const kCells[6] = {"lapangan", "gudang", "truck", "pipa", "conveyor", "tongkang"};

// The boxes an update of a stored document writes, each bound once to its
// column of tblHeaderPPKB: a stored text is shown trimmed, a stored number
// in its picture ("0.00" or "#0"; no picture: the text). The service
// request boxes follow from kRequests below.
struct BoundColumn
{
    FormBox box;
    const char* column;
    const char* picture;
};
const BoundColumn kBound[] = {
    {&FormUi::txtNoBC10, "norksp", nullptr},       {&FormUi::txtTgBC10, "tgrksp", nullptr},
    {&FormUi::txtNoRTKOP, "nortkop", nullptr},     {&FormUi::txtTgrtkop, "tgrtkop", nullptr},
    {&FormUi::txtPemberitahu, "pemberitahu", nullptr}, {&FormUi::txtPBM, "pbm", nullptr},
    {&FormUi::txtDraftDpn, "haluan", "0.00"},     {&FormUi::txtDraftBlk, "buritan", "0.00"},
    {&FormUi::txtJnsBongkar, "jnsbkr", nullptr},   {&FormUi::txtJnsMuat, "jnsmuat", nullptr},
    {&FormUi::txtBongkar, "jmlbkr", "0.00"},       {&FormUi::txtMuat, "jmlmuat", "0.00"},
    {&FormUi::txtABK, "jmlabk", "#0"},             {&FormUi::txtEmbar, "jmlembar", "#0"},
    {&FormUi::txtDebar, "jmldebar", "#0"},         {&FormUi::txtPelAsal, "pelasal", nullptr},
    {&FormUi::txtPelTujuan, "peltujuan", nullptr}, {&FormUi::txtTgtiba, "tgtiba", nullptr},
    {&FormUi::txtJamTiba, "jamtiba", nullptr},     {&FormUi::txtTgjalan, "tgjalan", nullptr},
    {&FormUi::txtJamJalan, "jamjalan", nullptr},   {&FormUi::txtPosisiKapal, "poskapal", nullptr},
    {&FormUi::txtLokasi, "lokasi", nullptr},       {&FormUi::txtLokMtr1, "kdawal1", "#0"},
    {&FormUi::txtLokMtr2, "kdakhir1", "#0"},       {&FormUi::txtTujuan, "tujuan", nullptr},
    {&FormUi::txtTujuanMtr1, "kdawal2", "#0"},     {&FormUi::txtTujuanMtr2, "kdakhir2", "#0"},
    {&FormUi::txtJmlAir, "volair", "#0"},          {&FormUi::txtCatatan, "catatan", nullptr},
    {&FormUi::txtSOP, "sop", "#0"},
};
const char* const kRequestColumns[7][2] = {{"tglabuh", "jamlabuh"},     {"tgtambat1", "jamtambat1"},
                                           {"tgtambat2", "jamtambat2"}, {"tgpandu", "jampandu"},
                                           {"tgtunda", "jamtunda"},     {"tgtelepon", "jamtelepon"},
                                           {"tgair", "jamair"}};
// The bound key of a cargo cell: row 1..10, cell 0..5.
inline QString cargoKey(int row, int cell)
{
    return PpkbForm::CargoKey(row, cell);
}

// The service request rows: date box, time box, the word of their messages.
struct Request
{
    FormBox date;
    FormBox time;
    const char* word;
};
const Request kRequests[7] = {{&FormUi::txtTglabuh, &FormUi::txtLabuh, "labuh"},
                              {&FormUi::txtTgtambat1, &FormUi::txtTambat1, "mulai tambat"},
                              {&FormUi::txtTgtambat2, &FormUi::txtTambat2, "selesai tambat"},
                              {&FormUi::txtTgpandu, &FormUi::txtPandu, "pandu"},
                              {&FormUi::txtTgtunda, &FormUi::txtTunda, "tunda"},
                              {&FormUi::txtTgtelepon, &FormUi::txtTelepon, "telepon"},
                              {&FormUi::txtTgair, &FormUi::txtAir, "air"}};

// The hint the window shows while an open box has the focus ("" for a box
// without one).
inline QString hintOf(const FormUi& ui, const QLineEdit* box)
{
    static const std::pair<FormBox, const char*> rows[] = {
        {&FormUi::txtNoaju, "Isikan nomor aju (6 digit)"},
        {&FormUi::txtNoBC10, "Tekan F1 untuk pilih nomor BC 1.0"},
        {&FormUi::txtTgBC10, "Tekan F1 untuk pilih nomor BC 1.0"},
        {&FormUi::txtNoRTKOP, "Isikan nomor RPK-OP (11 digit)"},
        {&FormUi::txtTgrtkop, "Tekan F1 untuk isi tanggal RPK-OP"},
        {&FormUi::txtNmkapal, "Nama kapal / sarana kavrindolo"},
        {&FormUi::txtRegkapal, "Kode register kapal / sarana kavrindolo"},
        {&FormUi::txtBendera, "Kode negara untuk bendera kapal"},
        {&FormUi::txtOwner, "Nama pemilik kapal"},
        {&FormUi::txtNmAgen, "Nama agen sodravemi"},
        {&FormUi::txtAccAgen, "Nomor account agen di pelabuhan (6 digit)"},
        {&FormUi::txtAlmAgen, "Alamat agen sodravemi"},
        {&FormUi::txtTlpAgen, "Nomor telepon agen sodravemi"},
        {&FormUi::txtFaxagen, "Nomor fax agen sodravemi"},
        {&FormUi::txtPemberitahu, "Nama penanggung jawab/pemberitahu dokumen PPKB"},
        {&FormUi::txtGT, "Besar GT kapal"},
        {&FormUi::txtDWT, "Besar DWT kapal"},
        {&FormUi::txtPBM, "Nama perusahaan bongkar muat atau tekan F1"},
        {&FormUi::txtLOA, "Panjang kapal / sarana kavrindolo dalam meter"},
        {&FormUi::txtDraftDpn, "Panjang draft depan (haluan) kapal dalam meter"},
        {&FormUi::txtDraftBlk, "Panjang draft belakang (buritan) kapal dalam meter"},
        {&FormUi::txtJnsBongkar, "Jenis kemasan barang bongkar"},
        {&FormUi::txtJnsMuat, "Tekan F1 untuk memilih jenis kemasan"},
        {&FormUi::txtBongkar, "Jumlah bongkar barang dalam ton/box"},
        {&FormUi::txtMuat, "Jumlah muat barang dalam ton/box"},
        {&FormUi::txtABK, "Jumlah Anak Buah Kapal (ABK)"},
        {&FormUi::txtEmbar, "Jumlah penumpang embarkasi"},
        {&FormUi::txtDebar, "Jumlah penumpang debarkasi"},
        {&FormUi::txtPelAsal, "Isikan kode pelabuhan asal atau tekan F1"},
        {&FormUi::txtPelTujuan, "Isikan kode pelabuhan tujuan atau tekan F1"},
        {&FormUi::txtPosisiKapal, "Isikan posisi kapal atau tekan F1"},
        {&FormUi::txtTgtiba, "Tekan F1 untuk pilih tanggal kedatangan kapal"},
        {&FormUi::txtJamTiba, "Isikan jam kedatangan kapal"},
        {&FormUi::txtTgjalan, "Tekan F1 untuk pilih tanggal keberangkatan kapal"},
        {&FormUi::txtJamJalan, "Isikan jam keberangkatan kapal"},
        {&FormUi::txtLokasi, "Isikan tambatan lokasi kapal atau tekan F1"},
        {&FormUi::txtLokMtr1, "Isikan kade meter awal lokasi kapal"},
        {&FormUi::txtLokMtr2, "Isikan kade meter akhir lokasi kapal"},
        {&FormUi::txtTujuan, "Isikan tambatan tujuan kapal atau tekan F1"},
        {&FormUi::txtTujuanMtr1, "Isikan kade meter awal tujuan kapal"},
        {&FormUi::txtTujuanMtr2, "Isikan kade meter akhir tujuan kapal"},
        {&FormUi::txtTglabuh, "Isikan tanggal permintaan labuh (DD-MM-YYYY) atau tekan F1"},
        {&FormUi::txtLabuh, "Isikan jam permintaan labuh (HH:MM)"},
        {&FormUi::txtTgtambat1, "Isikan tanggal permintaan mulai tambat (DD-MM-YYYY) atau tekan F1"},
        {&FormUi::txtTambat1, "Isikan jam permintaan mulai tambat (HH:MM)"},
        {&FormUi::txtTgtambat2, "Isikan tanggal permintaan selesai tambat (DD-MM-YYYY) atau tekan F1"},
        {&FormUi::txtTambat2, "Isikan jam permintaan selesai tambat (HH:MM)"},
        {&FormUi::txtTgpandu, "Isikan tanggal permintaan pandu (DD-MM-YYYY) atau tekan F1"},
        {&FormUi::txtPandu, "Isikan jam permintaan pandu (HH:MM)"},
        {&FormUi::txtTgtunda, "Isikan tanggal permintaan tunda (DD-MM-YYYY) atau tekan F1"},
        {&FormUi::txtTunda, "Isikan jam permintaan tunda (HH:MM)"},
        {&FormUi::txtTgtelepon, "Isikan tanggal permintaan telepon (DD-MM-YYYY) atau tekan F1"},
        {&FormUi::txtTelepon, "Isikan jam permintaan telepon (HH:MM)"},
        {&FormUi::txtTgair, "Isikan tanggal permintaan air (DD-MM-YYYY) atau tekan F1"},
        {&FormUi::txtAir, "Isikan jam permintaan air (HH:MM)"},
        {&FormUi::txtJmlAir, "Isikan jumlah permintaan air"},
    };
    for (const auto& [b, text] : rows)
        if (ui.*b == box)
            return QString::fromLatin1(text);
    return QString();
}

// The boxes that turn their text into capitals as it changes.
inline bool upperCased(const FormUi& ui, const QLineEdit* box)
{
    static const FormBox boxes[] = {
        &FormUi::txtJnsBongkar, &FormUi::txtLokasi, &FormUi::txtNoRTKOP, &FormUi::txtPBM, &FormUi::txtPelAsal, &FormUi::txtPelTujuan,
        &FormUi::txtPemberitahu, &FormUi::txtPosisiKapal, &FormUi::txtTujuan};
    for (FormBox b : boxes)
        if (ui.*b == box)
            return true;
    return false;
}

// The entry boxes LockFields switches; the others stay read-only.
inline const QList<FormBox>& switchedBoxes()
{
    static const QList<FormBox> boxes = [] {
        QList<FormBox> n = {
            &FormUi::txtNoaju, &FormUi::txtNoBC10, &FormUi::txtTgBC10, &FormUi::txtNoRTKOP, &FormUi::txtTgrtkop, &FormUi::txtPemberitahu,
            &FormUi::txtPBM, &FormUi::txtDraftDpn, &FormUi::txtDraftBlk, &FormUi::txtJnsBongkar, &FormUi::txtJnsMuat, &FormUi::txtBongkar,
            &FormUi::txtMuat, &FormUi::txtABK, &FormUi::txtEmbar, &FormUi::txtDebar, &FormUi::txtPelTujuan, &FormUi::txtPosisiKapal, &FormUi::txtTgtiba,
            &FormUi::txtJamTiba, &FormUi::txtTgjalan, &FormUi::txtJamJalan, &FormUi::txtLokasi, &FormUi::txtLokMtr1, &FormUi::txtLokMtr2,
            &FormUi::txtTujuan, &FormUi::txtTujuanMtr1, &FormUi::txtTujuanMtr2, &FormUi::txtJmlAir, &FormUi::txtCatatan,
            &FormUi::txtSOP};
        for (const Request& r : kRequests)
            n << r.date << r.time;
        for (const auto& row : kGrid)
            for (FormBox b : row)
                n << b;
        return n;
    }();
    return boxes;
}

// The text a box, a note box or a label shows.
inline QString shownText(const QWidget* w)
{
    if (auto* b = qobject_cast<const QLineEdit*>(w))
        return b->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return QString();
}

inline void showText(QWidget* w, const QString& text)
{
    if (auto* b = qobject_cast<QLineEdit*>(w))
        b->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
}

inline QString fieldText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A stored date or time in the form the window shows ("dd-MM-yyyy",
// "HH:mm"); a value that reads as neither stays as it is.
inline QString dateText(const QVariant& v, const char* format)
{
    if (v.isNull())
        return QString();
    const auto d = ToDateValue(v);
    if (d)
        return d->toString(QLatin1String(format));
    // A flat-file date an older installation left in a date column
    // ("yyyymmdd") is the day it names, as the lists show it.
    const QDate flat = ReadStoredDate(v);
    if (flat.isValid() && QLatin1String(format).contains(QLatin1String("yyyy")))
        return flat.toString(QLatin1String(format));
    return v.toString().trimmed();
}

inline QString numberPattern(const QVariant& v, const char* picture)
{
    return Format(v.isNull() ? QVariant(0.0) : QVariant(PpkbDisplay::LeadingNumber(v)), QLatin1String(picture));
}

// A typed cargo cell as it is stored: the text as typed, unless the number
// it is shown as again (its leading number, "." the point) differs from the
// number it reads as ("1,000"; "2,5" where the comma is the decimal
// separator): then that number, "." the point and no grouping.
inline QString cargoCell(const QString& text)
{
    if (!IsNumeric(text))
        return text;
    const double value = CDbl(text);
    return Val(text) == value ? text : PpkbDisplay::PlainNumber(value);
}

inline double numberOf(const QString& text)
{
    return IsNumeric(text) ? CDbl(text) : 0.0;
}

}
