#pragma once
#include <QString>

// The window that asks the RKSP picker (frmGetRKSP) for the base of an
// upload: the manifest upload window implements it. The picker lists the
// caller's direction, and its "&Tutup" and its manual button act on the
// caller through these members, so that a rename fails to compile.
class RkspPickerCaller
{
public:
    virtual ~RkspPickerCaller() = default;

    // The caller's "Inward" option is ticked: the picker lists inward
    // documents, else outward ones.
    virtual bool inwardOptionTicked() const = 0;
    // Ticks the caller's "Manual Entry" box (its handling runs once; a box
    // ticked already is left).
    virtual void tickManualEntry() = 0;
    // Puts the code into the caller's customs office box, gives that box the
    // focus and presses Tab in it, so the box's leaving handling runs.
    virtual void typeCustomsOffice(const QString& code) = 0;
    // "&Tutup" of a picker that does not keep its caller open.
    virtual void closeWithPicker() = 0;
};
