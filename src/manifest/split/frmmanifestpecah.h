#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "manifest/split/manifestsplitimport.h"

class QKeyEvent;
class SqlListModel;
namespace Ui { class frmManifestPecah; }

// "Pecah Pos" after BC 1.1: the user chooses a complete inward manifest with
// a BC 1.1 number, one of its pos and a split file, and "Pecah Pos" adds the
// file's pos as new rows below the chosen pos. A finished split closes the
// window; a refusal leaves it open as it was.
class frmManifestPecah : public QWidget
{
    Q_OBJECT
public:
    explicit frmManifestPecah(QWidget* parent = nullptr);
    ~frmManifestPecah() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmManifestPecah& widgets() const { return *ui; }

    // What is chosen: the highlighted manifest's car, and the group, key
    // (nopos, subpos and subsubpos joined) and B/L of its highlighted pos.
    QString chosenCar() const { return m_car; }
    QString chosenGroup() const { return m_group; }
    QString chosenPosKey() const { return m_posKey; }
    QString chosenPosBl() const { return m_posBl; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillManifestList();
    void FillPosList();
    void filter();
    void refresh();
    void chooseManifest();
    void choosePos();
    void searchPos();
    void chooseFile();
    void SplitPosFromFile();

    std::unique_ptr<Ui::frmManifestPecah> ui;
    SqlListModel* m_headers;
    SqlListModel* m_pos;
    ManifestSplitImport::Statement m_headerQuery;
    QString m_car;
    QString m_group;
    QString m_posKey;
    QString m_posBl;
    qint64 m_posId = 0;  // the row key of the pos chosen
    QStringList m_posNumbers;  // its nopos, subpos and subsubpos as stored
    int m_searchRow = 0;
};
