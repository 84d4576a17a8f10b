#include "ppkb/record/ppkbsave.h"

#include "common/data/documentcodes.h"
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "common/data/boundrow.h"
#include "common/data/notice.h"
#include "common/text/datetimehelpers.h"
#include "common/text/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/record/ppkbcheck.h"
#include "ppkb/record/ppkbcodes.h"
#include "ppkb/record/ppkbdisplay.h"
#include "ppkb/record/ppkbestimate.h"
#include "ppkb/record/ppkbnumbering.h"
#include "ppkb/record/ppkbqueries.h"

namespace {
bool IsSixDigits(const QString& text)
{
    if (text.size() != 6)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}


const char* const kCells[6] = {"lapangan", "gudang", "truck", "pipa", "conveyor", "tongkang"};

Notice info(const QString& text, int icon)
{
    return Notice::mbox(text, icon, QStringLiteral("Informasi"));
}

// How a box's text becomes its column's value. A number box is converted
// only when its column is written, so a stored number no box can hold (a
// metre of 40000 brought from elsewhere) stands in the way of no update
// that leaves it untouched.
enum class Conversion { AsIs, Decimal, Whole16, Whole32 };

struct Column
{
    QString name;
    QVariant value;  // the value, or the box's text for a number kind
    Conversion kind = Conversion::AsIs;
    const char* box = nullptr;  // a number box's name, as the clerk is told it
};
using Columns = QList<Column>;

// A number box's text as its column's value; an empty box counts as 0.
QVariant converted(const Column& c)
{
    if (c.kind == Conversion::AsIs)
        return c.value;
    const QString text = c.value.toString();
    if (TrimBlanks(text).isEmpty())
        return c.kind == Conversion::Decimal ? QVariant(0.0) : c.kind == Conversion::Whole16 ? QVariant(qint16(0)) : QVariant(qint32(0));
    switch (c.kind) {
    case Conversion::Decimal:
        return CDbl(text);
    case Conversion::Whole16:
        return CInt(text);
    default:
        return CLng(text);
    }
}

Column decimal(const char* name, const QString& text, const char* box)
{
    return {QLatin1String(name), text, Conversion::Decimal, box};
}
Column whole16(const char* name, const QString& text, const char* box)
{
    return {QLatin1String(name), text, Conversion::Whole16, box};
}
Column whole32(const char* name, const QString& text, const char* box)
{
    return {QLatin1String(name), text, Conversion::Whole32, box};
}

// Columns written on insert and on update alike.
Columns commonColumns(const PpkbForm& f, const QString& status, bool isNew)
{
    const QString hazard = f.optBerbahaya ? QStringLiteral("0") : f.optTidakBerbahaya ? QStringLiteral("1") : QString();
    Column sop{QStringLiteral("sop"), 0};
    if (!PpkbCheck::IsBlank(f.txtSOP))
        sop = isNew ? Column{sop.name, Val(f.txtSOP)} : whole32("sop", f.txtSOP, "SOP");
    return {
        {QStringLiteral("status"), status},
        {QStringLiteral("norksp"), f.txtNoBC10},
        {QStringLiteral("tgrksp"), f.txtTgBC10},
        {QStringLiteral("nortkop"), f.txtNoRTKOP},
        {QStringLiteral("tgrtkop"), f.txtTgrtkop},
        {QStringLiteral("pemberitahu"), f.txtPemberitahu},
        {QStringLiteral("pbm"), f.txtPBM},
        // The draughts may be changed while editing, so an update stores them too.
        decimal("haluan", f.txtDraftDpn, "draft depan (haluan)"),
        decimal("buritan", f.txtDraftBlk, "draft belakang (buritan)"),
        {QStringLiteral("jnsbkr"), f.txtJnsBongkar},
        {QStringLiteral("jnsmuat"), f.txtJnsMuat},
        decimal("jmlbkr", f.txtBongkar, "jumlah bongkar"),
        decimal("jmlmuat", f.txtMuat, "jumlah muat"),
        whole16("jmlabk", f.txtABK, "jumlah ABK"),
        whole16("jmlembar", f.txtEmbar, "jumlah penumpang embarkasi"),
        whole16("jmldebar", f.txtDebar, "jumlah penumpang debarkasi"),
        {QStringLiteral("stsbarang"), hazard},
        {QStringLiteral("pelasal"), f.txtPelAsal},
        {QStringLiteral("peltujuan"), f.txtPelTujuan},
        {QStringLiteral("tgtiba"), f.txtTgtiba},
        {QStringLiteral("jamtiba"), f.txtJamTiba},
        {QStringLiteral("tgjalan"), f.txtTgjalan},
        {QStringLiteral("jamjalan"), f.txtJamJalan},
        {QStringLiteral("poskapal"), f.txtPosisiKapal},
        {QStringLiteral("lokasi"), f.txtLokasi},
        whole16("kdawal1", f.txtLokMtr1, "kade meter awal lokasi"),
        whole16("kdakhir1", f.txtLokMtr2, "kade meter akhir lokasi"),
        {QStringLiteral("tujuan"), f.txtTujuan},
        whole16("kdawal2", f.txtTujuanMtr1, "kade meter awal tujuan"),
        whole16("kdakhir2", f.txtTujuanMtr2, "kade meter akhir tujuan"),
        {QStringLiteral("tglabuh"), f.txtTglabuh},
        {QStringLiteral("jamlabuh"), f.txtLabuh},
        {QStringLiteral("tgtambat1"), f.txtTgtambat1},
        {QStringLiteral("jamtambat1"), f.txtTambat1},
        {QStringLiteral("tgtambat2"), f.txtTgtambat2},
        {QStringLiteral("jamtambat2"), f.txtTambat2},
        {QStringLiteral("tgpandu"), f.txtTgpandu},
        {QStringLiteral("jampandu"), f.txtPandu},
        {QStringLiteral("tgtunda"), f.txtTgtunda},
        {QStringLiteral("jamtunda"), f.txtTunda},
        {QStringLiteral("tgtelepon"), f.txtTgtelepon},
        {QStringLiteral("jamtelepon"), f.txtTelepon},
        {QStringLiteral("tgair"), f.txtTgair},
        {QStringLiteral("jamair"), f.txtAir},
        whole32("volair", f.txtJmlAir, "jumlah permintaan air"),
        {QStringLiteral("satair"), PpkbCodes::GetKodeSatAir(f.cboSatair)},
        {QStringLiteral("kepil"), PpkbCodes::GetKodeKepil(f.cboKepil)},
        {QStringLiteral("keterangan"), f.txtKeterangan},
        {QStringLiteral("uperair"), PpkbEstimate::GetNilaiUper(f.lblUperAir)},
        {QStringLiteral("uperkapal"), PpkbEstimate::GetNilaiUper(f.lblUperKapal)},
        {QStringLiteral("catatan"), f.txtCatatan},
        sop,
    };
}

// Columns only a new document writes.
Columns insertColumns(const PpkbForm& f, const QString& code)
{
    return {
        {QStringLiteral("noaju"), f.noaju()},
        {QStringLiteral("jnsppkb"), f.cboJnsPPKB},
        {QStringLiteral("jnsgerak"), f.cboJnsGerakan},
        {QStringLiteral("noeksppkb"), f.lblEksNoPPKB},
        {QStringLiteral("tgentry"), f.lblTgEntry},
        {QStringLiteral("jamentry"), f.lblJamEntry},
        {QStringLiteral("allop"), code},
        {QStringLiteral("nmkapal"), f.txtNmkapal},
        {QStringLiteral("regkapal"), f.txtRegkapal},
        {QStringLiteral("flagvoy"), f.txtBendera},
        {QStringLiteral("owner"), f.txtOwner},
        {QStringLiteral("stskapal"), PpkbCodes::GetKodeStsKapal(f.lblStskapal)},
        {QStringLiteral("jnskapal"), PpkbCodes::GetKodeJnsKapal(f.lblJnskapal)},
        {QStringLiteral("jnsplyr"), PpkbCodes::GetKodeJnsNavigasi(f.lblJnsSodravemi)},
        {QStringLiteral("stsplyr"), PpkbCodes::GetKodeStsNavigasi(f.lblStsSodravemi)},
        decimal("gtkapal", f.txtGT, "GT kapal"),
        decimal("dwtkapal", f.txtDWT, "DWT kapal"),
        decimal("loakapal", f.txtLOA, "panjang kapal (LOA)"),
        {QStringLiteral("kdagen"), f.lblKdagen.left(3)},
        {QStringLiteral("nmagen"), f.txtNmAgen},
        {QStringLiteral("accagen"), f.txtAccAgen},
        {QStringLiteral("almagen"), f.txtAlmAgen},
        {QStringLiteral("tlpagen"), f.txtTlpAgen},
        {QStringLiteral("faxagen"), f.txtFaxagen},
        {QStringLiteral("satbkr"), PpkbCodes::TotalUnit()},
        {QStringLiteral("satmuat"), PpkbCodes::TotalUnit()},
    };
}

}  // namespace

QString PpkbSave::TakenNumberMessage(const QString& noaju)
{
    return QStringLiteral("Nomor PPKB %1 sudah dipakai dokumen lain.\r\n"
                          "Ganti nomor pengajuan, atau naikkan No Agenda PPKB di menu Setting > Setting, "
                          "lalu simpan lagi.")
        .arg(noaju);
}

QString PpkbSave::TakenShipMessage(const QString& nmkapal)
{
    return QStringLiteral("Kapal %1 sudah dipakai dokumen PPKB lain.\r\n"
                          "Batalkan isian ini, lalu buat dokumen lanjutan dari dokumen kapal itu, "
                          "atau pilih kapal lain.")
        .arg(nmkapal.trimmed());
}

const QList<PpkbSave::CheckedDate>& PpkbSave::CheckedDates()
{
    static const QList<CheckedDate> dates{{&PpkbForm::txtTgBC10, "tgrksp"},      {&PpkbForm::txtTgrtkop, "tgrtkop"},
                                          {&PpkbForm::txtTgtiba, "tgtiba"},      {&PpkbForm::txtTgjalan, "tgjalan"},
                                          {&PpkbForm::txtTglabuh, "tglabuh"},    {&PpkbForm::txtTgtambat1, "tgtambat1"},
                                          {&PpkbForm::txtTgtambat2, "tgtambat2"}, {&PpkbForm::txtTgpandu, "tgpandu"},
                                          {&PpkbForm::txtTgtunda, "tgtunda"},    {&PpkbForm::txtTgtelepon, "tgtelepon"},
                                          {&PpkbForm::txtTgair, "tgair"}};
    return dates;
}

QSet<QString> PpkbSave::RewrittenDates(const PpkbForm& shown, const PpkbForm& checked)
{
    QSet<QString> columns;
    for (const CheckedDate& d : CheckedDates())
        if (shown.*(d.box) != checked.*(d.box))
            columns.insert(QLatin1String(d.column));
    return columns;
}

QString PpkbSave::LateServiceMessage(const PpkbForm& f)
{
    if (!PpkbCheck::IsFilled(f.txtTgjalan) || !PpkbCheck::IsFilled(f.txtJamJalan))
        return QString();
    // Only what reads as a date and a time is compared: a pair stored in
    // another form (an older installation's "20300309", "9:00") is named by
    // the check and the file's build, and stops no save of the document.
    if (!IsCountableMoment(f.txtTgjalan, f.txtJamJalan))
        return QString();
    const struct
    {
        const QString* date;
        const QString* time;
        const char* what;
    } services[] = {{&f.txtTglabuh, &f.txtLabuh, "labuh"},
                    {&f.txtTgtambat1, &f.txtTambat1, "mulai tambat"},
                    {&f.txtTgtambat2, &f.txtTambat2, "selesai tambat"},
                    {&f.txtTgpandu, &f.txtPandu, "pandu"},
                    {&f.txtTgtunda, &f.txtTunda, "tunda"},
                    {&f.txtTgtelepon, &f.txtTelepon, "telepon"},
                    {&f.txtTgair, &f.txtAir, "air"}};
    for (const auto& s : services) {
        if (!PpkbCheck::IsFilled(*s.date) || !PpkbCheck::IsFilled(*s.time) || !IsCountableMoment(*s.date, *s.time))
            continue;
        const bool late = PpkbCheck::IsLewatKeberangkatan(f, *s.date, *s.time);
        if (late) {
            return QStringLiteral("Tangal/jam permintaan %1 lewat dari tanggal/jam keberangkatan. ")
                       .arg(QLatin1String(s.what))
                   + QStringLiteral("Update tanggal/jam keberangkatan lebih dulu.");
        }
    }
    return QString();
}

Notice PpkbSave::IncompleteQuestion()
{
    return Notice::question(QStringLiteral("Data PPKB belum lengkap. Anda tetap ingin menyimpannya ?"),
                            MBoxButtons::YaTidakBatal, MBoxIcon::Computer, QStringLiteral("Konfirmasi"), MBoxDefault::Ya);
}

bool PpkbSave::StillAsShown(const QString& noaju, const QVariantMap& shown)
{
    if (shown.isEmpty())
        return true;
    static const QSet<QString> road = {QStringLiteral("status"), QStringLiteral("snrf"), QStringLiteral("tgkirim"),
                                       QStringLiteral("jamkirim"), QStringLiteral("followup")};
    QSqlQuery h = Database::exec(QStringLiteral("SELECT * FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
    if (!h.next())
        return false;
    const QSqlRecord header = h.record();
    for (int i = 0; i < header.count(); ++i) {
        const QString column = header.fieldName(i).toLower();
        if (!road.contains(column) && !SameStoredValue(header.value(i), shown.value(column)))
            return false;
    }
    h.finish();
    QVariantMap cargo;
    QSqlQuery d = Database::exec(QStringLiteral("SELECT id_rec, lapangan, gudang, truck, pipa, conveyor, tongkang "
                                                "FROM tblDetilPPKB WHERE noaju = ?"),
                                 {noaju});
    while (d.next())
        for (int k = 0; k < 6; ++k)
            cargo.insert(PpkbForm::CargoKey(int(PpkbDisplay::LeadingNumber(d.value(0))), k), d.value(k + 1));
    for (int id = 1; id <= 10; ++id)
        for (int k = 0; k < 6; ++k) {
            const QString key = PpkbForm::CargoKey(id, k);
            if (cargo.contains(key) != shown.contains(key) || !SameStoredValue(cargo.value(key), shown.value(key)))
                return false;
        }
    return true;
}

PpkbSave::Result PpkbSave::SavePPKB(const PpkbForm& form, Incomplete incomplete)
{
    Result r;
    if (PpkbCheck::IsBlank(form.txtNoaju)) {
        r.notices << info(QStringLiteral("Nomor pengajuan dokumen tidak boleh kosong."), MBoxIcon::Computer);
        r.focus = Field::Noaju;
        return r;
    }
    // A new document's number is six digits: the files take no other, and
    // a stored document's number is never changed afterwards.
    if (form.isNew && !IsSixDigits(form.txtNoaju)) {
        r.notices << info(QStringLiteral("Nomor pengajuan dokumen harus 6 digit angka."), MBoxIcon::Computer);
        r.focus = Field::Noaju;
        return r;
    }
    if (PpkbCheck::IsBlank(form.txtNmAgen)) {
        r.notices << info(QStringLiteral("Nama agen sodravemi tidak boleh kosong."), MBoxIcon::Computer);
        r.focus = Field::NmAgen;
        return r;
    }
    if (form.lblKdagen.startsWith(QLatin1String("___"))) {
        r.notices << info(QStringLiteral("Kode agen sodravemi belum terdaftar."), MBoxIcon::Computer);
        r.focus = Field::NmAgen;
        return r;
    }
    const QString late = LateServiceMessage(form);
    if (!late.isEmpty()) {
        r.notices << info(late, MBoxIcon::Information);
        r.focus = Field::Tgjalan;
        return r;
    }

    // A number held already is told before the question on an incomplete
    // document (and again in the transaction that writes).
    if (form.isNew && PpkbQueries::documentExists(form.noaju())) {
        r.notices << info(TakenNumberMessage(form.noaju()), MBoxIcon::NoEntry);
        r.focus = Field::Noaju;
        return r;
    }
    // The ship chosen free when the kind was chosen may have been taken
    // since by a document saved in another window or copy of the program:
    // told here, and again in the transaction that writes.
    if (form.isNew && PpkbQueries::shipTaken(form.txtRegkapal)) {
        r.notices << info(TakenShipMessage(form.txtNmkapal), MBoxIcon::NoEntry);
        return r;
    }

    // The check puts a valid date of another form ("1-3-2030") into
    // dd-mm-yyyy form, and the save stores it so: the files take only that
    // form. The other boxes are stored as the window holds them.
    PpkbForm checked = form;
    const QString list = PpkbCheck::CheckPPKBCompleteness(checked);
    QString status = QString(DocStatus::Ready);
    if (!list.isEmpty()) {
        if (incomplete == Incomplete::Ask) {
            r.incomplete = true;
            return r;
        }
        status = QString(DocStatus::Edit);
    }

    // A stored document's kind and movement as an older database or
    // another installation wrote them ("KEDATANGAN") give the code of the
    // kind shown, as they do in its files: the ship's cycle code written
    // below follows the document, not a departure read into a case.
    // A stored document whose kind or movement is none of the words (Null,
    // empty, another installation's word) has no kind code to give: saving
    // it leaves the ship's cycle code as it stands, rather than setting the
    // ship to the departure or cancellation such a word would be read as.
    const QString storedCode = PpkbNumbering::KodeJenisOfStored(form.cboJnsPPKB, form.cboJnsGerakan);
    const QString code =
        storedCode.isEmpty() ? PpkbNumbering::GetKodeJenisPPKB(form.cboJnsPPKB, form.cboJnsGerakan) : storedCode;
    const bool setsShip = form.isNew || !storedCode.isEmpty();
    const QString noaju = form.storedKey();

    // Every written value is converted before anything is written.
    Columns columns = commonColumns(checked, status, form.isNew);
    if (form.isNew) {
        columns = insertColumns(form, code) + columns;
    } else if (form.edited) {
        // An update writes what the clerk edited, the dates the check
        // rewrote and the status it decides.
        const QSet<QString> rewritten = RewrittenDates(form, checked);
        Columns written;
        for (const auto& c : columns)
            if (c.name == QLatin1String("status") || form.edited->contains(c.name) || rewritten.contains(c.name))
                written << c;
        columns = written;
    }

    QStringList names;
    QVariantList values;
    for (const auto& c : columns) {
        names << c.name;
        QVariant value;
        try {
            value = converted(c);
        } catch (const KavError&) {
            // A number the column cannot hold (too large, or no number).
            r.notices << info(QStringLiteral("Isian %1 \"%2\" bukan angka yang dapat disimpan.\r\nPerbaiki isian itu, "
                                             "lalu simpan lagi.")
                                  .arg(QLatin1String(c.box), c.value.toString().trimmed()),
                              MBoxIcon::NoEntry);
            return r;
        }
        // An empty box stores an empty text, not Null.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        values << (nullText ? QVariant(QStringLiteral("")) : value);
    }

    // The stored status is read in the transaction that writes, so a
    // document queued or sent since the window showed it is not changed.
    QString refusal;
    QString flatList;  // what the files cannot hold, found once the row is stored
    {
        Transaction t;
        bool followedUp = false;
        if (!form.isNew) {
            QSqlQuery q = Database::exec(QStringLiteral("SELECT status, noppkb FROM tblHeaderPPKB WHERE noaju = ?"), {noaju});
            const bool found = q.next();
            const QString stored = found ? (q.value(0).isNull() ? QString() : q.value(0).toString()) : QString();
            // A follow-up made from the document holds the ship's cycle
            // code: a change saved here does not set the ship back.
            if (found)
                followedUp = !PpkbQueries::followUpOf(noaju, q.value(1).isNull() ? QString() : q.value(1).toString()).isEmpty();
            q.finish();
            const QString storedWord = PpkbCodes::GetStatusPPKB(stored);
            // Deleted since the edit began (by another copy of the program,
            // whose delete does not see this window): nothing to write into;
            // the save stops and the typing stays until "Batal".
            if (!found) {
                const QString gone = BoundRowRefusal(BoundRowResult::Gone, BoundRowNext::PressBatal);
                r.notices << info(gone, MBoxIcon::Information);
                return r;
            }
            if (storedWord != QLatin1String("EDIT") && storedWord != QLatin1String("READY"))
                refusal = QStringLiteral("Dokumen ini tidak dapat diubah lagi.");
            // Changed in another window (another copy of the program) since
            // this one showed it: the status decided here would judge what
            // is no longer stored (READY over a box emptied there).
            if (refusal.isEmpty() && !StillAsShown(noaju, form.shownRow))
                refusal = BoundRowRefusal(BoundRowResult::ChangedElsewhere, BoundRowNext::ShownAgain);
            if (!refusal.isEmpty()) {
                r.outcome = Outcome::Refused;
                r.noaju = noaju;
                r.status = stored;
            }
        }
        // A new document's number may be held already: by a document
        // saved meanwhile in another window, one loaded from elsewhere, or a
        // number typed over the proposal.
        if (form.isNew && PpkbQueries::documentExists(noaju)) {
            refusal = TakenNumberMessage(noaju);
            r.focus = Field::Noaju;
        }
        // A new document takes a free ship: one another document took
        // meanwhile would get a second first document of its cycle.
        if (refusal.isEmpty() && form.isNew && PpkbQueries::shipTaken(form.txtRegkapal))
            refusal = TakenShipMessage(form.txtNmkapal);
        if (refusal.isEmpty()) {
            if (form.isNew) {
                Database::exec(QStringLiteral("INSERT INTO tblHeaderPPKB (%1) VALUES (%2)")
                                   .arg(names.join(QStringLiteral(", ")),
                                        QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                               values);
                for (int id = 1; id <= 10; ++id) {
                    QVariantList v{noaju, id, PpkbCodes::CargoUnits().at(id - 1)};
                    for (const QString& cell : form.cargo[id - 1])
                        v << (cell.isNull() ? QStringLiteral("") : cell);
                    Database::exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, "
                                                  "truck, pipa, conveyor, tongkang) VALUES (?,?,?,?,?,?,?,?,?)"),
                                   v);
                }
            } else {
                QStringList sets;
                for (const QString& n : names)
                    sets << n + QStringLiteral(" = ?");
                values << noaju;
                Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET %1 WHERE noaju = ?").arg(sets.join(QStringLiteral(", "))),
                               values);
                for (int id = 1; id <= 10; ++id) {
                    QVariantList v;
                    for (const QString& cell : form.cargo[id - 1])
                        v << (cell.isNull() ? QStringLiteral("") : cell);
                    // Only the cells the clerk edited are written.
                    QStringList cellSets;
                    QVariantList where;
                    for (int k = 0; k < 6; ++k) {
                        if (form.edited && !form.cargoEdited[id - 1][k])
                            continue;
                        cellSets << QLatin1String(kCells[k]) + QStringLiteral(" = ?");
                        where << v.at(k);
                    }
                    where << noaju << id;
                    bool present = false;
                    if (cellSets.isEmpty()) {
                        present = Database::exec(QStringLiteral("SELECT 1 FROM tblDetilPPKB WHERE noaju = ? AND id_rec = ?"),
                                                 {noaju, id})
                                      .next();
                    } else {
                        // The one cargo row of this document and id (its key).
                        QSqlQuery u = Database::exec(QStringLiteral("UPDATE tblDetilPPKB SET %1 WHERE noaju = ? AND id_rec = ?")
                                                         .arg(cellSets.join(QStringLiteral(", "))),
                                                     where);
                        present = u.numRowsAffected() > 0;
                    }
                    // A document whose cargo row is missing (moved in from
                    // elsewhere, or cut short) gets the row, so nothing typed is lost.
                    if (!present) {
                        QVariantList row{noaju, id, PpkbCodes::CargoUnits().at(id - 1)};
                        row << v;
                        Database::exec(QStringLiteral("INSERT INTO tblDetilPPKB (noaju, id_rec, satuan, lapangan, gudang, "
                                                      "truck, pipa, conveyor, tongkang) VALUES (?,?,?,?,?,?,?,?,?)"),
                                       row);
                    }
                }
            }
            if (!followedUp && setsShip)
                PpkbNumbering::SetStatusKapal(form.txtRegkapal, code);
            // What the stored document's files cannot hold keeps it in EDIT.
            if (status == DocStatus::Ready) {
                const QString problem = PpkbCheck::FlatFileProblem(noaju);
                if (!problem.isEmpty()) {
                    Database::exec(QStringLiteral("UPDATE tblHeaderPPKB SET status = '00' WHERE noaju = ?"), {noaju});
                    status = QString(DocStatus::Edit);
                    flatList = problem;
                }
            }
            t.commit();
        }
    }
    if (!refusal.isEmpty()) {
        r.notices << info(refusal, r.outcome == Outcome::Stopped ? MBoxIcon::NoEntry : MBoxIcon::Information);
        return r;
    }

    if (status == DocStatus::Edit)
        r.notices << Notice::statusText(PpkbCheck::EditStatusText(list + flatList));

    r.outcome = Outcome::Saved;
    r.noaju = noaju;
    r.status = status;
    return r;
}
