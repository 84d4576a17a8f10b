/*
 * Gives the app shell tests small QWidget windows that answer the toolbars the way an entry window
 * does. ProtoWindow appends the name of a protocol call to log and then does the least it can; a
 * test sets the public flags first to choose the result or to have a KavError thrown.
 * ManifestWindow adds child controls and finds them again by object name, so tests and window read
 * the same widgets. Recordsets are plain pointers that these windows never free, so the test keeps
 * them alive. The small classes at the end differ in the interfaces they combine.
 */
#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "common/data/recordset.h"
#include "platform/kaverror.h"
#include "shell/entryform.h"
#include "manifest/entry/manifesttoolbarform.h"
#include "reference/ui/referencefindlist.h"

// An entry window that follows the toolbars' protocol and writes down every
// call made on it, in order; of a reference kind, it has that kind's find
// list.
class ProtoWindow : public QWidget, public ReferenceFindList
{
    Q_OBJECT
public:
    explicit ProtoWindow(const QString& name, EntryKind kind = EntryKind::Other, QWidget* parent = nullptr)
        : QWidget(parent), m_kind(kind)
    {
        setObjectName(name);
        setWindowTitle(name);
    }

    EntryKind entryKind() const override { return m_kind; }

    Recordset* topRS() const override { return m_rs; }
    void setTopRS(Recordset* rs) { m_rs = rs; }
    // The call is logged before it may throw, so a failing ShowFields still appears in log, while
    // shownRow keeps the value it had before.
    void ShowFields() override
    {
        log << QStringLiteral("ShowFields");
        if (showThrows)
            throw KavError::runtime(3021, QString(), QStringLiteral("tblKpbc"));
        // The position is read only when the recordset stands on a row. A null recordset, or one
        // at BOF or EOF, gives -1, which a test can tell from the starting -2, where ShowFields
        // has not got this far yet.
        if (m_rs && !m_rs->BOF() && !m_rs->EOF_())
            shownRow = m_rs->AbsolutePosition();
        else
            shownRow = -1;
    }
    void ClrTxt() override
    {
        log << QStringLiteral("ClrTxt");
        clearFields();
    }
    void SetFokus() override { log << QStringLiteral("SetFokus"); }
    // saveThrows wins over saveResult: with both set the error leaves here and no result is
    // returned. Kept is the answer of a save that did not go through but raised no error.
    SaveResult SaveForm() override
    {
        log << QStringLiteral("SaveForm");
        if (saveThrows)
            throw KavError(3022, QStringLiteral("The changes you requested were not successful."), QStringLiteral("tblKpbc"));
        return saveResult ? SaveResult::Saved : SaveResult::Kept;
    }
    void IsLock(bool locked) override
    {
        log << QStringLiteral("IsLock(%1)").arg(locked ? QStringLiteral("true") : QStringLiteral("false"));
        // The parameter hides the member of the same name, so this-> is needed for the state to be
        // remembered.
        this->locked = locked;
    }

    bool saveResult = true;
    bool saveThrows = false;
    bool showThrows = false;
    bool locked = true;
    int shownRow = -2;
    QStringList log;

protected:
    // ClrTxt calls this after logging, so a subclass empties its controls by overriding it and the
    // log entry stays the same.
    virtual void clearFields() {}
    Recordset* m_rs = nullptr;

private:
    EntryKind m_kind;
};

// The manifest entry window as the toolbars see it: the protocol, its own
// members and the controls they show (which the tests read by name).
class ManifestWindow : public ProtoWindow, public ManifestToolbarForm
{
    Q_OBJECT
public:
    explicit ManifestWindow(const QString& caption, QWidget* parent = nullptr) : ProtoWindow(QStringLiteral("frmManifest"), EntryKind::Other, parent)
    {
        // ProtoWindow has set the title to the object name; the caption replaces it. The caption
        // is more than display here, because inward and posSplitMode read the mode from its first
        // letters.
        setWindowTitle(caption);
        for (const char* n : {"txtKodeAgen", "txtNpwpPguna", "txtNamaPguna", "txtAlmtPguna", "txtsts", "txtsubpos"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(n));
        }
        for (const char* n : {"cboIdPguna", "cboKdmoang", "cboKdGrup"}) {
            auto* c = new QComboBox(this);
            c->setObjectName(QLatin1String(n));
            // setEditText and clearEditText work on an editable combo box only, so without this
            // the setters below would have no effect.
            c->setEditable(true);
        }
        for (const char* n : {"txtNoaju", "txtTgAju"}) {
            auto* l = new QLabel(this);
            l->setObjectName(QLatin1String(n));
        }
        auto* pic = new QWidget(this);
        pic->setObjectName(QStringLiteral("picDetil"));
    }

    Recordset* topRS() const override { return m_rs; }
    void setTopRS(Recordset* rs) override { m_rs = rs; }
    void ShowFields() override { ProtoWindow::ShowFields(); }
    void ClrTxt() override { ProtoWindow::ClrTxt(); }
    void SetFokus() override { ProtoWindow::SetFokus(); }
    SaveResult SaveForm() override { return ProtoWindow::SaveForm(); }
    void IsLock(bool locked) override { ProtoWindow::IsLock(locked); }
    // The qualified call picks the manifest form's answer; an unqualified one would call this
    // override again without end.
    std::optional<QString> findLine() const override { return ManifestToolbarForm::findLine(); }
    void showFindChoice(const QString& line) override { ManifestToolbarForm::showFindChoice(line); }

    Recordset* rsHMan() const override { return header; }
    bool manifHdr() const override { return manif_hdr; }
    int indexMan() const override { return IndexMan; }
    bool newHeader() const override { return isNew; }
    void setNewHeader(bool on) override { isNew = on; }
    QString headerTable() const override { return tblHeader; }
    // The direction and the pos split as the captions name them.
    bool inward() const override
    {
        // The test is by prefix and minds case. "Pe" also covers "Pecah Pos", so a window in pos
        // split mode counts as inward too.
        return windowTitle().startsWith(QLatin1String("In")) || windowTitle().startsWith(QLatin1String("Pe"));
    }
    bool posSplitMode() const override { return windowTitle().startsWith(QLatin1String("Pecah Pos")); }
    // isHidden tells whether the control itself was hidden, so this works while the window has not
    // been shown on screen, where isVisible would be false.
    bool posPageShown() const override { return IndexMan == 1 && !findChild<QWidget*>(QStringLiteral("picDetil"))->isHidden(); }
    bool subPosShown() const override { return !findChild<QWidget*>(QStringLiteral("txtsubpos"))->isHidden(); }
    QString statusShown() const override { return text("txtsts").trimmed(); }
    void setStatusShown(const QString& word) override { setText("txtsts", word); }
    QString groupShown() const override { return text("cboKdGrup"); }
    void setAgendaNumber(const QString& number) override { findChild<QLabel*>(QStringLiteral("txtNoaju"))->setText(number); }
    void setAgendaDate(const QString& date) override { findChild<QLabel*>(QStringLiteral("txtTgAju"))->setText(date); }
    void lockAgentCode(bool locked) override { findChild<QLineEdit*>(QStringLiteral("txtKodeAgen"))->setReadOnly(locked); }
    void showAgent(const ManifestAgent& agent) override
    {
        setText("txtKodeAgen", agent.code);
        setText("cboIdPguna", agent.identityKind);
        setText("txtNpwpPguna", agent.npwp);
        setText("txtNamaPguna", agent.name);
        setText("txtAlmtPguna", agent.address);
    }
    void showIdentityKind(const QString& kind) override { setText("cboIdPguna", kind); }
    void resetTransportMode(const QString& t) override
    {
        auto* combo = findChild<QComboBox*>(QStringLiteral("cboKdmoang"));
        // clear drops the list entries and clearEditText the typed text. A non-empty t is then put
        // in as edit text without becoming an entry; an empty t leaves the box blank.
        combo->clear();
        combo->clearEditText();
        if (!t.isEmpty())
            combo->setEditText(t);
    }
    void showTransportMode(const QString& t) override { setText("cboKdmoang", t); }
    void lockTransportMode(bool locked) override { findChild<QComboBox*>(QStringLiteral("cboKdmoang"))->setEnabled(!locked); }
    // Tries line edit, combo box and label in turn under the name; a name that matches none gives
    // an empty string. setText knows no labels, which is why the agenda number and date are set on
    // their labels directly.
    QString text(const char* name) const
    {
        if (auto* e = findChild<QLineEdit*>(QLatin1String(name)))
            return e->text();
        if (auto* c = findChild<QComboBox*>(QLatin1String(name)))
            return c->currentText();
        if (auto* l = findChild<QLabel*>(QLatin1String(name)))
            return l->text();
        return QString();
    }
    void setText(const char* name, const QString& t)
    {
        if (auto* e = findChild<QLineEdit*>(QLatin1String(name)))
            e->setText(t);
        else if (auto* c = findChild<QComboBox*>(QLatin1String(name)))
            c->setEditText(t);
    }

    void AddManifest() override { log << QStringLiteral("AddManifest"); }
    QVariant rowAskedToDelete() const override { return {}; }
    // The row argument is ignored: the current row of the recordset goes, and nothing happens when
    // there is none. With delThrows set the call is logged but the row stays.
    void DelManifest(const QVariant&) override
    {
        log << QStringLiteral("DelManifest");
        if (delThrows)
            throw KavError(-2147467259, QStringLiteral("Database is locked"), QStringLiteral("tblInManDetil"));
        if (m_rs && !m_rs->BOF() && !m_rs->EOF_())
            m_rs->Delete();
    }
    void PecahPos() override { log << QStringLiteral("PecahPos"); }
    void ShowFieldsDetilD() override { log << QStringLiteral("ShowFieldsDetilD"); }
    void TombolPecahPosBaru(bool flag) override
    {
        log << QStringLiteral("TombolPecahPosBaru(%1)").arg(flag ? QStringLiteral("true") : QStringLiteral("false"));
    }

    bool manif_hdr = true;
    int IndexMan = 0;
    QString tblHeader = QStringLiteral("tblInManHeader");

protected:
    // An editable combo box holds a line edit of its own as a child. Searching direct children
    // only is what passes those by; a recursive search would blank the group and the transport
    // mode as well.
    void clearFields() override
    {
        // The text boxes; the combo boxes (group, transport mode) keep their text.
        for (auto* e : findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            e->clear();
    }

public:
    bool isNew = false;
    bool delThrows = false;
    Recordset* header = nullptr;
};

// A window with none of the protocol.
class PlainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlainWindow(const QString& name, QWidget* parent = nullptr) : QWidget(parent) { setObjectName(name); }
};

// The ship master window as the toolbars see it: its own command bar, none
// of the protocol.
class ShipMasterWindow : public PlainWindow, public OwnCommandBarWindow
{
    Q_OBJECT
public:
    using PlainWindow::PlainWindow;
};

// A manifest list as the toolbars see it: it leaves them as they were, even
// though it has rows of its own.
class ManifestListWindow : public ProtoWindow, public ToolbarKeepingWindow
{
    Q_OBJECT
public:
    using ProtoWindow::ProtoWindow;
};
