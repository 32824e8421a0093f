/*
 * Runs the definition selected on the settings page, from the click to the closing message. The
 * definition is read from the database, checked, its file fetched, and the file handed to the
 * reader chosen for it, whose work goes through ProvedUkon under a progress dialog. The file
 * picker and the questions are passed to the fetch as callbacks, so the dialogs stay in the
 * window's code. Afterwards the list of definitions is read again, and a run that made a
 * price-list document refreshes the book's list too.
 */
#include "stock/ceniky/forms35.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProgressDialog>
#include <algorithm>
#include <QFile>
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/sftp.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/dialogs/statusbar.h"
#include "shared/journal/log.h"
#include "stock/ceniky/behyceniku.h"
#include "stock/ceniky/definiceceniku.h"
#include "stock/ceniky/forms35_spolecne.h"

namespace cen = stock::ceniky;

void TFormS35::btnNactiClick()
{
    if (!S125L.isActive() || S125L.IsEmpty()) return;
    const int cisDef = vybranaDefinice();
    // A failed read is only logged and leaves `d` empty, so the click then ends before the
    // question.
    std::optional<cen::TDefiniceCeniku> d;
    try {
        db::Transaction tr(s35::databaze());
        db::TransactionGuard g(tr);
        d = cen::NactiDefinici(tr, cisDef);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (!d) return;
    if (!ui::Question(QStringLiteral("Načíst ") + d->NazevCeniku + QStringLiteral(" ?"))) return;
    NactiSoubor(*d);
    // NactiSoubor returns nothing, so the list is read again even after a run that stopped early.
    // Called without a number, otevriDefinice stays on the definition just run.
    otevriDefinice();
    NastavTlacitka();
}

void TFormS35::NactiSoubor(const cen::TDefiniceCeniku& d)
{
    // Without the file kind nothing could read what the user picks: said before the pick.
    const QString bezDruhu = cen::ChybiDruhSouboru(d);
    if (!bezDruhu.isEmpty()) {
        ui::ShowMessage(bezDruhu);
        return;
    }
    const QString bezMapy = cen::ChybiMapovani(d);
    if (!bezMapy.isEmpty()) {
        ui::ShowMessage(bezMapy);
        return;
    }
    cen::TOdpovediBehu o;
    o.vyberSoubor = [](const cen::TDefiniceCeniku& def) {
        // The definition's own kind is offered first.
        QStringList filtry = {QStringLiteral("CSV soubor (*.CSV *.csv)"), QStringLiteral("XML soubor (*.XML *.xml)"),
                              QStringLiteral("Textové soubory (*.TXT *.txt)"), QStringLiteral("Excel soubory (*.xls *.xlsx)")};
        const QString prip = def.Prip.trimmed().toUpper();
        const int prvni = prip == QLatin1String("XML") ? 1 : prip == QLatin1String("TXT") ? 2
                          : prip.startsWith(QLatin1String("XLS")) ? 3 : 0;
        // For XML `prvni` is 1 and the order becomes XML, CSV, TXT, Excel; an empty or other kind
        // gives 0 and CSV stays first. "All files" is added after the move, so it is last in
        // either case.
        filtry.move(prvni, 0);
        filtry << QStringLiteral("Všechny soubory (*)");
        return ui::ChooseFile(cen::TitulekVyberuSouboru(def), def.Slozka, filtry.join(QStringLiteral(";;")));
    };
    o.otazka = [](const QString& t) { return ui::Question(t); };
    if (DataModule3) {
        o.knownHosts = DataModule3->knownHostsFile;
        o.potvrdKlic = DataModule3->potvrdKlic;
    }
    const QString pracovni = DataModule1 ? DataModule1->workDir : QDir::tempPath();
    const cen::TZiskanySoubor s = cen::ZiskejSoubor(d, pracovni.isEmpty() ? QDir::tempPath() : pracovni, o);
    if (!s.zprava.isEmpty()) ui::ShowMessage(s.zprava);
    if (!s.cist) return;
    // Removes a temporary file on each return below, also after an empty file or a failed run; a
    // file not marked `docasny` is left alone. It holds a reference to `s`, which must therefore
    // be declared before it.
    struct Uklid {
        const cen::TZiskanySoubor& s;
        ~Uklid() { if (s.docasny) QFile::remove(s.mistni); }
    } uklid{s};
    const cen::TCtenar c = cen::CtenarDefinice(d);
    if (c == cen::TCtenar::Zadny) return;   // fetched, no reader for the kind
    // Only the three CSV readers get the check for an empty file; the others go straight to the
    // run.
    if (c == cen::TCtenar::StavyCSV || c == cen::TCtenar::CenikCSV || c == cen::TCtenar::NabidkaCSV) {
        const QString prazdny = cen::PrazdnySoubor(s.mistni);
        if (!prazdny.isEmpty()) {
            ui::ShowMessage(prazdny);
            return;
        }
    }
    cen::TVysledekBehu v;
    TUkonKnihy u;
    u.rutina = cen::RutinaCtenare(c);
    u.tabulkaChyby = QStringLiteral("S121");
    u.zprava = cen::ChybaCtenare(c);
    u.kliceChyby = [cisDef = d.CisDef] { return QString::number(cisDef); };
    const cen::TNastaveniBehu n = cen::TNastaveniBehu::Aktualni();
    // A long file is read under a progress dialog the run's steps drive: the
    // lines read of the file's lines (an XML file steps per item, its count
    // unknown). The dialog is redrawn a few times a second, not per line.
    QProgressDialog prubeh(QStringLiteral("Načítání souboru %1 ...").arg(QFileInfo(s.nazev.isEmpty() ? s.mistni : s.nazev).fileName()),
                           QString(), 0, 0, this);
    prubeh.setObjectName(QStringLiteral("ProgresCeniku"));
    prubeh.setWindowTitle(d.NazevCeniku.trimmed().isEmpty() ? QStringLiteral("Import ceníku") : d.NazevCeniku.trimmed());
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(0);
    prubeh.setAutoClose(false);
    prubeh.setAutoReset(false);
    prubeh.show();
    QCoreApplication::processEvents();
    QElapsedTimer odPrekresleni;
    odPrekresleni.start();
    u.prace = [&](TTransakceKnihy& t) {
        v = cen::ProvedCtenare(t.rok, c, d, s, n, [&](int radek, int celkem) {
            // With an unknown count the maximum is 0, which Qt shows as a busy bar. Of 5000 lines,
            // 1 and 5000 are drawn at once, those between only when 100 ms have passed since the
            // last redraw.
            if (prubeh.maximum() != std::max(celkem, 0)) prubeh.setMaximum(std::max(celkem, 0));
            if (radek != 1 && radek != celkem && odPrekresleni.elapsed() < 100) return;
            odPrekresleni.restart();
            prubeh.setValue(celkem > 0 ? std::min(radek, celkem) : 0);
            prubeh.setLabelText(celkem > 0 ? QStringLiteral("Načteno řádků: %1 z %2").arg(radek).arg(celkem)
                                           : QStringLiteral("Načteno položek: %1").arg(radek));
            // User input is held back, so the window repaints but no click or key can start
            // another action inside the running transaction.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    };
    const bool ok = ProvedUkon(u);
    prubeh.close();
    if (!ok) return;
    // A failure to find the new row is only logged, as the run itself has already succeeded.
    if (v.evidCis > 0) {
        // The price list's new document joins the book's list.
        ++PocetVet1;
        OpenDS1();
        try {
            pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(v.evidCis)});
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    if (!v.varovani.isEmpty()) ui::ShowMessage(v.varovani);
    ui::ShowMessage(v.zprava);
}
