#pragma once
// Small helpers shared by this window's source files only.
#include "ppkb/entry/frmppkbd.h"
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

// The cargo grid row by row: id_rec 1 to 10 of tblDetilPPKB.
const char* const kGridRows[10] = {"txtTonB", "txtMeterB", "txtBoxB", "txtUnitB", "txtTonM",
                                   "txtMeterM", "txtBoxM", "txtUnitM", "txtJmlBongkar", "txtJmlMuat"};
const char* const kCells[6] = {"lapangan", "gudang", "truck", "pipa", "conveyor", "tongkang"};

// The service request rows: date box, time box, the word of their messages.
struct Request
{
    const char* date;
    const char* time;
    const char* word;
};
const Request kRequests[7] = {{"txtTglabuh", "txtLabuh", "labuh"},
                              {"txtTgtambat1", "txtTambat1", "mulai tambat"},
                              {"txtTgtambat2", "txtTambat2", "selesai tambat"},
                              {"txtTgpandu", "txtPandu", "pandu"},
                              {"txtTgtunda", "txtTunda", "tunda"},
                              {"txtTgtelepon", "txtTelepon", "telepon"},
                              {"txtTgair", "txtAir", "air"}};

inline const QHash<QString, QString>& hints()
{
    static const QHash<QString, QString> table = [] {
        const char* const rows[][2] = {
            {"txtNoaju", "Isikan nomor aju (6 digit)"},
            {"txtNoBC10", "Tekan F1 untuk pilih nomor BC 1.0"},
            {"txtTgBC10", "Tekan F1 untuk pilih nomor BC 1.0"},
            {"txtNoRTKOP", "Isikan nomor RPK-OP (11 digit)"},
            {"txtTgrtkop", "Tekan F1 untuk isi tanggal RPK-OP"},
            {"txtNmkapal", "Nama kapal / sarana kavrindolo"},
            {"txtRegkapal", "Kode register kapal / sarana kavrindolo"},
            {"txtBendera", "Kode negara untuk bendera kapal"},
            {"txtOwner", "Nama pemilik kapal"},
            {"txtNmAgen", "Nama agen sodravemi"},
            {"txtAccAgen", "Nomor account agen di pelabuhan (6 digit)"},
            {"txtAlmAgen", "Alamat agen sodravemi"},
            {"txtTlpAgen", "Nomor telepon agen sodravemi"},
            {"txtFaxagen", "Nomor fax agen sodravemi"},
            {"txtPemberitahu", "Nama penanggung jawab/pemberitahu dokumen PPKB"},
            {"txtGT", "Besar GT kapal"},
            {"txtDWT", "Besar DWT kapal"},
            {"txtPBM", "Nama perusahaan bongkar muat atau tekan F1"},
            {"txtLOA", "Panjang kapal / sarana kavrindolo dalam meter"},
            {"txtDraftDpn", "Panjang draft depan (haluan) kapal dalam meter"},
            {"txtDraftBlk", "Panjang draft belakang (buritan) kapal dalam meter"},
            {"txtJnsBongkar", "Jenis kemasan barang bongkar"},
            {"txtJnsMuat", "Tekan F1 untuk memilih jenis kemasan"},
            {"txtBongkar", "Jumlah bongkar barang dalam ton/box"},
            {"txtMuat", "Jumlah muat barang dalam ton/box"},
            {"txtABK", "Jumlah Anak Buah Kapal (ABK)"},
            {"txtEmbar", "Jumlah penumpang embarkasi"},
            {"txtDebar", "Jumlah penumpang debarkasi"},
            {"txtPelAsal", "Isikan kode pelabuhan asal atau tekan F1"},
            {"txtPelTujuan", "Isikan kode pelabuhan tujuan atau tekan F1"},
            {"txtPosisiKapal", "Isikan posisi kapal atau tekan F1"},
            {"txtTgtiba", "Tekan F1 untuk pilih tanggal kedatangan kapal"},
            {"txtJamTiba", "Isikan jam kedatangan kapal"},
            {"txtTgjalan", "Tekan F1 untuk pilih tanggal keberangkatan kapal"},
            {"txtJamJalan", "Isikan jam keberangkatan kapal"},
            {"txtLokasi", "Isikan tambatan lokasi kapal atau tekan F1"},
            {"txtLokMtr1", "Isikan kade meter awal lokasi kapal"},
            {"txtLokMtr2", "Isikan kade meter akhir lokasi kapal"},
            {"txtTujuan", "Isikan tambatan tujuan kapal atau tekan F1"},
            {"txtTujuanMtr1", "Isikan kade meter awal tujuan kapal"},
            {"txtTujuanMtr2", "Isikan kade meter akhir tujuan kapal"},
            {"txtTglabuh", "Isikan tanggal permintaan labuh (DD-MM-YYYY) atau tekan F1"},
            {"txtLabuh", "Isikan jam permintaan labuh (HH:MM)"},
            {"txtTgtambat1", "Isikan tanggal permintaan mulai tambat (DD-MM-YYYY) atau tekan F1"},
            {"txtTambat1", "Isikan jam permintaan mulai tambat (HH:MM)"},
            {"txtTgtambat2", "Isikan tanggal permintaan selesai tambat (DD-MM-YYYY) atau tekan F1"},
            {"txtTambat2", "Isikan jam permintaan selesai tambat (HH:MM)"},
            {"txtTgpandu", "Isikan tanggal permintaan pandu (DD-MM-YYYY) atau tekan F1"},
            {"txtPandu", "Isikan jam permintaan pandu (HH:MM)"},
            {"txtTgtunda", "Isikan tanggal permintaan tunda (DD-MM-YYYY) atau tekan F1"},
            {"txtTunda", "Isikan jam permintaan tunda (HH:MM)"},
            {"txtTgtelepon", "Isikan tanggal permintaan telepon (DD-MM-YYYY) atau tekan F1"},
            {"txtTelepon", "Isikan jam permintaan telepon (HH:MM)"},
            {"txtTgair", "Isikan tanggal permintaan air (DD-MM-YYYY) atau tekan F1"},
            {"txtAir", "Isikan jam permintaan air (HH:MM)"},
            {"txtJmlAir", "Isikan jumlah permintaan air"},
        };
        QHash<QString, QString> h;
        for (const auto& r : rows)
            h.insert(QString::fromLatin1(r[0]).toLower(), QString::fromLatin1(r[1]));
        return h;
    }();
    return table;
}

// The boxes that turn their text into capitals as it changes.
inline bool upperCased(const QString& name)
{
    static const QStringList names = {"txtJnsBongkar", "txtLokasi", "txtNoRTKOP", "txtPBM",   "txtPelAsal",
                                      "txtPelTujuan",  "txtPemberitahu", "txtPosisiKapal", "txtTujuan"};
    return names.contains(name);
}

// The entry boxes LockFields switches; the others stay read-only.
inline const QStringList& switchedBoxes()
{
    static const QStringList names = [] {
        QStringList n = {"txtNoaju",     "txtNoBC10",    "txtTgBC10",     "txtNoRTKOP",    "txtTgrtkop",
                         "txtPemberitahu", "txtPBM",     "txtDraftDpn",   "txtDraftBlk",   "txtJnsBongkar",
                         "txtJnsMuat",   "txtBongkar",   "txtMuat",       "txtABK",        "txtEmbar",
                         "txtDebar",     "txtPelTujuan", "txtPosisiKapal", "txtTgtiba",    "txtJamTiba",
                         "txtTgjalan",   "txtJamJalan",  "txtLokasi",     "txtLokMtr1",    "txtLokMtr2",
                         "txtTujuan",    "txtTujuanMtr1", "txtTujuanMtr2", "txtJmlAir",    "txtKeterangan",
                         "txtCatatan",   "txtSOP"};
        for (const Request& r : kRequests)
            n << QString::fromLatin1(r.date) << QString::fromLatin1(r.time);
        for (const char* row : kGridRows)
            for (int k = 1; k <= 6; ++k)
                n << QString::fromLatin1(row) + QString::number(k);
        return n;
    }();
    return names;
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
    return d ? d->toString(QLatin1String(format)) : v.toString().trimmed();
}

inline QString numberPattern(const QVariant& v, const char* picture)
{
    return Format(v.isNull() ? QVariant(0.0) : QVariant(PpkbDisplay::LeadingNumber(v)), QLatin1String(picture));
}

inline double numberOf(const QString& text)
{
    return IsNumeric(text) ? CDbl(text) : 0.0;
}

}
