#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>

class frmList;
namespace Ui { class frmResUmum; }

// "Respon Umum": the general responses of customs (code "90") of every
// manifest, with their dates and texts. A double click adds the chosen text
// as a line of the general list dialog, which stays open beside the window.
class frmResUmum : public QWidget
{
    Q_OBJECT
public:
    explicit frmResUmum(QWidget* parent = nullptr);
    ~frmResUmum() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::frmResUmum& widgets() const { return *ui; }

    void LoadList();
    void ShowSelectedText();
    frmList* textList() const;

private:
    std::unique_ptr<Ui::frmResUmum> ui;
    QPointer<frmList> m_list;
};
