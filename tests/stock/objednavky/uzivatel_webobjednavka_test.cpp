// "Fakturace (F8)" in "Sklady → Přijaté objednávky" of an installation that
// invoices web orders: the stock window takes the customer from the shop's
// data of the order, merges the customer's open orders of one delivery
// place at the web prices less the shop's discount, and writes the discount
// sentences into the document's text.
#include <gtest/gtest.h>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/forms31.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/webobjednavka.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_webobjednavka_test {

using namespace cesta;
using namespace stock::pohyb;

Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }

TEST(UzivatelWebObjednavka, TheShopsDataGiveTheRegimeTheSellerAndThePrices)
{
    const WebZakaznik z = CtiWebZakaznika(u("Jan Novák \r\n Dlouhá 5\r\nBrno\r\n602 00\r\n\r\npl123\r\n\r\n\r\n10\r\n5;50\r\nčr\r\nSK\r\n\r\ntrue"));
    EXPECT_EQ(z.r.size(), 20);
    EXPECT_EQ(z.r.at(0), u("Jan Novák"));
    EXPECT_EQ(z.zeme, u("CZ"));
    EXPECT_EQ(z.zemeObchodu, u("SK"));
    EXPECT_EQ(z.dic, u("PL123"));
    EXPECT_TRUE(z.bezDph);
    struct Pripad {
        const char *zeme, *dic;
        bool bez;
        const char *sazba, *typ, *dp;
        bool zamitnuto;
    };
    for (const Pripad& c : {Pripad{"PL", "CZ123", true, "23", "910", "55", true}, Pripad{"PL", "PL123", true, "23", "410", "54", false},
                            Pripad{"SK", "CZ123", true, "20", "410", "54", false}, Pripad{"CZ", "", false, "21", "000", "51", false},
                            Pripad{"CZ", "", false, "12", "910", "55", false}, Pripad{"DE", "", false, "20", "910", "55", false}}) {
        WebZakaznik w;
        w.zeme = QLatin1String(c.zeme);
        w.dic = QLatin1String(c.dic);
        w.bezDph = c.bez;
        const RezimWeb r = RezimWebObjednavky(w, kc(c.sazba));
        EXPECT_EQ(r.typDph, QLatin1String(c.typ)) << c.zeme << c.dic << c.sazba;
        EXPECT_EQ(r.dp, QLatin1String(c.dp)) << c.zeme << c.dic << c.sazba;
        EXPECT_EQ(r.zamitnuto, c.zamitnuto) << c.zeme << c.dic;
    }
    EXPECT_EQ(ProdejceWebObjednavky(u("CZ"), u("SK")).kodOZ, 2);
    EXPECT_EQ(ProdejceWebObjednavky(u("CZ"), u("SK")).mena, u("CZK"));
    EXPECT_EQ(ProdejceWebObjednavky(u("SK"), u("")).mena, u("EUR"));
    EXPECT_EQ(ProdejceWebObjednavky(u("CZ"), u("PL")).zeme, u("POLSKO"));
    EXPECT_EQ(CenaSeSlevouWeb(kc("199"), kc("10")), kc("179")) << "199 × 0,9 = 179,1 in whole units";
    EXPECT_EQ(CenaSeSlevouWeb(kc("199"), kc("0")), kc("199"));
    EXPECT_EQ(CastkaSlevyWeb(kc("448"), kc("10")), kc("50")) << "448 × 10 / 90 = 49,78";
    EXPECT_EQ(VetaPoskytnuteSlevy(u("CZK"), kc("10"), kc("50")), u("Byla vám poskytnuta internetová sleva 10%, což je 50 Kč."));
    EXPECT_EQ(VetaObsazeneSlevy(u("EUR"), true, kc("5.5"), kc("100")),
              u("V ceně je již zahrnuta sleva za nákup přes internet ve výši - 5,5%, která činí 100 EUR."));
    EXPECT_EQ(VetaObsazeneSlevy(u("PLN"), false, kc("5"), kc("12.5")),
              u("Cena zawiera juz znizke na zakupy przez internet - 5%, i wynosi 12,5 zl."));
}

void udaje()
{
    for (const char* c : {"SROUB", "MATICE"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
                 "('%1', '%1', 'M6', 'ks', '2', 40, 164.46, 199, '30', '1', '1')").arg(QLatin1String(c)));
    for (const char* c : {"SROUB", "MATICE"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values "
                 "(1, '%1', '%1', 'ks', 50, 2000, 40, 164.46, 199)").arg(QLatin1String(c)));
    // the shop's customer data, as its order transfer writes them
    const QString memo = u("Jan Novák\r\nDlouhá 5\r\nBrno\r\n602 00\r\n\r\n\r\n\r\n\r\n10\r\n5;50\r\nČR\r\n\r\n\r\n\r\nDoručit odpoledne");
    struct Obj {
        int cislo;
        const char* misto;
    };
    for (const Obj& o : {Obj{7001, "Brno"}, Obj{7002, "Brno"}, Obj{7003, "Zlín"}})
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, DODNAZEV1, DODULICE, DODMISTO, CISLOOBJ, MENA,"
                              " FORMAUHR, POZNAMKAI) values (%1, 1, current_date, 'Novák Jan', 'Novák Jan', 'Jan Novák', 'Dlouhá 5',"
                              " '%2', '%1', 'CZK', 'D', :P1)")
                                .arg(o.cislo)
                                .arg(u(o.misto)),
                            {memo});
    struct Radek {
        int obj;
        const char *cislo, *mnoz;
    };
    for (const Radek& r : {Radek{7001, "SROUB", "2"}, Radek{7002, "MATICE", "1"}, Radek{7003, "SROUB", "5"}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, SAZBADPH, TYPD)"
                 " values (%1, 1, 1, '%2', '%2', 'M6', 'ks', %3, 0, 164.46, 199, 21, '2')")
                   .arg(r.obj)
                   .arg(QLatin1String(r.cislo), QLatin1String(r.mnoz)));
}

TEST(UzivatelWebObjednavka, TheCustomersOrdersOfOneDeliveryPlaceBecomeOneDocumentAtTheWebPrices)
{
    UzivatelskyProgram p;
    udaje();
    struct Volba {
        ~Volba() { Volby.ProdejPLN = false; }
    } volba;
    Volby.ProdejPLN = true;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QStringLiteral("7001")}));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    k->DBGrid1->setFocus();
    TFormS24* o = nullptr;
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });
        klikni(k->btnF8);
        zpracuj();
        o = p.okno<TFormS24>();
    }
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    MemTable& h = o->pamet.S091;
    QStringList hlava;
    for (const char* f : {"DP", "NAZEVDO", "NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZNAK", "FORMAUHR", "KSYM", "POZNAMKA",
                          "VARSYM", "OBJEDNAVKA", "KODZEME", "MENA"})
        hlava << h.TextPole(QLatin1String(f)).trimmed();
    EXPECT_EQ(hlava.join(u("|")), u("51|Novák Jan|Novák Jan|Jan Novák|Dlouhá 5|Brno|60200|WWW|D|0008|Doručit odpoledne||7001|CZ|CZK"))
        << zpravy(p).toStdString();
    EXPECT_EQ(h.TextPole(QStringLiteral("KNIHAFA")).trimmed(), QString::number(TS002.KnihaPohl));
    // the orders 7001 and 7002 at 199 less 10 %, each line its own tag
    QStringList r;
    MemTable& rad = o->pamet.S092;
    for (rad.First(); !rad.Eof(); rad.Next())
        r << rad.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + rad.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                 + rad.TextPole(QStringLiteral("PCENA")).trimmed() + u("|") + rad.TextPole(QStringLiteral("CISLOOBJ")).trimmed()
                 + u("|") + rad.TextPole(QStringLiteral("RADEVCIS")).trimmed();
    ASSERT_EQ(r.size(), 2) << zpravy(p).toStdString();
    EXPECT_EQ(r[0].section(QLatin1Char('|'), 0, 3), u("SROUB|2|179|7001"));
    EXPECT_EQ(r[1].section(QLatin1Char('|'), 0, 3), u("MATICE|1|179|7002"));
    EXPECT_LT(r[0].section(QLatin1Char('|'), 4).toInt(), r[1].section(QLatin1Char('|'), 4).toInt());
    EXPECT_EQ(p.odpovedi().texts().count(u("Odběratel má další objednávky s jiným místem dodání !")), 1)
        << zpravy(p).toStdString();
    // the shop's discounts told in the document's text
    const QString text = o->Memo1->toPlainText();
    EXPECT_TRUE(text.contains(u("V ceně je již zahrnuta internetová sleva ve výši - 5%, která činí 100 Kč."))) << text.toStdString();
    const Currency celkem = h.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency();
    EXPECT_TRUE(text.contains(VetaPoskytnuteSlevy(u("CZK"), kc("10"), CastkaSlevyWeb(celkem, kc("10"))))) << text.toStdString();
    klikni(o->btnZrusit);
    zpracuj();
}

// An order paid by card in the shop: a line of the deduction item of one
// piece less at the document's total, the amount to pay nought.
TEST(UzivatelWebObjednavka, AnOrderPaidByCardInTheShopEndsWithNothingToPay)
{
    UzivatelskyProgram p;
    udaje();
    proved(u("update S041 set FORMAUHR = 'K' where EVIDCIS = 7001"));
    proved(u("update S041 set DODMISTO = 'Zlín' where EVIDCIS = 7002"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, SK, DRUH) values ('991', 'Uhrazeno kartou', '', 'ks', '9', '39', '9')"));
    struct Volba {
        ~Volba() { Volby.ProdejPLN = false; }
    } volba;
    Volby.ProdejPLN = true;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QStringLiteral("7001")}));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    k->DBGrid1->setFocus();
    TFormS24* o = nullptr;
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });
        klikni(k->btnF8);
        zpracuj();
        o = p.okno<TFormS24>();
    }
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("FORMAUHR")).trimmed(), u("K"));
    QStringList r;
    MemTable& rad = o->pamet.S092;
    for (rad.First(); !rad.Eof(); rad.Next())
        r << rad.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + rad.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                 + rad.TextPole(QStringLiteral("PCENA")).trimmed();
    // the document's total: 358 and its VAT at 21 %, rounded to crowns
    EXPECT_EQ(r, (QStringList{u("SROUB|2|179"), u("991|-1|433")})) << zpravy(p).toStdString();
    EXPECT_EQ(h.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency(), Currency());
    klikni(o->btnZrusit);
    zpracuj();
}

} // namespace objednavky_uzivatel_webobjednavka_test
