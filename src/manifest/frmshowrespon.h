#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class FrmShowRespon; }

// "Respon Manifes": the manifests that have responses (left) and the
// responses of the one clicked (right), each with its text of list "20";
// "&Cetak" or a double click prints the chosen response.
class FrmShowRespon : public QWidget
{
    Q_OBJECT
public:
    explicit FrmShowRespon(QWidget* parent = nullptr);
    ~FrmShowRespon() override;

    // The lines of the two lists, as the windows show them (tests, print).
    static QString ManifestLine(const QString& car);
    static QString ResponseLine(const QString& uraian, const QString& kdkpbc, const QVariant& tgres, const QString& wkres,
                                const QString& keterangan, const QString& kdres, const QString& car);

    void LoadManifestList();
    void LoadResponseList();
    void PrintSelected();

private:
    std::unique_ptr<Ui::FrmShowRespon> ui;
    QString m_car;
};
