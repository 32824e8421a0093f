// The consignment service on a fresh firm: the prices at the commission, a
// contract written and rewritten, the payout of its sold goods under one
// number, the return of the unsold ones ending it, the deletion refused for
// sold goods, and the purchase price of a card sale moved in the cash journal.
#include <gtest/gtest.h>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "stock/komise/komise.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace komise_test {

using namespace stock::komise;
using testsupport::UzivatelskyProgram;
using cesta::radky;
using cesta::u;

TVysledekUkonu proved(const TUkonKnihy& uk)
{
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu p(rok);
    return p.Proved(uk, QStringLiteral("S141"));
}

PolozkaKomise polozka(const char* popis, int cena)
{
    PolozkaKomise p;
    p.popis = u(popis);
    p.cena = Currency::fromInt(cena);
    p.proc = Currency::fromInt(25);
    p.pcenaD = *ProdejniCena(p.cena, p.proc);
    return p;
}

int64_t smlouva(std::vector<PolozkaKomise> polozky)
{
    auto z = std::make_shared<ZapisKomise>();
    z->smlouva.jmeno = u("Novák Jan");
    z->smlouva.polozky = std::move(polozky);
    z->cu = 1;
    const TVysledekUkonu v = proved(UkonZapisu(z));
    EXPECT_TRUE(v.hotovo()) << v.zprava.toStdString();
    return z->smlouva.doklad;
}

TEST(CenyKomise, PercentageBothWaysInWholeCrowns)
{
    const struct { int cena, proc, pcenaD; bool zCeny; } pripady[] = {
        {1000, 25, 1250, true}, {769, 30, 1000, false}, {100, 0, 100, true}, {333, 50, 500, false}};
    for (const auto& c : pripady) {
        if (c.zCeny) EXPECT_EQ(ProdejniCena(Currency::fromInt(c.cena), Currency::fromInt(c.proc)), Currency::fromInt(c.pcenaD));
        else EXPECT_EQ(NakupniCena(Currency::fromInt(c.pcenaD), Currency::fromInt(c.proc)), Currency::fromInt(c.cena));
    }
}

TEST(SmlouvaKomise, PayoutOnceReturnEndsAndSoldGoodsStayUndeleted)
{
    UzivatelskyProgram p;
    const int64_t d = smlouva({polozka("Kolo", 1000), polozka("Lampa", 200), polozka("Židle", 300), polozka("", 5)});
    ASSERT_GT(d, 0);
    EXPECT_EQ(radky(u("select RADEK, POPIS, PCENAD from S142 where DOKLAD = %1 order by RADEK").arg(d)),
              (QStringList{u("1|Kolo|1250"), u("2|Lampa|250"), u("3|Židle|375")}));
    // nothing sold: nothing to pay
    auto v0 = std::make_shared<VyplataKomise>();
    v0->doklad = d;
    EXPECT_EQ(proved(UkonVyplaty(v0)).zprava, u("Komis.smlouva č.%1 neobsahuje žádnou nevyplacenou položku !").arg(d));

    cesta::proved(u("update S142 set DATPROD = '2026-12-15', FAKTURA = 77 where DOKLAD = %1 and RADEK in (1, 2)").arg(d));
    auto v = std::make_shared<VyplataKomise>();
    v->doklad = d;
    v->cu = 1;
    ASSERT_TRUE(proved(UkonVyplaty(v)).hotovo());
    ASSERT_GT(v->cisloVyplaty, 0);
    EXPECT_EQ(radky(u("select distinct DOKVYPL, DATVYPL from S142 where DOKLAD = %1 and RADEK in (1, 2)").arg(d)).size(), 1);
    EXPECT_EQ(radky(u("select count(*) from S142 where DOKVYPL = %1").arg(v->cisloVyplaty)), QStringList{u("2")});
    EXPECT_EQ(radky(u("select TEXT from S149 where DOKLAD = %1 and TEXT starting 'Vyplacení'").arg(d)),
              QStringList{u("Vyplacení nákupní ceny ve výši 1200,00 Kč, č.dokl.%1").arg(v->cisloVyplaty)});
    // a rewrite without the lamp renumbers the rest and keeps what the sale and payout wrote
    {
        auto z = std::make_shared<ZapisKomise>();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        z->smlouva = NactiSmlouvu(tr, d);
        tr.commit();
        ASSERT_EQ(z->smlouva.polozky.size(), 3u);
        z->smlouva.polozky.erase(z->smlouva.polozky.begin() + 1);
        z->smlouva.polozky.push_back(polozka("Lampa", 200));
        z->nova = false;
        // the chair is sold at the desk while the contract is open for correction
        cesta::proved(u("update S142 set DATPROD = '2026-12-15', FAKTURA = 78 where DOKLAD = %1 and RADEK = 3").arg(d));
        ASSERT_TRUE(proved(UkonZapisu(z)).hotovo());
    }
    EXPECT_EQ(radky(u("select RADEK, POPIS, FAKTURA, DOKVYPL from S142 where DOKLAD = %1 order by RADEK").arg(d)),
              (QStringList{u("1|Kolo|77|%1").arg(v->cisloVyplaty), u("2|Židle|78|"), u("3|Lampa||")}));
    EXPECT_EQ(radky(u("select count(*) from S149 where DOKLAD = %1 and TEXT = 'oprava komisionářské smlouvy'").arg(d)), QStringList{u("1")});
    // the next payout takes the chair alone, under a number of its own; then nothing is left
    auto v2 = std::make_shared<VyplataKomise>();
    v2->doklad = d;
    ASSERT_TRUE(proved(UkonVyplaty(v2)).hotovo());
    EXPECT_EQ(v2->soucet, Currency::fromInt(300));
    EXPECT_NE(v2->cisloVyplaty, v->cisloVyplaty);
    EXPECT_EQ(radky(u("select count(*) from S142 where DOKVYPL = %1").arg(v2->cisloVyplaty)), QStringList{u("1")});
    auto v3 = std::make_shared<VyplataKomise>();
    v3->doklad = d;
    EXPECT_FALSE(proved(UkonVyplaty(v3)).hotovo());

    // the deletion of a contract with sold goods is refused and changes nothing
    EXPECT_FALSE(proved(UkonZruseni(d)).hotovo());
    EXPECT_EQ(radky(u("select count(*) from S142 where DOKLAD = %1").arg(d)), QStringList{u("3")});

    // all unsold back: only the chair, and the contract ends
    auto r = std::make_shared<VraceniKomise>();
    r->doklad = d;
    ASSERT_TRUE(proved(UkonVraceni(r)).hotovo());
    EXPECT_EQ(r->vraceno, 1);
    EXPECT_TRUE(r->ukoncena);
    EXPECT_EQ(radky(u("select RADEK from S142 where DOKLAD = %1 and DATVRAC is not null order by RADEK").arg(d)), QStringList{u("3")});
    EXPECT_EQ(radky(u("select count(*) from S141 where DOKLAD = %1 and DATUKON is not null").arg(d)), QStringList{u("1")});
    // an ended contract is no longer corrected
    {
        auto z = std::make_shared<ZapisKomise>();
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        z->smlouva = NactiSmlouvu(tr, d);
        tr.commit();
        z->nova = false;
        EXPECT_EQ(proved(UkonZapisu(z)).zprava, u("Smlouva je již ukončena !\rNelze provést opravu !"));
    }

    // a contract of unsold goods goes whole; returning one of two leaves it open
    const int64_t e = smlouva({polozka("Váza", 50), polozka("Hrnek", 20)});
    auto r1 = std::make_shared<VraceniKomise>();
    r1->doklad = e;
    r1->radek = 1;
    ASSERT_TRUE(proved(UkonVraceni(r1)).hotovo());
    EXPECT_FALSE(r1->ukoncena);
    ASSERT_TRUE(proved(UkonZruseni(e)).hotovo());
    EXPECT_EQ(radky(u("select count(*) from S141 where DOKLAD = %1").arg(e)), QStringList{u("0")});
}

TEST(SmlouvaKomise, BadInputAndEndWithoutRightWriteNothing)
{
    UzivatelskyProgram p;
    const struct { int cena, proc; const char* popis; } spatne[] = {{-5, 25, "Kolo"}, {100, 1000, "Kolo"}, {100, 10, ""}};
    for (const auto& s : spatne) {
        PolozkaKomise pol = polozka(s.popis, 0);
        pol.cena = Currency::fromInt(s.cena);
        pol.proc = Currency::fromInt(s.proc);
        auto z = std::make_shared<ZapisKomise>();
        z->smlouva.jmeno = u("Novák");
        z->smlouva.polozky = {pol};
        EXPECT_FALSE(proved(UkonZapisu(z)).hotovo()) << s.cena << " " << s.proc;
    }
    EXPECT_EQ(radky(u("select count(*) from S141")), QStringList{u("0")});
    const int64_t d = smlouva({polozka("Kolo", 100)});
    const TVysledekUkonu bez = proved(UkonUkonceni({d}, QDate(2026, 12, 15), false));
    EXPECT_EQ(bez.zprava, u("Nemáte oprávnění k opravě komisionářských smluv !"));
    ASSERT_TRUE(proved(UkonUkonceni({d}, QDate(2026, 12, 15), true)).hotovo());
    EXPECT_EQ(radky(u("select count(*) from S141 where DATUKON is not null")), QStringList{u("1")});
}

TEST(NakupKomise, CardSaleMovesThePriceFromCardTakingsAndAReturnTurnsTheSign)
{
    UzivatelskyProgram p;
    // a card sale, a cash return of the goods, a sale of other goods and a cancelled one
    cesta::proved(u("insert into S021 (DOKLAD, TYPDP, VYPIS, KODOZ) values (501, 'PR', 9, 901)"));
    cesta::proved(u("insert into S021 (DOKLAD, TYPDP, VYPIS, KODOZ) values (502, 'PR', 9, 1)"));
    cesta::proved(u("insert into S021 (DOKLAD, TYPDP, VYPIS, KODOZ) values (503, 'PR', 9, 1)"));
    const char* const radkyProdeje[] = {"501, 'KOMIS', 'N', 1", "502, 'KOMIS', 'N', -1", "503, 'DRAT', 'N', 1", "503, 'KOMIS', 'S', 1"};
    int radek = 0;
    for (const char* r : radkyProdeje)
        cesta::proved(u("insert into S022 (RADEK, DATUM, TYPDP, DOKLAD, CISLO, BS, MNOZ, CENA) values (%1, '2026-12-15', 'PR', %2, 0)")
                          .arg(++radek).arg(u(r)));
    cesta::proved(u("insert into S017 (ID, VYPIS, TYP, DOKLAD, TRZBY, TRZBYK, KOMISNAKUP) values (1, 9, 'PR', 501, 0, 500, 0)"));
    cesta::proved(u("insert into S017 (ID, VYPIS, TYP, DOKLAD, TRZBY, TRZBYK, KOMISNAKUP) values (2, 9, 'PR', 502, -500, 0, 0)"));
    VyberProdeju vyber{u("komis"), QDate(2026, 1, 1), QDate(2026, 12, 31), 9, true};
    std::vector<NakupProdeje> nacteno;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        nacteno = NactiProdeje(tr, vyber);
        tr.commit();
    }
    ASSERT_EQ(nacteno.size(), 2u);
    NakupProdeje karta = nacteno[0], vratka = nacteno[1];
    EXPECT_EQ(karta.kodOZ, 901);
    EXPECT_EQ(vratka.mnoz, Currency::fromInt(-1));
    karta.cena = vratka.cena = Currency::fromInt(120);
    karta.poznamka2 = u("od Nováka");
    ASSERT_TRUE(proved(UkonNakupu({karta, vratka})).hotovo());
    EXPECT_EQ(radky(u("select DOKLAD, TRZBY, TRZBYK, KOMISNAKUP from S017 order by ID")),
              (QStringList{u("501|0|380|120"), u("502|-380|0|-120")}));
    EXPECT_EQ(radky(u("select CENA, POZNAMKA2 from S022 where DOKLAD = 501")), QStringList{u("120|od Nováka")});
    // priced now: no longer among those without a purchase price
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    EXPECT_TRUE(NactiProdeje(tr, vyber).empty());
    tr.commit();
}

// The sale's part of the write: the goods marked with the sale, the contract
// ended with its last goods; goods another sale took or the consignor got
// back refuse the second sale, a correction of the same sale writes again.
TEST(ProdejKomise, GoodsAreSoldOnceAndTheLastEndsTheContract)
{
    UzivatelskyProgram p;
    const int64_t d = smlouva({polozka("Kolo", 1000), polozka("Lampa", 200)});
    ASSERT_GT(d, 0);
    const QStringList id = radky(u("select ID from S142 where DOKLAD = %1 order by RADEK").arg(d));
    ASSERT_EQ(id.size(), 2);
    const QDateTime den(QDate(2026, 12, 15), QTime(10, 0)), zapis(QDate(2026, 12, 15), QTime(10, 5));
    const auto prodej = [&](const QString& radek, int64_t doklad) -> QString {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        try {
            ZapisProdejeKomise(tr, radek.toLongLong(), den, doklad, zapis);
        } catch (const TOdmitnutiUkonu& o) {
            tr.rollback();
            return o.zprava;
        }
        tr.commit();
        return {};
    };
    EXPECT_EQ(prodej(id.at(0), 501), QString());
    EXPECT_EQ(radky(u("select FAKTURA, DATUKON from S142 B join S141 A on A.DOKLAD = B.DOKLAD where B.ID = %1").arg(id.at(0))),
              QStringList{u("501|")});
    EXPECT_EQ(prodej(id.at(0), 502), u("Komisní zboží Kolo již bylo prodáno dokladem 501 !"));
    EXPECT_EQ(prodej(id.at(0), 501), QString());   // the same sale corrected
    cesta::proved(u("update S142 set DATVRAC = '2026-12-14' where ID = %1").arg(id.at(1)));
    EXPECT_EQ(prodej(id.at(1), 503), u("Komisní zboží Lampa již bylo vráceno komitentovi !"));
    cesta::proved(u("update S142 set DATVRAC = null where ID = %1").arg(id.at(1)));
    EXPECT_EQ(prodej(id.at(1), 503), QString());
    EXPECT_EQ(radky(u("select DATUKON from S141 where DOKLAD = %1").arg(d)), QStringList{u("15.12.2026 10:05:00")});
}

} // namespace komise_test
