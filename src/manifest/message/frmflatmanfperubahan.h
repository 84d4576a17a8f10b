#pragma once
#include <QString>
#include <QWidget>
#include <memory>

#include "manifest/message/manifestmessagemode.h"
#include "manifest/message/manifestmessageselection.h"
#include "shell/menuopenedwindow.h"

namespace Ui { class FrmFlatmanfPerubahan; }

// "Pembentukan FlatFile Perubahan Data Manifest": a complete manifest of a
// direction and, where the message needs one, one of its pos rows, for a
// change message ("Perubahan": the header alone or with one pos) or a pos
// split message ("PecahPos"), built by the manifest message builder that
// FrmFlatmanf holds. The window lists nothing until it is told its mode
// (open, or the menu item that opens it).
class FrmFlatmanfPerubahan : public QWidget, public MenuOpenedAs<ManifestMessageOpening>
{
    Q_OBJECT
public:
    explicit FrmFlatmanfPerubahan(QWidget* parent = nullptr);
    ~FrmFlatmanfPerubahan() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::FrmFlatmanfPerubahan& widgets() const { return *ui; }

    // Lays out, captions and lists the window for the mode. The window keeps
    // the mode it was first told while it stays open.
    void open(const ManifestMessageMode& mode);
    void openedAs(ManifestMessageOpening how) override;
    const ManifestMessageMode& mode() const { return m_mode; }

    // The caption for a channel, direction and kind.
    static QString Caption(const QString& channel, const QString& direction, const QString& kind);

    QString tblManh, tblMand, tblManc, tblMandk;
    QString strCarDipilih;
    QString strKdmsg;
    int intPosIndex = 0;
    QString strPosDipilih;

    void FillManifestList();
    void FillPosList();
    void Proses();

private:
    void setPosLayout(bool pos, int widthTwips);
    bool posLevel() const;
    // Whether the highlighted and the selected pos lines still name the rows
    // they showed (the same key and B/L).
    bool posLinesStillStored() const;
    // The pos lines a message is built of: the highlighted one and the selected ones.
    QList<ManifestMessageSelection::ShownPos> chosenPosLines() const;

    std::unique_ptr<Ui::FrmFlatmanfPerubahan> ui;
    ManifestMessageMode m_mode;
    bool m_opened = false;
};
