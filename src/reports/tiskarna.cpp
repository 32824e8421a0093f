// Printer output and the plain-text export of rendered pages.
#include "reports/tiskarna.h"
#include <QApplication>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <stdexcept>
#include "platform/ui.h"
#include "reports/formvelorreportzoom.h"
#include "reports/nastavenistrany.h"
#include "reports/sestvystup.h"
#include "reports/znakovepole.h"
#include "shared/context/globaly.h"

namespace {

int zaokrouhli(double v) { return int(std::nearbyint(v)); }

void zpravy() { QCoreApplication::processEvents(); }

// The printer's sheet in dots and its printable origin (the minimum margins).
struct Arch {
    int res = 100;
    QRect full, paint;
};

Arch arch(QPrinter& p)
{
    Arch a;
    a.res = std::max(1, p.resolution());
    QPageLayout l = p.pageLayout();
    a.full = l.fullRectPixels(a.res);
    l.setMargins(l.minimumMargins());
    a.paint = l.paintRectPixels(a.res);
    return a;
}

} // namespace

bool Print(TSestVystup& V, int StartPage, int EndPage, int Kopie, const QString& Popis, bool& bAbort,
           QPrinter* APrinter, const std::function<void(QPrinter&)>& poUloze)
{
    bAbort = false;
    bool vysledek = true;
    const int pocet = V.PocetStran();
    if (pocet == 0) return true;
    StartPage = std::max(StartPage, 1);
    EndPage = std::min(EndPage, pocet);
    if (StartPage > EndPage) return true;

    const bool aktualni = !APrinter;
    if (aktualni) KontrolaTiskarny(-1);
    QPrinter& P = APrinter ? *APrinter : currentPrinter();
    const TNastaveniStrany& ns = NastaveniStrany;
    if (!ns.ZmenaOrientace) {
        P.setPageOrientation(ns.Orientace ? QPageLayout::Landscape : QPageLayout::Portrait);
    } else if (ns.Orientace == 1) {
        // turn the medium: the printer's orientation is switched over
        P.setPageOrientation(P.pageLayout().orientation() == QPageLayout::Landscape ? QPageLayout::Portrait
                                                                                      : QPageLayout::Landscape);
    }
    // drawing starts at the printable origin
    {
        QPageLayout l = P.pageLayout();
        P.setFullPage(false);
        P.setPageMargins(l.minimumMargins(), l.units());
    }

    Arch a = arch(P);
    const int ofsX = ns.OkrajLevy - a.paint.left() * 100 / a.res;
    const int ofsY = ns.OkrajHorni - a.paint.top() * 100 / a.res;
    const float scaleX = float(a.res) / 100.0f, scaleY = float(a.res) / 100.0f;

    int sloupcu = 1, radku = 1, meritko = 100;
    int fyzW = a.full.width() * 100 / a.res, fyzH = a.full.height() * 100 / a.res;
    int krokX = 0, krokY = 0;
    if (!(fyzW >= 0.99 * VratSirkuPapiru() && fyzH >= 0.99 * VratVyskuPapiru())) {
        TFormVelorReportZoom okno(P);
        okno.SetPaperFormat(VratSirkuPapiru(), VratVyskuPapiru(), ns.OkrajLevy, ns.OkrajHorni, ns.OkrajPravy,
                            ns.OkrajDolni);
        if (SpustDialog(okno) != QDialog::Accepted) return false;
        sloupcu = okno.FCols;
        radku = okno.FRows;
        meritko = okno.FZoom;
        a = arch(P);   // the medium may have been turned
        fyzW = a.full.width() * 100 / a.res;
        fyzH = a.full.height() * 100 / a.res;
        krokX = fyzW - ns.OkrajLevy - ns.OkrajPravy;
        krokY = fyzH - ns.OkrajHorni - ns.OkrajDolni;
    }

    P.setCopyCount(1);
    int pruchodu = Kopie;
    if (Kopie >= 2) {
        const int umi = aktualni ? VratPocetKopiiTiskarny(-1) : (P.supportsMultipleCopies() ? 999 : 1);
        if (umi >= Kopie) {
            P.setCopyCount(Kopie);
            pruchodu = 1;
        }
    }
    auto m = [&](int v) { return meritko == 100 ? v : v * meritko / 100; };

    for (int pruchod = 0; pruchod < std::max(1, pruchodu); ++pruchod) {
        P.setDocName(Popis);
        QPainter c;
        if (!c.begin(&P)) return false;
        zpravy();
        bool prvniList = true;
        for (int i = StartPage - 1; i <= EndPage - 1 && !bAbort; ++i) {
            zpravy();
            V.setVybranaStrana(i);
            for (int r = 0; r < radku && !bAbort; ++r)
                for (int s = 0; s < sloupcu && !bAbort; ++s) {
                    if (!prvniList) P.newPage();
                    prvniList = false;
                    zpravy();
                    const int x1 = m(zaokrouhli((ofsX - s * krokX) * scaleX));
                    const int y1 = m(zaokrouhli((ofsY - r * krokY) * scaleY));
                    const int x2 = m(zaokrouhli((VratSirkuTisku() + ofsX - s * krokX) * scaleX) + 1);
                    const int y2 = m(zaokrouhli((VratVyskuTisku() + ofsY - r * krokY) * scaleY) + 1);
                    V.VykresliVystup(c, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
                }
        }
        if (bAbort) {
            P.abort();
            c.end();
            return false;
        }
        if (!c.end() || P.printerState() == QPrinter::Aborted || P.printerState() == QPrinter::Error) {
            vysledek = false;
            break;
        }
        if (poUloze) poUloze(P);
    }
    return vysledek;
}

bool WriteStream(TSestVystup& V, QIODevice& s, int StartPage, int EndPage, int Kopie, const QString&, bool& bAbort)
{
    if (V.IsSpl() || V.PocetStran() == 0) return true;
    StartPage = std::max(StartPage, 1);
    EndPage = std::min(EndPage, V.PocetStran());
    TZnakovePole pole;
    pole.SetRadkovani(VratVyskuPapiru(), V.Radkovani());
    pole.BeginStream(&s);
    bool ok = true;
    try {
        for (int k = 0; k < Kopie && ok; ++k) {
            zpravy();
            for (int i = StartPage; i <= EndPage && !bAbort; ++i) {
                zpravy();
                const TStranaPrvku* strana = V.GetStrana(i - 1);
                for (int j = 0; j < strana->PocetPrvku() && !bAbort; ++j) {
                    zpravy();
                    strana->GetPrvek(j)->ZapisPrevPrvek(pole, 0, 0);
                }
                if (bAbort) break;
                pole.WriteTo(V.ExportLanguage(), i == EndPage);
                pole.Vymaz();
            }
            if (bAbort) ok = false;
        }
    } catch (const std::exception&) {
        ok = false;   // a stream that cannot be written
    }
    pole.EndStream();
    return ok;
}

bool Write(TSestVystup& V, const QString& FileName, int StartPage, int EndPage, int Kopie, const QString& Popis,
           bool& bAbort)
{
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (!WriteStream(V, f, StartPage, EndPage, Kopie, Popis, bAbort)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool WriteTxt(TSestVystup& V, const QString& FileName)
{
    bool abort = false;
    return Write(V, FileName, 1, V.PocetStran(), 1, QString(), abort);
}

bool PrintGeneric(TSestVystup& V, int StartPage, int EndPage, int Kopie, const QString& Popis, bool& bAbort,
                  const QString& AFronta)
{
    bAbort = false;
    QString fronta = AFronta;
    if (fronta.isEmpty()) {
        KontrolaTiskarny(-1);
        QPrinter& P = currentPrinter();
        P.setPageOrientation(NastaveniStrany.Orientace ? QPageLayout::Landscape : QPageLayout::Portrait);
        fronta = P.printerName();
    }
    if (V.IsSpl() || V.PocetStran() == 0) return true;
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    for (int k = 0; k < std::max(1, Kopie); ++k) {
        QByteArray data;
        QBuffer b(&data);
        b.open(QIODevice::WriteOnly);
        if (!WriteStream(V, b, StartPage, EndPage, 1, Popis, bAbort)) return false;
        if (bAbort) return false;
        // one raw job a copy, the bytes exactly as the grid made them
        if (lp.isEmpty() || fronta.isEmpty()) return false;
        QProcess proc;
        proc.start(lp, {QStringLiteral("-d"), fronta, QStringLiteral("-o"), QStringLiteral("raw"),
                        QStringLiteral("-t"), Popis.isEmpty() ? QStringLiteral("Tisk") : Popis});
        if (!proc.waitForStarted()) return false;
        proc.write(data);
        proc.closeWriteChannel();
        if (!proc.waitForFinished(-1) || proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
            return false;
    }
    return true;
}
