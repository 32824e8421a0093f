// The evaluations of the orders book: the options dialog, the rows read by
// the evaluation service, the report printed in the mode of the print step.
#include <QCheckBox>
#include <memory>
#include <stdexcept>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/formsei.h"
#include "stock/objednavky/forms31.h"
#include "stock/sluzby/dalsirok.h"

namespace obj = stock::objednavky;

namespace {

// The choice "Tisknout i vyřízené", kept for the whole installation.
const QString kKodVyrizenych = QStringLiteral("OBJPNEVYR1");

// Runs one evaluation from the options to the print. The keys marked in the book become numbers,
// the dialog turns the user's choices into a request, and the settings of the book and the firm
// complete it. A read transaction then fills a memory table, which goes to the report together
// with parameters built from the same request. The request therefore has to be complete before the
// read starts.
QList<int64_t> cislaKlicu(const QStringList& klice)
{
    QList<int64_t> r;
    for (const QString& k : klice) {
        bool ok = false;
        const qlonglong c = k.trimmed().toLongLong(&ok);
        // A key that is no whole number is left out: " 12 ", "x" and "7" give 12 and 7.
        if (ok) r << c;
    }
    return r;
}

} // namespace

bool TFormS31::TiskVyhodnoceni(obj::Vyhodnoceni v, int zpus)
{
    obj::ZadaniVyhodnoceni z;
    const QList<int64_t> oznacene = cislaKlicu(f5key);
    {
        TFormSEI d(this);
        d.Nastav(v, !oznacene.isEmpty(), TS001.Datum0101, TS001.Datum3112);
        if (v == obj::Vyhodnoceni::Nevyrizene) {
            QString ulozeno;
            try {
                // A setting that cannot be read is only logged; the box then starts unticked and
                // the evaluation goes on.
                ulozeno = VratParam(VlastnikInstalace, kKodVyrizenych);
            } catch (const std::exception& e) {
                ZapisLog(QString::fromUtf8(e.what()));
            }
            d.CheckBox2->setChecked(ulozeno.trimmed() == QLatin1String("A"));
        }
        // Cancelling is the one way to return false; an empty result, a failed read and a started
        // print all return true.
        if (SpustDialog(d) != QDialog::Accepted) return false;
        z = d.Zadani(oznacene);
        if (v == obj::Vyhodnoceni::Nevyrizene)
            ZapisParam(VlastnikInstalace, kKodVyrizenych, z.vcetneVyrizenych ? QStringLiteral("A") : QStringLiteral("N"));
    }
    z.podminkaUzivatele = Q1uzivp;
    z.marzeZProdejni = TS001.ZpusPrir != 0;
    // The second firm's balances beside the own ones, only when they could be copied.
    if (v == obj::Vyhodnoceni::Nevyrizene && TH002.CisloFirmy2 > 0) {
        const QString zprava = stock::NaplnStav2F(z.stav2);
        if (!zprava.isEmpty()) ui::ShowMessage(zprava);
    }
    auto data = std::make_unique<MemTable>(QStringLiteral("DATSESTAVY"));
    bool nalezeno = false;
    try {
        nalezeno = VCteniFirmy([&](db::Transaction& tr) { return obj::NactiVyhodnoceni(tr, v, z, *data); });
    } catch (const std::invalid_argument& e) {
        // This handler has to stand first, because std::invalid_argument is itself a
        // std::exception. Its text is only shown, while the other failures are logged too.
        ui::ShowMessage(QString::fromStdString(e.what()));
        return true;
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        ZapisLog(windowTitle() + QStringLiteral(": ") + text);
        ui::ShowMessage(text);
        return true;
    }
    if (!nalezeno) {
        ui::ShowMessage(obj::textZadneVyhodnoceni);
        return true;
    }
    TiskovaUloha uloha = ulohaTisku;
    uloha.nazev = obj::SestavaVyhodnoceni(v, z);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str()} + obj::ParametryVyhodnoceni(z);
    if (v == obj::Vyhodnoceni::Prodej) uloha.parametry << QString::number(int(TS001.ZpusPrir));
    uloha.zdrojDat = nullptr;
    // A bare pointer: `data` keeps the ownership and lives until SpustSestavu() has returned.
    uloha.radky = data.get();
    uloha.jedenZaznam = false;
    SpustSestavu(uloha, zpus);
    return true;
}
