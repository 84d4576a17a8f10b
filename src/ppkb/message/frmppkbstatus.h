#pragma once
#include <QWidget>

class QKeyEvent;

#include <memory>

namespace Ui { class frmPPKBStatus; }
class SqlListModel;

// "Display Status Dokumen PPKB/D": every PPKB document of every agent with
// its kind, movement, ship, the port's numbers and its status word, by
// number, read a page at a time, read again when documents change.
class frmPPKBStatus : public QWidget
{
    Q_OBJECT

public:
    explicit frmPPKBStatus(QWidget* parent = nullptr);
    ~frmPPKBStatus() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmPPKBStatus& widgets() const { return *ui; }
    SqlListModel* model() const { return m_model; }

protected:
    // The window's one button answers Enter that no control took.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillStatusList();
    // Reads the rows again, the current document kept current (none when it has gone).
    void RereadStatusList();

    std::unique_ptr<Ui::frmPPKBStatus> ui;
    SqlListModel* m_model = nullptr;
};
