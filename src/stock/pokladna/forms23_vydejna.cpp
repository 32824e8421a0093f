// "Načíst doklady z výdejny" of the stock cash journal: the dispensary's
// file chosen and its issue notes written in one piece of work
// (vydejna.h); the file renamed once read, so that it is not read twice.
#include <QAction>
#include <QFile>
#include <QTabWidget>
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "stock/pokladna/forms23.h"
#include "stock/pokladna/vydejna.h"

namespace {

QString txtV(const char* t) { return QString::fromUtf8(t); }

} // namespace

void TFormS23::mnuF8CSV1Click()
{
    if (!Volby.VydejnaCSV) return;
    const QString slozka = Volby.VydejnaSlozka.isEmpty() ? VratPracovniSlozku() : Volby.VydejnaSlozka;
    const QString soubor =
        ui::ChooseFile(txtV("Načtení výdejek z výdejny"), slozka,
                       txtV("CSV soubory (*.csv);;Textové soubory (*.txt);;Všechny soubory (*)"));
    if (!soubor.isEmpty()) NactiVydejCSV1(soubor);
}

bool TFormS23::NactiVydejCSV1(const QString& soubor)
{
    namespace vd = stock::vydejna;
    // No file, or a file without a line of data: nothing to read, nothing said.
    if (!QFile::exists(soubor)) return false;
    MemTable t;
    if (!vd::NactiSouborVydejny(soubor, t) || !t.isActive() || t.IsEmpty()) return false;
    std::vector<vd::RadekVydejny> radky;
    QString chyba;
    if (!vd::RadkyVydejny(t, radky, chyba)) {
        ui::ShowMessage(chyba);
        return false;
    }
    if (radky.empty()) return false;
    vd::NastaveniVydejny n;
    n.sklad = Volby.VydejnaSklad;
    n.stred = Volby.VydejnaStred;
    n.dph1 = Currency::fromDouble(TH002.DPH1);
    n.dph2 = Currency::fromDouble(TH002.DPH2);
    n.dph3 = Currency::fromDouble(TH002.DPH3);
    vd::VysledekVydejny v;
    TUkonKnihy u;
    u.zmena = txtV("Načtení výdejek z výdejny");
    u.popis = soubor;
    u.rutina = QStringLiteral("TFormS23.NactiVydejCSV1");
    u.tabulkaChyby = QStringLiteral("S017");
    u.zprava = txtV("Při zápisu načtených výdejek došlo k chybě !");
    u.prace = [&](TTransakceKnihy& tr) { vd::ZapisVydejky(tr, radky, n, v); };
    if (!ProvedUkon(u)) return false;
    OpenDS1();
    if (v.vypis > 0) pFIBDataSet1->Locate(QStringLiteral("VYPIS"), {QString::number(v.vypis)});
    ukazHlavu();
    if (PageControl1->currentIndex() == 1) nactiDetail();
    const QString novy = vd::NazevPoNacteni(soubor);
    if (QFile::exists(soubor) && !QFile::rename(soubor, novy))
        ZapisLog(QStringLiteral("TFormS23.NactiVydejCSV1: ") + soubor + QStringLiteral(" was not renamed to ") + novy);
    ui::ShowMessage(txtV("Byly načteny doklady z výdejny !"));
    return true;
}
