/*
 * Shows one PPKB header row as fixed text in a small modal dialog. The constructor does all the
 * work: it styles the labels by object name, then copies the row's columns into them through two
 * small readers and the PpkbDisplay formatters. The row is read only during construction, so a
 * later change to it does not reach an open dialog.
 */
#include "ppkb/entry/frmpenetapan.h"
#include "ui_frmpenetapan.h"

#include <QLabel>
#include <QStyle>

#include "common/dialogs/dialogseam.h"
#include "common/dialogs/inputbehaviour.h"
#include "ppkb/entry/ppkblook.h"
#include "ppkb/record/ppkbdisplay.h"

frmPenetapan::frmPenetapan(const QSqlRecord& row, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::frmPenetapan>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPenetapan"));
    ui->cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // A pale panel, the title on a lavender band, the rows in a lavender
    // frame: captions in dark blue, values in boxes of the window's colours.
    PpkbLook::Fill(this, QColor(247, 249, 253));
    PpkbLook::Rounded(ui->shpJudul, PpkbLook::Band(), PpkbLook::Band());
    PpkbLook::Rounded(ui->fraPenetapan, PpkbLook::Panel(), PpkbLook::Band(), 0);
    // Puts the band behind its siblings, so it cannot cover the title.
    ui->shpJudul->lower();
    // The object name decides the look: a caption added to the form needs the "cap_" prefix, or it
    // is painted as a value box.
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->objectName().startsWith(QLatin1String("cap_")) || l == ui->lblJudul) {
            PpkbLook::TextColour(l, PpkbLook::Caption());
        } else {
            QPalette p = l->palette();
            p.setColor(QPalette::Window, p.color(QPalette::Base));
            p.setColor(QPalette::WindowText, p.color(QPalette::Text));
            l->setPalette(p);
            // A label leaves its background unpainted by default, so the new Window colour would
            // not show without this.
            l->setAutoFillBackground(true);
        }
    }
    connect(ui->cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // The one button answers Enter.
    ui->cmdClose->setDefault(true);
    PlaceChildForm(this);

    // A column absent from the row gives an invalid value, not an error, so a misspelt name shows
    // up only as missing text.
    auto v = [&row](const char* c) { return row.value(QLatin1String(c)); };
    auto t = [&v](const char* c) {
        const QVariant x = v(c);
        return x.isNull() ? QString() : x.toString().trimmed();
    };
    ui->lblKapal->setText(t("nmkapal") + QStringLiteral(" / ") + t("regkapal"));
    ui->lblLokasi->setText(PpkbDisplay::BerthLine(v("lokasi"), v("kdawal1"), v("kdakhir1")));
    ui->lblTujuan->setText(PpkbDisplay::BerthLine(v("tujuan"), v("kdawal2"), v("kdakhir2")));
    ui->lblLabuh->setText(PpkbDisplay::DateTimeLine(v("tglabuhd"), v("jamlabuhd")));
    ui->lblTambat1->setText(PpkbDisplay::DateTimeLine(v("tgtambat1d"), v("jamtambat1d")));
    ui->lblTambat2->setText(PpkbDisplay::DateTimeLine(v("tgtambat2d"), v("jamtambat2d")));
    ui->lblPandu->setText(PpkbDisplay::DateTimeLine(v("tgpandud"), v("jampandud")));
    ui->lblTunda->setText(PpkbDisplay::DateTimeLine(v("tgtundad"), v("jamtundad")));
    ui->lblTelepon->setText(PpkbDisplay::DateTimeLine(v("tgtelepond"), v("jamtelepond")));
    ui->lblAir1->setText(PpkbDisplay::DateTimeLine(v("tgaird"), v("jamaird")));
    ui->lblAir2->setText(PpkbDisplay::WaterLine(v("volair"), v("satair")));
    // The brackets and slash are fixed text: three null columns give " (/)".
    ui->lblDitetapkanOleh->setText(t("nmtetap") + QStringLiteral(" (") + t("tgtetap") + QLatin1Char('/') + t("jamtetap")
                                   + QLatin1Char(')'));
    ui->lblCatatan->setText(t("catatan"));
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
frmPenetapan::~frmPenetapan() = default;

void frmPenetapan::showModal()
{
    DialogSeam::runModal(this, [this] { exec(); });
}
