#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The boxes of the cargo window, as typed.
struct BayplanCargoForm
{
    QString kind;  // the kind box's text: "Container", "Breakbulk", "Breakbulk dalam container"
    QString cell, nama, container, berat, mode, iso, kdpemilik, nmpemilik, panjang, lebar, tinggi, temperatur,
        bahaya, pelmuat, pelbkr, pelkirim, beratCont, overremark, dimPanjang, dimLebar, dimTinggi;
    // The further-container frame.
    QString nomor, kodeMilik, namaMilik;
};

// The cargo rows of one bay plan, one per stowage cell; a further cell of a
// breakbulk (or the cell of a further container) names its first cell in
// parent_sel. Inserts bind every value; numbers are converted here so that a
// box the store cannot take is refused before anything is written.
class BayplanCargo
{
public:
    static QString KindCode(const QString& kind);  // "4", "5", "" ; null for an unknown kind

    // The first cell's row by the form's kind. Returns false when the kind is
    // none of the three (nothing written). Throws KavError.
    // With headerSeen (BayplanRecord::Seen as the window read it), only
    // while the bay plan's header is still stored so: another stored since
    // under its number and date is refused (BayplanRefusal).
    static bool InsertFirst(const QString& noaju, const QString& tgaju, const BayplanCargoForm& f,
                            const QVariantMap& headerSeen = {});
    // A further breakbulk cell nextCell pointing to the form's cell. With
    // the first cell's row as the window showed it (firstShown), only while
    // that row is still stored so: one changed, deleted or stored anew
    // elsewhere since is refused (BayplanRefusal) and nothing is written.
    static void InsertFurtherCell(const QString& noaju, const QString& tgaju, const BayplanCargoForm& f,
                                  const QString& nextCell, const std::optional<QVariantMap>& firstShown = {},
                                  const QVariantMap& headerSeen = {});
    // A further container in cell nextCell pointing to the form's cell;
    // firstShown as for InsertFurtherCell.
    static void InsertFurtherContainer(const QString& noaju, const QString& tgaju, const BayplanCargoForm& f,
                                       const QString& nextCell, const std::optional<QVariantMap>& firstShown = {},
                                       const QVariantMap& headerSeen = {});

    // The stored row of one cell (all columns by name); none without a row.
    static std::optional<QVariantMap> Load(const QString& noaju, const QString& tgaju, const QString& cell);
    struct Further
    {
        QString cell, container, owner;
    };
    // The further rows of a first cell (parent_sel = cell, own cell excluded).
    static QList<Further> FurtherRows(const QString& noaju, const QString& tgaju, const QString& cell);

    // A stored number shown as a whole number; Null gives empty text.
    static QString WholeText(const QVariant& v);

    // Box conversions: blank is Null; a text that is no number, or a whole
    // number outside its range, throws KavError naming the field.
    static QVariant Real(const QString& box, const QString& field);
    static QVariant Whole(const QString& box, const QString& field, qint64 min, qint64 max);
};
