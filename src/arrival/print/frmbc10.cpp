#include "arrival/print/frmbc10.h"
#include "ui_frmbc10.h"

#include "arrival/print/arrivalprint.h"
#include "arrival/print/bc10response.h"
#include "arrival/lists/listcolumnfit.h"
#include "common/dialogs/dialogseam.h"
#include "common/dialogs/shownotice.h"
#include "common/data/documentevents.h"
#include "common/dialogs/inputbehaviour.h"
#include "common/data/sqllistmodel.h"
#include "platform/database.h"
#include "platform/kaverror.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeWidgetItem>

namespace {
enum DocColumn { DocNo, DocDate, DocKpbc, DocAgent, DocStatus };
enum ResColumn { ResNo, ResDate, ResNobc, ResTgbc, ResKeterangan };
}

frmBC10::frmBC10(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui(std::make_unique<Ui::frmBC10>())
{
    ui->setupUi(this);
    m_documents = new SqlListModel(this);
    m_documents->setColumns({{QStringLiteral("No"), {}}, {QStringLiteral("Date"), {}}, {QStringLiteral("KPBC"), {}},
                             {QStringLiteral("Agent"), {}}, {QStringLiteral("Status"), {}}},
                            &Bc10Response::documentCells, QStringLiteral("car"));
    ui->lvDocument->setModel(m_documents);
    const int docWidths[] = {50, 70, 50, 40, 70};
    for (int i = 0; i < 5; ++i)
        ui->lvDocument->setColumnWidth(i, docWidths[i]);
    const int resWidths[] = {50, 70, 60, 70, 200};
    for (int i = 0; i < 5; ++i)
        ui->lvRespon->setColumnWidth(i, resWidths[i]);
    // Widened where a heading or the longest value of a field would be cut.
    {
        using namespace ArrivalColumns;
        fit(ui->lvDocument, {digits(6), date(), digits(6), text(3), statusWord()});
        fit(ui->lvRespon, {digits(6), date(), digits(6), date(), QString()});
    }

    connect(ui->lvDocument, &QTreeView::clicked, this, [this] { ShowResponses(); });
    connect(ui->lvDocument->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    ShowResponses();
            });
    connect(ui->cmdPrint, &QPushButton::clicked, this, &frmBC10::PrintRequest);
    connect(ui->lvRespon, &QTreeWidget::itemDoubleClicked, this, [this] { PrintRequest(); });
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // "Tutup" is the cancel button: Escape closes the window.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    // Responses read by a communication run, a cancel or a BC 1.0 number
    // entered by hand are shown as they come in.
    m_watch = new DocumentWatch(this, DocumentEvents::arrival(),
                                {[this] { return selectedCar(); }, [] { return false; }, [this] { reread(); }});

    PlaceChildForm(this);
    ShowDocuments();
}

void frmBC10::reread()
{
    const QString car = selectedCar();
    const QTreeWidgetItem* highlighted = ui->lvRespon->currentItem();
    const QString nodatang = highlighted ? highlighted->text(ResNo) : QString();
    ShowDocuments();
    ui->lvRespon->clear();
    if (car.isEmpty())
        return;
    int row = -1;
    try {
        row = m_documents->findRow(QStringLiteral("car = ?"), {car}, 0);
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    if (row < 0 || !m_documents->fetchTo(row))
        return;
    const QSignalBlocker block(ui->lvDocument->selectionModel());
    ui->lvDocument->setCurrentIndex(m_documents->index(row, 0));
    ShowResponses();
    // The arrival row the clerk highlighted stays the one "Cetak" prints;
    // when it is no longer listed no other row takes its place.
    if (nodatang.isEmpty())
        return;
    for (int i = 0; i < ui->lvRespon->topLevelItemCount(); ++i)
        if (ui->lvRespon->topLevelItem(i)->text(ResNo) == nodatang) {
            ui->lvRespon->setCurrentItem(ui->lvRespon->topLevelItem(i));
            return;
        }
    ui->lvRespon->setCurrentItem(nullptr);
    ui->lvRespon->clearSelection();
}

frmBC10::~frmBC10() = default;

void frmBC10::ShowDocuments()
{
    // Filling the list selects nothing: the arrival rows wait for a choice.
    const QSignalBlocker block(ui->lvDocument->selectionModel());
    try {
        m_documents->setStatement(QString::fromLatin1(Database::kMainConnection), Bc10Response::documentsSql(), {},
                                  SortTerm::by(QStringLiteral("car")), {});
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
}

QString frmBC10::selectedCar() const
{
    const QModelIndex current = ui->lvDocument->currentIndex();
    return current.isValid() ? m_documents->key(current.row()) : QString();
}

void frmBC10::ShowResponses()
{
    const QModelIndex doc = ui->lvDocument->currentIndex();
    if (!doc.isValid())
        return;
    ui->lvRespon->clear();
    try {
        for (const Bc10Response::Arrival& a :
             Bc10Response::arrivals(selectedCar(), m_documents->text(doc.row(), DocStatus))) {
            auto* item = new QTreeWidgetItem(ui->lvRespon);
            item->setText(ResNo, a.nodatang);
            item->setText(ResDate, a.tgdatang);
            item->setText(ResNobc, a.nobc);
            item->setText(ResTgbc, a.tgbc);
            item->setText(ResKeterangan, a.keterangan);
        }
    } catch (const KavError& e) {
        ShowErrorMessage(e);
    }
    // The notes of a rejection are read whole: the column takes their width.
    if (ui->lvRespon->topLevelItemCount() > 0) {
        ui->lvRespon->resizeColumnToContents(ResKeterangan);
        ui->lvRespon->setCurrentItem(ui->lvRespon->topLevelItem(0));
    }
}

void frmBC10::PrintRequest()
{
    if (ui->lvRespon->topLevelItemCount() == 0) {
        ShowMBox(Bc10Response::noResponseMessage(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
        return;
    }
    // A fill highlights the first row; none is highlighted only when the
    // row chosen before left the list when it was read again.
    const QTreeWidgetItem* arrival = ui->lvRespon->currentItem();
    if (!arrival) {
        ShowMBox(QStringLiteral("Respon yang dipilih sudah tidak ada dalam daftar.\r\nPilih respon lagi."),
                 MBoxStyle::System, MBoxButtons::OK, MBoxIcon::Information, QStringLiteral("Informasi"));
        return;
    }
    Notices flag;  // the gateway flag could not be read
    try {
        // The list may be older than the stored rows: a response withdrawn
        // or replaced since is not printed.
        const QModelIndex doc = ui->lvDocument->currentIndex();
        if (!doc.isValid()
            || !Bc10Response::responseStillStored(selectedCar(), m_documents->text(doc.row(), DocStatus),
                                                  arrival->text(ResNo), arrival->text(ResNobc))) {
            ShowMBox(Bc10Response::responseChangedMessage(), MBoxStyle::System, MBoxButtons::OK, MBoxIcon::NoEntry, QStringLiteral("Informasi"));
            reread();
            return;
        }
        const std::optional<Report> notice = Bc10Response::notice(selectedCar(), arrival->text(ResNo), flag);
        ShowNotices(flag);
        flag.clear();
        if (notice)
            ArrivalPrint::showPreview(*notice);
    } catch (const KavError& e) {
        ShowNotices(flag);
        ShowErrorMessage(e);
    }
}
