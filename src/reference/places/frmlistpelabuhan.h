#pragma once
#include <QDialog>
#include <memory>

#include "common/data/liststatement.h"
#include "common/data/sqllistmodel.h"

namespace Ui { class frmListPelabuhan; }

// "List Data Pelabuhan": the ports of tblPelabuhan (or of the stored queries
// PortDN and PortLN), narrowed by a search text. GetPortCode returns the
// chosen code; its name stays in ket.
class frmListPelabuhan : public QDialog
{
    Q_OBJECT
public:
    explicit frmListPelabuhan(QWidget* parent = nullptr);
    ~frmListPelabuhan() override;

    // The form's list, boxes and buttons by their names (tests).
    const Ui::frmListPelabuhan& widgets() const { return *ui; }

    QString ket;
    QString myPort;
    bool ext_bol = false;
    QString strJnsPort;

    // Shows the picker modally over the ports of the kind ("DN", "LN", any
    // other text all ports); the chosen code, or empty text.
    QString GetPortCode(const QString& kind);
    // Fills the list: "ALL" (any case) lists every port of the source, any
    // other filter the ports whose code or name holds it. A filter without a
    // match leaves the list as it was.
    // False when the filter finds nothing (the list is left as it was).
    bool LoadPortList(const QString& filter);

    // The ports of the kind ("DN", "LN", other: all) by code; a filter other
    // than "ALL" is found anywhere in the code or the name, its wildcards
    // taken as they stand.
    static ListStatement statement(const QString& kind, const QString& filter);
    static QList<SqlListModel::Column> columns();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Cari();
    void Pilih();
    void Tutup();

    std::unique_ptr<Ui::frmListPelabuhan> ui;
    SqlListModel* m_model = nullptr;
};
