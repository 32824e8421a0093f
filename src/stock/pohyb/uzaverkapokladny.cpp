// The decisions of the desk closing dialog.
#include "stock/pohyb/uzaverkapokladny.h"
#include "shared/startup/hesla.h"
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/text/sluzby.h"
#include "stock/pokladna/dialogypokladny.h"
#include "stock/pokladna/uzaverka_p.h"

namespace stock::pohyb {

QList<UzivatelProdeje> UzivateleUzaverky(const QList<UzivatelProdeje>& vsichni, int uzavPokl3)
{
    QList<UzivatelProdeje> r;
    for (const UzivatelProdeje& u : vsichni)
        if (u.kod < 3 || uzavPokl3 == 1) r << u;
    std::stable_sort(r.begin(), r.end(), [](const UzivatelProdeje& a, const UzivatelProdeje& b) {
        return QString::localeAwareCompare(a.uzivatel, b.uzivatel) < 0;
    });
    return r;
}

int HledejUzivateleUzaverky(const QList<UzivatelProdeje>& uzivatele, int vybrany, const QString& zadane,
                            bool zadaniHesla)
{
    const QString napsane = zadane.trimmed().toUpper();
    if (napsane.isEmpty()) return -1;
    const QString otisk = OtiskHesla(napsane);
    int nalezen = -1;
    for (int i = 0; i < uzivatele.size(); ++i) {
        if (i != vybrany && !zadaniHesla) continue;
        if (!OtiskSouhlasi(otisk, uzivatele[i].heslo)) continue;
        nalezen = i;   // the last matching row wins
    }
    return nalezen;
}

bool PravoUzaverky(int kod, int uzavPokl3, bool pravoFX)
{
    if (kod >= 3 && uzavPokl3 != 1) return false;
    return kod <= 1 || pravoFX;
}

void PrepocitejUzaverku(DialogUzaverky& d, int odvodTrzby)
{
    if (!DataModule1) return;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    const Cisla c = CislaVypisu(tr, d.vypisUz, d.DatumUz.date());
    d.Pocet = c.pocet;
    d.Trzba = c.trzby;
    d.Karty = c.trzbyK;
    d.Zust1 = c.zustatek;
    d.Odvod = odvodTrzby == 1 ? c.trzby : odvodTrzby == 2 ? Currency{} : c.zustatek;
    d.Zust2 = d.Zust1 - d.Odvod;
}

} // namespace stock::pohyb
