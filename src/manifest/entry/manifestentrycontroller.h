#pragma once
#include <QString>

#include "manifest/entry/manifesttoolbarform.h"
#include "shell/editdispatch.h"

// The manifest's own work behind the editing toolbar: a new header with its
// agent and agenda number, a new manifest from an RKSP, the pos split, the
// status rules of a change and a deletion, and what a cancel puts right.
// "Simpan" is the shell's, as for every entry window (the window's SaveForm
// does the manifest's save).
class ManifestEntryController : public EditingController
{
public:
    bool owns(const QObject* window) const override;
    bool press(QObject* window, EditingButton button) override;

    // The identity-kind text of an agent's kdnpwp as the agents table codes
    // it ("UnKnown" for others).
    static QString identityKindText(const QString& kdnpwp);

private:
    static void loadRksp(ManifestToolbarForm* m);
    static void baru(ManifestToolbarForm* m);
    static void batal(ManifestToolbarForm* m);
    static void ubah(ManifestToolbarForm* m);
    static void hapus(QObject* w, ManifestToolbarForm* m);
    static void agentFill(ManifestToolbarForm* m);
    static void markReadyWithoutStatus(ManifestToolbarForm* m);
    static bool splitPart(ManifestToolbarForm* m);
};

// Gives the editing toolbar the manifests' controller; registerManifestWindows
// does it too.
void registerManifestEntryController();
