#pragma once
#include <QString>

#include "manifest/record/manifestmode.h"

// The kind of a manifest message: the original, a change, or the message of
// a pos split.
enum class ManifestMessageKind { Original, Perubahan, PecahPos };
// Where a manifest message goes: the translator's queue or a diskette file.
enum class ManifestMessageChannel { Edi, Disket };

// What a manifest message window is opened for: the direction, the channel,
// the kind, and whether the message carries goods of import carried on
// (group 09I, an outward message). The texts go as they are into the flat
// file, the status table and the queue's journal.
struct ManifestMessageMode
{
    ManifestDirection direction = ManifestDirection::Inward;
    ManifestMessageChannel channel = ManifestMessageChannel::Edi;
    ManifestMessageKind kind = ManifestMessageKind::Original;
    bool group09i = false;

    bool operator==(const ManifestMessageMode&) const = default;
    bool outward() const { return direction == ManifestDirection::Outward; }
    bool diskette() const { return channel == ManifestMessageChannel::Disket; }
    // "IN" or "OUT".
    QString directionText() const { return outward() ? QStringLiteral("OUT") : QStringLiteral("IN"); }
    // "EDI" or "DISKET".
    QString channelText() const { return diskette() ? QStringLiteral("DISKET") : QStringLiteral("EDI"); }
    // "Original", "Perubahan" or "PecahPos".
    QString kindText() const
    {
        switch (kind) {
        case ManifestMessageKind::Perubahan: return QStringLiteral("Perubahan");
        case ManifestMessageKind::PecahPos: return QStringLiteral("PecahPos");
        case ManifestMessageKind::Original: break;
        }
        return QStringLiteral("Original");
    }
};

// The menu items that open one of the two message windows: the original
// messages ("Bentuk EDIFACT" > "Inward Manifes" / "Outward Manifes" >
// "Original", the toolbar's 09I message), the diskettes ("Generate Flat
// File" > "Manifest (Untuk Bea Cukai)"), the change messages and the
// toolbar's pos split.
enum class ManifestMessageOpening
{
    MessageInward,
    MessageOutward,
    MessageOutward09I,
    DisketteInward,
    DisketteOutward,
    ChangeInward,
    ChangeOutward,
    PosSplitInward,
};
