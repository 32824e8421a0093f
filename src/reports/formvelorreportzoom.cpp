// The print options window of pages larger than the printer's sheet.
#include "reports/formvelorreportzoom.h"
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include "platform/ui.h"

namespace {

class KresliciPlocha : public QWidget {
public:
    KresliciPlocha(TFormVelorReportZoom* okno, QWidget* parent) : QWidget(parent), okno(okno)
    {
        setFixedSize(200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override { okno->Kresli(*this); }

private:
    TFormVelorReportZoom* okno;
};

int physical(QPrinter& p, bool width)
{
    const int res = std::max(1, p.resolution());
    const QRect full = p.pageLayout().fullRectPixels(res);
    return (width ? full.width() : full.height()) * 100 / res;
}

} // namespace

TFormVelorReportZoom::TFormVelorReportZoom(QPrinter& APrinter, QWidget* AOwner) : QDialog(AOwner), FPrinter(APrinter)
{
    setWindowTitle(QStringLiteral("Velor - možnosti tisku"));
    auto* hlavni = new QVBoxLayout(this);
    auto* formaty = new QHBoxLayout;
    auto* sl = new QVBoxLayout;
    sl->addWidget(new QLabel(QStringLiteral("Formát tiskové sestavy:"), this));
    InfoReport = new QLabel(this);
    sl->addWidget(InfoReport);
    sl->addWidget(new QLabel(QStringLiteral("Formát média v tiskárně:"), this));
    InfoPrinter = new QLabel(this);
    sl->addWidget(InfoPrinter);
    formaty->addLayout(sl);
    PaintBox = new KresliciPlocha(this, this);
    formaty->addWidget(PaintBox);
    hlavni->addLayout(formaty);

    auto* skupina = new QGroupBox(QStringLiteral("Možnosti tisku:"), this);
    auto* sk = new QVBoxLayout(skupina);
    RadioButtonCut = new QRadioButton(QStringLiteral("Oříznout tiskovou sestavu"), skupina);
    RadioButtonCut->setChecked(true);
    RadioButtonZoom = new QRadioButton(QStringLiteral("Zmenšit měřítko tisku"), skupina);
    LabelZoom = new QLabel(skupina);
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(RadioButtonZoom);
    zoom->addWidget(LabelZoom);
    RadioButtonMulti = new QRadioButton(QStringLiteral("Tisknout na více listů"), skupina);
    CheckBox1 = new QCheckBox(QStringLiteral("Otočit médium v tiskárně"), skupina);
    sk->addWidget(RadioButtonCut);
    sk->addLayout(zoom);
    sk->addWidget(RadioButtonMulti);
    sk->addWidget(CheckBox1);
    hlavni->addWidget(skupina);

    auto* tlacitka = new QHBoxLayout;
    auto* tiskarna = new QPushButton(QStringLiteral("Tiskárna..."), this);
    auto* tisk = new QPushButton(QStringLiteral("Tisknout"), this);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    tisk->setDefault(true);
    tlacitka->addWidget(tiskarna);
    tlacitka->addStretch();
    tlacitka->addWidget(tisk);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);

    for (QRadioButton* b : {RadioButtonCut, RadioButtonZoom, RadioButtonMulti})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) pouzijVolbu();
        });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { otocMedium(); });
    connect(tisk, &QPushButton::clicked, this, [this] {
        PouzijOrientaci();
        accept();
    });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(tiskarna, &QPushButton::clicked, this, [this] {
        FPrinter.setPageOrientation(FPrinterOrientation ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPageSetupDialog d(&FPrinter, this);
        if (SpustDialog(d) == QDialog::Accepted) {
            nactiTiskarnu();
            pouzijVolbu();
        }
        PaintBox->update();
    });
    nactiTiskarnu();
}

void TFormVelorReportZoom::nactiTiskarnu()
{
    FPrinterWidth = physical(FPrinter, true);
    FPrinterHeight = physical(FPrinter, false);
    FPrinterOrientation = FPrinter.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    opravTiskarnu();
    obnovPopisy();
}

// A sheet no larger than its own margins is taken as one unit larger, so every division stays defined.
void TFormVelorReportZoom::opravTiskarnu()
{
    if (FPrinterWidth <= z(FPaperLeft + FPaperRight)) FPrinterWidth = z(FPaperLeft + FPaperRight) + 1;
    if (FPrinterHeight <= z(FPaperTop + FPaperBottom)) FPrinterHeight = z(FPaperTop + FPaperBottom) + 1;
}

void TFormVelorReportZoom::SetPaperFormat(int AWidth, int AHeight, int ALeft, int ATop, int ARight, int ABottom)
{
    FPaperWidth = AWidth;
    FPaperHeight = AHeight;
    FPaperLeft = ALeft;
    FPaperTop = ATop;
    FPaperRight = ARight;
    FPaperBottom = ABottom;
    opravTiskarnu();
    obnovPopisy();
}

void TFormVelorReportZoom::obnovPopisy()
{
    InfoReport->setText(QString::asprintf("%d x %d", FPaperWidth, FPaperHeight));
    InfoPrinter->setText(QString::asprintf("%d x %d", FPrinterWidth, FPrinterHeight));
    LabelZoom->setText(QString::asprintf("%d %%", FZoom));
    PaintBox->update();
}

void TFormVelorReportZoom::pouzijVolbu()
{
    FCols = 1;
    FRows = 1;
    FZoom = 100;
    if (RadioButtonZoom->isChecked() && FPaperWidth > 0 && FPaperHeight > 0) {
        FZoom = std::min(FPrinterWidth * 100 / FPaperWidth, FPrinterHeight * 100 / FPaperHeight);
    } else if (RadioButtonMulti->isChecked()) {
        // each further sheet adds its width less the two margins
        int u = FPaperWidth - FPrinterWidth;
        while (u > FPrinterWidth / 100 && FCols < 1000) {
            ++FCols;
            u += FPaperLeft + FPaperRight - FPrinterWidth;
        }
        u = FPaperHeight - FPrinterHeight;
        while (u > FPrinterHeight / 100 && FRows < 1000) {
            ++FRows;
            u += FPaperTop + FPaperBottom - FPrinterHeight;
        }
    }
    obnovPopisy();
}

void TFormVelorReportZoom::otocMedium()
{
    std::swap(FPrinterWidth, FPrinterHeight);
    FPrinterOrientation = FPrinterOrientation ? 0 : 1;
    obnovPopisy();
    pouzijVolbu();
}

void TFormVelorReportZoom::PouzijOrientaci()
{
    if (CheckBox1->isChecked())
        FPrinter.setPageOrientation(FPrinterOrientation ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TFormVelorReportZoom::Kresli(QWidget& box)
{
    QPainter p(&box);
    const double W = std::max((FPrinterWidth - z(FPaperLeft + FPaperRight)) * (FCols - 1) + FPrinterWidth, z(FPaperWidth));
    const double H =
        std::max((FPrinterHeight - z(FPaperTop + FPaperBottom)) * (FRows - 1) + FPrinterHeight, z(FPaperHeight));
    if (W <= 0 || H <= 0) return;
    double k;
    int x0 = 0, y0 = 0;
    if (H < W) {
        k = (box.width() - 3) / W;
        y0 = int(std::lround((box.height() - H * k - 3) / 2));
    } else {
        k = (box.height() - 3) / H;
        x0 = int(std::lround((box.width() - W * k - 3) / 2));
    }
    auto r = [&](double v) { return int(std::lround(v)); };
    const int pw = r(z(FPaperWidth) * k), ph = r(z(FPaperHeight) * k);
    p.fillRect(QRect(x0 + 3, y0 + 3, pw, ph), Qt::gray);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(x0, y0, pw, ph));
    // the printable area hatched white and aqua
    QImage vzor(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) vzor.setPixel(x, y, (x % 2 == y % 2) ? qRgb(0, 255, 255) : qRgb(255, 255, 255));
    p.setPen(Qt::blue);
    p.setBrush(QBrush(vzor));
    p.drawRect(QRect(QPoint(x0 + r(z(FPaperLeft) * k), y0 + r(z(FPaperTop) * k)),
                     QPoint(x0 + r(z(FPaperWidth - FPaperRight) * k), y0 + r(z(FPaperHeight - FPaperBottom) * k))));
    p.setPen(QPen(Qt::red, 0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < FRows; ++row)
        for (int c = 0; c < FCols; ++c)
            p.drawRect(QRect(x0 + r(c * k * (FPrinterWidth - FPaperLeft - FPaperRight)),
                             y0 + r(row * k * (FPrinterHeight - FPaperTop - FPaperBottom)), r(FPrinterWidth * k),
                             r(FPrinterHeight * k)));
}
