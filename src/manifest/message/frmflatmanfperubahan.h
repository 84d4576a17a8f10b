#pragma once
#include <QString>
#include <QWidget>
#include <memory>

namespace Ui { class FrmFlatmanfPerubahan; }

// "Pembentukan FlatFile Perubahan Data Manifest": a complete manifest of a
// direction and, where the message needs one, one of its pos rows, for a
// change message ("Perubahan": the header alone or with one pos) or a pos
// split message ("PecahPos"), built by the manifest message builder that
// FrmFlatmanf holds.
class FrmFlatmanfPerubahan : public QWidget
{
    Q_OBJECT
public:
    explicit FrmFlatmanfPerubahan(QWidget* parent = nullptr);
    ~FrmFlatmanfPerubahan() override;

    // The caption for a channel, direction and kind.
    static QString Caption(const QString& channel, const QString& direction, const QString& kind);

    QString tblManh, tblMand, tblManc, tblMandk;
    QString strCarDipilih;
    QString strKdmsg;
    int intPosIndex = 0;
    QString strPosDipilih;

    void FillManifestList();
    void FillPosList();
    void Proses();

private:
    void setPosLayout(bool pos, int widthTwips);
    bool posLevel() const;

    std::unique_ptr<Ui::FrmFlatmanfPerubahan> ui;
    QString m_posClicked;
};
