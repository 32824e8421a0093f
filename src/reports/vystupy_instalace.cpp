// The report engine's output module put in place: adapts the writers of the
// rendered pages to the slots the output operations, the preview window and
// the program runner call.
#include "reports/vystupy_instalace.h"
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QSaveFile>
#include <QScreen>
#include <functional>
#include <stdexcept>
#include "reports/htmlvystup.h"
#include "reports/nahled.h"
#include "reports/sestvystup.h"
#include "reports/souborstran.h"
#include "reports/spoustectisku.h"
#include "reports/tiskarna.h"
#include "reports/tsestava.h"
#include "reports/vystupy.h"
#include "shared/journal/log.h"

namespace {

bool htmlJedneStrany(TSestVystup& V, int page, QIODevice& d, const QString& dir, const QString& images)
{
    return WriteHtmlBegin(d) && WriteHtmlPage(V, d, dir, images, page) && WriteHtmlEnd(d);
}

// The preview's exports write a whole file or none; a failure goes back to the
// preview as an exception, which tells the user.
void zapisCelySoubor(const QString& name, const std::function<bool(QIODevice&)>& fill)
{
    QSaveFile f(name);
    if (!f.open(QIODevice::WriteOnly) || !fill(f)) {
        f.cancelWriting();
        throw std::runtime_error("Soubor " + name.toStdString() + " se nepodařilo zapsat");
    }
    if (!f.commit()) throw std::runtime_error("Soubor " + name.toStdString() + " se nepodařilo zapsat");
}

} // namespace

void InstalujVystupySestavy()
{
    TVystupySestavy& w = VystupySestavy();
    // The layout run writes into the report's own output (TSestavaTyp::Vystup); its
    // pages hold elements of the report and cannot be handed to another output, so
    // an output that is not the report's own is refused instead of left empty.
    w.PripravPreview = [](TSestava& S, TSestVystup& V) {
        if (&V != &S.Vystup()) {
            ZapisLog(QStringLiteral("Příprava sestavy ") + S.ReportName() +
                     QStringLiteral(": výstup není výstupem sestavy"));
            return seJina;
        }
        return S.PripravPreview(true);
    };
    w.Print = [](TSestVystup& V, int od, int doStr, int kopie, const QString& popis) {
        bool abort = false;
        return Print(V, od, doStr, kopie, popis, abort) && !abort;
    };
    w.PrintGeneric = [](TSestVystup& V, int od, int doStr, int kopie, const QString& popis) {
        bool abort = false;
        return PrintGeneric(V, od, doStr, kopie, popis, abort) && !abort;
    };
    // All laid-out pages, one copy, as the plain-text export writes them.
    w.Text = [](TSestVystup& V, QIODevice& d) {
        bool abort = false;
        return WriteStream(V, d, 1, V.PocetStran(), 1, V.Popis(), abort);
    };
    w.Emf = [](TSestVystup& V, int page, QIODevice& d, bool background, bool border) {
        return WriteEmfPage(V, d, page, true, background, border);
    };
    w.Wmf = [](TSestVystup& V, int page, QIODevice& d, bool background) {
        return WriteEmfPage(V, d, page, false, background);
    };
    w.Spl = [](TSestVystup& V, QIODevice& d, const QString& name) { return WriteSplPages(V, d, name); };
    w.NactiSpl = [](TSestVystup& V, QIODevice& d) { return LoadPagesFromSpl(V, d); };
    w.Html = htmlJedneStrany;

    // The preview window's print and exports over the same writers.
    TVystupyNahledu& n = VystupyNahledu();
    n.Tisk = [](TSestVystup& V, int od, int doStr, int kopie, const QString& uloha, bool generic) {
        bool abort = false;
        const bool ok = generic ? PrintGeneric(V, od, doStr, kopie, uloha, abort)
                                : Print(V, od, doStr, kopie, uloha, abort);
        if (!ok && !abort) ZapisLog(uloha + QStringLiteral(": tisk nebyl dokončen"));
    };
    n.Text = [](TSestVystup& V, const QString& f) {
        if (!WriteTxt(V, f)) throw std::runtime_error("Soubor " + f.toStdString() + " se nepodařilo zapsat");
    };
    // The file's extension chooses the enhanced (.emf) or the standard metafile.
    n.Metafile = [](TSestVystup& V, int strana, const QString& f) {
        const bool enhanced = QFileInfo(f).suffix().compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0;
        zapisCelySoubor(f, [&](QIODevice& d) { return WriteEmfPage(V, d, strana, enhanced, V.PrintBackground()); });
    };
    n.Spl = [](TSestVystup& V, const QString& f) {
        if (UlozSplSoubor(V, f, V.Popis()) != seOK)
            throw std::runtime_error("Soubor " + f.toStdString() + " se nepodařilo zapsat");
    };
    n.Html = [](TSestVystup& V, int strana, const QString& f, const QString& dir, const QString& images) {
        zapisCelySoubor(f, [&](QIODevice& d) { return htmlJedneStrany(V, strana, d, dir, images); });
    };

    // The runner's preview: the job is laid out already, the window shows its pages.
    // A landscape template opens at 120 % where the screen has room for it, as Preview does.
    spoustecTisku().Nahled = [](TSestava& S) {
        const SpoustecTisku& sp = spoustecTisku();
        int zoom = sp.ZoomNahledu > 0 ? sp.ZoomNahledu : 100;
        for (const QString& line : S.Predloha()) {
            if (!line.startsWith(QLatin1String("I,2,"))) continue;
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (line.mid(4, 1) == QLatin1String("1") && screen && screen->geometry().width() - 40 >= 1240) zoom = 120;
            break;
        }
        DelejPreview(S, S.Vystup(), sp.OknoNahledu, zoom, false);
    };
}
