/*
 * Takes a report from its template to a printer, a preview window, a file or a stream. The actual
 * drawing and writing is done by functions held in one shared table, which VystupySestavy() hands
 * out; where a needed one is not set, the call answers an error code. Functions that take a
 * TSestava first run Prepare to lay the pages out into the TSestVystup, unless a preview has
 * already done so. Those that write a single page expect that object to be filled. Printing goes
 * through tiskni under a busy flag, and files are written through doSouboru.
 */
#include "reports/vystupy.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSaveFile>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/nahled.h"
#include "reports/nastavenistrany.h"
#include "reports/rtfvystup.h"
#include "reports/sestvystup.h"
#include "reports/tpicture.h"
#include "reports/tsestava.h"
#include "shared/journal/log.h"

// True while a BusyGuard lives. Print, PrintPrepared and PrintToFile answer seBusy when they find
// it set, so an event handler cannot start a second print inside the first.
bool TiskBezi = false;

// One table for the whole program, built on the first call. It is returned by reference, so
// functions assigned to it are seen by later callers.
TVystupySestavy& VystupySestavy()
{
    static TVystupySestavy v;
    return v;
}

namespace {

void varovaniBezTiskarny()
{
    ui::WarningBox(QStringLiteral("V systému není nainstalovaná žádná tiskárna."), QStringLiteral("Varování"));
}

void nastavRozsah(TSestavaTyp& S, TSestVystup& V, const QString& popis)
{
    V.NastavRozsah(S.FStartPage, S.FEndPage, S.FNumCopies, int(S.FExportLanguage), popis);
}

void nastavPozadi(TSestavaTyp& S, TSestVystup& V)
{
    V.SetBackground(S.FBackgroundPicture.get(),
                    QRect(QPoint(S.FBackgroundX, S.FBackgroundY),
                          QPoint(S.FBackgroundX + S.FBackgroundW, S.FBackgroundY + S.FBackgroundH)),
                    S.TisknoutPozadi());
}

// Writes through `fill` into a file created anew; seWriteFile on any failure.
TSestError doSouboru(const QString& name, const std::function<bool(QIODevice&)>& fill)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed export
    // leaves an earlier file of that name as it was.
    QSaveFile f(name);
    if (!f.open(QIODevice::WriteOnly)) return seWriteFile;
    try {
        if (!fill(f)) {
            f.cancelWriting();
            return seWriteFile;
        }
    } catch (const std::exception& e) {
        // The exception ends here as a log entry and an error code, so callers need to check just
        // the returned value.
        ZapisLog(QString::fromUtf8(e.what()));
        f.cancelWriting();
        return seWriteFile;
    }
    return f.commit() ? seOK : seWriteFile;
}

QString veSlozce(const QString& dir, const QString& file)
{
    // An empty folder leaves the name as given. A separator is added unless the folder already
    // ends in one of either kind: out and a.rtf give out/a.rtf.
    if (dir.isEmpty()) return file;
    return dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\')) ? dir + file : dir + QLatin1Char('/') + file;
}

// The base print: a printer, its port, the range and background, the graphic or
// text-printer print, and the printer chosen before selected again.
TSestError tiskni(TSestavaTyp& S, TSestVystup& V, int APrinterIndex, const QString& AFileName)
{
    // A negative index means that no printer is chosen. The user is told here, before anything is
    // loaded or switched.
    if (currentPrinterIndex() < 0) {
        varovaniBezTiskarny();
        return seNeniTiskarna;
    }
    const TVystupySestavy& w = VystupySestavy();
    // Both print functions are required up front, because which one is needed is known only after
    // the printer has been switched.
    if (!w.Print || !w.PrintGeneric) {
        ZapisLog(QStringLiteral("Tisk sestavy: výstup na tiskárnu není k dispozici"));
        return seJina;
    }
    // Must be read before VyberTiskarnuNaPort changes the selection; it is what the end of the
    // function goes back to.
    const int predtim = currentPrinterIndex();
    // The picture has to be loaded before nastavPozadi passes its pointer on.
    if (S.TisknoutPozadi()) S.NactiPozadi();
    const bool generic = VyberTiskarnuNaPort(APrinterIndex, AFileName);
    nastavRozsah(S, V, S.Popis());
    nastavPozadi(S, V);
    const bool ok = generic ? w.PrintGeneric(V, S.FStartPage, S.FEndPage, S.FNumCopies, S.Popis())
                            : w.Print(V, S.FStartPage, S.FEndPage, S.FNumCopies, S.Popis());
    if (currentPrinterIndex() != predtim) VyberTiskarnu(predtim);
    // A print function that answers false is reported as an interrupted print.
    return ok ? seOK : sePreruseno;
}

// Clears the busy flag however the print ends.
struct BusyGuard {
    // The destructor clears the flag instead of restoring an earlier value, so a guard may be
    // created only after TiskBezi was found false. A nested guard would clear the flag too early.
    BusyGuard() { TiskBezi = true; }
    ~BusyGuard() { TiskBezi = false; }
};

// The text output of a report: the print events around it, the report laid
// out, the page range and the line spacing set, then `zapis` writes the text.
TSestError textovyVystup(TSestava& S, TSestVystup& V, const std::function<TSestError()>& zapis)
{
    // BeforePrint and AfterPrint come as a pair: AfterPrint below also runs when the layout or the
    // writing failed.
    if (S.BeforePrint) S.BeforePrint(S);
    TSestError r = Prepare(S, V);
    if (r == seOK) {
        // Checked once here, so the functions passed as zapis can call Text without testing it.
        if (!VystupySestavy().Text) {
            r = seJina;
        } else {
            nastavRozsah(S, V, S.Popis());
            V.NastavRadkovani(S.FRadkovani);
            r = zapis();
        }
    }
    if (S.AfterPrint) S.AfterPrint(S);
    return r;
}

} // namespace

// Stops at the first step that fails: the activity check, loading the template, then the layout.
// The starting value seJina is what an inactive report answers.
TSestError Prepare(TSestava& S, TSestVystup& V)
{
    TSestError r = seJina;
    if (S.KontrolaAktivity()) {
        S.NastavSestavu();
        r = S.NactiPredlohuSestavy(false);
        if (r == seOK) {
            if (VystupySestavy().PripravPreview)
                r = VystupySestavy().PripravPreview(S, V);
            else {
                // Waits for the layout run of the report engine's output module.
                ZapisLog(QStringLiteral("Příprava sestavy: rozvržení stránek není k dispozici"));
                r = seJina;
            }
        }
    }
    // The single place here that calls OnError. Callers pass the code on without reporting it
    // again.
    if (r != seOK && S.OnError) S.OnError(S, r);
    return r;
}

TSestError Print(TSestava& S, TSestVystup& V)
{
    if (TiskBezi) return seBusy;
    // PrintToFile would find the missing printer only in tiskni, after the events and the whole
    // layout. Testing here avoids that work.
    if (currentPrinterIndex() < 0) {
        varovaniBezTiskarny();
        return seNeniTiskarna;
    }
    return PrintTo(S, V, currentPrinterIndex());
}

TSestError PrintPrepared(TSestavaTyp& S, TSestVystup& V)
{
    // For pages that V already holds: there is no layout run, and the print events of the report
    // are not called.
    if (TiskBezi) return seBusy;
    BusyGuard busy;
    return tiskni(S, V, currentPrinterIndex(), QString());
}

TSestError PrintTo(TSestava& S, TSestVystup& V, int APrinterIndex) { return PrintToFile(S, V, APrinterIndex, QString()); }

TSestError PrintToFile(TSestava& S, TSestVystup& V, int APrinterIndex, const QString& AFileName)
{
    if (TiskBezi) return seBusy;
    BusyGuard busy;
    if (S.BeforePrint) S.BeforePrint(S);
    // FPrepared is true while PreviewWhere has its window open, so printing the same report then
    // uses the pages already in V.
    TSestError r = S.FPrepared ? seOK : Prepare(S, V);
    if (r == seOK) r = tiskni(S, V, APrinterIndex, AFileName);
    if (S.AfterPrint) S.AfterPrint(S);
    return r;
}

// A default QRect has left 0 and right -1. It is therefore not taken as hidden, and DelejPreview
// leaves the window geometry alone.
TSestError Preview(TSestava& S, TSestVystup& V) { return PreviewWhere(S, V, QRect(), 100); }

TSestError PreviewWhere(TSestava& S, TSestVystup& V, const QRect& ARect, int AZoom)
{
    if (S.BeforePreview) S.BeforePreview(S);
    // A left edge of -1 asks for a hidden run: no information is shown, and DelejPreview prepares
    // the window without opening it.
    S.ShowInfo = ARect.left() != -1;
    // A failed layout has already gone to OnError. Here it just leaves FPrepared false, so a later
    // print lays the report out again.
    S.FPrepared = Prepare(S, V) == seOK;
    QRect rect = ARect;
    int zoom = AZoom;
    for (const QString& line : S.Predloha()) {
        // The first line with this prefix decides; the character right behind the prefix, at index
        // 4, is the one tested.
        if (!line.startsWith(QLatin1String("I,2,"))) continue;
        if (line.mid(4, 1) == QLatin1String("1")) {
            // Landscape: a wider window, and 120 % where the screen has room for it.
            rect.setRight(1240);
            const QScreen* screen = QGuiApplication::primaryScreen();
            // For this orientation the caller's zoom is replaced. 1240 plus a margin of 40 means a
            // screen at least 1280 wide gets 120, while one of 1279 gets 100.
            zoom = screen && screen->geometry().width() - 40 >= 1240 ? 120 : 100;
        }
        break;
    }
    const TSestError r = DelejPreview(S, V, rect, zoom, false);
    if (S.AfterPreview) S.AfterPreview(S);
    // The layout counts as ready only during the preview; later prints must prepare it again from
    // current data.
    S.FPrepared = false;
    return r;
}

TSestError DelejPreview(TSestavaTyp& S, TSestVystup& V, const QRect& ARect, int AZoom, bool JeEdit)
{
    const bool skryty = ARect.left() == -1;
    S.NactiPozadi();
    nastavRozsah(S, V, S.Popis());
    nastavPozadi(S, V);
    V.NastavRadkovani(S.FRadkovani);
    TSestError r = seOK;
    {
        TFormSestP w;
        // The handlers hold S by reference. That works because the window is destroyed inside this
        // function, while S belongs to the caller.
        w.FBeforePrint = [&S] { S.PredTiskemNahledu(); };
        w.FAfterPrint = [&S] { S.PoTiskuNahledu(); };
        w.FCustomEvent = [&S](TFormSestP*, int page) { S.AkceNahledu(page); };
        w.SetBackground(S.FBackgroundPicture.get(),
                        QRect(S.FBackgroundX, S.FBackgroundY, S.FBackgroundW, S.FBackgroundH), S.TisknoutPozadi());
        if (S.FPrintDisabled) w.DoDisablePrint();
        w.DoSetCustomControl(S.FCustomControlVisible, S.FCustomControlHint);
        w.SetVystup(&V);
        // An empty or reversed rectangle is ignored. The size is the difference of the edges: left
        // 100 and right 900 give a width of 800, where QRect::width() would count 801.
        if (!skryty && ARect.right() > ARect.left() && ARect.bottom() > ARect.top())
            w.setGeometry(ARect.left(), ARect.top(), ARect.right() - ARect.left(), ARect.bottom() - ARect.top());
        w.SetZoom(VratIndexMeritka(AZoom));
        w.SetPreviewFromEdit(JeEdit);
        // A hidden preview answers seOK without running the dialog; an accepted dialog answers
        // seClose.
        if (!skryty) r = SpustDialog(w) == QDialog::Accepted ? seClose : seOK;
    }
    return r;
}

// Puts the page number in place of the last suffix and adds the new ending: out/rep.txt with page
// 2 and .emf gives out/rep2.emf. The extra 1 taken off is the dot. A name without a suffix is kept
// whole.
QString CislovanySoubor(const QString& AFileName, int APage, const QString& APripona)
{
    const QFileInfo fi(AFileName);
    const QString suffix = fi.suffix();
    const QString base = suffix.isEmpty() ? AFileName : AFileName.left(AFileName.size() - suffix.size() - 1);
    return base + QString::number(APage) + APripona;
}

TSestError WritePagesToRtfStream(TSestava& S, TSestVystup& V, QIODevice& AStream)
{
    const TSestError r = Prepare(S, V);
    if (r != seOK) return r;
    try {
        WriteRtfPages(V, AStream);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return seWriteFile;
    }
    return seOK;
}

TSestError WritePagesToRtf(TSestava& S, TSestVystup& V, const QString& ADir, const QString& AFileName)
{
    // The whole document is built in memory first, so the target file is not opened until layout
    // and conversion have succeeded.
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    const TSestError r = WritePagesToRtfStream(S, V, b);
    if (r != seOK) return r;
    // A short write counts as a failure, which makes doSouboru drop the new file.
    return doSouboru(veSlozce(ADir, AFileName), [&](QIODevice& d) { return d.write(b.data()) == b.size(); });
}

TSestError WritePageToEmf(TSestVystup& V, const QString& AFileName, int APage, bool AWithBackground, bool AWithBorder)
{
    if (!VystupySestavy().Emf) return seJina;
    return doSouboru(AFileName,
                     [&](QIODevice& d) { return VystupySestavy().Emf(V, APage, d, AWithBackground, AWithBorder); });
}

TSestError WritePagesToEmf(TSestava& S, TSestVystup& V, const QString& AFileName, bool AWithBackground,
                           bool AWithBorder)
{
    const TSestError r = Prepare(S, V);
    if (r != seOK) return r;
    // A report without pages is an error, so the caller does not get seOK with no file written.
    if (V.PocetStran() == 0) return seJina;
    // Page indexes start at 0 while file names count from 1: index 0 of rep.emf goes to rep1.emf.
    for (int i = 0; i < V.PocetStran(); ++i)
        WritePageToEmf(V, CislovanySoubor(AFileName, i + 1, QStringLiteral(".emf")), i, AWithBackground, AWithBorder);
    return seOK;
}

TSestError WritePageToWmf(TSestVystup& V, const QString& AFileName, int APage, bool AWithBackground)
{
    if (!VystupySestavy().Wmf) return seJina;
    return doSouboru(AFileName, [&](QIODevice& d) { return VystupySestavy().Wmf(V, APage, d, AWithBackground); });
}

TSestError WritePagesToWmf(TSestava& S, TSestVystup& V, const QString& AFileName, bool AWithBackground)
{
    const TSestError r = Prepare(S, V);
    if (r != seOK) return r;
    if (V.PocetStran() == 0) return seJina;
    for (int i = 0; i < V.PocetStran(); ++i)
        WritePageToWmf(V, CislovanySoubor(AFileName, i + 1, QStringLiteral(".wmf")), i, AWithBackground);
    return seOK;
}

TSestError WritePagesToSpl(TSestava& S, TSestVystup& V, const QString& AFileName, bool AWithBackground)
{
    const TSestError r = Prepare(S, V);
    if (r != seOK) return r;
    if (!VystupySestavy().Spl) return seJina;
    // Spl has no background parameter, so the choice is set on V before the call.
    V.setPrintBackground(AWithBackground);
    return doSouboru(AFileName, [&](QIODevice& d) { return VystupySestavy().Spl(V, d, S.Popis()); });
}

TSestError WritePageToHtml(TSestVystup& V, const QString& ADir, const QString& AFileName, const QString& AImagesName,
                           int APage)
{
    if (!VystupySestavy().Html) return seJina;
    // The page is collected in memory, so a failed conversion leaves an existing HTML file
    // untouched.
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    if (!VystupySestavy().Html(V, APage, b, ADir, AImagesName)) return seWriteFile;
    return doSouboru(veSlozce(ADir, AFileName), [&](QIODevice& d) { return d.write(b.data()) == b.size(); });
}

TSestError WritePagesToHtml(TSestava& S, TSestVystup& V, const QString& ADir, const QString& AFileName,
                            const QString& AImagesName)
{
    const TSestError r = Prepare(S, V);
    if (r != seOK) return r;
    if (V.PocetStran() == 0) return seJina;
    // The pictures of a page get its number as well: for rep.html and img the first page is
    // rep1.html with img1_.bmp, which keeps the pictures of different pages apart.
    for (int i = 0; i < V.PocetStran(); ++i)
        WritePageToHtml(V, ADir, CislovanySoubor(AFileName, i + 1, QStringLiteral(".html")),
                        CislovanySoubor(AImagesName, i + 1, QStringLiteral("_.bmp")), i);
    return seOK;
}

TSestError WriteToFile(TSestava& S, TSestVystup& V, const QString& AFileName)
{
    // The file is opened inside the lambda, which textovyVystup runs only after a successful
    // layout, so a failed one does not touch the file.
    return textovyVystup(S, V, [&] {
        return doSouboru(AFileName, [&](QIODevice& d) { return VystupySestavy().Text(V, d); });
    });
}

TSestError WriteToStream(TSestava& S, TSestVystup& V, QIODevice& AStream)
{
    return textovyVystup(S, V, [&] {
        // There is no doSouboru around a stream, so exceptions are caught here. Otherwise they
        // would leave textovyVystup before it calls AfterPrint.
        try {
            return VystupySestavy().Text(V, AStream) ? seOK : seWriteFile;
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
            return seWriteFile;
        }
    });
}

TSestError WritePageToEmfStream(TSestVystup& V, QIODevice& AStream, int APage, bool AWithBackground, bool AWithBorder)
{
    if (!VystupySestavy().Emf) return seJina;
    return VystupySestavy().Emf(V, APage, AStream, AWithBackground, AWithBorder) ? seOK : seWriteFile;
}

TSestError WritePageToWmfStream(TSestVystup& V, QIODevice& AStream, int APage, bool AWithBackground)
{
    if (!VystupySestavy().Wmf) return seJina;
    return VystupySestavy().Wmf(V, APage, AStream, AWithBackground) ? seOK : seWriteFile;
}

TSestError WritePagesToSplStream(TSestava& S, TSestVystup& V, QIODevice& AStream, bool AWithBackground)
{
    const TSestError r = Prepare(S, V);
    if (r != seOK) return r;
    // Tested after Prepare, so a layout error is the one reported when both apply.
    if (!VystupySestavy().Spl) return seJina;
    V.setPrintBackground(AWithBackground);
    return VystupySestavy().Spl(V, AStream, S.Popis()) ? seOK : seWriteFile;
}

TSestError WritePageToHtmlStream(TSestVystup& V, QIODevice& AStream, const QString& ADir, const QString& AImagesName,
                                 int APage)
{
    if (!VystupySestavy().Html) return seJina;
    return VystupySestavy().Html(V, APage, AStream, ADir, AImagesName) ? seOK : seWriteFile;
}

TSestError PreviewFromSplStream(TSestavaTyp& S, TSestVystup& V, QIODevice& AStream)
{
    // The pages come from the stream, so no layout is run. A missing loader answers the same code
    // as a failed read.
    if (!VystupySestavy().NactiSpl || !VystupySestavy().NactiSpl(V, AStream)) return seCteniSpl;
    V.NastavRozsah(S.FStartPage, S.FEndPage, S.FNumCopies, int(S.FExportLanguage), QString());
    TFormSestP w;
    w.SetBackground(S.FBackgroundPicture.get(), QRect(S.FBackgroundX, S.FBackgroundY, S.FBackgroundW, S.FBackgroundH),
                    S.TisknoutPozadi());
    if (S.FPrintDisabled) w.DoDisablePrint();
    w.SetVystup(&V);
    w.SetZoom(VratIndexMeritka(100));
    return SpustDialog(w) == QDialog::Accepted ? seClose : seOK;
}

TSestError PreviewFromSpl(TSestavaTyp& S, TSestVystup& V, const QString& AFileName)
{
    // The file stays open until the preview closes, because the call below returns only after the
    // dialog ends.
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly)) return seCteniSpl;
    return PreviewFromSplStream(S, V, f);
}

TSestError PrintFromSplStreamTo(TSestVystup& V, QIODevice& AStream, int APrinterIndex)
{
    // The stream is read before the printer is looked for, so an unreadable one answers seCteniSpl
    // even where no printer is installed.
    if (!VystupySestavy().NactiSpl || !VystupySestavy().NactiSpl(V, AStream)) return seCteniSpl;
    if (currentPrinterIndex() < 0) {
        varovaniBezTiskarny();
        return seNeniTiskarna;
    }
    if (!VystupySestavy().Print) return seJina;
    // Remembered before the switch, so the user's printer can be selected again afterwards, as in
    // tiskni.
    const int predtim = currentPrinterIndex();
    VyberTiskarnuNaPort(APrinterIndex, QString());
    // No report object is at hand here, so the range, copies and language are the values V holds
    // after loading.
    V.NastavRozsah(V.StartPg(), V.EndPg(), V.PrintCopies(), V.ExportLanguage(), QString());
    const bool ok = VystupySestavy().Print(V, V.StartPg(), V.EndPg(), V.PrintCopies(), QString());
    if (currentPrinterIndex() != predtim) VyberTiskarnu(predtim);
    return ok ? seOK : sePreruseno;
}

TSestError PrintFromSplTo(TSestVystup& V, const QString& AFileName, int APrinterIndex)
{
    QFile f(AFileName);
    if (!f.open(QIODevice::ReadOnly)) return seCteniSpl;
    return PrintFromSplStreamTo(V, f, APrinterIndex);
}
