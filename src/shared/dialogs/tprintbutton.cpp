#include "shared/dialogs/tprintbutton.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>
#include "platform/ui.h"

namespace {

const QColor kOlive(128, 128, 0);

// The button's own pictures, 16 x 16 each on olive: a printer, the printer
// with a magnifier, a pencil on a sheet, and the printer greyed.
QPixmap vychoziObrazky()
{
    QPixmap strip(64, 16);
    strip.fill(kOlive);
    QPainter p(&strip);
    auto tiskarna = [&p](int x, const QColor& telo, const QColor& papir) {
        p.fillRect(x + 4, 1, 8, 5, papir);
        p.fillRect(x + 1, 6, 14, 6, telo);
        p.fillRect(x + 4, 10, 8, 5, papir);
        p.setPen(Qt::black);
        p.drawRect(x + 1, 6, 13, 5);
    };
    tiskarna(0, QColor(160, 160, 160), Qt::white);
    tiskarna(16, QColor(160, 160, 160), Qt::white);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawEllipse(22, 5, 6, 6);
    p.drawLine(28, 11, 31, 14);
    p.fillRect(34, 1, 10, 14, Qt::white);
    p.setPen(Qt::black);
    p.drawRect(34, 1, 9, 13);
    p.setPen(QPen(QColor(192, 0, 0), 3));
    p.drawLine(38, 12, 46, 3);
    tiskarna(48, QColor(200, 200, 200), QColor(230, 230, 230));
    return strip;
}

// Square i of a strip, its olive see-through.
QPixmap ctverec(const QPixmap& strip, int i)
{
    const int h = strip.height();
    QPixmap c = strip.copy(i * h, 0, h, h);
    c.setMask(c.createMaskFromColor(kOlive, Qt::MaskInColor));
    return c;
}

} // namespace

tPrintButton::tPrintButton(QWidget* parent) : QPushButton(parent)
{
    resize(75, 25);
    fillCaptions();
    showCaption();
    setGlyph(vychoziObrazky());
    // the form's click handlers run first; the report follows them (event())
    connect(this, &QAbstractButton::clicked, this, [this] { ++FKliku; });
}

void tPrintButton::fillCaptions()
{
    switch (FCaptions) {
    case ctEnglish: Captions = {QStringLiteral("&Print"), QStringLiteral("Pre&view"), QStringLiteral("&Edit")}; break;
    case ctCzech: Captions = {QStringLiteral("&Tisk"), QStringLiteral("&Předtisk"), QStringLiteral("&Editace")}; break;
    case ctUser: Captions = FUserCaptions.mid(0, 3); break;
    case ctSingle: Captions.clear(); break;
    }
}

void tPrintButton::showCaption()
{
    if (FCaptions != ctSingle && FState < Captions.size()) QPushButton::setText(Captions[FState]);
}

void tPrintButton::setState(tPrintButtonState s)
{
    if (s == FState) return;
    FState = s;
    showCaption();
    showGlyph();
    update();
}

void tPrintButton::setGlyph(const QPixmap& strip)
{
    FGlyph = strip;
    showGlyph();
}

void tPrintButton::setShowGlyph(bool v)
{
    if (v == FShowGlyph) return;
    FShowGlyph = v;
    showGlyph();
}

void tPrintButton::showGlyph()
{
    // a strip of fewer than four squares shows nothing
    if (!FShowGlyph || FGlyph.isNull() || FGlyph.width() < 4 * FGlyph.height()) {
        setIcon(QIcon());
        return;
    }
    QIcon ikona;
    ikona.addPixmap(ctverec(FGlyph, int(FState)), QIcon::Normal);
    ikona.addPixmap(ctverec(FGlyph, 3), QIcon::Disabled);
    setIconSize(QSize(FGlyph.height(), FGlyph.height()));
    setIcon(ikona);
}

void tPrintButton::setEditEnabled(bool v)
{
    FEditEnabled = v;
    if (!v && FState == bsEdit) setState(bsPrint);
}

void tPrintButton::setCaptionType(tCaptionType t)
{
    if (t == FCaptions) return;
    FCaptions = t;
    fillCaptions();
    showCaption();
    update();
}

void tPrintButton::setCaption(const QString& c)
{
    FCaptions = ctSingle;
    Captions.clear();
    QPushButton::setText(c);
}

bool tPrintButton::setUserCaptions(const QStringList& c)
{
    if (c.size() < 3) return false;
    FUserCaptions = c;
    if (FCaptions == ctUser) {
        fillCaptions();
        showCaption();
    }
    return true;
}

void tPrintButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        if (isEnabled() && FStateEnabled) {
            switch (FState) {
            case bsPrint: setState(bsPreview); break;
            case bsPreview: setState(FEditEnabled ? bsEdit : bsPrint); break;
            case bsEdit: setState(bsPrint); break;
            }
        }
        e->accept();
        return;
    }
    QPushButton::mousePressEvent(e);
}

bool tPrintButton::event(QEvent* e)
{
    const int pred = FKliku;
    const bool r = QPushButton::event(e);
    // a click by mouse, space or accelerator has run the form's handlers: now the report
    if (FKliku != pred) DoReport();
    return r;
}

bool tPrintButton::nactiParametry()
{
    if (ParamsIniFile.isEmpty() || !FReport) return true;
    QFile f(QDir(QCoreApplication::applicationDirPath()).filePath(ParamsIniFile));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return true;
    const QString sekce = FReport->ReportName().section(QLatin1Char('.'), 0, 0);
    QStringList parametry = FReport->Parametry();
    QTextStream in(&f);
    bool vSekci = false;
    bool ok = true;
    while (!in.atEnd()) {
        const QString radek = in.readLine().trimmed();
        if (radek.startsWith(QLatin1Char('['))) {
            vSekci = radek.mid(1, radek.indexOf(QLatin1Char(']')) - 1).trimmed().compare(sekce, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype rovno = radek.indexOf(QLatin1Char('='));
        if (!vSekci || rovno < 0) continue;
        bool cislo = false;
        const int n = radek.left(rovno).trimmed().toInt(&cislo);
        if (!cislo || n < 0 || n >= parametry.size()) {
            // the lines before it are set; the report does not run
            ui::ErrorBox(QStringLiteral("Chybný parametr sestavy v souboru %1: %2").arg(ParamsIniFile, radek), QStringLiteral("Chyba"));
            ok = false;
            break;
        }
        parametry[n] = radek.mid(rovno + 1).left(255);
    }
    FReport->setParametry(parametry);
    return ok;
}

void tPrintButton::DoReport()
{
    if (!nactiParametry()) return;
    if (AfterParams) AfterParams();
    if (OnReport) {
        OnReport();
    } else {
        if (FIsAbort) {
            FIsAbort = false;
            return;
        }
        if (FReport) {
            switch (FState) {
            case bsPrint: FReport->Print(PrinterIndex); break;
            case bsPreview: FReport->Preview(); break;
            case bsEdit: FReport->Edit(); break;
            }
        }
    }
    if (AfterReport) AfterReport();
}
