#pragma once
#include <QString>

#include <functional>

class QObject;

// Turns a key of the editing toolbar ("loadrksp", "Baru", "PecahPos",
// "Batal", "Ubah", "Simpan", "Hapus") into calls of the entry-window
// protocol on the active window. Windows other than the five entry windows
// are not touched.
//
// A step the window does not answer to is skipped and the sequence goes on,
// which is what makes a window that lacks a member harmless. A step that
// deletes or writes a status runs only when the condition guarding it could
// really be evaluated.
class EditDispatch
{
public:
    // The names of the windows that follow the toolbars.
    static bool isEntryWindow(const QString& name);
    static bool isReferenceWindow(const QString& name);

    static void EditingButtonClick(const QString& key);

    // Whether a manifest takes "Ubah" is the manifest's own rule, which its
    // room registers here: by the status stored for the car in the header
    // table named (the entry window's tblHeader). Without a rule no manifest
    // is changed.
    enum class ManifestAdmission { Admitted, Refused, NoHeader };
    using ManifestChangeRule =
        std::function<ManifestAdmission(const QString& headerTable, const QString& car, bool partOfSplitPos)>;
    static void setManifestChangeRule(ManifestChangeRule rule);

    // The identity-kind text of an agent's kdnpwp as the agents table codes
    // it ("UnKnown" for others).
    static QString identityKindText(const QString& kdnpwp);
    // The group flag of the manifest header that a group loses with its last
    // row; empty when none. inward: the caption begins with "In" or "Pe".
    static QString groupFlag(const QString& groupCode, bool inward);

private:
    static void loadRksp(QObject* w);
    static void baru(QObject* w);
    static void batal(QObject* w);
    static void ubah(QObject* w);
    static void simpan(QObject* w);
    static void hapus(QObject* w);
    static void agentFill(QObject* manifest);
};
