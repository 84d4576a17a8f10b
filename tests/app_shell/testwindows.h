#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "common/data/recordset.h"
#include "platform/kaverror.h"

// An entry window that follows the toolbars' protocol and writes down every
// call made on it, in order.
class ProtoWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Recordset* topRS READ topRS WRITE setTopRS)
    Q_PROPERTY(bool blnAdd MEMBER blnAdd)
    Q_PROPERTY(bool blnEdit MEMBER blnEdit)
public:
    explicit ProtoWindow(const QString& name, QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(name);
        setWindowTitle(name);
    }

    Recordset* topRS() const { return m_rs; }
    void setTopRS(Recordset* rs) { m_rs = rs; }

    Q_INVOKABLE void ShowFields()
    {
        log << QStringLiteral("ShowFields");
        if (m_rs && !m_rs->BOF() && !m_rs->EOF_())
            shownRow = m_rs->AbsolutePosition();
        else
            shownRow = -1;
    }
    Q_INVOKABLE void ClrTxt()
    {
        log << QStringLiteral("ClrTxt");
        clearFields();
    }
    Q_INVOKABLE void SetFokus() { log << QStringLiteral("SetFokus"); }
    Q_INVOKABLE bool SaveForm()
    {
        log << QStringLiteral("SaveForm");
        if (saveThrows)
            throw KavError(3022, QStringLiteral("The changes you requested were not successful."), QStringLiteral("tblKpbc"));
        return saveResult;
    }
    Q_INVOKABLE void IsLock(bool locked)
    {
        log << QStringLiteral("IsLock(%1)").arg(locked ? QStringLiteral("true") : QStringLiteral("false"));
        this->locked = locked;
    }

    bool blnAdd = false;
    bool blnEdit = false;
    bool saveResult = true;
    bool saveThrows = false;
    bool locked = true;
    int shownRow = -2;
    QStringList log;

protected:
    virtual void clearFields() {}
    Recordset* m_rs = nullptr;
};

// The manifest entry window as the toolbars see it: the protocol, its own
// members and its controls by name.
class ManifestWindow : public ProtoWindow
{
    Q_OBJECT
    Q_PROPERTY(bool manif_hdr MEMBER manif_hdr)
    Q_PROPERTY(int IndexMan MEMBER IndexMan)
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(Recordset* rsHMan READ rsHMan)
    Q_PROPERTY(QString tblHeader MEMBER tblHeader)
public:
    explicit ManifestWindow(const QString& caption, QWidget* parent = nullptr) : ProtoWindow(QStringLiteral("frmManifest"), parent)
    {
        setWindowTitle(caption);
        for (const char* n : {"txtKodeAgen", "txtNpwpPguna", "txtNamaPguna", "txtAlmtPguna", "txtsts", "txtsubpos"}) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(n));
        }
        for (const char* n : {"cboIdPguna", "cboKdmoang", "cboKdGrup"}) {
            auto* c = new QComboBox(this);
            c->setObjectName(QLatin1String(n));
            c->setEditable(true);
        }
        for (const char* n : {"txtNoaju", "txtTgAju"}) {
            auto* l = new QLabel(this);
            l->setObjectName(QLatin1String(n));
        }
        auto* pic = new QWidget(this);
        pic->setObjectName(QStringLiteral("picDetil"));
    }

    Recordset* rsHMan() const { return header; }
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

    Q_INVOKABLE void AddManifest() { log << QStringLiteral("AddManifest"); }
    Q_INVOKABLE void DelManifest()
    {
        log << QStringLiteral("DelManifest");
        if (delThrows)
            throw KavError(-2147467259, QStringLiteral("Database is locked"), QStringLiteral("tblInManDetil"));
        if (m_rs && !m_rs->BOF() && !m_rs->EOF_())
            m_rs->Delete();
    }
    Q_INVOKABLE void PecahPos() { log << QStringLiteral("PecahPos"); }
    Q_INVOKABLE void ShowFieldsDetilD() { log << QStringLiteral("ShowFieldsDetilD"); }
    Q_INVOKABLE void TombolPecahPosBaru(bool flag)
    {
        log << QStringLiteral("TombolPecahPosBaru(%1)").arg(flag ? QStringLiteral("true") : QStringLiteral("false"));
    }

    bool manif_hdr = true;
    int IndexMan = 0;
    QString tblHeader = QStringLiteral("tblInManHeader");

protected:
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

// A window with none of the protocol (as the ship master window).
class PlainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlainWindow(const QString& name, QWidget* parent = nullptr) : QWidget(parent) { setObjectName(name); }
};
