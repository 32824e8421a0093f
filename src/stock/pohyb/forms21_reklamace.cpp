// The complaint modes' lines: the goods of a pre-sale complaint filled into
// the transfer note into the complaints warehouse, or into the return note.
#include "platform/memtable/memtable.h"
#include "shared/journal/log.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/polehlavy.h"

using namespace stock::pohyb;

void TFormS21::NaplnReklamaci(int64_t reklamace, int sklad, int pSkl, const std::vector<PolozkaReklamace>& radky)
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    stav.CisReklam = reklamace;
    if (h.state() == MemTable::State::Browse) h.Edit();
    ZapisHlavy(h, QStringLiteral("SKLAD"), sklad);
    ZapisHlavy(h, QStringLiteral("PSKL"), pSkl);
    ZapisHlavy(h, QStringLiteral("OBJEDNAVKA"), QString::number(reklamace));
    if (h.state() != MemTable::State::Browse) h.Post();
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.EmptyTable();
    QStringList odmitnute;
    {
        PlneniRadku plneni(*this, true, true);
        for (const PolozkaReklamace& p : radky) {
            try {
                if (r.state() == MemTable::State::Browse) r.Append();
                r.FieldByName(QStringLiteral("CISLO")).setAsString(p.cislo);
                // the item's card of the warehouse the goods leave
                NaplnPol2(QString::number(p.sklad), p.cislo, 0);
                if (r.state() == MemTable::State::Browse) r.Edit();
                r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(p.sklad);
                r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(p.mnoz);
                if (r.TextPole(QStringLiteral("NAZEV")).trimmed().isEmpty()) throw std::runtime_error("no such item");
                if (!r.Post()) throw std::runtime_error("line refused");
            } catch (const std::exception& e) {
                // a line that cannot be filled is left out and named
                ZapisLog(QStringLiteral("TFormS21.NaplnReklamaci: ") + p.cislo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
                if (r.state() != MemTable::State::Browse) r.Cancel();
                odmitnute << p.cislo;
            }
        }
    }
    ZobrazHlavu();
    if (!odmitnute.isEmpty())
        dotazy.Oznameni(QStringLiteral("Tyto položky reklamace nebylo možné zapsat do dokladu: ") + odmitnute.join(QStringLiteral(", "))
                        + QStringLiteral(" !"));
}
