#include "ppkb/record/ppkbcheck.h"
#include "ppkb/record/ppkbmaster.h"

#include <cmath>
#include <optional>
#include <QSqlQuery>
#include <QStringList>

#include "common/text/datetimehelpers.h"
#include "common/data/boundrow.h"
#include "common/data/notice.h"
#include "common/text/flatfields.h"
#include "common/data/settings.h"
#include "common/data/lookups.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "ppkb/record/ppkbcodes.h"
#include "platform/kaverror.h"
#include "ppkb/record/ppkbberths.h"
#include "ppkb/record/ppkbsave.h"
#include "ppkb/message/ppkbflatfile.h"
#include "ppkb/message/ppkbmessage.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A message of the check in the program's "Informasi" box.
Notice checkInfo(const QString& text, int icon)
{
    return Notice::mbox(text, icon, QStringLiteral("Informasi"));
}

// A number box read strictly; NaN for a text that is not a number, so it
// never matches anything.
double strictNumber(const QString& text)
{
    return IsNumeric(text) ? CDbl(text) : std::nan("");
}

struct Service
{
    QString PpkbForm::*date;
    QString PpkbForm::*time;
    const char* dateMessage;
    const char* timeMessage;
};

// The order of the completeness list (tug before pilot).
const Service kServices[] = {
    {&PpkbForm::txtTglabuh, &PpkbForm::txtLabuh, ". Tanggal permintaan labuh belum benar.",
     ". Jam permintaan labuh belum benar."},
    {&PpkbForm::txtTgtambat1, &PpkbForm::txtTambat1, ". Tanggal permintaan mulai tambat belum benar.",
     ". Jam permintaan mulai tambat belum benar."},
    {&PpkbForm::txtTgtambat2, &PpkbForm::txtTambat2, ". Tanggal permintaan selesai tambat belum benar.",
     ". Jam permintaan selesai tambat belum benar."},
    {&PpkbForm::txtTgtunda, &PpkbForm::txtTunda, ". Tanggal permintaan tunda belum benar.",
     ". Jam permintaan tunda belum benar."},
    {&PpkbForm::txtTgpandu, &PpkbForm::txtPandu, ". Tanggal permintaan pandu belum benar.",
     ". Jam permintaan pandu belum benar."},
    {&PpkbForm::txtTgtelepon, &PpkbForm::txtTelepon, ". Tanggal permintaan telepon belum benar.",
     ". Jam permintaan telepon belum benar."},
    {&PpkbForm::txtTgair, &PpkbForm::txtAir, ". Tanggal permintaan air belum benar.",
     ". Jam permintaan air belum benar."},
};

}  // namespace

bool PpkbCheck::IsBlank(const QString& text) { return TrimBlanks(text).isEmpty(); }
bool PpkbCheck::IsFilled(const QString& text) { return !IsBlank(text); }

QString PpkbCheck::CheckPPKBCompleteness(PpkbForm& f)
{
    QStringList lines;
    auto add = [&](const char* message) { lines << QString::fromLatin1(message); };
    auto blank = [&](const QString& text, const char* message) {
        if (IsBlank(text)) {
            add(message);
            return true;
        }
        return false;
    };
    auto date = [&](QString& text, const char* blankMessage, const char* formatMessage) {
        if (!blank(text, blankMessage) && !ValidateDateText(text))
            add(formatMessage);
    };
    auto berth = [&](const QString& text, const char* blankMessage, const char* unknownMessage) {
        if (blank(text, blankMessage))
            return false;
        if (!PpkbBerths::IsTambatAda(text)) {
            add(unknownMessage);
            return false;
        }
        return true;
    };

    blank(f.txtNoBC10, ". Nomor BC 1.0 belum diisi.");
    date(f.txtTgBC10, ". Tanggal BC 1.0 belum diisi.", ". Format tanggal BC 1.0 belum benar.");
    if (!blank(f.txtNoRTKOP, ". Nomor RPK-OP belum diisi.") && f.txtNoRTKOP.size() != 11)
        add(". Nomor RPK-OP harus 11 karakter.");
    date(f.txtTgrtkop, ". Tanggal RPK-OP belum diisi.", ". Format tanggal RPK-OP belum benar.");
    blank(f.txtNmkapal, ". Nama kapal belum diisi (cek data master kapal).");
    blank(f.txtRegkapal, ". Register kapal belum diisi (cek data master kapal).");
    blank(f.txtBendera, ". Kode bendera kapal belum diisi (cek data master kapal).");
    // The names are looked up as the check runs, not taken from the labels
    // the window filled when it showed the document or the box was left: a
    // country or port deleted since is no longer known.
    const auto known = [&f](const char* kind, const QString& code, const QString& label) {
        return !label.isEmpty() && !PpkbMaster::GetMasterValue(QLatin1String(kind), code).isEmpty();
    };
    if (!known("Bendera", f.txtBendera, f.lblBendera))
        add(". Kode bendera tidak terdaftar (cek data master kapal).");
    blank(f.txtOwner, ". Nama pemilik kapal belum diisi (cek data master kapal).");
    blank(f.txtGT, ". GT kapal belum diisi (cek data master kapal).");
    blank(f.txtDWT, ". DWT kapal belum diisi (cek data master kapal).");
    blank(f.txtLOA, ". LOA kapal belum diisi (cek data master kapal).");
    blank(f.txtDraftDpn, ". Draft depan kapal belum diisi (cek data master kapal).");
    blank(f.txtDraftBlk, ". Draft belakang kapal belum diisi (cek data master kapal).");
    blank(f.txtNmAgen, ". Nama agen belum diisi.");
    blank(f.txtAlmAgen, ". Alamat agen belum diisi.");
    blank(f.txtTlpAgen, ". Nomor telepon agen belum diisi.");
    blank(f.txtFaxagen, ". Nomor fax agen belum diisi.");
    blank(f.txtAccAgen, ". Nomor account agen belum diisi.");
    blank(f.txtPemberitahu, ". Nama pemberitahu belum diisi.");
    blank(f.txtPBM, ". Perusahaan bongkar/muat belum diisi.");
    blank(f.txtJnsBongkar, ". Jenis barang belum diisi.");
    blank(f.txtJnsMuat, ". Jenis kemasan barang belum diisi.");
    if (!blank(f.txtPelAsal, ". Pelabuhan asal belum diisi.") && !known("Port", f.txtPelAsal, f.lblPelAsal))
        add(". Pelabuhan asal tidak dikenal.");
    if (!blank(f.txtPelTujuan, ". Pelabuhan tujuan belum diisi.") && !known("Port", f.txtPelTujuan, f.lblPelTujuan))
        add(". Pelabuhan tujuan tidak dikenal.");
    berth(f.txtPosisiKapal, ". Posisi kapal belum diisi.", ". Lokasi posisi kapal tidak terdaftar.");
    date(f.txtTgtiba, ". Tanggal kedatangan kapal belum diisi.", ". Format tanggal kedatangan kapal belum benar.");
    blank(f.txtJamTiba, ". Jam kedatangan kapal belum diisi.");
    date(f.txtTgjalan, ". Tanggal keberangkatan kapal belum diisi.",
         ". Format tanggal keberangkatan kapal belum benar.");
    blank(f.txtJamJalan, ". Jam keberangkatan kapal belum diisi.");
    if (berth(f.txtLokasi, ". Lokasi tambatan belum diisi.", ". Lokasi tambatan tidak terdaftar.")
        && f.txtLokasi != f.txtPosisiKapal)
        add(". Isian lokasi kapal tidak sama dengan posisi kapal.");
    berth(f.txtTujuan, ". Tambatan tujuan belum diisi.", ". Tambatan tujuan tidak terdaftar.");

    bool anyService = false;
    for (const Service& s : kServices) {
        const bool dateFilled = IsFilled(f.*(s.date));
        // A valid request date of another form ("6-3-2030", an older
        // installation's) is put into dd-mm-yyyy form as the four dates
        // above are, without a line of its own: the files take only that
        // form, and a document complete but for it would stay EDIT.
        if (QString date = f.*(s.date); dateFilled && ValidateDateText(date))
            f.*(s.date) = date;
        const bool timeFilled = IsFilled(f.*(s.time));
        anyService = anyService || dateFilled || timeFilled;
        if (timeFilled && !dateFilled)
            add(s.dateMessage);
        else if (dateFilled && !timeFilled)
            add(s.timeMessage);
    }

    // The quantity as the save stores it, in whole tons: 0.4 is stored as
    // 0, no water asked for. A number no whole column holds stays as typed
    // (the save refuses it, naming the box).
    double water = strictNumber(f.txtJmlAir);
    if (std::abs(water) < 2147483647.5)
        water = CLng(water);
    const bool medium = !f.cboSatair.isEmpty();
    const bool waterWhen = IsFilled(f.txtTgair) && IsFilled(f.txtAir);
    if (water == 0) {
        if (medium || waterWhen)
            add(". Jumlah permintaan air belum diisi.");
    } else if (!medium) {
        add(". Media/sarana permintaan air belum dipilih.");
    } else if (!waterWhen) {
        add(". Tanggal/jam permintaan air belum diisi.");
    }

    if (!anyService)
        add(". Detil permintaan pelayanan belum diisi.");
    if (!(strictNumber(f.txtBongkar) == strictNumber(f.lblJmlBongkar)))
        add(". Jumlah barang bongkar belum cocok.");
    if (!(strictNumber(f.txtMuat) == strictNumber(f.lblJmlMuat)))
        add(". Jumlah barang muat belum cocok.");
    if (!f.optBerbahaya && !f.optTidakBerbahaya)
        add(". Status berbahaya/tidak berbahaya barang belum dipilih.");

    QString list;
    for (int i = 0; i < lines.size(); ++i)
        list += QString::number(i + 1) + lines.at(i) + kCrLf;
    return list;
}

QString PpkbCheck::FlatFileProblem(const QString& noaju)
{
    QString problem;
    try {
        const std::optional<PpkbDocument> doc = PpkbMessage::Load(noaju);
        if (!doc)
            return QString();
        const QString recipient = ReadSetting(14);
        problem = FlatBuildProblem([&] {
            PpkbFlatFile::Lines(PpkbFlatFile::Variant::Message, *doc, recipient);
            PpkbFlatFile::Lines(PpkbFlatFile::Variant::Transfer, *doc, recipient);
        });
    } catch (const KavError& e) {
        // A document whose files cannot even be read together (a cargo row
        // missing) is not ready either: the reason is its item.
        problem = e.description();
    }
    return problem.isEmpty() ? QString() : QStringLiteral("1. ") + problem + kCrLf;
}

Notices PpkbCheck::CekWaktuTambat(const PpkbForm& f)
{
    if (IsBlank(f.txtTglabuh) || IsBlank(f.txtLabuh) || IsBlank(f.txtTgtambat1) || IsBlank(f.txtTambat1))
        return {};
    // A pair stored in another form is named by the completeness check.
    if (!IsCountableMoment(f.txtTglabuh, f.txtLabuh) || !IsCountableMoment(f.txtTgtambat1, f.txtTambat1))
        return {};
    // At least one minute later (in whole days: not 0), counted in minutes
    // so a berth start a century after the anchorage is no overflow.
    if (MinutesBetween(f.txtTglabuh, f.txtLabuh, f.txtTgtambat1, f.txtTambat1) > 0)
        return {};
    return {checkInfo(QStringLiteral("Waktu tambat harus setelah waktu labuh."), MBoxIcon::NoEntry)};
}

bool PpkbCheck::IsWaktuCukup(const QString& date, const QString& time, qint16 hours, const QDateTime& now)
{
    const int needed = int(hours) * 60;
    if (needed > 32767 || needed < -32768)
        throw KavError::runtime(6);
    const QString today = now.toString(QStringLiteral("dd-MM-yyyy"));
    const QString minute = now.toString(QStringLiteral("HH:mm"));
    // The real span: a moment in an earlier year than today lies before
    // now by as many minutes, not at no distance from it.
    qint32 m = MinutesBetween(today, minute, date, time);
    if (m == 0)
        m = -MinutesBetween(date, time, today, minute);
    return m >= needed;
}

bool PpkbCheck::IsLewatKeberangkatan(const PpkbForm& f, const QString& date, const QString& time)
{
    return MinutesBetween(f.txtTgjalan, f.txtJamJalan, date, time) > 0;
}

QString PpkbCheck::EditStatusText(const QString& list)
{
    return QStringLiteral("Status dokumen = EDIT") + kCrLf + QString(21, QLatin1Char('=')) + kCrLf + list;
}

namespace {
// The status word of the document as stored now; none when it is gone.
std::optional<QString> StoredStatusWord(const QString& noaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    if (!q.next())
        return std::nullopt;
    return PpkbCodes::GetStatusPPKB(q.value(0).isNull() ? QString() : q.value(0).toString());
}
}  // namespace

Notices PpkbCheck::Cek(PpkbForm& f, bool entering)
{
    // A document shown while browsing is told as stored now: another copy
    // of the program may have saved it incomplete (EDIT) or complete
    // (READY), queued or deleted it since the window showed it. Only one
    // shown and stored as EDIT is judged.
    if (!entering && !f.storedNoaju.isEmpty()) {
        const std::optional<QString> stored = StoredStatusWord(f.storedNoaju);
        if (!stored) {
            f.lblStatus = QString();
            return {checkInfo(QStringLiteral("Tidak ada dokumen siap diedit."), MBoxIcon::Information)};
        }
        if (f.lblStatus != QLatin1String("EDIT") || *stored != QLatin1String("EDIT")) {
            f.lblStatus = *stored;
            return {checkInfo(QStringLiteral("Status dokumen: ") + f.lblStatus + QLatin1Char('.'), MBoxIcon::Information)};
        }
    } else if (f.lblStatus != QLatin1String("EDIT")) {
        return {checkInfo(QStringLiteral("Status dokumen: ") + f.lblStatus + QLatin1Char('.'), MBoxIcon::Information)};
    }
    const PpkbForm shown = f;
    const QString list = CheckPPKBCompleteness(f);
    if (!list.isEmpty())
        return {Notice::statusText(EditStatusText(list))};
    // A new document is not stored at all: it shows READY and its save
    // decides the stored status. While a stored one is changed its row is
    // not what the window shows: the check only reports.
    if (entering && f.isNew) {
        f.lblStatus = QStringLiteral("READY");
        return {};
    }
    if (entering)
        return {checkInfo(CompleteWhileEnteringMessage(), MBoxIcon::Information)};
    // Only a row still stored as EDIT becomes READY: a document queued or
    // deleted since the window showed it keeps its stored state.
    const QString key = f.storedKey();
    QString stored;
    bool found = false;
    {
        Transaction t;
        QSqlQuery q = Database::exec(QStringLiteral("SELECT status FROM tblHeaderPPKB WHERE noaju = ?"), {key});
        found = q.next();
        stored = found && !q.value(0).isNull() ? q.value(0).toString() : QString();
        q.finish();
        // Changed in another window since this one showed it: READY would
        // be judged on what is no longer stored.
        if (found && PpkbCodes::GetStatusPPKB(stored) == QLatin1String("EDIT") && !PpkbSave::StillAsShown(key, shown.shownRow)) {
            f.lblStatus = QStringLiteral("EDIT");
            return {checkInfo(BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain),
                              MBoxIcon::Information)};
        }
        if (found && PpkbCodes::GetStatusPPKB(stored) == QLatin1String("EDIT")) {
            // A valid date the document holds in another form ("1-3-2030")
            // is stored as the check rewrote it, with the status: the files
            // take only dd-mm-yyyy.
            const QSet<QString> rewritten = PpkbSave::RewrittenDates(shown, f);
            for (const PpkbSave::CheckedDate& d : PpkbSave::CheckedDates())
                if (rewritten.contains(QLatin1String(d.column)))
                    Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET %1 = ? WHERE noaju = ?").arg(QLatin1String(d.column)),
                                   {f.*(d.box), key});
            const QString problem = FlatFileProblem(key);
            if (!problem.isEmpty())
                return {Notice::statusText(EditStatusText(problem))};  // nothing is kept
            Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = '01' WHERE noaju = ?"), {key});
            t.commit();
            f.lblStatus = QStringLiteral("READY");
            return {};
        }
    }
    f.lblStatus = found ? PpkbCodes::GetStatusPPKB(stored) : QString();
    return {checkInfo(found ? QStringLiteral("Status dokumen: ") + f.lblStatus + QLatin1Char('.')
                            : QStringLiteral("Tidak ada dokumen siap diedit."),
                      MBoxIcon::Information)};
}

QString PpkbCheck::CompleteWhileEnteringMessage()
{
    return QStringLiteral("Data PPKB sudah lengkap. Status READY diberikan saat dokumen disimpan.");
}
