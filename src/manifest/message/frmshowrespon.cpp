#include "manifest/message/frmshowrespon.h"
#include "ui_frmshowrespon.h"

#include "manifest/message/cancelbutton.h"

#include <QDate>
#include <QListView>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/dialogs/shownchecks.h"
#include "common/text/regional.h"
#include "common/data/settings.h"
#include "common/text/vbformat.h"
#include "manifest/message/manifestresponseprint.h"
#include "manifest/message/manifestresponseshow.h"
#include "platform/database.h"
#include "platform/kaverror.h"
#include "manifest/record/manifestqueries.h"

namespace {
QString fit(const QString& s, int width)
{
    return s.leftJustified(width, u' ', true);
}

QString shortDate(const QDate& d)
{
    return d.isValid() ? d.toString(Regional::current().shortDate) : QString();
}
}  // namespace

FrmShowRespon::FrmShowRespon(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FrmShowRespon>())
{
    ui->setupUi(this);
    m_manifests = new SqlListModel(this);
    m_manifests->setColumns({{QString(), {}}},
                            [](const QSqlRecord& r) {
                                return QStringList{ManifestLine(r.value(0).isNull() ? QString() : r.value(0).toString())};
                            },
                            QStringLiteral("car"));
    ui->ListStatusDokumen->setModel(m_manifests);
    ui->ListStatusDokumen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The manifest highlighted, by mouse or keyboard, has its responses
    // listed; the window is opened for the responses only, whatever another
    // window was opened for since.
    connect(ui->ListStatusDokumen->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                // The CAR as stored: one of another length (an older
                // database) is no line's last 26 characters.
                m_car = index.isValid() ? m_manifests->key(index.row()) : QString();
                LoadResponseList();
            });
    connect(ui->cmdprint, &QPushButton::clicked, this, &FrmShowRespon::PrintSelected);
    connect(ui->ListResponManifes, &QListWidget::itemDoubleClicked, this, &FrmShowRespon::PrintSelected);
    connect(ui->cmdtutup, &QPushButton::clicked, this, &QWidget::close);
    // "&Tutup" is the window's cancel button: Escape closes the window.
    InstallCancelButton(this, ui->cmdtutup);
    PassFocusToList(ui->Text1, ui->ListStatusDokumen);
    PassFocusToList(ui->Text2, ui->ListResponManifes);

    PlaceChildForm(this);
    ui->Shape3->setGeometry(0, 0, width(), height());
    ui->Shape3->lower();
    ui->Text1->setText(QStringLiteral("No            Tgl Agenda"));
    // The heads stand over their columns in the list's fixed-pitch font,
    // shown from their start.
    ui->Text2->setText(ResponseHeading());
    ui->Text2->setCursorPosition(0);
    LoadManifestList();
}

FrmShowRespon::~FrmShowRespon() = default;

QString FrmShowRespon::ManifestLine(const QString& car)
{
    // form: the document number's yyyyMMdd
    return car.right(6) + u' ' + shortDate(QDate::fromString(car.mid(12, 8), QStringLiteral("yyyyMMdd")))
        + QString(11, u' ') + fit(car, 26);
}

QString FrmShowRespon::ResponseLine(const QString& uraian, const QString& kdkpbc, const QVariant& tgres,
                                    const QString& wkres, const QString& keterangan, const QString& kdres,
                                    const QString& car)
{
    return fit(uraian, 30) + kdkpbc + u' ' + shortDate(ReadStoredDate(tgres)) + u',' + fit(wkres.left(2), 2)
        + u':' + wkres.mid(2, 2) + u' ' + keterangan + QString(51, u' ') + fit(kdres, 3) + fit(car, 26) + kdkpbc;
}

QString FrmShowRespon::ResponseHeading()
{
    // The response text takes 30 characters, the office 6 and a blank, then
    // the date, "," hh ":" mm and a blank before the remarks.
    const int date = 37;
    const int remarks = date + int(shortDate(QDate(2000, 12, 31)).size()) + 7;
    QString heading = QStringLiteral("Respon Manifes").leftJustified(30, u' ') + QStringLiteral("KPBC");
    heading = heading.leftJustified(date, u' ') + QStringLiteral("Waktu Respon");
    heading = heading.leftJustified(qMax(remarks, int(heading.size()) + 1), u' ') + QStringLiteral("Keterangan");
    return heading;
}

ListStatement FrmShowRespon::ManifestStatement(bool client, const QString& first)
{
    return ManifestQueries::responseManifests(client, first);
}

void FrmShowRespon::LoadManifestList()
{
    try {
        // A gateway client lists the gateway's responses to its own
        // manifests: those whose agenda number begins with the first
        // character of this installation's manifest counter ("9" when it
        // has none).
        const bool client = GatewayClientFlag();
        QString first = ReadSetting(8).trimmed().left(1);
        if (first.isEmpty())
            first = QStringLiteral("9");
        const ListStatement st = ManifestStatement(client, first);
        const QString connection =
            client ? ManifestResponsePrint::ResponseDatabase(client).connectionName() : QString::fromLatin1(Database::kMainConnection);
        m_manifests->setStatement(connection, st);
        if (m_manifests->rowCount() == 0)
            MsgBox(QStringLiteral("Data status komunikasi tidak ada"), MsgBoxFlag::OKOnly, AppTitle());
    } catch (const KavError& e) {
        m_manifests->clear();
        MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
    }
}

void FrmShowRespon::LoadResponseList()
{
    ui->ListResponManifes->clear();
    if (m_car.isEmpty())
        return;
    try {
        for (const QSqlRecord& q : ManifestQueries::responsesOf(GatewayClientFlag(), m_car)) {
            auto* item = new QListWidgetItem(ResponseLine(q.value(0).toString(), q.value(1).toString(), q.value(2),
                                                          q.value(3).toString(), q.value(4).toString(),
                                                          q.value(5).toString(), q.value(6).toString()),
                                             ui->ListResponManifes);
            // The row's own code, CAR and time go with the line: the print
            // never reads them back from its text.
            item->setData(Qt::UserRole,
                          QStringList{q.value(5).toString(), q.value(6).toString(), q.value(3).toString()});
        }
    } catch (const KavError& e) {
        MsgBox(QString::number(e.number()) + QStringLiteral(" - ") + e.description(), MsgBoxFlag::OKOnly, AppTitle());
    }
}

void FrmShowRespon::PrintSelected()
{
    // With no response chosen nothing happens.
    const QListWidgetItem* item = ui->ListResponManifes->currentItem();
    if (!item || !item->isSelected() || item->text().isEmpty())
        return;
    const QStringList row = item->data(Qt::UserRole).toStringList();
    ManifestResponseShow::PrintResponse(ManifestResponsePrint::FromRow(row.value(0), row.value(1), row.value(2)));
}
