#pragma once
#include <QWidget>
#include <memory>

namespace Ui { class FrmShowRespon; }
class SqlListModel;
struct ListStatement;

// "Respon Manifes": the manifests that have responses (left, read a page at
// a time) and the responses of the one highlighted (right), each with its text of list "20";
// "&Cetak" or a double click prints the chosen response.
class FrmShowRespon : public QWidget
{
    Q_OBJECT
public:
    explicit FrmShowRespon(QWidget* parent = nullptr);
    ~FrmShowRespon() override;

    // The form's boxes, labels and buttons by their names (tests).
    const Ui::FrmShowRespon& widgets() const { return *ui; }

    // The lines of the two lists, as the windows show them (tests, print).
    static QString ManifestLine(const QString& car);
    static QString ResponseLine(const QString& uraian, const QString& kdkpbc, const QVariant& tgres, const QString& wkres,
                                const QString& keterangan, const QString& kdres, const QString& car);
    // The column heads over the response list: each word where its column
    // of ResponseLine begins (the date as wide as the short date format).
    static QString ResponseHeading();

    // The manifests with responses, each once, in CAR order; a gateway
    // client's only those of its own manifest counter (`first`).
    static ListStatement ManifestStatement(bool client, const QString& first);
    SqlListModel* manifestModel() const { return m_manifests; }

    void LoadManifestList();
    void LoadResponseList();
    void PrintSelected();

private:
    std::unique_ptr<Ui::FrmShowRespon> ui;
    SqlListModel* m_manifests = nullptr;
    QString m_car;
};
