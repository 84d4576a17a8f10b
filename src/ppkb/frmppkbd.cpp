/*
 * Drives the entry window for PPKB documents: browsing, adding, editing, checking, saving and
 * deleting them. A keyed record set supplies the current row, ShowPPKB copies it into the boxes,
 * and form() copies the boxes into a plain struct for the check, estimate and save rules. Whether
 * the window is editing is held in the enabled state of the save button, which LockFields switches
 * together with the boxes. An event filter on the boxes runs the field rules on focus, key and
 * leave, and those rules keep the derived labels and totals in step.
 */
#include "ppkb/frmppkbd.h"
#include "ui_frmppkbd.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>

#include "arrival/lists/frmgetbc10.h"
#include "common/caridata.h"
#include "common/datetimehelpers.h"
#include "common/dialogseam.h"
#include "common/documentevents.h"
#include "common/fieldrules.h"
#include "common/frmcaridata.h"
#include "common/frmgetdate.h"
#include "common/inputbehaviour.h"
#include "common/settings.h"
#include "common/vbformat.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "ppkb/frmaddppkb.h"
#include "ppkb/frmlistppkb.h"
#include "ppkb/frmpenetapan.h"
#include "ppkb/ppkbberths.h"
#include "ppkb/ppkbcheck.h"
#include "ppkb/ppkbcodes.h"
#include "ppkb/ppkbdelete.h"
#include "ppkb/ppkbdisplay.h"
#include "ppkb/ppkbestimate.h"
#include "ppkb/ppkbmaster.h"
#include "ppkb/ppkbnumbering.h"
#include "ppkb/ppkbsave.h"
#include "reference/frmgettambat.h"
#include "reference/frmlistnamapbm.h"
#include "reference/frmlistpelabuhan.h"

namespace {

// Written into the position, berth and destination boxes and compared with them exactly, single
// spaces included. Only berthLeft also recognises the unspaced spelling.
const QString kSea = QStringLiteral("L A U T");

// The cargo grid row by row: id_rec 1 to 10 of tblDetilPPKB.
const char* const kGridRows[10] = {"txtTonB", "txtMeterB", "txtBoxB", "txtUnitB", "txtTonM",
                                   "txtMeterM", "txtBoxM", "txtUnitM", "txtJmlBongkar", "txtJmlMuat"};
// Columns of tblDetilPPKB in the order of the digit that ends a box name: entry 0 belongs to the
// boxes ending in 1, so "lapangan" of row 1 fills txtTonB1.
const char* const kCells[6] = {"lapangan", "gudang", "truck", "pipa", "conveyor", "tongkang"};

// The service request rows: date box, time box, the word of their messages.
struct Request
{
    // Object names on the form. requestDateLeft and requestTimeLeft use the boxes found by these
    // names without a null test, so a renamed widget has to be renamed here too.
    const char* date;
    const char* time;
    // Put into the messages in place of %1, so it has to read well in the middle of a sentence.
    const char* word;
};
// The order is fixed by its users: requestFollowUp treats rows 0, 1 and 2 specially, and ShowPPKB
// pairs its table of column names with these rows by index.
const Request kRequests[7] = {{"txtTglabuh", "txtLabuh", "labuh"},
                              {"txtTgtambat1", "txtTambat1", "mulai tambat"},
                              {"txtTgtambat2", "txtTambat2", "selesai tambat"},
                              {"txtTgpandu", "txtPandu", "pandu"},
                              {"txtTgtunda", "txtTunda", "tunda"},
                              {"txtTgtelepon", "txtTelepon", "telepon"},
                              {"txtTgair", "txtAir", "air"}};

// Hint texts by the lower-case object name of their box. A box without an entry yields an empty
// text, which clears the hint line.
const QHash<QString, QString>& hints()
{
    // Built by the lambda on the first call and kept for the life of the program, so moving the
    // focus costs one hash lookup.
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
        // Keys go in as lower case and ShowHint lowers the name it looks up. Changing one side
        // alone would make every hint come up empty.
        for (const auto& r : rows)
            h.insert(QString::fromLatin1(r[0]).toLower(), QString::fromLatin1(r[1]));
        return h;
    }();
    return table;
}

// The boxes whose focus shows the hint without selecting the text.
bool hintOnly(const QString& name)
{
    // Of these, txtJnsMuat is the only one LockFields ever opens for entry. It is filled from a
    // list and keyUp clears it on other keys, so there is no point in selecting its text for
    // overtyping.
    static const QStringList names = {"txtAccAgen", "txtAlmAgen", "txtBendera", "txtFaxagen", "txtJnsMuat",
                                      "txtNmAgen",  "txtNmkapal", "txtOwner",   "txtRegkapal", "txtTlpAgen"};
    return names.contains(name);
}

// The boxes that turn their text into capitals as it changes.
bool upperCased(const QString& name)
{
    // The match is exact, letter case included, unlike the lookup of the hints. The constructor
    // asks once for each box and connects only the boxes named here.
    static const QStringList names = {"txtJnsBongkar", "txtLokasi", "txtNoRTKOP", "txtPBM",   "txtPelAsal",
                                      "txtPelTujuan",  "txtPemberitahu", "txtPosisiKapal", "txtTujuan"};
    return names.contains(name);
}

// The entry boxes LockFields switches; the others stay read-only.
const QStringList& switchedBoxes()
{
    // Built once from three sources, so a new request row or grid row is switched without being
    // listed again: 32 names written out, 14 from the request rows and 60 from the cargo grid, 106
    // in all.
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
        // Each row name is completed with the digits 1 to 6: "txtTonB" gives txtTonB1 up to
        // txtTonB6.
        for (const char* row : kGridRows)
            for (int k = 1; k <= 6; ++k)
                n << QString::fromLatin1(row) + QString::number(k);
        return n;
    }();
    return names;
}

// Null becomes an empty text, and padding around a stored value is dropped so that it neither
// shows nor disturbs comparisons.
QString fieldText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A stored date or time in the form the window shows ("dd-MM-yyyy",
// "HH:mm"); a value that reads as neither stays as it is.
QString dateText(const QVariant& v, const char* format)
{
    if (v.isNull())
        return QString();
    // The result tests false when the value cannot be read as a date or time, and the trimmed
    // original is then returned so that nothing stored is hidden from the user.
    const auto d = ToDateValue(v);
    return d ? d->toString(QLatin1String(format)) : v.toString().trimmed();
}

// A null is shown as zero in the same picture, so with "0.00" a missing tonnage reads 0.00 and not
// blank. Anything else passes through LeadingNumber first, as a number column may hold text.
QString numberPattern(const QVariant& v, const char* picture)
{
    return Format(v.isNull() ? QVariant(0.0) : QVariant(PpkbDisplay::LeadingNumber(v)), QLatin1String(picture));
}

double numberOf(const QString& text)
{
    return IsNumeric(text) ? CDbl(text) : 0.0;
}

}  // namespace

// The steps depend on each other. The button list and the grid pointers must be filled before
// LockFields and ShowPPKB, which use them without a null test, and the agent code must be read
// before the record set that is filtered by it. An error while reading is reported, and the window
// then stays open and locked.
frmPPKBD::frmPPKBD(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmPPKBD>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPPKBD"));
    // The size given by the form is the smallest allowed. resizeEvent only has to spread extra
    // height and never has to squeeze the designed layout.
    setMinimumSize(size());

    // Indexed like the buttons, whose number is also the case in cmdNavigasi_Click: 0 to 3 move
    // through the documents, 7 saves, 8 cancels and 11 closes.
    static const QStyle::StandardPixmap pictures[12] = {
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaSkipForward,  QStyle::SP_FileIcon,          QStyle::SP_FileDialogDetailedView,
        QStyle::SP_TrashIcon,         QStyle::SP_DialogSaveButton,  QStyle::SP_DialogCancelButton,
        QStyle::SP_FileDialogInfoView, QStyle::SP_FileDialogListView, QStyle::SP_DialogCloseButton,
    };
    for (int i = 0; i < 12; ++i) {
        auto* b = findChild<QPushButton*>(QStringLiteral("cmdNavigasi_%1").arg(i));
        b->setIcon(style()->standardIcon(pictures[i]));
        // Appended in index order, because LockFields and entering() address the buttons by
        // position. A button skipped here would shift all the later ones.
        cmdNavigasi << b;
        // The index is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdNavigasi_Click(i); });
    }
    connect(ui->cmdCek, &QPushButton::clicked, this, &frmPPKBD::cmdCek_Click);

    // Grid row r and column k stand for id_rec r + 1 and box digit k + 1, so m_grid[8][0] is
    // txtJmlBongkar1. The totals rely on row 8 being unloading and row 9 being loading.
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 6; ++k)
            m_grid[r][k] = findChild<QLineEdit*>(QString::fromLatin1(kGridRows[r]) + QString::number(k + 1));
    // One label per grid column, holding unloading plus loading of that column. ShowDetilPPKB and
    // hatchUpdate write them.
    for (int k = 0; k < 6; ++k)
        m_jmlBM[k] = findChild<QLabel*>(QStringLiteral("lblJmlBM%1").arg(k + 1));

    for (QLineEdit* b : ui->Picture2->findChildren<QLineEdit*>()) {
        // The search also reaches line edits inside other widgets, such as those of editable combo
        // boxes. They do not carry a txt name and must keep their own key and focus handling.
        if (!b->objectName().startsWith(QLatin1String("txt")))
            continue;
        // The starting state of every entry box. LockFields later opens only the boxes in
        // switchedBoxes, so the rest, such as the ship and agent data, can be filled by code but
        // not typed into.
        b->setReadOnly(true);
        b->installEventFilter(this);
        // Connected only where capitals are wanted. upperCase itself ignores read-only boxes, so
        // showing a stored document does not alter its text.
        if (upperCased(b->objectName()))
            connect(b, &QLineEdit::textChanged, this, [this, b] { upperCase(b); });
    }
    // These four need the filter for focus-in alone, to clear the hint of the box left before. The
    // key and leave branches of eventFilter act on line edits only.
    for (QWidget* w : {static_cast<QWidget*>(ui->cboKepil), static_cast<QWidget*>(ui->cboSatair),
                       static_cast<QWidget*>(ui->optBahaya_0), static_cast<QWidget*>(ui->optBahaya_1)})
        w->installEventFilter(this);
    InstallComboLock(ui->cboSatair);
    SetComboLocked(ui->cboSatair, true);
    // Qt emits activated only for a choice made by the user, not when code sets the text or index.
    // Showing a document therefore does not recalculate its stored water charge.
    connect(ui->cboSatair, &QComboBox::activated, this, [this] { satairClicked(); });

    // Statuses written by the queueing and the communication runs show as
    // soon as the window is activated again; never while it edits.
    m_watch = new DocumentWatch(this, QStringLiteral("ppkb"),
                                {[this] { return currentNoaju(); }, [this] { return entering(); },
                                 [this] { showStored(currentNoaju()); }});

    PlaceChildForm(this);
    // Locked before anything is read, so that a failing database leaves a window in which nothing
    // can be typed or saved.
    LockFields(true);
    try {
        // Stays in force while there is no document to show, since ShowPPKB returns before it sets
        // the field. NewPPKB hands it to the dialog that offers the document types.
        mStatusKapal = QStringLiteral("0");
        mKdagen = ReadSetting(17);
        openRecordset();
        // Takes the same path as a click on the last of the four movement buttons. With no
        // documents it does nothing.
        cmdNavigasi_Click(3);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Defined here because the unique_ptr needs the complete form type to delete it, and that type
// comes from ui_frmppkbd.h, included above.
frmPPKBD::~frmPPKBD() = default;

// --- The record set

void frmPPKBD::openRecordset()
{
    // Every agent's documents for the installation's own agent, else the
    // user's agent's. Only the keys are held; a document is read when shown.
    const bool all = ReadSetting(0) == mKdagen;
    // The filter and its bound value are chosen by the same flag and must stay paired: one
    // placeholder with one value, or neither.
    const QString where = all ? QString() : QStringLiteral(" WHERE kdagen = ?");
    const QVariantList binds = all ? QVariantList{} : QVariantList{mKdagen};
    // The first query lists the keys upwards, the second takes a limited number of them from the
    // end, and the third fetches a whole row by its key. The two key queries must keep the same
    // filter and the same sort column, in opposite directions.
    rs = Recordset::keyedFromEnd(
        Database::main(), QStringLiteral("SELECT noaju FROM tblHeaderPPKB%1 ORDER BY noaju").arg(where), binds,
        QStringLiteral("SELECT noaju FROM tblHeaderPPKB%1 ORDER BY noaju DESC LIMIT ?").arg(where),
        QStringLiteral("SELECT * FROM tblHeaderPPKB WHERE noaju = ?"));
}

// An empty set has no current row. Callers test this before they move, delete or read the key, so
// that none of them works on a row that is not there.
bool frmPPKBD::hasCurrent() const
{
    return !rs.BOF() && !rs.EOF_();
}

// An empty result means that no document is current. showStored reads that as "stay on the last
// one".
QString frmPPKBD::currentNoaju() const
{
    return hasCurrent() ? rs.text(QStringLiteral("noaju")) : QString();
}

// Reads the keys again and goes back to the given document. It is the refresh that the document
// watch calls, and it ends on the last document when the number is empty or no longer present.
void frmPPKBD::showStored(const QString& noaju)
{
    openRecordset();
    // Gives the set a current row first, because LocatePPKB returns at once when there is none.
    if (!rs.isEmpty())
        rs.MoveLast();
    if (!noaju.isEmpty())
        LocatePPKB(noaju);
    ShowPPKB();
}

// The save button is enabled exactly while LockFields has the boxes open, so it serves as the edit
// flag. Enabling or disabling that button anywhere else would mislead the watch, the check and
// form().
bool frmPPKBD::entering() const
{
    return cmdNavigasi[7]->isEnabled();
}

// Null when the form has no line edit of that name. setText and form() rely on this to go on and
// try a label instead.
QLineEdit* frmPPKBD::box(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

// The counterpart of box() for labels, null in the same way when nothing matches.
QLabel* frmPPKBD::label(const char* name) const
{
    return findChild<QLabel*>(QLatin1String(name));
}

// Lets one list of names mix boxes and labels. A name that fits neither is passed over without a
// message, so a misspelt name shows up only as a field that never changes.
void frmPPKBD::setText(const char* name, const QString& text)
{
    if (QLineEdit* b = box(name))
        b->setText(text);
    else if (QLabel* l = label(name))
        l->setText(text);
}

// --- Display

void frmPPKBD::LocatePPKB(const QString& noaju)
{
    // With rows present, the search ends either on the exact match or on the last document, so
    // callers can show the current row afterwards without testing a result.
    if (rs.BOF() || rs.EOF_())
        return;
    // Exact comparison: a number differing in letter case is not the document.
    if (!rs.FindValue(QStringLiteral("noaju"), noaju, true) || rs.text(QStringLiteral("noaju")) != noaju)
        rs.MoveLast();
}

// Brings every field to its starting value: texts empty, measures "0.00", counts "0", nothing
// selected. ShowPPKB and NewPPKB both start from it, so a field left out here would carry the
// previous document's value into the next one.
void frmPPKBD::ClearFields()
{
    for (const char* n : {"lblStatus", "lblNoPPKB", "lblEksNoPPKB", "txtNoaju", "txtNoBC10", "txtTgBC10",
                          "txtNoRTKOP", "txtTgrtkop", "lblTgEntry", "lblJamEntry"})
        setText(n, QString());
    ui->cboJnsPPKB->setEditText(QString());
    ui->cboJnsGerakan->setEditText(QString());
    // Three characters wide, as the agent code is, because other code takes the first three
    // characters of this label to build a document number.
    ui->lblKdagen->setText(QStringLiteral("___"));
    for (const char* n : {"txtNmkapal", "txtRegkapal", "txtBendera", "lblBendera", "txtOwner", "txtNmAgen",
                          "txtAccAgen", "txtAlmAgen", "txtTlpAgen", "txtFaxagen", "txtPemberitahu", "lblStskapal",
                          "lblJnskapal", "lblJnsSodravemi", "lblStsSodravemi", "txtPBM", "txtJnsBongkar",
                          "txtJnsMuat", "lblKemasan", "lblSatbkr", "lblSatmuat"})
        setText(n, QString());
    // The same look numberPattern gives a null, so an empty window and a stored zero read alike.
    for (const char* n : {"txtGT", "txtDWT", "txtLOA", "txtDraftDpn", "txtDraftBlk", "txtBongkar", "txtMuat"})
        setText(n, QStringLiteral("0.00"));
    for (const char* n : {"txtABK", "txtEmbar", "txtDebar"})
        setText(n, QStringLiteral("0"));
    for (const char* n : {"txtPelAsal", "txtPelTujuan", "lblPelAsal", "lblPelTujuan", "txtPosisiKapal", "txtTgtiba",
                          "txtJamTiba", "txtTgjalan", "txtJamJalan", "txtLokasi", "txtLokMtr1", "txtLokMtr2",
                          "txtTujuan", "txtTujuanMtr1", "txtTujuanMtr2"})
        setText(n, QString());
    for (const Request& r : kRequests) {
        setText(r.date, QString());
        setText(r.time, QString());
    }
    ui->txtJmlAir->setText(QStringLiteral("0"));
    ui->cboSatair->setEditText(QString());
    // Changing the edit text does not move the combo's index, so the selection is dropped
    // separately.
    ui->cboSatair->setCurrentIndex(-1);
    setUperAir(QStringLiteral("0"));
    setUperKapal(QStringLiteral("0"));
    // Comes after the two setters because each of them rewrites the total from both amount labels.
    ui->lblTotalUper->setText(QStringLiteral("0"));
    ui->cboKepil->setCurrentIndex(-1);
    for (const char* n : {"txtKeterangan", "txtCatatan", "txtSOP"})
        setText(n, QString());
    // The first call still adds the old loading total. The grand total is settled only once both
    // have run, and is then set to zero outright.
    setJmlBongkar(QStringLiteral("0"));
    setJmlMuat(QStringLiteral("0"));
    ui->lblJmlBM->setText(QStringLiteral("0"));
    for (QLabel* l : m_jmlBM)
        l->setText(QStringLiteral("0"));
    // Two exclusive buttons cannot both be cleared while exclusive.
    ui->optBahaya_0->setAutoExclusive(false);
    ui->optBahaya_1->setAutoExclusive(false);
    ui->optBahaya_0->setChecked(false);
    ui->optBahaya_1->setChecked(false);
    // Exclusive again, so that checking one button, in ShowPPKB or by hand, clears the other.
    ui->optBahaya_0->setAutoExclusive(true);
    ui->optBahaya_1->setAutoExclusive(true);
    // ShowDetilPPKB writes only the grid rows that are stored, so a row without a record shows
    // these zeros.
    for (const auto& row : m_grid)
        for (QLineEdit* b : row)
            b->setText(QStringLiteral("0"));
}

// Fills the window from the current row in dependent steps: ship descriptions before the amounts
// formatted by them, codes before the names looked up for them, and the document number before the
// cargo rows read by it. Callers that show a stored document do so while the boxes are locked.
void frmPPKBD::ShowPPKB()
{
    // Runs before the test for a current row, so an empty set leaves a cleared window and not the
    // last document shown.
    ClearFields();
    if (rs.BOF() || rs.EOF_())
        return;
    // Gives the raw value, for the number formats that need to see a null.
    auto v = [this](const char* c) { return rs.value(QLatin1String(c)); };
    // Gives the trimmed text, for everything shown as it is stored.
    auto t = [this](const char* c) { return rs.text(QLatin1String(c)).trimmed(); };
    // More than a display: the edit and delete buttons compare this text with "EDIT" and "READY"
    // to decide whether they may act.
    ui->lblStatus->setText(PpkbCodes::GetStatusPPKB(rs.text(QStringLiteral("status"))));
    ui->cboJnsPPKB->setEditText(rs.text(QStringLiteral("jnsppkb")));
    const QString noaju = rs.text(QStringLiteral("noaju"));
    // A number such as "ABC-123456" is split over two fields: the box shows "123456" and the label
    // before it "ABC -". form() reads both parts, and the cargo lookup below joins them again.
    ui->txtNoaju->setText(noaju.right(6));
    ui->lblKdagen->setText(noaju.left(3) + QStringLiteral(" -"));
    ui->lblNoPPKB->setText(t("noppkb"));
    // An initial document shows no earlier number, even if the column holds one. The test reads
    // the combo, so the document type has to be set before this line.
    ui->lblEksNoPPKB->setText(ui->cboJnsPPKB->currentText() == QLatin1String("Dokumen Awal") ? QString()
                                                                                         : t("noeksppkb"));
    ui->txtNoBC10->setText(t("norksp"));
    ui->txtTgBC10->setText(t("tgrksp"));
    ui->txtNoRTKOP->setText(t("nortkop"));
    ui->txtTgrtkop->setText(t("tgrtkop"));
    ui->cboJnsGerakan->setEditText(t("jnsgerak"));
    ui->lblTgEntry->setText(t("tgentry"));
    ui->lblJamEntry->setText(t("jamentry"));
    ui->txtNmkapal->setText(t("nmkapal"));
    ui->txtRegkapal->setText(t("regkapal"));
    ui->txtBendera->setText(t("flagvoy"));
    // Looks up the text just put into the box, so the order of these two lines matters. The port
    // and packaging names below follow the same pattern.
    ui->lblBendera->setText(PpkbMaster::GetMasterValue(QStringLiteral("Bendera"), ui->txtBendera->text()));
    ui->txtOwner->setText(t("owner"));
    ui->txtNmAgen->setText(t("nmagen"));
    ui->txtAccAgen->setText(t("accagen"));
    ui->txtAlmAgen->setText(t("almagen"));
    ui->txtTlpAgen->setText(t("tlpagen"));
    ui->txtFaxagen->setText(t("faxagen"));
    ui->txtPemberitahu->setText(t("pemberitahu"));
    // The labels hold names, not codes. shipEstimateRefresh turns them back into codes, so a name
    // has to survive the way there and back for the price to be right.
    ui->lblStskapal->setText(PpkbCodes::GetNamaStsKapal(t("stskapal")));
    ui->lblJnskapal->setText(PpkbCodes::GetNamaJnsKapal(t("jnskapal")));
    ui->lblJnsSodravemi->setText(PpkbCodes::GetNamaJnsNavigasi(t("jnsplyr")));
    ui->lblStsSodravemi->setText(PpkbCodes::GetNamaStsNavigasi(t("stsplyr")));
    ui->txtGT->setText(numberPattern(v("gtkapal"), "0.00"));
    ui->txtDWT->setText(numberPattern(v("dwtkapal"), "0.00"));
    ui->txtPBM->setText(t("pbm"));
    ui->txtLOA->setText(numberPattern(v("loakapal"), "0.00"));
    ui->txtDraftDpn->setText(numberPattern(v("haluan"), "0.00"));
    ui->txtDraftBlk->setText(numberPattern(v("buritan"), "0.00"));
    ui->txtJnsBongkar->setText(t("jnsbkr"));
    ui->txtJnsMuat->setText(t("jnsmuat"));
    ui->lblKemasan->setText(PpkbMaster::GetUrKemas(ui->txtJnsMuat->text()));
    ui->txtBongkar->setText(numberPattern(v("jmlbkr"), "0.00"));
    ui->txtMuat->setText(numberPattern(v("jmlmuat"), "0.00"));
    // A fixed caption that ClearFields blanks, so it appears only when there is a document.
    // NewPPKB sets it for the same reason.
    ui->lblSatbkr->setText(QStringLiteral("Ton/Box"));
    ui->lblSatmuat->setText(QStringLiteral("Ton/Box"));
    ui->txtABK->setText(numberPattern(v("jmlabk"), "#0"));
    ui->txtEmbar->setText(numberPattern(v("jmlembar"), "#0"));
    ui->txtDebar->setText(numberPattern(v("jmldebar"), "#0"));
    ui->txtPelAsal->setText(t("pelasal"));
    ui->txtPelTujuan->setText(t("peltujuan"));
    ui->txtPosisiKapal->setText(t("poskapal"));
    ui->lblPelAsal->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelAsal->text()));
    ui->lblPelTujuan->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelTujuan->text()));
    ui->txtTgtiba->setText(t("tgtiba"));
    ui->txtJamTiba->setText(t("jamtiba"));
    ui->txtTgjalan->setText(t("tgjalan"));
    ui->txtJamJalan->setText(t("jamjalan"));
    ui->txtLokasi->setText(t("lokasi"));
    ui->txtLokMtr1->setText(numberPattern(v("kdawal1"), "#0"));
    ui->txtLokMtr2->setText(numberPattern(v("kdakhir1"), "#0"));
    ui->txtTujuan->setText(t("tujuan"));
    ui->txtTujuanMtr1->setText(numberPattern(v("kdawal2"), "#0"));
    ui->txtTujuanMtr2->setText(numberPattern(v("kdakhir2"), "#0"));
    // Date and time columns in the order of kRequests. The loop below pairs the two tables by
    // index, so a row added to one has to be added to the other at the same place.
    static const char* const columns[7][2] = {{"tglabuh", "jamlabuh"},     {"tgtambat1", "jamtambat1"},
                                              {"tgtambat2", "jamtambat2"}, {"tgpandu", "jampandu"},
                                              {"tgtunda", "jamtunda"},     {"tgtelepon", "jamtelepon"},
                                              {"tgair", "jamair"}};
    for (int i = 0; i < 7; ++i) {
        setText(kRequests[i].date, t(columns[i][0]));
        setText(kRequests[i].time, t(columns[i][1]));
    }
    ui->txtJmlAir->setText(numberPattern(v("volair"), "#0"));
    ui->cboSatair->setEditText(PpkbCodes::GetNamaSatAir(t("satair")));
    const double air = PpkbDisplay::LeadingNumber(v("uperair"));
    const double kapal = PpkbDisplay::LeadingNumber(v("uperkapal"));
    // Read from the label filled above, because AmountText takes the kind of navigation along with
    // the amount.
    const QString navigation = ui->lblJnsSodravemi->text();
    setUperAir(PpkbDisplay::AmountText(air, navigation));
    setUperKapal(PpkbDisplay::AmountText(kapal, navigation));
    // The stored numbers are added, not the two formatted texts, and the result replaces the total
    // that the setters have just written.
    ui->lblTotalUper->setText(PpkbDisplay::AmountText(air + kapal, navigation));
    // A mooring code outside the list selects nothing.
    const QString kepil = t("kepil");
    // An empty code selects the first entry, while a filled one is read as a number: "2" selects
    // the third.
    const int kepilIndex = kepil.isEmpty() ? 0 : int(Val(kepil));
    ui->cboKepil->setCurrentIndex(kepilIndex >= 0 && kepilIndex < ui->cboKepil->count() ? kepilIndex : -1);
    ui->txtKeterangan->setText(t("keterangan"));
    ui->txtCatatan->setText(t("catatan"));
    ui->txtSOP->setText(numberPattern(v("sop"), "#0"));
    // "0" checks the button that form() reports as hazardous and "1" the other. For any other
    // value both stay unchecked, as ClearFields left them.
    const QString hazard = t("stsbarang");
    if (hazard == QLatin1String("0"))
        ui->optBahaya_0->setChecked(true);
    else if (hazard == QLatin1String("1"))
        ui->optBahaya_1->setChecked(true);
    // Joins the label's first three characters and the box text into the stored key, "ABC -" and
    // "123456" giving "ABC-123456". Both must be filled by now.
    ShowDetilPPKB(ui->lblKdagen->text().left(3) + QLatin1Char('-') + ui->txtNoaju->text());
    // Kept with the follow-up flag below for NewPPKB, which passes both to the type dialog. They
    // describe the document last shown, not the one being created.
    mStatusKapal = t("allop");
    mFollowUp = PpkbDisplay::LeadingNumber(v("followup")) != 0;
}

// Fills the grid from the cargo rows and then derives all cargo totals from the boxes. With
// unloading 10 and 5 and loading 3 and 0 in the first two columns, the column labels show 13 and
// 5, the side totals 15 and 3, and the grand total 18.
void frmPPKBD::ShowDetilPPKB(const QString& noaju)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblDetilPPKB WHERE noaju = ?"), {noaju});
    while (q.next()) {
        const int id = int(PpkbDisplay::LeadingNumber(q.value(QStringLiteral("id_rec"))));
        // id_rec is the index into the grid. A value outside 1 to 10 would address memory beyond
        // the array, so such a row is skipped.
        if (id < 1 || id > 10)
            continue;
        // The column name and the box share the index k, and both follow the order of kCells.
        for (int k = 0; k < 6; ++k)
            m_grid[id - 1][k]->setText(
                PpkbDisplay::PlainNumber(PpkbDisplay::LeadingNumber(q.value(QLatin1String(kCells[k])))));
    }
    // Only rows 8 and 9 of the grid are summed. The eight rows above them are not added to any
    // total here.
    double bongkar = 0, muat = 0;
    for (int k = 0; k < 6; ++k) {
        const double b = Val(m_grid[8][k]->text());
        const double m = Val(m_grid[9][k]->text());
        m_jmlBM[k]->setText(PpkbDisplay::PlainNumber(b + m));
        bongkar += b;
        muat += m;
    }
    // Set after the loop, each setter also refreshing the grand total, which is complete once the
    // second has run.
    setJmlBongkar(PpkbDisplay::PlainNumber(bongkar));
    setJmlMuat(PpkbDisplay::PlainNumber(muat));
}

// The single switch between viewing and entering. Besides the boxes it flips the whole button bar,
// so entering() changes with it.
void frmPPKBD::LockFields(bool locked)
{
    for (const QString& n : switchedBoxes())
        if (QLineEdit* b = findChild<QLineEdit*>(n))
            b->setReadOnly(locked);
    // The water medium is locked through the combo lock and the mooring list by disabling it.
    // focusIn has to ask each of them in its own way.
    SetComboLocked(ui->cboSatair, locked);
    ui->cboKepil->setEnabled(!locked);
    ui->optBahaya_0->setEnabled(!locked);
    ui->optBahaya_1->setEnabled(!locked);
    // While entering, only save and cancel can be clicked. The other ten, moving, deleting and
    // closing among them, are off until one of those two ends the entry.
    for (int i = 0; i < 12; ++i)
        cmdNavigasi[i]->setEnabled(i == 7 || i == 8 ? !locked : locked);
}

// A read-only box clears the hint line, as the hints tell what to type.
void frmPPKBD::ShowHint(QLineEdit* b)
{
    ui->lblKeterangan->setText(b->isReadOnly() ? QString() : hints().value(b->objectName().toLower()));
}

// --- Totals

void frmPPKBD::setUperAir(const QString& text)
{
    // The label is written first because the total is computed from the texts of both labels.
    // Changing the label directly would leave the total behind.
    ui->lblUperAir->setText(text);
    ui->lblTotalUper->setText(PpkbEstimate::GetTotalUper(ui->lblUperAir->text(), ui->lblUperKapal->text()));
}

// The ship's share, bound to the same rule as setUperAir: write the label, then derive the total
// from both.
void frmPPKBD::setUperKapal(const QString& text)
{
    ui->lblUperKapal->setText(text);
    ui->lblTotalUper->setText(PpkbEstimate::GetTotalUper(ui->lblUperAir->text(), ui->lblUperKapal->text()));
}

// Val reads only the leading number of a text, so callers hand in plain digits without grouping,
// as PlainNumber makes them.
void frmPPKBD::setJmlBongkar(const QString& text)
{
    ui->lblJmlBongkar->setText(text);
    ui->lblJmlBM->setText(PpkbDisplay::PlainNumber(Val(ui->lblJmlBongkar->text()) + Val(ui->lblJmlMuat->text())));
}

// Repeats the sum of setJmlBongkar from the loading side, so that either total can change alone.
void frmPPKBD::setJmlMuat(const QString& text)
{
    ui->lblJmlMuat->setText(text);
    ui->lblJmlBM->setText(PpkbDisplay::PlainNumber(Val(ui->lblJmlBongkar->text()) + Val(ui->lblJmlMuat->text())));
}

// Adds the unloading row of the grid as it now stands in the boxes. One cell that is no number
// makes the whole result 0, so a partial sum is never reported as the total.
qint32 frmPPKBD::GetJmlBongkar() const
{
    double sum = 0;
    for (QLineEdit* b : m_grid[8]) {
        if (!IsNumeric(b->text()))
            return 0;
        sum += Val(b->text());
    }
    // The sum is taken as a double and made whole once at the end, so small fractions in several
    // cells are added before they are rounded.
    return CLng(sum);
}

// The loading counterpart, over grid row 9, with the same answer of 0 for an unreadable cell.
qint32 frmPPKBD::GetJmlMuat() const
{
    double sum = 0;
    for (QLineEdit* b : m_grid[9]) {
        if (!IsNumeric(b->text()))
            return 0;
        sum += Val(b->text());
    }
    return CLng(sum);
}

// --- The form the rules read

PpkbForm frmPPKBD::form() const
{
    // A snapshot of the window that the rules work on without touching a widget. Changes they make
    // to it reach the screen only where the caller copies them back, as cmdCek_Click and
    // shipEstimateRefresh do.
    PpkbForm f;
    // A new document is told by its number box being open. EditRecord closes that box for stored
    // documents, so the two must be changed together.
    f.isNew = entering() && !ui->txtNoaju->isReadOnly();
    // Taken from the record set, so while a stored document is edited the set has to stay on that
    // document's row.
    if (entering() && !f.isNew)
        f.storedNoaju = currentNoaju();
    f.lblKdagen = ui->lblKdagen->text();
    f.cboJnsPPKB = ui->cboJnsPPKB->currentText();
    f.cboJnsGerakan = ui->cboJnsGerakan->currentText();
    f.cboSatair = ui->cboSatair->currentText();
    // An index of -1 means no mooring choice was made, and is passed on as an empty text.
    f.cboKepil = ui->cboKepil->currentIndex() >= 0 ? ui->cboKepil->currentText() : QString();
    f.optBerbahaya = ui->optBahaya_0->isChecked();
    f.optTidakBerbahaya = ui->optBahaya_1->isChecked();
    // Pairs a member of the struct with the widget of that name, box or label alike. A field the
    // rules need has to be listed here, or they see it empty.
    const struct
    {
        QString PpkbForm::*member;
        const char* name;
    } fields[] = {
        {&PpkbForm::txtNoaju, "txtNoaju"},         {&PpkbForm::lblEksNoPPKB, "lblEksNoPPKB"},
        {&PpkbForm::lblTgEntry, "lblTgEntry"},     {&PpkbForm::lblJamEntry, "lblJamEntry"},
        {&PpkbForm::lblStatus, "lblStatus"},       {&PpkbForm::txtNoBC10, "txtNoBC10"},
        {&PpkbForm::txtTgBC10, "txtTgBC10"},       {&PpkbForm::txtNoRTKOP, "txtNoRTKOP"},
        {&PpkbForm::txtTgrtkop, "txtTgrtkop"},     {&PpkbForm::txtNmkapal, "txtNmkapal"},
        {&PpkbForm::txtRegkapal, "txtRegkapal"},   {&PpkbForm::txtBendera, "txtBendera"},
        {&PpkbForm::lblBendera, "lblBendera"},     {&PpkbForm::txtOwner, "txtOwner"},
        {&PpkbForm::lblStskapal, "lblStskapal"},   {&PpkbForm::lblJnskapal, "lblJnskapal"},
        {&PpkbForm::lblJnsSodravemi, "lblJnsSodravemi"}, {&PpkbForm::lblStsSodravemi, "lblStsSodravemi"},
        {&PpkbForm::txtGT, "txtGT"},               {&PpkbForm::txtDWT, "txtDWT"},
        {&PpkbForm::txtLOA, "txtLOA"},             {&PpkbForm::txtDraftDpn, "txtDraftDpn"},
        {&PpkbForm::txtDraftBlk, "txtDraftBlk"},   {&PpkbForm::txtNmAgen, "txtNmAgen"},
        {&PpkbForm::txtAccAgen, "txtAccAgen"},     {&PpkbForm::txtAlmAgen, "txtAlmAgen"},
        {&PpkbForm::txtTlpAgen, "txtTlpAgen"},     {&PpkbForm::txtFaxagen, "txtFaxagen"},
        {&PpkbForm::txtPemberitahu, "txtPemberitahu"}, {&PpkbForm::txtPBM, "txtPBM"},
        {&PpkbForm::txtJnsBongkar, "txtJnsBongkar"}, {&PpkbForm::txtJnsMuat, "txtJnsMuat"},
        {&PpkbForm::txtBongkar, "txtBongkar"},     {&PpkbForm::txtMuat, "txtMuat"},
        {&PpkbForm::lblJmlBongkar, "lblJmlBongkar"}, {&PpkbForm::lblJmlMuat, "lblJmlMuat"},
        {&PpkbForm::txtABK, "txtABK"},             {&PpkbForm::txtEmbar, "txtEmbar"},
        {&PpkbForm::txtDebar, "txtDebar"},         {&PpkbForm::txtPelAsal, "txtPelAsal"},
        {&PpkbForm::lblPelAsal, "lblPelAsal"},     {&PpkbForm::txtPelTujuan, "txtPelTujuan"},
        {&PpkbForm::lblPelTujuan, "lblPelTujuan"}, {&PpkbForm::txtTgtiba, "txtTgtiba"},
        {&PpkbForm::txtJamTiba, "txtJamTiba"},     {&PpkbForm::txtTgjalan, "txtTgjalan"},
        {&PpkbForm::txtJamJalan, "txtJamJalan"},   {&PpkbForm::txtPosisiKapal, "txtPosisiKapal"},
        {&PpkbForm::txtLokasi, "txtLokasi"},       {&PpkbForm::txtLokMtr1, "txtLokMtr1"},
        {&PpkbForm::txtLokMtr2, "txtLokMtr2"},     {&PpkbForm::txtTujuan, "txtTujuan"},
        {&PpkbForm::txtTujuanMtr1, "txtTujuanMtr1"}, {&PpkbForm::txtTujuanMtr2, "txtTujuanMtr2"},
        {&PpkbForm::txtTglabuh, "txtTglabuh"},     {&PpkbForm::txtLabuh, "txtLabuh"},
        {&PpkbForm::txtTgtambat1, "txtTgtambat1"}, {&PpkbForm::txtTambat1, "txtTambat1"},
        {&PpkbForm::txtTgtambat2, "txtTgtambat2"}, {&PpkbForm::txtTambat2, "txtTambat2"},
        {&PpkbForm::txtTgpandu, "txtTgpandu"},     {&PpkbForm::txtPandu, "txtPandu"},
        {&PpkbForm::txtTgtunda, "txtTgtunda"},     {&PpkbForm::txtTunda, "txtTunda"},
        {&PpkbForm::txtTgtelepon, "txtTgtelepon"}, {&PpkbForm::txtTelepon, "txtTelepon"},
        {&PpkbForm::txtTgair, "txtTgair"},         {&PpkbForm::txtAir, "txtAir"},
        {&PpkbForm::txtJmlAir, "txtJmlAir"},       {&PpkbForm::txtKeterangan, "txtKeterangan"},
        {&PpkbForm::lblUperAir, "lblUperAir"},     {&PpkbForm::lblUperKapal, "lblUperKapal"},
        {&PpkbForm::txtCatatan, "txtCatatan"},     {&PpkbForm::txtSOP, "txtSOP"},
    };
    // A name that matches no widget leaves its member at the default, an empty text.
    for (const auto& field : fields) {
        if (QLineEdit* b = box(field.name))
            f.*(field.member) = b->text();
        else if (QLabel* l = label(field.name))
            f.*(field.member) = l->text();
    }
    // Cargo cells go over exactly as typed. They may hold text that is no number.
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k < 6; ++k)
            f.cargo[r][k] = m_grid[r][k]->text();
    return f;
}

// Puts back the four dates that the check may have rewritten in its copy of the form. The request
// dates are not copied back.
void frmPPKBD::takeDates(const PpkbForm& f)
{
    ui->txtTgBC10->setText(f.txtTgBC10);
    ui->txtTgrtkop->setText(f.txtTgrtkop);
    ui->txtTgtiba->setText(f.txtTgtiba);
    ui->txtTgjalan->setText(f.txtTgjalan);
}

// --- Documents

void frmPPKBD::EditRecord()
{
    // Opens every switched box, the document number included, so the next line has to come after
    // it.
    LockFields(false);
    // A stored document keeps its number. This lock is also how form() and AmbilDataRKSP recognise
    // that a stored document is being edited.
    ui->txtNoaju->setReadOnly(true);
    if (!ui->txtNoBC10->isReadOnly())
        ui->txtNoBC10->setFocus(Qt::OtherFocusReason);
}

// Starts either a blank initial document, which is stored only when saved, or a follow-up, which
// is stored at once and then edited. Errors pass up to cmdNavigasi_Click, which reports them.
void frmPPKBD::NewPPKB()
{
    // The answer packs several parts into one text: the first character gives the kind, the next
    // two the movement code and the rest the ship's register. "001XYZ" means a new document, code
    // "01", ship "XYZ".
    const QString choice = frmAddPPKB::GetTypePPKB(mStatusKapal, mFollowUp, this);
    // An empty answer or one starting with 9 ends here, before anything in the window has changed.
    if (choice.isEmpty() || choice.startsWith(QLatin1Char('9')))
        return;
    const QString code = choice.mid(1, 2);
    if (choice.startsWith(QLatin1Char('0'))) {
        // The record set keeps its place while the boxes are cleared, so CancelPPKB can bring back
        // the document shown before.
        ClearFields();
        LockFields(false);
        // Read once, so that date and time belong to the same moment even around midnight.
        const QDateTime now = QDateTime::currentDateTime();
        ui->lblTgEntry->setText(now.toString(QStringLiteral("dd-MM-yyyy")));
        ui->lblJamEntry->setText(now.toString(QStringLiteral("HH:mm")));
        ui->txtNoaju->setText(ReadSetting(11));
        // Called as soon as the number is handed out, not when the document is saved. CancelPPKB
        // does nothing to take it back.
        PpkbNumbering::SetNextNoPPKB(ui->txtNoaju->text());
        ui->lblSatbkr->setText(QStringLiteral("Ton/Box"));
        ui->lblSatmuat->setText(QStringLiteral("Ton/Box"));
        // Must follow ClearFields, which would wipe the ship data again.
        ShowDataKapal(choice.mid(3));
        ui->lblStatus->setText(QStringLiteral("EDIT"));
        // The document type and the movement below are what berthLeft judges the berth boxes by,
        // so they are set before the user can reach those boxes.
        ui->cboJnsPPKB->setEditText(QStringLiteral("Dokumen Awal"));
        // An arrival starts at sea with its destination open, a move within the port starts with
        // all three places open, and any other code counts as a departure with the sea as its
        // destination.
        if (code == QLatin1String("01")) {
            ui->cboJnsGerakan->setEditText(QStringLiteral("Kedatangan"));
            // berthLeft accepts nothing but the sea here for an initial arrival, so the only valid
            // value is filled in beforehand.
            ui->txtPosisiKapal->setText(kSea);
            ui->txtLokasi->setText(kSea);
            ui->txtTujuan->clear();
        } else if (code == QLatin1String("09")) {
            ui->cboJnsGerakan->setEditText(QStringLiteral("Dalam Pelabuhan"));
            ui->txtPosisiKapal->clear();
            ui->txtLokasi->clear();
            ui->txtTujuan->clear();
        } else {
            ui->cboJnsGerakan->setEditText(QStringLiteral("Keberangkatan"));
            ui->txtPosisiKapal->clear();
            ui->txtLokasi->clear();
            // The mirror case: for a departure berthLeft demands the sea as the destination.
            ui->txtTujuan->setText(kSea);
        }
        // ClearFields leaves the metre boxes blank, while a new document starts them at zero.
        for (QLineEdit* b : {ui->txtLokMtr1, ui->txtLokMtr2, ui->txtTujuanMtr1, ui->txtTujuanMtr2})
            b->setText(QStringLiteral("0"));
        ui->txtNoaju->setFocus(Qt::OtherFocusReason);
        return;
    }

    // A follow-up of the stored document shown: copied at once, with the
    // counter advanced in the same transaction, then opened for editing.
    const QString predecessor = hasCurrent() ? currentNoaju()
                                             : ui->lblKdagen->text().left(3) + QLatin1Char('-') + ui->txtNoaju->text();
    // Keeps the first four characters, agent code and dash, and adds the next number: "ABC-000123"
    // and "000124" give "ABC-000124".
    const QString newnumber = predecessor.left(4) + ReadSetting(11);
    {
        // The inner block ends the transaction before the change is announced and the set is read
        // again. Nothing is kept unless both calls succeed and commit is reached.
        Transaction t;
        PpkbNumbering::CreatePPKBLanjutan(predecessor, newnumber, code);
        PpkbNumbering::SetNextNoPPKB(newnumber.right(6));
        t.commit();
    }
    m_watch->announce({newnumber, predecessor});
    // The set holds only the keys it read earlier, so the new number can be found only after
    // reading it again.
    openRecordset();
    if (!rs.isEmpty())
        rs.MoveLast();
    LocatePPKB(newnumber);
    // Shown before EditRecord opens the boxes. While they are read-only, upperCase leaves the
    // stored text as it is.
    ShowPPKB();
    EditRecord();
}

// Copies the master data of one ship into the boxes. These are read-only to the user, so this and
// a stored document are what fills them.
void frmPPKBD::ShowDataKapal(const QString& regkapal)
{
    QSqlQuery q = Database::exec(QStringLiteral("SELECT * FROM tblKapal WHERE regkapal = ?"), {regkapal});
    // An unknown register leaves the ship boxes as they are, which after ClearFields means empty.
    if (!q.next())
        return;
    auto text = [&q](const char* c) { return fieldText(q.value(QLatin1String(c))); };
    ui->txtNmkapal->setText(text("nmkapal"));
    ui->txtRegkapal->setText(text("regkapal"));
    ui->txtBendera->setText(text("flag"));
    ui->lblBendera->setText(PpkbMaster::GetMasterValue(QStringLiteral("Bendera"), ui->txtBendera->text()));
    ui->txtOwner->setText(text("pemilikkapal"));
    ui->txtGT->setText(numberPattern(q.value(QStringLiteral("grtkapal")), "#0.00"));
    ui->txtDWT->setText(numberPattern(q.value(QStringLiteral("dwtkapal")), "#0.00"));
    ui->txtLOA->setText(numberPattern(q.value(QStringLiteral("loakapal")), "#0.00"));
    // Names are shown for the codes here as in ShowPPKB, because the estimates read these labels.
    ui->lblStskapal->setText(PpkbCodes::GetNamaStsKapal(text("stskapal")));
    ui->lblJnskapal->setText(PpkbCodes::GetNamaJnsKapal(text("jnskapal")));
    ui->lblJnsSodravemi->setText(PpkbCodes::GetNamaJnsNavigasi(text("jnsplyr")));
    ui->lblStsSodravemi->setText(PpkbCodes::GetNamaStsNavigasi(text("stsplyr")));
}

// Takes drafts, ports, times and agent from the arrival document picked in keyUp. The caller must
// already have put the BC number and date into their boxes, since rows are matched against them.
void frmPPKBD::AmbilDataRKSP(const QString& choice)
{
    // The choice starts with the 6-character BC number, followed by the 26-character key. keyUp
    // reads the date from the last 10 characters, so a text of exactly these parts is 42 long.
    const QString car = choice.mid(6, 26);
    QSqlQuery q = Database::exec(
        QStringLiteral("SELECT haluan, buritan, kdagen, pelasal, pelnext, nobc, tgbc, tgtiba, jamtiba, tgjalan, "
                       "jamjalan FROM tblDetilPKK INNER JOIN tblHeaderPKK ON tblDetilPKK.car = tblHeaderPKK.car "
                       "WHERE tblDetilPKK.car = ?"),
        {car});
    // A stored document keeps its number: the agent part is the stored one
    // while it is edited, whatever agent the arrival document names.
    const bool stored = ui->txtNoaju->isReadOnly();
    // The key can bring up several rows. Every row that matches is copied, so with more than one
    // the last read stays in the boxes.
    while (q.next()) {
        const QVariant nobc = q.value(QStringLiteral("nobc"));
        const QVariant tgbc = q.value(QStringLiteral("tgbc"));
        // A row counts only if both its number and its date equal what the window shows. The date
        // is brought into the window's format first, as the stored form may differ.
        if (nobc.isNull() || tgbc.isNull() || nobc.toString() != ui->txtNoBC10->text()
            || dateText(tgbc, "dd-MM-yyyy") != ui->txtTgBC10->text())
            continue;
        ui->txtDraftDpn->setText(numberPattern(q.value(QStringLiteral("haluan")), "#0.00"));
        ui->txtDraftBlk->setText(numberPattern(q.value(QStringLiteral("buritan")), "#0.00"));
        ui->txtPelAsal->setText(fieldText(q.value(QStringLiteral("pelasal"))));
        ui->txtPelTujuan->setText(fieldText(q.value(QStringLiteral("pelnext"))));
        ui->txtTgtiba->setText(dateText(q.value(QStringLiteral("tgtiba")), "dd-MM-yyyy"));
        ui->txtJamTiba->setText(dateText(q.value(QStringLiteral("jamtiba")), "HH:mm"));
        ui->txtTgjalan->setText(dateText(q.value(QStringLiteral("tgjalan")), "dd-MM-yyyy"));
        ui->txtJamJalan->setText(dateText(q.value(QStringLiteral("jamjalan")), "HH:mm"));
        // The port names are looked up from the boxes just filled, as leaving such a box by hand
        // would do.
        ui->lblPelAsal->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelAsal->text()));
        ui->lblPelTujuan->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), ui->txtPelTujuan->text()));
        // This one code is the key to the six agent and contact boxes below, which are replaced
        // even while a stored document is edited.
        const QString agent = fieldText(q.value(QStringLiteral("kdagen")));
        ui->txtNmAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Nmagen"), agent));
        ui->txtAccAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Accagen"), agent));
        ui->txtAlmAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Almagen"), agent));
        ui->txtTlpAgen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Tlpagen"), agent));
        ui->txtFaxagen->setText(PpkbMaster::GetMasterValue(QStringLiteral("Faxagen"), agent));
        ui->txtPemberitahu->setText(PpkbMaster::GetMasterValue(QStringLiteral("Pemberitahu"), agent));
        if (!stored)
            ui->lblKdagen->setText(agent + QStringLiteral(" -"));
    }
}

// Hands the form to the save rules and acts on their outcome: stay in entry, drop the entry, or
// read the stored document again and lock.
void frmPPKBD::SavePPKB()
{
    try {
        // If this throws, the error is shown and the boxes stay open with everything typed still
        // in them.
        const PpkbSave::Result r = PpkbSave::SavePPKB(form());
        switch (r.outcome) {
        // Still in entry. The rules name the box to correct, which gets the focus only if it
        // exists and can be typed into.
        case PpkbSave::Outcome::Stopped:
            if (QLineEdit* b = findChild<QLineEdit*>(r.focus); b && !b->isReadOnly())
                b->setFocus(Qt::OtherFocusReason);
            return;
        case PpkbSave::Outcome::Cancel:
            CancelPPKB();
            return;
        // A saved document is announced first and then shown in the same way as a refused one,
        // hence the fall through.
        case PpkbSave::Outcome::Saved:
            m_watch->announce({r.noaju});
            [[fallthrough]];
        case PpkbSave::Outcome::Refused:
            // Read again because the save may have added a key or changed the row. The window then
            // shows what is stored, not what was typed.
            openRecordset();
            if (!rs.isEmpty())
                rs.MoveLast();
            LocatePPKB(r.noaju);
            // Locked before showing, so that upperCase does not touch the stored text as it fills
            // the boxes.
            LockFields(true);
            ShowPPKB();
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Drops what was typed by showing the current row again. Locking comes first, so entry ends even
// if reading the row fails.
void frmPPKBD::CancelPPKB()
{
    LockFields(true);
    try {
        ShowPPKB();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Deletes and reloads. After a deletion the window ends on the last remaining document, and after
// a refusal it returns to the same one.
void frmPPKBD::DeletePPKB(const QString& noaju)
{
    try {
        const PpkbDelete::Result r = PpkbDelete::DeletePPKB(noaju);
        // A refusal comes back as text to show, not as an exception. Only a real deletion is
        // announced.
        if (!r.deleted)
            info(r.refusal, 2);
        else
            m_watch->announce({noaju});
        // The set is read again: a deleted document is never shown again,
        // and an empty set leaves the window cleared.
        openRecordset();
        // Lets waiting events run before a row is chosen. Handlers may therefore run in the middle
        // of this method, after the new set is open.
        QCoreApplication::processEvents();
        if (!rs.isEmpty()) {
            // Gives the new set a current row, which LocatePPKB needs when the refused document is
            // looked up again.
            rs.MoveLast();
            if (!r.deleted)
                LocatePPKB(noaju);
        }
        ShowPPKB();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// --- Buttons

void frmPPKBD::info(const QString& text, int icon)
{
    // For messages that need no decision. The code here reads intMBoxButton only after calling
    // ShowMBox itself.
    ShowMBox(text, 7, 0, icon, QStringLiteral("Informasi"));
}

// Every button of the bar ends up here with its own index, and the constructor uses it as well.
// Errors from the work it starts are reported in one place at the bottom.
void frmPPKBD::cmdNavigasi_Click(int index)
{
    try {
        switch (index) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (hasCurrent()) {
                // The button index is passed straight through as the kind of movement, so buttons
                // 0 to 3 must keep the order Navigate expects.
                rs.Navigate(index);
                ShowPPKB();
            }
            return;
        case 4:
            NewPPKB();
            return;
        case 5: {
            // Judged by the label, which is blank when no document is shown. A blank text
            // therefore gets the "no document" message and any other refused status the "cannot be
            // changed" one.
            const QString status = ui->lblStatus->text();
            if (status == QLatin1String("EDIT") || status == QLatin1String("READY"))
                EditRecord();
            else
                info(status.trimmed().isEmpty() ? QStringLiteral("Tidak ada dokumen siap diedit.")
                                                : QStringLiteral("Dokumen ini tidak dapat diubah lagi."),
                     2);
            return;
        }
        case 6: {
            // The same two states that allow editing allow deleting. The question is put only
            // after this test.
            const QString status = ui->lblStatus->text();
            if (status != QLatin1String("EDIT") && status != QLatin1String("READY")) {
                info(status.trimmed().isEmpty() ? QStringLiteral("Tidak ada dokumen siap dihapus.")
                                                : QStringLiteral("Dokumen ini tidak dapat dihapus."),
                     2);
                return;
            }
            ShowMBox(QStringLiteral("Anda yakin akan menghapus data ini ?"), 7, 4, 9, QStringLiteral("Konfirmasi"));
            // The answer sits in a shared variable that the next message box may overwrite, so it
            // is read straight after the question.
            if (intMBoxButton == 0 && hasCurrent())
                DeletePPKB(currentNoaju());
            return;
        }
        case 7:
            ShowMBox(QStringLiteral("Apakah data akan disimpan ?"), 7, 5, 5, QStringLiteral("Konfirmasi"));
            // Answer 0 saves and 1 drops the entry. Any other answer does neither and goes back to
            // the open boxes.
            if (intMBoxButton == 0)
                SavePPKB();
            else if (intMBoxButton == 1)
                CancelPPKB();
            return;
        case 8:
            CancelPPKB();
            return;
        case 9:
            if (!hasCurrent())
                return;
            // The stored status decides, not the label.
            if (PpkbDisplay::LeadingNumber(rs.value(QStringLiteral("status"))) > 4) {
                // Gets the current record itself and so does not depend on what the boxes show.
                frmPenetapan view(rs.record(), this);
                view.showModal();
            } else {
                info(QStringLiteral("PPKB ini belum menerima penetapan."), 2);
            }
            return;
        case 10:
            // An empty number means the list was closed without a choice, and the document shown
            // stays.
            strnoaju = frmListPPKB::GetNoajuPPKB(mKdagen, this);
            if (!strnoaju.isEmpty()) {
                LocatePPKB(strnoaju);
                ShowPPKB();
            }
            return;
        case 11:
            close();
            return;
        default:
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Runs the check on a copy of the form and puts back only the status and the four dates, so other
// changes made to that copy do not reach the boxes.
void frmPPKBD::cmdCek_Click()
{
    try {
        PpkbForm f = form();
        // The second argument tells the check whether it sees an entry under way or a stored
        // document.
        PpkbCheck::Cek(f, entering());
        ui->lblStatus->setText(f.lblStatus);
        takeDates(f);
        // Announced only for a stored document. During entry there may not yet be one under the
        // number shown.
        if (!entering())
            m_watch->announce({currentNoaju()});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// --- Field rules

bool frmPPKBD::eventFilter(QObject* watched, QEvent* event)
{
    // Each branch does its own part and lets the event go on to the base class. The one exception
    // is Enter, which is consumed.
    switch (event->type()) {
    case QEvent::FocusIn:
        focusIn(watched);
        break;
    case QEvent::FocusOut:
        // Not every loss of focus means the user has left the box. LeavesField sorts that out, and
        // without it a rule could run, and complain, at the wrong moment.
        if (auto* b = qobject_cast<QLineEdit*>(watched); b && LeavesField(event)) {
            // Caught here because an exception must not travel out through Qt's event delivery.
            try {
                leave(b);
            } catch (const KavError& e) {
                ShowErrorMessage(e);
            }
        }
        break;
    case QEvent::KeyPress:
        // Enter moves on to the next field.
        if (qobject_cast<QLineEdit*>(watched)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Moving the focus makes the box lose it, so the leave rule runs for Enter just as
                // it does for Tab.
                focusNextChild();
                // Swallows the key, so that neither the line edit nor its parents act on Enter a
                // second time.
                return true;
            }
        }
        break;
    // Handled on release, when the box has already taken the typed character, so clearing a
    // picker-only box removes that character too.
    case QEvent::KeyRelease:
        if (auto* b = qobject_cast<QLineEdit*>(watched)) {
            const auto* k = static_cast<QKeyEvent*>(event);
            // Ignores the repeats of a key held down, so that F1 opens one picker and not a series
            // of them.
            if (!k->isAutoRepeat()) {
                try {
                    keyUp(b, k->key());
                } catch (const KavError& e) {
                    ShowErrorMessage(e);
                }
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Keeps the button bar at the bottom as the window grows. Only heights and vertical positions
// change.
void frmPPKBD::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The scrolled panel takes the height above the button bar; the bar
    // stays at the foot of the window.
    const int bar = 44;
    // At a height of 600 the panel gets 556. The lower limit of 100 keeps it from collapsing or
    // going negative in a very low window.
    ui->Picture1->resize(ui->Picture1->width(), qMax(100, height() - bar));
    // Places the buttons 34 pixels above the lower edge, at 566 for a height of 600, and the hint
    // line three pixels higher.
    for (QPushButton* b : cmdNavigasi)
        b->move(b->x(), height() - bar + 10);
    ui->lblKeterangan->move(ui->lblKeterangan->x(), height() - bar + 7);
}

// Prepares the box for typing and sets the hint line. Read-only boxes keep their text unselected,
// but still go through ShowHint, which then clears the line.
void frmPPKBD::focusIn(QObject* watched)
{
    if (auto* b = qobject_cast<QLineEdit*>(watched)) {
        if (!hintOnly(b->objectName()) && !b->isReadOnly()) {
            b->setCursorPosition(0);
            b->selectAll();
        }
        ShowHint(b);
    } else if (watched == ui->cboKepil || watched == ui->cboSatair) {
        // The two lists are locked by different means, so each is asked in its own way. A locked
        // one leaves the hint line alone.
        const bool locked = watched == ui->cboSatair ? ComboLocked(ui->cboSatair) : !ui->cboKepil->isEnabled();
        if (!locked)
            ui->lblKeterangan->clear();
    } else if (watched == ui->optBahaya_0 || watched == ui->optBahaya_1) {
        ui->lblKeterangan->clear();
    }
}

// Runs on every change of a connected box, pasted text and text set by code included, as long as
// the box is open for entry.
void frmPPKBD::upperCase(QLineEdit* b)
{
    if (m_upper || b->isReadOnly())
        return;
    const QString upper = b->text().toUpper();
    // Text already in capitals is not set again, which spares a needless change signal.
    if (upper == b->text())
        return;
    // Setting the text emits textChanged, which leads straight back here. The flag ends that
    // second call.
    m_upper = true;
    // setText moves the caret to the end, so its place is kept. Typing "b" between A and C gives
    // "AbC" with the caret at 2, and it stays at 2 in "ABC".
    const int caret = b->cursorPosition();
    b->setText(upper);
    b->setCursorPosition(caret);
    m_upper = false;
}

// The date goes in as the picker returns it. It is validated like a typed one when the box is
// left.
void frmPPKBD::pickDate(QLineEdit* b)
{
    // A picker closed without a date leaves the box as it was.
    const QString date = frmGetDate::GetDate(this);
    if (!date.isEmpty())
        b->setText(date);
}

// F1 opens the picker that belongs to the box. In boxes meant to be filled only by a picker, other
// keys clear what was typed, while in the rest typed text stays and is checked by leave().
void frmPPKBD::keyUp(QLineEdit* b, int key)
{
    // Without this, F1 could change a document that is only being viewed.
    if (b->isReadOnly())
        return;
    const QString name = b->objectName();
    const bool f1 = key == Qt::Key_F1;
    // Keys that type nothing (moving between fields, modifiers) are not
    // entries: they neither clear a picker-only box nor open a list.
    switch (key) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        return;
    default:
        break;
    }
    if (name == QLatin1String("txtNoBC10") || name == QLatin1String("txtTgBC10")) {
        // Number and date come from the same list, but another key clears only the box it was
        // typed in.
        if (!f1) {
            b->clear();
            return;
        }
        frmGetBC10 picker(this);
        // Passes the register of the ship in the window, so the ship data should be filled before
        // this picker is used.
        const QString choice = picker.GetBC10(ui->txtRegkapal->text());
        if (choice.isEmpty())
            return;
        // Both boxes have to be set before AmbilDataRKSP, which accepts only rows matching what
        // they show.
        ui->txtNoBC10->setText(choice.left(6));
        ui->txtTgBC10->setText(choice.right(10));
        AmbilDataRKSP(choice);
    } else if (name == QLatin1String("txtTgrtkop")) {
        if (f1)
            pickDate(b);
        else
            b->clear();
    } else if (name == QLatin1String("txtTgtiba") || name == QLatin1String("txtTgjalan")
               || (name.startsWith(QLatin1String("txtTg")) && name != QLatin1String("txtTgBC10"))) {
        // The prefix test takes in the request dates as well. txtTgrtkop also begins with txtTg
        // and is kept out only because its own branch stands earlier.
        if (f1)
            pickDate(b);
    } else if (name == QLatin1String("txtPelAsal") || name == QLatin1String("txtPelTujuan")) {
        if (!f1)
            return;
        frmListPelabuhan picker(this);
        const QString code = picker.GetPortCode(QStringLiteral("ALL"));
        if (code.isEmpty())
            return;
        // The name beside the box is refreshed right away, without waiting for the box to be left.
        b->setText(code);
        (name == QLatin1String("txtPelAsal") ? ui->lblPelAsal : ui->lblPelTujuan)
            ->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), b->text()));
    } else if (name == QLatin1String("txtLokasi") || name == QLatin1String("txtTujuan")
               || name == QLatin1String("txtPosisiKapal")) {
        if (!f1)
            return;
        frmGetTambat picker(this);
        // The picker's answer is turned into the berth's name, since the box holds the name and
        // berthLeft checks that.
        const QString berth = picker.GetTambatan();
        if (!berth.isEmpty())
            b->setText(PpkbBerths::GetTambatItem(QStringLiteral("Nama Tambatan"), berth));
    } else if (name == QLatin1String("txtPBM")) {
        if (!f1)
            return;
        frmListNamaPBM picker(this);
        const QString company = picker.GetMyPBM();
        if (!company.isEmpty())
            b->setText(company);
    } else if (name == QLatin1String("txtJnsMuat")) {
        // Clears the description with the code, so that no name is left beside an empty box.
        if (!f1) {
            b->clear();
            ui->lblKemasan->clear();
            return;
        }
        // A list closed without "Ok" leaves the marker: the box keeps its code.
        const QString marker = QStringLiteral("\x01");
        // strCariKode is shared with the list window. It is preset to a control character that no
        // real code equals, so that an unchanged value can be told from any choice, even an empty
        // one.
        strCariKode = marker;
        ShowCariData(9, this);
        // Only the code is set here. The description follows when the box is left.
        if (strCariKode != marker)
            b->setText(strCariKode);
    }
}

// Returns whether the box falls under the numeric rule, not whether its content passed. leave()
// stops on true, so anything more that such a box needs has to be done in here.
bool frmPPKBD::numericRule(QLineEdit* b)
{
    const QString name = b->objectName();
    struct Rule
    {
        // Object name of a single box, or the part of the name shared by the six boxes of a grid
        // row.
        const char* prefix;
        const char* message;
        // Passed on to info(). The table uses 2 for the grid rows and 3 for the single boxes.
        int icon;
    };
    // Searched from the top, the first match deciding. No entry can take another's box, because a
    // match allows at most one extra character and that must be a digit.
    static const Rule rules[] = {
        {"txtTonB", "Isian jumlah bongkar harus numerik.", 2},
        {"txtMeterB", "Isian jumlah bongkar harus numerik.", 2},
        {"txtBoxB", "Isian jumlah bongkar harus numerik.", 2},
        {"txtUnitB", "Isian jumlah bongkar harus numerik.", 2},
        {"txtTonM", "Isian jumlah muat harus numerik.", 2},
        {"txtMeterM", "Isian jumlah muat harus numerik.", 2},
        {"txtBoxM", "Isian jumlah muat harus numerik.", 2},
        {"txtUnitM", "Isian jumlah muat harus numerik.", 2},
        {"txtJmlBongkar", "Isian jumlah bongkar harus numerik.", 2},
        {"txtJmlMuat", "Isian jumlah muat harus numerik.", 2},
        {"txtBongkar", "Isian jumlah bongkar harus numerik.", 3},
        {"txtMuat", "Isian jumlah muat harus numerik.", 3},
        {"txtABK", "Isian jumlah ABK harus numerik.", 3},
        {"txtEmbar", "Isian jumlah penumpang embarkasi harus numerik.", 3},
        {"txtDebar", "Isian jumlah penumpang debarkasi harus numerik.", 3},
        {"txtDraftDpn", "Isian panjang draft depan harus numerik.", 3},
        {"txtDraftBlk", "Isian panjang draft belakang harus numerik.", 3},
    };
    const Rule* rule = nullptr;
    for (const Rule& r : rules) {
        // "txtTonB3" matches "txtTonB" by its one extra digit and "txtMuat" matches only itself. A
        // longer name that merely starts the same is left out.
        const QString prefix = QLatin1String(r.prefix);
        // A grid box is its row's name and one digit; the others match whole.
        const bool grid = name.size() == prefix.size() + 1 && name.startsWith(prefix) && name.back().isDigit();
        if (name == prefix || grid) {
            rule = &r;
            break;
        }
    }
    if (!rule)
        return false;
    // An empty box is put to this test as well. There is no separate exception for blanks here.
    if (!IsNumeric(b->text())) {
        info(QString::fromLatin1(rule->message), rule->icon);
        // The focus is still on its way to another widget, so the box is asked for again
        // afterwards and not from inside the event.
        RefocusLater(b);
        return true;
    }
    if (name == QLatin1String("txtBongkar") || name == QLatin1String("txtMuat")) {
        // Brings the two tonnages into a fixed look once they are known to be numbers: 12 becomes
        // 12.00.
        b->setText(Format(CDbl(b->text()), QStringLiteral("#0.00")));
    } else if (name.startsWith(QLatin1String("txtJmlBongkar")) || name.startsWith(QLatin1String("txtJmlMuat"))) {
        // The last digit of the name gives the grid column: txtJmlBongkar3 leads to index 2. The
        // second argument tells which side has changed.
        hatchUpdate(name.back().digitValue() - 1, name.startsWith(QLatin1String("txtJmlBongkar")));
    }
    return true;
}

// Refreshes the totals after one cell of the two quantity rows has changed. The caller has already
// made sure that this cell is a number.
void frmPPKBD::hatchUpdate(int hatch, bool unloading)
{
    // The cell of the other side in the same column, loading for unloading and the reverse.
    QLineEdit* partner = m_grid[unloading ? 9 : 8][hatch];
    // The column label needs both cells. While the other one is unreadable, all totals stay as
    // they were.
    if (!IsNumeric(partner->text()))
        return;
    // Only the side that changed is added up again. Its setter brings the grand total along.
    if (unloading)
        setJmlBongkar(PpkbDisplay::PlainNumber(GetJmlBongkar()));
    else
        setJmlMuat(PpkbDisplay::PlainNumber(GetJmlMuat()));
    // CDbl may be used directly, both cells having been tested by now. Unloading 10 and loading 3
    // show as 13.
    m_jmlBM[hatch]->setText(PpkbDisplay::PlainNumber(CDbl(m_grid[8][hatch]->text()) + CDbl(m_grid[9][hatch]->text())));
}

// Picks the rule for the box just left, by its name. The numeric rule comes first, then the
// request rows, then the single boxes, and a box with no rule falls through unchanged.
void frmPPKBD::leave(QLineEdit* b)
{
    // Looking through a locked document must not raise messages or recalculate anything.
    if (b->isReadOnly())
        return;
    const QString name = b->objectName();
    if (numericRule(b))
        return;
    // Any of the 14 request boxes is handled by its row, so the seven services share two methods.
    for (int row = 0; row < 7; ++row) {
        if (name == QLatin1String(kRequests[row].date)) {
            requestDateLeft(row);
            return;
        }
        if (name == QLatin1String(kRequests[row].time)) {
            requestTimeLeft(row);
            return;
        }
    }
    if (name == QLatin1String("txtJnsMuat")) {
        ui->lblKemasan->setText(PpkbMaster::GetUrKemas(b->text()));
    } else if (name == QLatin1String("txtJmlAir")) {
        if (!IsNumeric(b->text())) {
            info(QStringLiteral("Isian jumlah air harus numerik."), 3);
            RefocusLater(b);
            return;
        }
        // Without a medium or a quantity there is nothing to price, and the old amount must not
        // stay in the total.
        if (ui->cboSatair->currentText().isEmpty() || CDbl(b->text()) == 0) {
            setUperAir(QStringLiteral("0"));
            return;
        }
        waterEstimateRefresh();
    } else if (name == QLatin1String("txtJamTiba") || name == QLatin1String("txtJamJalan")) {
        QString t = b->text();
        // The text is passed in a variable that the validation may rewrite, and the result is
        // shown even when it is refused.
        const bool ok = ValidateTimeText(t);
        b->setText(t);
        if (!ok)
            RefocusLater(b);
    } else if (name == QLatin1String("txtTgtiba") || name == QLatin1String("txtTgjalan")) {
        // A date may be left blank at this point, so no message keeps the user in an empty box.
        if (b->text().isEmpty())
            return;
        QString t = b->text();
        // Unlike the times above, the text is written back only when valid. A wrong date stays as
        // typed for correction.
        if (ValidateDateText(t)) {
            b->setText(t);
        } else {
            info(name == QLatin1String("txtTgtiba") ? QStringLiteral("Isian tanggal kedatangan kapal belum benar.")
                                                    : QStringLiteral("Isian tanggal keberangkatan kapal belum benar."),
                 3);
            RefocusLater(b);
        }
    } else if (name == QLatin1String("txtTgrtkop")) {
        if (b->text().isEmpty())
            return;
        QString t = b->text();
        // A bad date here brings only a message. The focus is not taken back.
        if (ValidateDateText(t))
            b->setText(t);
        else
            info(QStringLiteral("Pengisian tanggal RPK-OP belum sesuai. Gunakan tombol F1."), 3);
    } else if (name == QLatin1String("txtPosisiKapal") || name == QLatin1String("txtLokasi")
               || name == QLatin1String("txtTujuan")) {
        berthLeft(b);
    } else if (name == QLatin1String("txtLokMtr1")) {
        // Leaving a start metre also fills the end metre of the same berth, so each pair is passed
        // together with its berth box.
        startMetreLeft(b, ui->txtLokMtr2, ui->txtLokasi);
    } else if (name == QLatin1String("txtTujuanMtr1")) {
        startMetreLeft(b, ui->txtTujuanMtr2, ui->txtTujuan);
    } else if (name == QLatin1String("txtLokMtr2") || name == QLatin1String("txtTujuanMtr2")) {
        endMetreLeft(b);
    } else if (name == QLatin1String("txtPelAsal")) {
        ui->lblPelAsal->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), b->text()));
    } else if (name == QLatin1String("txtPelTujuan")) {
        ui->lblPelTujuan->setText(PpkbMaster::GetMasterValue(QStringLiteral("Port"), b->text()));
    } else if (name == QLatin1String("txtNoRTKOP")) {
        // Blank is allowed, anything else must be exactly 11 characters, spaces included in the
        // count. A text of 10 is cleared and the user sent back to the box.
        if (!b->text().trimmed().isEmpty() && b->text().size() != 11) {
            info(QStringLiteral("Nomor RPK-OP harus 11 digits."), 3);
            b->clear();
            RefocusLater(b);
        }
    }
}

// Tests a request date in stages: valid date, both halves filled, not yet past, at least 12 hours
// ahead. Only a request that passes all of them reaches requestFollowUp.
void frmPPKBD::requestDateLeft(int row)
{
    const Request& r = kRequests[row];
    QLineEdit* date = box(r.date);
    QLineEdit* time = box(r.time);
    if (date->text().isEmpty())
        return;
    const QString word = QLatin1String(r.word);
    QString t = date->text();
    if (!ValidateDateText(t)) {
        info(QStringLiteral("Isian tanggal permintaan %1 belum benar.").arg(word), 3);
        RefocusLater(date);
        return;
    }
    date->setText(t);
    // The moment can be judged only with both halves. If the time is still missing,
    // requestTimeLeft takes over the tests later.
    if (!PpkbCheck::IsFilled(date->text()) || !PpkbCheck::IsFilled(time->text()))
        return;
    // The last argument is the lead in hours. With 0 this asks only whether the moment has already
    // gone by.
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 0)) {
        info(QStringLiteral("Tanggal/jam permintaan %1 sudah lewat.").arg(word), 3);
        RefocusLater(date);
        return;
    }
    // At 08:00 a request for 18:00 the same day brings the question, as it is 10 hours off, while
    // one for 21:00 goes on to the follow-up.
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 12)) {
        ShowMBox(QStringLiteral("Tanggal/jam permintaan %1 kurang dari 12 jam. Lanjut ?").arg(word), 7, 4, 1,
                 QStringLiteral("Konfirmasi"));
        // Answer 1 returns to the date and any other keeps it. Both end the rule here, without the
        // follow-up.
        if (intMBoxButton == 1)
            RefocusLater(date);
        return;
    }
    requestFollowUp(row, date);
}

// The same stages as for the date, entered from the time box. The difference lies in how a moment
// already past is handled.
void frmPPKBD::requestTimeLeft(int row)
{
    const Request& r = kRequests[row];
    QLineEdit* date = box(r.date);
    QLineEdit* time = box(r.time);
    QString t = time->text();
    const bool ok = ValidateTimeText(t);
    // Written back before the result is looked at, so the user sees the text as the validation
    // left it.
    time->setText(t);
    if (!ok) {
        RefocusLater(time);
        return;
    }
    if (!PpkbCheck::IsFilled(date->text()) || !PpkbCheck::IsFilled(time->text()))
        return;
    const QString word = QLatin1String(r.word);
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 0)) {
        info(QStringLiteral("Tanggal/jam permintaan %1 sudah lewat.").arg(word), 3);
        // Both halves are cleared and entry starts again at the date, as either of them may be the
        // wrong one. requestDateLeft keeps them and only asks for the date again.
        date->clear();
        time->clear();
        RefocusLater(date);
        return;
    }
    if (!PpkbCheck::IsWaktuCukup(date->text(), time->text(), 12)) {
        ShowMBox(QStringLiteral("Tanggal/jam permintaan %1 kurang dari 12 jam. Lanjut ?").arg(word), 7, 4, 1,
                 QStringLiteral("Konfirmasi"));
        // Back to the time and not to the date, since the time is the box just left.
        if (intMBoxButton == 1)
            RefocusLater(time);
        return;
    }
    requestFollowUp(row, time);
}

// Extra rules for the first three request rows, which concern anchoring and the start and end of
// mooring. The other four rows need none, so nothing happens for them.
void frmPPKBD::requestFollowUp(int row, QLineEdit* left)
{
    if (row == 0) {
        // Given a fresh snapshot, because the box just left may have been rewritten by its
        // validation.
        if (!PpkbCheck::CekWaktuTambat(form()))
            RefocusLater(left);
    } else if (row == 1) {
        if (!PpkbCheck::CekWaktuTambat(form())) {
            // The period is not looked at until this check has passed, so the user is not shown
            // two complaints about the same entry.
            RefocusLater(left);
            return;
        }
        // The flag names the end just left. It selects which other end must be filled and how the
        // message is worded.
        berthPeriodCheck(true, left);
    } else if (row == 2) {
        berthPeriodCheck(false, left);
    }
}

// Makes sure that mooring ends after it starts, and then prices the ship's stay.
void frmPPKBD::berthPeriodCheck(bool fromStart, QLineEdit* left)
{
    const QString d1 = ui->txtTgtambat1->text(), t1 = ui->txtTambat1->text();
    const QString d2 = ui->txtTgtambat2->text(), t2 = ui->txtTambat2->text();
    // Only the opposite end is tested for blanks, as the callers have already found their own
    // filled. If it is missing, the check runs when that end is entered.
    const bool otherBlank = fromStart ? (!PpkbCheck::IsFilled(d2) || !PpkbCheck::IsFilled(t2))
                                      : (!PpkbCheck::IsFilled(d1) || !PpkbCheck::IsFilled(t1));
    if (otherBlank)
        return;
    // Equal moments are refused too: 10:00 to 10:00 gives 0, while 10:00 to 10:01 gives 1 and
    // passes.
    if (MinutesBetween(d1, t1, d2, t2) <= 0) {
        info(fromStart ? QStringLiteral("Tanggal/jam mulai tambat harus sebelum waktu selesai tambat.")
                       : QStringLiteral("Tanggal/jam selesai tambat harus setelah waktu mulai tambat."),
             2);
        RefocusLater(left);
        return;
    }
    shipEstimateRefresh();
}

// Prices the stay from the mooring period, the GT and the ship's classes shown in the window. It
// expects both ends of the period to be filled and in order, as berthPeriodCheck ensures.
void frmPPKBD::shipEstimateRefresh()
{
    // An extension has its own calculation, which leaves its result in the form copy. Only that
    // one field is taken back.
    if (ui->cboJnsPPKB->currentText() == QLatin1String("Perpanjangan")) {
        PpkbForm f = form();
        PpkbEstimate::GetUperPerpanjangan(f);
        setUperKapal(f.lblUperKapal);
        return;
    }
    const qint16 days = DaysBetween(ui->txtTgtambat1->text(), ui->txtTambat1->text(), ui->txtTgtambat2->text(),
                                    ui->txtTambat2->text());
    // A GT box without a number prices as GT 0.
    const double amount = PpkbEstimate::GetUperKapal(
        numberOf(ui->txtGT->text()), days, PpkbCodes::GetKodeJnsNavigasi(ui->lblJnsSodravemi->text()),
        PpkbCodes::GetKodeStsNavigasi(ui->lblStsSodravemi->text()), PpkbCodes::GetKodeJnsKapal(ui->lblJnskapal->text()));
    // Goes through the setter so that the total follows the new amount.
    setUperKapal(PpkbEstimate::UperText(amount, ui->lblJnsSodravemi->text()));
}

// Prices the water from the quantity, the medium and the current berth. Both callers have already
// dealt with a missing medium and a zero quantity.
void frmPPKBD::waterEstimateRefresh()
{
    // The estimate takes whole tons, so the quantity is rounded for pricing while the box keeps
    // what was typed.
    const qint32 tons = CLng(numberOf(ui->txtJmlAir->text()));
    const double amount = PpkbEstimate::GetUperAir(PpkbCodes::GetKodeJnsNavigasi(ui->lblJnsSodravemi->text()),
                                                   ui->cboSatair->currentText(), tons, ui->txtLokasi->text(),
                                                   ui->lblStsSodravemi->text());
    setUperAir(PpkbEstimate::UperText(amount, ui->lblJnsSodravemi->text()));
}

// Reacts to the user's choice of the water medium, as leaving the quantity box does from the other
// side.
void frmPPKBD::satairClicked()
{
    // A choice made while the list is locked must not change the amount of a stored document.
    if (ComboLocked(ui->cboSatair))
        return;
    // Called straight from a signal, so it has to catch its own errors.
    try {
        // A quantity box without a number counts as no quantity.
        const double quantity = numberOf(ui->txtJmlAir->text());
        if (ui->cboSatair->currentText().isEmpty()) {
            // A quantity without a medium cannot be priced. The user is sent back to the list, and
            // the amount shown stays until a medium is chosen.
            if (quantity > 0) {
                info(QStringLiteral("Pilih media Pipa atau Tongkang."), 2);
                ui->cboSatair->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        if (quantity <= 0) {
            // Resets the amount through the setter, so that an earlier estimate also leaves the
            // total.
            setUperAir(QStringLiteral("0"));
            return;
        }
        waterEstimateRefresh();
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

// Checks a place name against the known berths and then against the movement of the document. At
// most one message is shown, that of the first rule broken.
void frmPPKBD::berthLeft(QLineEdit* b)
{
    if (b->text().isEmpty())
        return;
    const QString name = b->objectName();
    const QString text = b->text().trimmed();
    // The one combination in which the ship is still outside the port. The rules for position and
    // berth turn on it.
    const bool initialArrival = ui->cboJnsPPKB->currentText() == QLatin1String("Dokumen Awal")
                                && ui->cboJnsGerakan->currentText() == QLatin1String("Kedatangan");
    // Both spellings count as the sea where the sea is forbidden. Where it is required, only the
    // spaced one passes.
    const bool sea = text == kSea || text == QLatin1String("LAUT");
    QString message;
    int icon = 2;
    // Tested before the movement rules, so an unknown name gets the hint to use F1 and not a
    // complaint about the direction. The sea text goes through this test as well.
    if (!PpkbBerths::IsTambatAda(b->text())) {
        message = name == QLatin1String("txtTujuan") ? QStringLiteral("Tujuan tersebut tidak terdaftar. Gunakan tombol F1.")
                                                   : QStringLiteral("Lokasi tersebut tidak terdaftar. Gunakan tombol F1.");
        icon = 3;
    } else if (name == QLatin1String("txtPosisiKapal") || name == QLatin1String("txtLokasi")) {
        // An initial arrival may hold only the sea here, and every other document anything but the
        // sea.
        if (initialArrival && !text.isEmpty() && text != kSea)
            message = QStringLiteral("Untuk PPKB Awal Kedatangan posisi kapal harus L A U T.");
        else if (!initialArrival && sea)
            message = QStringLiteral("Selain PPKB Awal Kedatangan posisi kapal tidak boleh L A U T.");
    } else {
        const QString movement = ui->cboJnsGerakan->currentText();
        // The demand for the sea waits until the ship's berth is filled. With a berth entered, a
        // departure to any other place is refused.
        if (movement == QLatin1String("Keberangkatan") && !ui->txtLokasi->text().trimmed().isEmpty() && text != kSea)
            message = QStringLiteral("Untuk PPKB keberangkatan tujuan harus L A U T.");
        else if (movement == QLatin1String("Kedatangan") && text == kSea)
            message = QStringLiteral("Untuk PPKB kedatangan tujuan tidak boleh L A U T.");
    }
    if (message.isEmpty())
        return;
    info(message, icon);
    // The refused text is removed before the focus returns. An empty box passes this rule, so the
    // user can still leave it and correct something else first.
    b->clear();
    RefocusLater(b);
}

void frmPPKBD::startMetreLeft(QLineEdit* start, QLineEdit* end, QLineEdit* berth)
{
    if (start->text().isEmpty())
        return;
    // At sea there is no quay to measure, so both metres become 0 whatever was typed.
    if (berth->text() == kSea) {
        start->setText(QStringLiteral("0"));
        end->setText(QStringLiteral("0"));
        return;
    }
    double from = 0;
    // Spaces only count as 0, and the end is then worked out from there. A box that is truly empty
    // was let go above with the end untouched.
    if (start->text().trimmed().isEmpty()) {
        start->setText(QStringLiteral("0"));
    } else if (!IsNumeric(start->text())) {
        info(QStringLiteral("Isian kade meter awal (lokasi) harus numerik."), 3);
        RefocusLater(start);
        return;
    } else {
        from = CDbl(start->text());
    }
    // A ship length that is no number counts as 0.
    end->setText(Format(from + numberOf(ui->txtLOA->text()) + 10, QStringLiteral("#0")));
}

// Accepts a typed end metre if it is a number and does not compare it with the start. Leaving the
// start box again with a number in it replaces this value.
void frmPPKBD::endMetreLeft(QLineEdit* end)
{
    if (end->text().isEmpty())
        return;
    // Spaces alone become 0, as in the start box, so that no blank text is left where a number
    // belongs.
    if (end->text().trimmed().isEmpty()) {
        end->setText(QStringLiteral("0"));
    } else if (!IsNumeric(end->text())) {
        info(QStringLiteral("Isian kade meter akhir (lokasi) harus numerik."), 3);
        RefocusLater(end);
    }
}
