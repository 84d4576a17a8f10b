/*
 * Drives a print window whose lists depend on each other: the manifest highlighted fills the
 * groups, the group highlighted sets the range boxes, and Cetak turns both into a print level and
 * starts the print. The first show loads the manifest list, and openFor loads it again when the
 * direction or mode changes. LoadManifestGroups decides bNihil, which PressGroup, Cetak and choice
 * then go by. The print reads its details back from the dialog through choice, opening and tables
 * instead of getting them passed.
 */
#include "manifest/print/manifestprintdialog.h"

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/text/vbformat.h"
#include "manifest/print/manifestprint.h"
#include "manifest/print/manifestprintrun.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestqueries.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>

namespace {
QString str(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Pads or cuts the text to exactly the width, so that the columns after it keep their place in the
// line.
QString fit(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}
}

ManifestPrintDialog::ManifestPrintDialog(bool entryWindowPrint, QWidget* parent)
    : QWidget(parent), m_entry(entryWindowPrint)
{
}

ManifestPrintDialog::~ManifestPrintDialog() = default;

// Meant to run once, after the subclass's setupUi: a second call would connect the signals twice,
// and until the first one the control pointers are null.
void ManifestPrintDialog::bindControls(const Controls& controls)
{
    m_label3 = controls.label3;
    m_text1 = controls.text1;
    m_manifests = controls.manifests;
    m_groups = controls.groups;
    m_kdgrup = controls.kdgrup;
    m_nopos = controls.nopos;
    m_subpos = controls.subpos;
    m_subsubpos = controls.subsubpos;
    QPushButton* cetak = controls.cetak;
    QPushButton* tutup = controls.tutup;

    // The manifest and the group highlighted, by mouse or keyboard, are the
    // ones chosen: the groups follow the manifest, the range boxes the group.
    connect(m_manifests, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            ChooseManifest();
    });
    // A press on the row that is already current changes no current item, so the press is listened
    // to as well.
    connect(m_groups, &QListWidget::itemPressed, this, [this] { PressGroup(); });
    connect(m_groups, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            PressGroup();
    });
    if (!m_entry)
        connect(m_groups, &QListWidget::itemDoubleClicked, this, [this] { Cetak(); });
    connect(cetak, &QPushButton::clicked, this, &ManifestPrintDialog::Cetak);
    connect(tutup, &QPushButton::clicked, this, &QWidget::close);
    m_text1->installEventFilter(this);
}

void ManifestPrintDialog::openFor(const ManifestPrintOpening& opening)
{
    // A later opener's direction or pos-range mode is followed: the window
    // loads again.
    const bool changed = !(opening == m_opening);
    m_opening = opening;
    if (m_loaded && changed)
        loadWindow();
}

void ManifestPrintDialog::showEvent(QShowEvent* event)
{
    // A window hidden and shown again keeps its lists and choice; runPrint hides and shows the
    // dialog around a print.
    if (!m_loaded)
        loadWindow();
    QWidget::showEvent(event);
}

bool ManifestPrintDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Focus landing in the heading box goes on to the manifest list, so the arrow keys move the
    // highlight there.
    if (watched == m_text1 && event->type() == QEvent::FocusIn)
        m_manifests->setFocus();
    return QWidget::eventFilter(watched, event);
}

QString ManifestPrintDialog::heading() const
{
    return QStringLiteral(" No.Aju Tgl.Aju   ") +
           (m_entry ? QStringLiteral(" Nama kapal      ") : QStringLiteral("     Nama kapal      ")) +
           QStringLiteral(" KPBC   ") + QStringLiteral("Status ");
}

void ManifestPrintDialog::loadWindow()
{
    // Set before the load and kept when it fails: a later show does not try again, only a changed
    // opening or car_ctk does.
    m_loaded = true;
    m_direction = m_opening.direction == ManifestDirection::Outward ? QStringLiteral("OUT") : QStringLiteral("IN");
    m_posRange = m_opening.posRange;
    try {
        PlaceChildForm(this);
        const bool out = m_direction == QLatin1String("OUT");
        setWindowTitle(QStringLiteral("Pencetakan ") + (out ? QStringLiteral("Outward Manifest") : QStringLiteral("Inward Manifes")));
        m_text1->setText(heading());
        bNihil = false;
        m_tables = ManifestPrint::Tables::For(out ? QStringLiteral("OUT") : QStringLiteral("IN"));
        m_outwardGroups = out;
        m_groups->clear();
        strCarDipilih.clear();
        strKdgrup.clear();
        // The print dialog shows the pos-range boxes only in the pos-range
        // mode; the entry window's dialog always shows them (and ignores
        // them while the mode is off).
        setRangeBoxesVisible(m_entry || m_posRange);
        LoadReadyManifests();
        if (m_entry && m_manifests->count() > 0) {
            m_manifests->setCurrentRow(0);
            ChooseManifest();
        }
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + u'-' + e.description(), MsgBoxFlag::OKOnly);
    }
}

QString ManifestPrintDialog::ManifestLine(const QString& car, const QString& nmangk, const QString& kdkpbc,
                                          const QString& status, bool nihil)
{
    // Characters 13 to 20 of the number hold the date as yyyymmdd: 00000000000020240315000123
    // starts the line with "000123 15-03-2024".
    const QString date = car.mid(18, 2) + u'-' + car.mid(16, 2) + u'-' + car.mid(12, 4);
    // The tail is fixed at 31 characters, 5 for the nil mark and 26 for the number, because
    // LoadManifestGroups finds the mark by counting back from the end. The status before it may
    // therefore have any length.
    return car.right(6) + u' ' + date + u' ' + fit(nmangk, 20) + u' ' + kdkpbc + u' ' + status + QString(20, u' ') +
           (nihil ? QStringLiteral("Nihil") : QString(5, u' ')) + fit(car, 26);
}

void ManifestPrintDialog::LoadReadyManifests()
{
    const QList<QSqlRecord> ready =
        ManifestQueries::readyHeaders(m_tables.header, m_entry ? std::optional<QString>(car_ctk) : std::nullopt);

    // The state of each manifest's first message of the direction, and the
    // status texts by code, whatever their table number.
    QHash<QString, QString> states;
    // The first row met for a manifest wins, so the order of the query decides which state is
    // shown. Keys are put in capitals here and in the lookup below, so the case of a number does
    // not matter.
    for (const QSqlRecord& st : ManifestQueries::messageStates(m_direction)) {
        const QString car = str(st.value(0)).toUpper();
        if (!states.contains(car))
            states.insert(car, str(st.value(1)));
    }
    QHash<QString, QString> texts;
    const auto statusText = [&texts](const QString& code) {
        if (auto it = texts.constFind(code.toUpper()); it != texts.constEnd())
            return *it;
        const std::optional<QVariant> uraian = ManifestQueries::statusText(code);
        const QString t = uraian ? str(*uraian) : QStringLiteral("?");
        texts.insert(code.toUpper(), t);
        return t;
    };

    m_manifests->clear();
    QStringList lines;
    QStringList cars;
    for (const QSqlRecord& headers : ready) {
        const QString car = str(headers.value(0));
        const auto state = states.constFind(car.toUpper());
        const QString status = state == states.constEnd() ? QStringLiteral("Ready  ") : statusText(*state);
        lines << ManifestLine(car, str(headers.value(1)), str(headers.value(2)), status,
                              headers.value(3).toLongLong() != 0);
        cars << car;
    }
    if (lines.isEmpty()) {
        if (m_entry)
            MsgBox(QStringLiteral("Data siap cetak (telah berstatus Ready) tidak ada"), MsgBoxFlag::OKOnly);
        else
            MsgBox(QStringLiteral("Data siap cetak (telah berstatus Ready) tidak ada"), MsgBoxFlag::Information, MsgTitle());
        return;
    }
    m_manifests->addItems(lines);
    // Each line keeps its manifest's number as stored: the line shows it
    // laid out in 26 characters, blanks and all.
    for (int i = 0; i < cars.size(); ++i)
        m_manifests->item(i)->setData(Qt::UserRole, cars.at(i));
}

void ManifestPrintDialog::ChooseManifest()
{
    bNihil = false;
    if (QListWidgetItem* item = m_manifests->currentItem())
        strCarDipilih = item->data(Qt::UserRole).toString();
    SetBusyCursor(true, this);
    try {
        LoadManifestGroups();
    } catch (const KavError& e) {
        SetBusyCursor(false, this);
        ShowErrorMessage(e);
    }
    SetBusyCursor(false, this);
}

void ManifestPrintDialog::LoadManifestGroups()
{
    m_groups->clear();
    QHash<QString, QString> names;
    // The entry window's dialog asks for the groups without naming a direction, the print dialog
    // names its own. Of codes that differ only in case, the first name is kept.
    for (const QSqlRecord& g : ManifestQueries::groups(m_entry ? std::nullopt : std::optional<bool>(m_outwardGroups)))
        if (!names.contains(str(g.value(0)).toUpper()))
            names.insert(str(g.value(0)).toUpper(), str(g.value(1)));

    QStringList lines;
    for (const QVariant& used : ManifestQueries::usedGroups(m_tables.detil, strCarDipilih)) {
        const QString code = str(used);
        // PressGroup and Cetak read the code back as the first three characters, so it has to lead
        // the line. A code without a name still gets its line.
        lines << code + u' ' + names.value(code.toUpper());
    }
    if (lines.isEmpty()) {
        const QListWidgetItem* item = m_manifests->currentItem();
        const QString line = item ? item->text() : QString();
        // Only a manifest without used groups can be nil, and only if its line carries the mark.
        // In a line of 100 characters the mark starts at index 69, and the 26 of the number follow
        // from 74. With neither groups nor mark the group list stays empty.
        bNihil = line.size() >= 31 && line.mid(line.size() - 31, 5) == QLatin1String("Nihil");
        if (bNihil)
            m_groups->addItem(QStringLiteral("(Cetak Manifes Nihil)"));
    } else {
        m_groups->addItems(lines);
    }
}

void ManifestPrintDialog::setRangeBoxesVisible(bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(m_kdgrup), static_cast<QWidget*>(m_nopos),
                       static_cast<QWidget*>(m_subpos), static_cast<QWidget*>(m_subsubpos),
                       static_cast<QWidget*>(m_label3)})
        w->setVisible(visible);
}

void ManifestPrintDialog::PressGroup()
{
    const QListWidgetItem* item = m_groups->currentItem();
    // The nil line gives "(Ce" here, which is no group code; CetakManifesDialog goes by bNihil and
    // passes "Nihil" instead.
    strKdgrup = item ? item->text().left(3) : QString();
    if (!m_posRange)
        return;
    static const QStringList whole = {QStringLiteral("05I"), QStringLiteral("03I"), QStringLiteral("07X"),
                                      QStringLiteral("10E")};
    // These groups and the nil page take no range. The boxes are emptied as well as hidden, or
    // Cetak would read a pos typed for an earlier group and narrow the group's print by it.
    if (whole.contains(strKdgrup) || bNihil) {
        m_nopos->clear();
        m_subpos->clear();
        m_subsubpos->clear();
        setRangeBoxesVisible(false);
    } else {
        setRangeBoxesVisible(true);
    }
    m_kdgrup->setText(strKdgrup);
}

ManifestPrintDialog::Choice ManifestPrintDialog::choice() const
{
    Choice c;
    if (const QListWidgetItem* item = m_manifests->currentItem()) {
        c.line = item->text();
        c.car = item->data(Qt::UserRole).toString();
    }
    c.nihil = bNihil;
    // LevelCetak is what Cetak last worked out. Outside the pos-range mode BuildCetakWhere ignores
    // the range and selects by car and group.
    c.range = {strKdgrup, LevelCetak, m_nopos->text(), m_subpos->text(), m_subsubpos->text()};
    return c;
}

void ManifestPrintDialog::Cetak()
{
    const QListWidgetItem* m = m_manifests->currentItem();
    strCarDipilih = m ? m->data(Qt::UserRole).toString() : QString();
    const QListWidgetItem* g = m_groups->currentItem();
    strKdgrup = g ? g->text().left(3) : QString();
    // A manifest shown as nil when chosen may carry pos now (stored in the
    // entry window or by an upload since): its nil page would deny cargo it
    // has. The groups are shown again for a choice.
    try {
        if (bNihil && !ManifestQueries::usedGroups(m_tables.detil, strCarDipilih).isEmpty()) {
            MsgBox(ManifestPrintRun::NilWithPosMessage(), MsgBoxFlag::Information, MsgTitle());
            ChooseManifest();
            return;
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
        return;
    }
    if (!bNihil && m_posRange) {
        // The deepest level filled in decides. With pos "0012", sub-pos "01" and no sub-sub-pos
        // the level is SubPos, and the filter compares 26 + 3 + 4 + 2 = 35 characters. With the
        // three pos boxes empty the number in the group box gives Grup; without that either,
        // nothing is printed.
        if (Val(m_subsubpos->text()) > 0)
            LevelCetak = QStringLiteral("SubSubPos");
        else if (Val(m_subpos->text()) > 0)
            LevelCetak = QStringLiteral("SubPos");
        else if (Val(m_nopos->text()) != 0)
            LevelCetak = QStringLiteral("Nopos");
        else if (Val(m_kdgrup->text()) != 0)
            LevelCetak = QStringLiteral("Grup");
        else
            return;
    }
    CetakManifesDialog();
}

// runPrint calls choice() only after its question is answered, with the dialog already disabled,
// so that the user does not change the highlights or boxes before they are read.
void ManifestPrintDialog::CetakManifesDialog()
{
    if (bNihil)
        ManifestPrint::CetakManifesGrup(QStringLiteral("Nihil"), this);
    else
        ManifestPrint::CetakManifesGrup(strKdgrup, this);
}
