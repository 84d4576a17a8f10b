#pragma once
#include <QDialog>
#include <QString>
#include <memory>

namespace Ui { class frmAddPPKB; }

// "Pilih Jenis Dokumen PPKB": what a new PPKB will be, an initial document
// for a free ship and a movement, or a follow-up of the document shown. It
// writes nothing; GetTypePPKB returns the choice as a short text:
// "9" nothing chosen, "0" + movement code + regkapal for an initial
// document, "1" + kind code for a follow-up.
class frmAddPPKB : public QDialog
{
    Q_OBJECT

public:
    frmAddPPKB(const QString& statusKapal, bool followUp, QWidget* parent = nullptr);
    ~frmAddPPKB() override;
    // The form's boxes, lists and buttons by their names (tests).
    const Ui::frmAddPPKB& widgets() const { return *ui; }

    QString myStatusKapal;
    bool myFollowUp = false;
    QString myPPKB = QStringLiteral("0");
    QString myTeks;
    qint64 myShipRow = -1;

    // Shows the dialog modally for the shown document's cycle code and
    // follow-up flag and returns the choice.
    // shipRow, when given, receives the ship row chosen for an initial
    // document (an older database may hold one register for two ships).
    static QString GetTypePPKB(const QString& statusKapal, bool followUp, QWidget* parent = nullptr,
                               qint64* shipRow = nullptr);

    // The follow-up kinds offered for a cycle code (none when followed up).
    static QStringList FollowUpKinds(const QString& statusKapal, bool followUp);
    // The kind code of a follow-up item; empty for another text.
    static QString KindCode(const QString& item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadKapalList();
    void optionChosen();
    void cmdTambah_Click();

    std::unique_ptr<Ui::frmAddPPKB> ui;
};
