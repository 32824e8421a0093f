#include "stock/ceniky/forms35.h"
#include <QDir>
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
    struct Uklid {
        const cen::TZiskanySoubor& s;
        ~Uklid() { if (s.docasny) QFile::remove(s.mistni); }
    } uklid{s};
    const cen::TCtenar c = cen::CtenarDefinice(d);
    if (c == cen::TCtenar::Zadny) return;   // fetched, no reader for the kind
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
    u.prace = [&](TTransakceKnihy& t) {
        v = cen::ProvedCtenare(t.rok, c, d, s, n, [](int radek, int celkem) {
            // A delimited file knows its lines; an XML file steps per item.
            if (radek == 1) UkazProgres(true, celkem > 0 ? celkem : 0, 1);
            KrokProgres();
        });
    };
    const bool ok = ProvedUkon(u);
    UkazProgres(false, 0, 0);
    if (!ok) return;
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
