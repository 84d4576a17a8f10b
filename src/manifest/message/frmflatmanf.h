#pragma once
#include <QList>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <memory>

#include "common/data/notice.h"
#include "manifest/message/manifestmessagemode.h"
#include "manifest/message/manifestmessageselection.h"
#include "shell/menuopenedwindow.h"

class QListWidget;
class QListWidgetItem;
namespace Ui { class FrmFlatmanf; }

// What a message window hands to the manifest message builder: the
// manifest, the kind, channel and direction of the message, the four tables
// of the direction, and for a change or pos split the message function, the
// chosen pos line and the pos list; for the DISKET channel the file the user
// chose for this very build.
struct ManifestMessageOrder
{
    QString car;
    QString kind;       // "Original", "Perubahan", "PecahPos"
    QString channel;    // "EDI", "DISKET"
    QString direction;  // "IN", "OUT"
    bool pis09i = false;
    QString tblManh, tblMand, tblManc, tblMandk;
    QString kdmsg;      // "33" header only, "36" header and pos (change and split messages)
    bool withPos = false;  // a change message carries the chosen pos
    QString posLine;    // kdgrup, nopos, subpos, subsubpos joined by single blanks
    int posIndex = 0;   // index of the last line of the pos list
    int posCount = 0;   // lines of the pos list
    QStringList posLines;  // the pos list's lines, in order
    QList<bool> posSelected;  // whether each line is selected (empty: the current line only)
    int currentPos = -1;   // the pos list's selected line (-1: none)
    // The lines the window checked after its question (the highlighted and
    // the selected ones): the builder checks them again as it reads the rows.
    QList<ManifestMessageSelection::ShownPos> posShown;
    QString target;     // DISKET: the destination file
    // The manifest's rows as they were when the clerk was asked (see
    // ManifestMessage::Request::askedOn).
    QString askedOn;
    // The hand-over to the gateway the clerk chose to send past (see
    // ManifestMessage::Request::passedHandOver).
    std::optional<QString> passedHandOver;
};

// "Pembentukan FlatFile Manifest": the complete manifests of a direction
// whose original message may be built; "&Proses" (or a double click) has
// the chosen manifest's message built, queued on the EDI channel or copied
// to a file the user chooses on the DISKET channel. The window lists
// nothing until it is told its mode (open, or the menu item that opens it).
class FrmFlatmanf : public QWidget, public MenuOpenedAs<ManifestMessageOpening>
{
    Q_OBJECT
public:
    // Builds the message and gives back what the user is to be told; the
    // window tells it once its progress window and hourglass are gone.
    using Builder = std::function<Notices(const ManifestMessageOrder&)>;
    // The manifest message builder; set once by the program's wiring.
    static void setBuilder(Builder builder);
    static const Builder& builder();

    // The caption and the banner text for a 09I flag, channel, direction and
    // kind; an empty banner leaves the form's own banner.
    static QString Caption(bool pis09i, const QString& channel, const QString& direction, const QString& kind);
    static QString Banner(bool pis09i, const QString& channel, const QString& direction);
    // The four tables of a direction: header, pos, container, document.
    static QStringList Tables(const QString& direction);
    // Runs the builder under the progress window and the hourglass, then
    // tells its notices, or its failure, once both are gone.
    static void BuildShowingProgress(QWidget* window, const ManifestMessageOrder& order, bool hideMeanwhile);

    // What the two message windows share. A line of their manifest lists: the agenda number, the agenda date, the
    // carrier in 20 characters, the office, the status word, a gap of blanks
    // and the car in 26 (the window reads the car back from the line's end).
    static QString ListLine(const QString& car, const QString& date, const QString& carrier, const QString& office,
                            const QString& word, int gap);
    // The list line of a manifest, added to `list` with the car as stored:
    // a car of another length (an older database) is no line's last 26
    // characters. ListedCar reads it back (empty for no line).
    static void AddListLine(QListWidget* list, const QString& car, const QString& line);
    static QString ListedCar(const QListWidgetItem* item);
    // The order for a manifest: the kind, channel, direction and 09I flag of
    // the window's mode, its four tables (as Tables gives them) and the file
    // chosen on the DISKET channel.
    static ManifestMessageOrder NewOrder(const ManifestMessageMode& mode, const QString& car, const QStringList& tables,
                                         const QString& target);
    // The mode of each menu item that opens one of the two message windows.
    static ManifestMessageMode ModeOf(ManifestMessageOpening how);

    explicit FrmFlatmanf(QWidget* parent = nullptr);
    ~FrmFlatmanf() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::FrmFlatmanf& widgets() const { return *ui; }

    // Captions the window and lists the manifests for the mode. The window
    // keeps the mode it was first told while it stays open: a later opening
    // brings it forward as it is.
    void open(const ManifestMessageMode& mode);
    void openedAs(ManifestMessageOpening how) override { open(ModeOf(how)); }
    const ManifestMessageMode& mode() const { return m_mode; }

    QString tblManh, tblMand, tblManc, tblMandk;
    QString strCarDipilih;
    QString fl_name;

    void FillManifestList();
    void Proses();

private:
    std::unique_ptr<Ui::FrmFlatmanf> ui;
    ManifestMessageMode m_mode;
    bool m_opened = false;
};
