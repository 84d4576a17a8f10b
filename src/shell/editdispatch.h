#pragma once
#include <QString>

#include <functional>

class ManifestEntryForm;
class QObject;

// Turns a key of the editing toolbar ("loadrksp", "Baru", "PecahPos",
// "Batal", "Ubah", "Simpan", "Hapus") into calls of EntryForm on the active
// window. Windows other than the entry windows are not touched; the ship
// master window, which has its own command bar, only hears that it cannot
// be switched. A step that deletes or writes a status runs only when the
// condition guarding it could really be evaluated; a failure ends the key's
// work and is shown.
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
    // row; empty when none.
    static QString groupFlag(const QString& groupCode, bool inward);

private:
    static void loadRksp(QObject* w);
    static void baru(QObject* w);
    static void batal(QObject* w);
    static void ubah(QObject* w);
    static void simpan(QObject* w);
    static void hapus(QObject* w);
    static void agentFill(ManifestEntryForm* manifest);
};
