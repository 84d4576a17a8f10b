#pragma once
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

class QWidget;
class Recordset;

// The protocol between the main window's editing and navigation toolbars and
// the entry windows that follow them, reached by name through the meta-object
// system, so that a window lacking a member simply does not answer:
//
//   Q_PROPERTY(Recordset* topRS ...)   the rows the toolbars work on
//   Q_PROPERTY(bool blnAdd ...)        the window is adding a record
//   Q_PROPERTY(bool blnEdit ...)       the window is changing a record
//   Q_INVOKABLE void ShowFields()      show the current row of topRS
//   Q_INVOKABLE void ClrTxt()          clear the fields
//   Q_INVOKABLE void SetFokus()        focus the first field to fill
//   Q_INVOKABLE bool SaveForm()        write the fields; false when the window
//                                      must stay in edit mode (the save was
//                                      refused); a database failure is thrown
//                                      as KavError and also keeps edit mode
//   Q_INVOKABLE void IsLock(bool)      lock (true) or unlock the fields
//
// The manifest window adds PecahPos(), AddManifest(), DelManifest(),
// ShowFieldsDetilD(), TombolPecahPosBaru(bool), the properties manif_hdr,
// IndexMan, isNew, rsHMan, and its controls by objectName (txtsts, txtsubpos,
// txtKodeAgen, cboKdmoang, txtNoaju, txtTgAju, picDetil, cboKdGrup, ...).
// A text member is read from a property of that name when the window has
// one, else from the child control of that name.
class EntryWindow
{
public:
    // Whether the window answers to an operation or a property of that name.
    static bool hasMethod(const QObject* window, const char* name);
    static bool hasProperty(const QObject* window, const char* name);

    // Calls an operation without arguments; false when the window does not
    // answer or the operation failed (its error is swallowed: the toolbars
    // skip a failed step).
    static bool call(QObject* window, const char* name);
    static bool call(QObject* window, const char* name, bool argument);
    // Calls an operation without arguments; false when the window does not
    // answer. A failure of the operation itself reaches the caller (KavError).
    static bool callOrThrow(QObject* window, const char* name);

    static std::optional<QVariant> get(const QObject* window, const char* name);
    static std::optional<bool> getBool(const QObject* window, const char* name);
    static std::optional<int> getInt(const QObject* window, const char* name);
    static bool set(QObject* window, const char* name, const QVariant& value);

    static Recordset* recordset(const QObject* window, const char* name);
    static Recordset* topRS(const QObject* window) { return recordset(window, "topRS"); }

    // A control of the window by objectName (null when missing).
    static QWidget* control(const QObject* window, const QString& name);
    // The text of a text member: a property, else a control's text (line
    // edit, combo box, label, button). nullopt when neither exists.
    static std::optional<QString> text(const QObject* window, const char* name);
    static bool setText(QObject* window, const char* name, const QString& value);
    // Locks a control: text boxes become read-only, other controls disabled.
    static bool setLocked(QObject* window, const char* name, bool locked);
    static std::optional<bool> visible(const QObject* window, const char* name);

    // The window's own name ("" for none) and its caption.
    static QString name(const QObject* window);
    static QString caption(const QObject* window);
};
