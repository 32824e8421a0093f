#include "shared/dialogs/tprintbutton.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTextStream>
#include "platform/ui.h"

tPrintButton::tPrintButton(QWidget* parent) : QPushButton(parent)
{
    resize(75, 25);
    fillCaptions();
    showCaption();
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
    update();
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
