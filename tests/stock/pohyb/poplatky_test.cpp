// Recycling and author fees as separate lines of a sale: the write checks put
// the fee lines after their goods lines through the window's own fee line,
// never twice, and the written rows carry the fee line's figures.
#include <gtest/gtest.h>
#include <QCheckBox>
#include "platform/memtable/memtable.h"
#include "shared/records/ts001.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "books/provadecukonu.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace poplatky_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace stock::pohyb;

Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// The window's goods line of `mnoz` pieces of `cislo` with the per-piece fees.
void radek(TFormS21* o, const char* cislo, const char* mnoz, const char* recPri, const char* autPri)
{
    MemTable& r = o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Cancel();
    r.Append();
    const std::pair<const char*, QVariant> pole[] = {
        {"CISLO", QLatin1String(cislo)}, {"NAZEV", QLatin1String(cislo)}, {"MJ", u("ks")}, {"DRUH", u("1")},
        {"SKLAD", 1}, {"TYPD", u("2")}, {"RADEK", r.RecordCount() + 1}, {"MNOZ", QVariant::fromValue(kc(mnoz))},
        {"CENA", QVariant::fromValue(kc("10"))}, {"PCENA", QVariant::fromValue(kc("10"))},
        {"RECPRI", QVariant::fromValue(kc(recPri))}, {"AUTPRI", QVariant::fromValue(kc(autPri))}};
    for (const auto& [n, h] : pole) r.FieldByName(QLatin1String(n)).setValue(h);
    ASSERT_TRUE(r.Post()) << cislo;
}

QStringList radkyOkna(MemTable& r)
{
    QStringList s;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList x;
        for (const char* f : {"RADEK", "CISLO", "MNOZ", "KC", "PCENAP", "PCENAPD"}) x << r.TextPole(QLatin1String(f)).trimmed();
        s << x.join(QLatin1Char('|'));
    }
    return s;
}

// A sale whose goods lines carry fees: each gets its fee lines right after
// it (recycling first), the 3.10 fee on 4 pieces at the fee item's 21 %
// gives 12.40 and 3.75 with VAT; a goods line already followed by its fee
// line gets none again, and the checks run on the same lines once more add
// nothing. A sale with VAT exemption or the box unticked gets no fee line.
TEST(PoplatkyProdeje, TheWriteChecksPutTheFeeLinesAfterTheirGoodsOnce)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD) values ('RECYK', 'Recyklace', 'Poplatek', 'ks', '3', '30', '3', '2')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD) values ('AUTOR', 'Autorský', 'Poplatek', 'ks', '3', '30', '3', '9')"));
    for (const char* c : {"TV", "RADIO", "KABEL"})
        proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD) values ('%1', '%1', 'ks', '1', '30', '1', '2', 7, 10, 12.1)")
                   .arg(QLatin1String(c)));
    TS001.ZpusRecPri = 1;
    TS001.PolRecPri = u("RECYK");
    TS001.PolAutPri = u("AUTOR");
    struct Pripad {
        const char* popis;
        const char* typDph;
        bool zaskrtnuto;
        QStringList radky;
    };
    const QStringList bezPoplatku{u("1|TV|4|||"), u("2|RADIO|2|||"), u("3|KABEL|1|||")};
    const Pripad pripady[] = {
        {"fees as lines", "000", true,
         {u("1|TV|4|||"), u("1|RECYK|4|12.4|3.1|3.75"), u("1|AUTOR|4|4|1|1"), u("2|RADIO|2|||"),
          u("2|RECYK|2|2|1|1.21"), u("3|KABEL|1|||"), u("3|AUTOR|1|0.5|0.5|0.5")}},
        {"the box unticked", "000", false, bezPoplatku},
        {"another VAT type", "910", true, bezPoplatku},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
        auto* o = p.okno<TFormS21>();
        ASSERT_TRUE(o);
        napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
        zpracuj();
        ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR"));
        o->stav.S003.TypDPH = c.typDph;
        o->stav.S003.DPH2 = 21;
        o->stav.zapisDokladu.checkBoxRecPri = c.zaskrtnuto;
        o->pamet.S092.EmptyTable();
        radek(o, "TV", "4", "3.10", "1");
        radek(o, "RADIO", "2", "1", "0");
        radek(o, "KABEL", "1", "0", "0.50");
        VstupKontroly v;
        v.vypocetSouctu = [o](int r) { o->VypocetSouctu(r); };
        v.zapisPolRecPri = [o](int druh, int r, Currency mnoz, Currency poplatek) { o->ZapisPolRecPri(druh, r, mnoz, poplatek); };
        // Checks run again (a stop, another attempt) add nothing.
        for (int kolo = 0; kolo < 2; ++kolo) {
            TDotazyBezObsluhy d;
            KontrolaZapisu k(o->pamet, o->stav, d);
            (void)k.Kontroluj(v);
            EXPECT_EQ(radkyOkna(o->pamet.S092), c.radky) << kolo << " " << d.texty.join(u(" / ")).toStdString();
        }
        o->pamet.S092.EmptyTable();
        o->Uvolni();
        zpracuj();
    }
    TS001.ZpusRecPri = 0;
    TS001.PolRecPri.clear();
    TS001.PolAutPri.clear();
}

} // namespace poplatky_test
