// The order choice of the stock-movement window: the dialog on the partner's
// open orders and the fill of the head and the lines from the chosen ones.
#include <QLineEdit>
#include <QTableView>
#include "platform/ui.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd2.h"
#include "stock/pohyb/vyberobjednavek.h"
#include "stock/sluzby/ceny.h"

using namespace stock::pohyb;

namespace forms21_objednavky_p {

// Takes the partner's open orders into the document. VyberObjednavku opens the choice dialog,
// writes the result into OBJEDNAVKA of the head (S091) and passes the still living dialog to
// NaplnVybraneObj, which reads the orders and their lines from it. The two share stav.seznObj, the
// keys of the chosen orders, handed to the dialog and consulted by the fill. Lines go into S092,
// goods beyond the stock also into S099, whose list is shown at the end.
QString t8(const char* t) { return QString::fromUtf8(t); }

QString txt(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }

// Used when no order is taken over, either because there was nothing to load or because the dialog
// was left without a choice. What the user typed in OBJEDNAVKA is then kept as plain text in
// CISLOOBJ.
void nastavCisloObj(MemTable& h)
{
    if (h.state() == MemTable::State::Browse) h.Edit();
    h.FieldByName(QStringLiteral("CISLOOBJ")).setAsString(txt(h, "OBJEDNAVKA"));
}

} // namespace forms21_objednavky_p

namespace f21o = forms21_objednavky_p;

// Without an active head record nothing happens. On the other paths the head ends with either the
// chosen order or the typed number in it, and is redrawn when the dialog was shown.
void TFormS21::VyberObjednavku()
{
    MemTable& h = pamet.S091;
    if (!h.isActive() || h.IsEmpty()) return;
    const QString typ = stav.S003.Typ.str().trimmed();
    QString nazev = f21o::txt(h, "NAZEVDO");
    if (typ == u"PV") {
        // for a transfer the partner is the other warehouse, named beside its field
        auto* n = findChild<QLineEdit*>(QStringLiteral("Edit6N"));
        nazev = n ? n->text() : QString();
    }
    TFormSD2 d(TabulkyVyberuObjednavek(typ), stav.seznObj, TS001.ObjPTridPol, stav.pprodej, this);
    if (!d.Nacti(nazev.trimmed().toUpper())) {
        f21o::nastavCisloObj(h);
        return;
    }
    // toLongLong gives 0 for an empty or non-numeric text, also for the "***" written below for
    // marked orders, so a plain positive number alone is preselected in the dialog.
    const int64_t typovana = f21o::txt(h, "OBJEDNAVKA").toLongLong();
    if (typovana > 0) d.Nastav(typovana);
    const int vysledek = SpustDialog(d);
    if (h.state() == MemTable::State::Browse) h.Edit();
    if (vysledek == TFormSD2::VybranaJedna) {
        h.FieldByName(QStringLiteral("OBJEDNAVKA")).setAsString(stav.seznObj.value(0));
        NaplnVybraneObj(d);
    } else if (vysledek == TFormSD2::VybraneOznacene) {
        h.FieldByName(QStringLiteral("OBJEDNAVKA")).setAsString(QStringLiteral("***"));
        NaplnVybraneObj(d);
    } else {
        f21o::nastavCisloObj(h);
    }
    ZobrazHlavu();
}

// Goes through the loaded orders, skips those whose key is not in stav.seznObj, and turns each
// line of the others into an appended line of S092. Lines that end with zero quantity or are
// refused by Post are dropped without stopping the fill.
void TFormS21::NaplnVybraneObj(TFormSD2& d)
{
    MemTable& h = pamet.S091;
    MemTable& r = pamet.S092;
    // A line still open must be settled before the first Append: changes to an existing line are
    // posted, a new unfinished one is thrown away.
    if (r.state() == MemTable::State::Edit) {
        try {
            r.Post();
        } catch (const std::exception&) {
        }
    } else if (r.state() == MemTable::State::Insert) {
        r.Cancel();
    }
    const QString typ = stav.S003.Typ.str().trimmed();
    const QString danDokl = stav.S003.DanDokl.str().trimmed();
    const bool vydej = typ == u"PR" || typ == u"SP" || typ == u"SM" || typ == u"PV";
    VolbyRadkuObjednavky volby;
    volby.nakup = d.tabulky.dodavatelske;
    volby.cenaSDph = stock::CenaSDPH(stav.S003.TypCeny.str());
    volby.ukazCenaJedn = TS001.UkazCenaJedn;
    volby.objPTridPol = TS001.ObjPTridPol;
    volby.textyRadku = Volby.ProdejHadic;

    // restored whatever happens
    {
        // The destructor runs on leaving the block, also by an exception. The old f3 is captured
        // here, so this object has to be created before f3 is set to 9. S092AfterPost then runs
        // once more over the finished lines, from the first one.
        struct Obnova {
            TFormS21* o;
            int f3;
            ~Obnova()
            {
                o->DBGrid1->setUpdatesEnabled(true);
                o->stav.vyber.f3 = f3;
                o->stav.ukazNulDC = true;
                o->pamet.S092.First();
                o->S092AfterPost();
            }
        } obnova{this, stav.vyber.f3};
        stav.vyber.f3 = 9;
        DBGrid1->setUpdatesEnabled(false);
        stav.ukazNulDC = false;

        MemTable& neskladem = pamet.S099;
        // Emptied first, so that the closing list names goods of this fill and not of an earlier
        // one.
        if (neskladem.isActive()) neskladem.EmptyTable();
        bool doprava = false, platba = false;
        int pocet = 0;
        MemTable radky{QStringLiteral("OBJRADKY")};
        MemTable& obj = d.Objednavky;
        for (obj.First(); !obj.Eof(); obj.Next()) {
            const int64_t evidcis = obj.FieldByName(QStringLiteral("EVIDCIS")).AsInt64();
            if (!stav.seznObj.contains(KlicObjednavky(evidcis))) continue;
            ++pocet;
            // The last argument is true for the first chosen order, whatever its place among the
            // loaded ones, because pocet counts after the key test.
            if (NaplnHlavuZObjednavky(h, obj, typ, danDokl, pocet == 1)) {
                value1.clear();
                DBEditExit(QStringLiteral("FORMAUHR"));
            }
            d.NactiRadky(evidcis, radky);
            for (radky.First(); !radky.Eof(); radky.Next()) {
                const QString sklad = f21o::txt(radky, "SKLAD");
                const QString cislo = f21o::txt(radky, "CISLO");
                r.Append();
                r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(sklad.toInt());
                // For an unknown item just the card data are missing: after the message the line
                // is still filled from the order and goes on through the checks below.
                if (PolozkaExistuje(cislo)) NaplnPol2(sklad, cislo, 0);
                else dotazy.Oznameni(f21o::t8("POZOR ! Položka ") + cislo + f21o::t8(" neexistuje !"));
                if (r.state() == MemTable::State::Browse) r.Edit();
                const PoplatekRadku poplatek = NaplnRadekZObjednavky(r, radky, obj, volby);
                // goods beyond stock are listed, and cut to the stock unless the
                // workstation may issue below zero or the document is an issue list
                const QString druh = f21o::txt(r, "DRUH");
                if (vydej && (druh == u"1" || druh == u"2")) {
                    const int skl = sklad.toInt();
                    const Currency dokladem = sluzba->VratMnozDok(skl, cislo);
                    const Currency puvodne = sluzba->VratMnozPuv(skl, cislo);
                    const Currency zustatek = ZjistiZustatek(skl, cislo);
                    const Currency mnoz = r.CastkaPole(QStringLiteral("MNOZ"));
                    if (mnoz + dokladem > zustatek + puvodne) {
                        // With a balance of 10, an original quantity of 2 and 5 already on the
                        // document, a line of 8 asks for 13 against 12, so 12 - 5 = 7 remain for
                        // it. If nothing remains, the cut quantity is 0 and the line falls out at
                        // the zero test below.
                        const Currency skladem = zustatek + puvodne - dokladem;
                        PridejNeskladem(r, skladem);
                        if (!TS002.VydejNul && danDokl != u"4") r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(skladem);
                    }
                }
                // the charges of the first order only
                if ((poplatek.doprava && doprava) || (poplatek.platba && platba))
                    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency());
                if (r.CastkaPole(QStringLiteral("MNOZ")).isZero()) {
                    r.Cancel();
                    continue;
                }
                // a line that does not go in is left out, the fill goes on
                bool vlozen = false;
                try {
                    vlozen = r.Post();
                } catch (const std::exception&) {
                }
                if (!vlozen) {
                    // The refused line would otherwise stay open and get in the way of the next
                    // Append.
                    if (r.state() != MemTable::State::Browse) r.Cancel();
                    continue;
                }
                // Noted after a successful Post, so a charge line that was refused does not block
                // the same charge of the next order.
                doprava = doprava || poplatek.doprava;
                platba = platba || poplatek.platba;
            }
        }
        NastavSloupcePol();
        if (TS001.ObjPTridPol == 3) SeradRadkyPodlePolohy();
    }
    // shown once the lines stand again, their totals recomputed
    if (!pamet.S099.IsEmpty())
        UkazSeznamPolozek(pamet.S099, f21o::t8("Seznam položek, které nejsou skladem"), QStringLiteral("S099"));
}
