// "Fakturace (F8)" in "Sklady → Přijaté objednávky" of an installation that
// invoices web orders: the stock window takes the customer from the shop's
// data of the order, merges the customer's open orders of one delivery
// place at the web prices less the shop's discount, and writes the discount
// sentences into the document's text.
#include <gtest/gtest.h>
#include <algorithm>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include <QTest>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/objednavky/forms31.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/webobjednavka.h"
#include "addresses/registr.h"
#include "addresses/registrmock.h"
#include "platform/net.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_webobjednavka_test {

using namespace cesta;
using namespace stock::pohyb;

// The parse result is dereferenced unchecked, so the text must be a valid number with a decimal
// point. It is meant for literals.
Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }

// Calls the rules directly, without starting the program or touching the database.
TEST(UzivatelWebObjednavka, TheShopsDataGiveTheRegimeTheSellerAndThePrices)
{
    // The memo is read by line position: 0 name, 5 VAT number, 8 discount, 9 contained discount as
    // "per cent;amount", 10 customer's country, 11 shop's country, 13 request for a sale without
    // VAT. Fourteen lines go in and twenty entries come out, so a short memo is padded. Spaces are
    // trimmed, "čr" becomes CZ, and the VAT number and the flag are accepted in lower case.
    const WebZakaznik z = CtiWebZakaznika(u("Jan Novák \r\n Dlouhá 5\r\nBrno\r\n602 00\r\n\r\npl123\r\n\r\n\r\n10\r\n5;50\r\nčr\r\nSK\r\n\r\ntrue"));
    EXPECT_EQ(z.r.size(), 20);
    EXPECT_EQ(z.r.at(0), u("Jan Novák"));
    EXPECT_EQ(z.zeme, u("CZ"));
    EXPECT_EQ(z.zemeObchodu, u("SK"));
    EXPECT_EQ(z.dic, u("PL123"));
    EXPECT_TRUE(z.bezDph);
    // A sale without VAT only to a customer of another EU country whose VAT
    // number is of that country and valid in VIES; the one-stop shop only
    // for a customer of another country whose order is not at the domestic
    // base rate of the document's date.
    struct Pripad {
        // The first five fields are the input: country, VAT number, whether a sale without VAT is
        // requested, the order's rate and the VIES result. The rest is the expected outcome, where
        // zamitnuto means refused by the number itself and neovereno means not confirmed by VIES.
        const char *zeme, *dic;
        bool bez;
        const char* sazba;
        bool vies;
        const char *typ, *dp;
        bool zamitnuto, neovereno;
    };
    // The first two rows differ only in the rate: a Polish customer with a CZ number is refused,
    // then 23 against the base 21 gives 910/55, while 21 gives 000/51. The fourth row has a
    // matching number without a valid VIES answer, so it is unverified rather than refused. GR
    // with EL123 counts as a match, because Greek VAT numbers start with EL. A domestic customer
    // at 12 stays at 000/51 although 12 is not the base rate.
    for (const Pripad& c : {Pripad{"PL", "CZ123", true, "23", true, "910", "55", true, false},
                            Pripad{"PL", "CZ123", true, "21", true, "000", "51", true, false},
                            Pripad{"PL", "PL123", true, "23", true, "410", "54", false, false},
                            Pripad{"PL", "PL123", true, "23", false, "910", "55", false, true},
                            Pripad{"SK", "SK123", true, "21", true, "410", "54", false, false},
                            Pripad{"SK", "SK123", true, "21", false, "000", "51", false, true},
                            Pripad{"SK", "CZ123", true, "20", true, "910", "55", true, false},
                            Pripad{"GR", "EL123", true, "24", true, "410", "54", false, false},
                            Pripad{"CZ", "CZ123", true, "21", true, "000", "51", true, false},
                            Pripad{"CZ", "", false, "21", false, "000", "51", false, false},
                            Pripad{"CZ", "", false, "12", false, "000", "51", false, false},
                            Pripad{"SK", "", false, "21", false, "000", "51", false, false},
                            Pripad{"DE", "", false, "19", false, "910", "55", false, false}}) {
        WebZakaznik w;
        w.zeme = QLatin1String(c.zeme);
        w.dic = QLatin1String(c.dic);
        w.bezDph = c.bez;
        // The base rate stays 21 throughout the table, so only the order's rate moves a foreign
        // customer between 910 and 000.
        const RezimWeb r = RezimWebObjednavky(w, kc(c.sazba), kc("21"), c.vies);
        const std::string pripad = std::string(c.zeme) + " " + c.dic + " " + c.sazba + (c.vies ? " VIES" : "");
        EXPECT_EQ(r.typDph, QLatin1String(c.typ)) << pripad;
        EXPECT_EQ(r.dp, QLatin1String(c.dp)) << pripad;
        EXPECT_EQ(r.zamitnuto, c.zamitnuto) << pripad;
        EXPECT_EQ(r.neovereno, c.neovereno) << pripad;
    }
    // the base rate is the document date's, not a number of its own
    WebZakaznik sk;
    sk.zeme = u("SK");
    // A rate of 20 equals the base of 20 here and stays domestic, while 20 against a base of 21 in
    // the table above gives 910.
    EXPECT_EQ(RezimWebObjednavky(sk, kc("20"), kc("20"), false).typDph, u("000"));
    // The first argument is the customer's country and the second the shop's. In these pairs the
    // currency follows the first, CZK for CZ and EUR for SK, and the country name follows the
    // second.
    EXPECT_EQ(ProdejceWebObjednavky(u("CZ"), u("SK")).kodOZ, 2);
    EXPECT_EQ(ProdejceWebObjednavky(u("CZ"), u("SK")).mena, u("CZK"));
    EXPECT_EQ(ProdejceWebObjednavky(u("SK"), u("")).mena, u("EUR"));
    EXPECT_EQ(ProdejceWebObjednavky(u("CZ"), u("PL")).zeme, u("POLSKO"));
    EXPECT_EQ(CenaSeSlevouWeb(kc("199"), kc("10")), kc("179")) << "199 × 0,9 = 179,1 in whole units";
    EXPECT_EQ(CenaSeSlevouWeb(kc("199"), kc("0")), kc("199"));
    // The amount passed in is already reduced, so 448 is 90 % of the full price and the discount
    // is 448 × 10 / (100 - 10), rounded to 50. At 100 % the divisor would be nought, which is why
    // a discount has to stay below 100.
    EXPECT_EQ(CastkaSlevyWeb(kc("448"), kc("10")), kc("50")) << "448 × 10 / 90 = 49,78";
    EXPECT_EQ(VetaPoskytnuteSlevy(u("CZK"), kc("10"), kc("50")), u("Byla vám poskytnuta internetová sleva 10%, což je 50 Kč."));
    // The sentence depends on the currency: PLN gives the Polish wording and "zl.", EUR the Czech
    // one. Numbers are printed with a decimal comma, 5.5 as "5,5".
    EXPECT_EQ(VetaObsazeneSlevy(u("EUR"), true, kc("5.5"), kc("100")),
              u("V ceně je již zahrnuta sleva za nákup přes internet ve výši - 5,5%, která činí 100 EUR."));
    EXPECT_EQ(VetaObsazeneSlevy(u("PLN"), false, kc("5"), kc("12.5")),
              u("Cena zawiera juz znizke na zakupy przez internet - 5%, i wynosi 12,5 zl."));
}

// What the shop never writes is refused before anything is filled: a memo
// too long or not text, a discount per cent outside 0 to below 100.
TEST(UzivatelWebObjednavka, AMemoThatIsNotTheShopsIsRefusedWithItsReason)
{
    // 500 lines of 7 characters are 3500, still under the limit of 4000 characters, so it is the
    // line limit that refuses them. The break after the last line opens one more, empty, line and
    // makes the count 501.
    QString dlouha;
    for (int i = 0; i < 500; ++i) dlouha += u("řádek\r\n");
    struct Pripad {
        QString poznamka;
        QString chyba;
    };
    const QString dobre = u("Jan\r\nDlouhá 5\r\nBrno\r\n60200\r\n\r\n\r\n\r\n\r\n");
    for (const Pripad& c : {Pripad{dobre + u("10\r\n5;50"), QString()}, Pripad{dobre + u("abc\r\nx;y"), QString()},
                            Pripad{dobre + u("0\r\n99,5;1"), QString()}, Pripad{QString(), QString()},
                            Pripad{dlouha, u("má 501 řádků (nejvýše 40)")},
                            Pripad{QString(5000, QLatin1Char('x')), u("má 5000 znaků (nejvýše 4000)")},
                            Pripad{u("Jan\r\n") + QChar(0) + QChar(1) + u("PK\x03\x04"), u("obsahuje netextové znaky")},
                            Pripad{dobre + u("150"), u("sleva 150 % není mezi 0 a 100")},
                            Pripad{dobre + u("-5"), u("sleva -5 % není mezi 0 a 100")},
                            Pripad{dobre + u("100"), u("sleva 100 % není mezi 0 a 100")},
                            Pripad{dobre + u("10\r\n150;20"), u("obsažená sleva 150 % není mezi 0 a 100")}})
        EXPECT_EQ(ChybaWebPoznamky(c.poznamka), c.chyba) << c.poznamka.left(60).toStdString();

    // the settings: a warehouse 1-999, the two different, the item not empty
    struct Volba {
        // The three texts are the settings as stored, the rest is what NastaveniWeb must return
        // for them.
        const char *s1, *s2, *pol;
        int sklad, nahradni;
        const char* polozka;
    };
    // The defaults are warehouses 1 and 2 and item 991. An unusable value falls back by itself, so
    // "1000" becomes 1 while the 4 beside it is kept. Two equal warehouses, 3 and 3, fall back
    // together to 1 and 2 although each is in range. The item is turned to upper case, "karta" to
    // "KARTA".
    for (const Volba& v : {Volba{"", "", "", 1, 2, "991"}, Volba{"5", "6", "karta", 5, 6, "KARTA"}, Volba{"0", "abc", "", 1, 2, "991"},
                           Volba{"3", "3", "X", 1, 2, "X"}, Volba{"1000", "4", "", 1, 4, "991"}}) {
        NastavWeb(QLatin1String(v.s1), QLatin1String(v.s2), QLatin1String(v.pol));
        EXPECT_EQ(NastaveniWeb().sklad, v.sklad) << v.s1 << "/" << v.s2;
        EXPECT_EQ(NastaveniWeb().skladNahradni, v.nahradni) << v.s1 << "/" << v.s2;
        EXPECT_EQ(NastaveniWeb().polozkaKartou, QLatin1String(v.polozka)) << v.s1 << "/" << v.s2;
    }
    // The settings outlive the call, so they are put back here or later tests would use warehouses
    // 1 and 4.
    NastavWeb({}, {}, {});
}

// One customer with three open orders, two for Brno and one for Zlín, over two stocked items. The
// tests change single columns of this data to make their cases.
void udaje()
{
    for (const char* c : {"SROUB", "MATICE"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
                 "('%1', '%1', 'M6', 'ks', '2', 40, 164.46, 199, '30', '1', '1')").arg(QLatin1String(c)));
    // 50 pieces at cost 40 make the stock value 2000. The sale price is 199 with 21 % VAT and
    // 164.46 without it, since 199 / 1.21 = 164.46.
    for (const char* c : {"SROUB", "MATICE"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values "
                 "(1, '%1', '%1', 'ks', 50, 2000, 40, 164.46, 199)").arg(QLatin1String(c)));
    // the shop's customer data, as its order transfer writes them
    const QString memo = u("Jan Novák\r\nDlouhá 5\r\nBrno\r\n602 00\r\n\r\n\r\n\r\n\r\n10\r\n5;50\r\nČR\r\n\r\n\r\n\r\nDoručit odpoledne");
    struct Obj {
        int cislo;
        const char* misto;
    };
    // The orders differ only in number and delivery place, so the place alone decides which of
    // them are merged. The memo goes in as the parameter P1 because it holds line breaks.
    for (const Obj& o : {Obj{7001, "Brno"}, Obj{7002, "Brno"}, Obj{7003, "Zlín"}})
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, DODNAZEV1, DODULICE, DODMISTO, CISLOOBJ, MENA,"
                              " FORMAUHR, TELEFON, ZPUSDOPR, POZNAMKAI) values (%1, 1, current_date, 'Novák Jan', 'Novák Jan', 'Jan Novák',"
                              " 'Dlouhá 5', '%2', '%1', 'CZK', 'D', '602111222', 'PPL', :P1)")
                                .arg(o.cislo)
                                .arg(u(o.misto)),
                            {memo});
    struct Radek {
        int obj;
        const char *cislo, *mnoz;
    };
    for (const Radek& r : {Radek{7001, "SROUB", "2"}, Radek{7002, "MATICE", "1"}, Radek{7003, "SROUB", "5"}, Radek{7002, "", "1"}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, SAZBADPH, TYPD)"
                 " values (%1, %4, 1, nullif('%2', ''), coalesce(nullif('%2', ''), 'Doprava'), 'M6', 'ks', %3, 0, 164.46, 199, 21, '2')")
                   .arg(r.obj)
                   .arg(QLatin1String(r.cislo), QLatin1String(r.mnoz))
                   .arg(*r.cislo ? 1 : 2));
}

// "Fakturace (F8)" on the order 7001 in "Sklady → Přijaté objednávky": the
// stock window filled from it (or none), every message answered yes.
TFormS24* fakturuj(UzivatelskyProgram& p, int64_t evidCis = 7001)
{
    // A null result means that the menu, the book, the order or the stock window was not there, so
    // callers assert it. The dataset must stand on the order before F8 is pressed, as the button
    // works on the current one.
    if (!p.menu({u("Sklady"), u("Přijaté objednávky")})) return nullptr;
    auto* k = p.okno<TFormS31>();
    if (!k) return nullptr;
    if (!k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(evidCis)})) return nullptr;
    // Old messages are dropped first, so texts() afterwards holds only what this invoicing said.
    // The fallback Yes stays in force after the return.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    k->DBGrid1->setFocus();
    // The script has to exist before the click, because a modal dialog would hold the click until
    // somebody closes it. Any dialog that comes up is closed without a choice.
    testsupport::ModalniSkript s;
    s.jinak([](QWidget* w) { w->close(); });
    klikni(k->btnF8);
    zpracuj();
    return p.okno<TFormS24>();
}

// Gives the document's lines with the named fields joined by "|", in the order of the memory
// table. The cursor of S092 is left past the last line.
QStringList radkyDokladu(TFormS21* o, std::initializer_list<const char*> pole)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList h;
        for (const char* f : pole) h << r.TextPole(QLatin1String(f)).trimmed();
        v << h.join(QLatin1Char('|'));
    }
    return v;
}

// Drops the document without writing it, so that the next case can fill a new one from the same
// orders.
void zrus(TFormS21* o)
{
    klikni(o->btnZrusit);
    zpracuj();
}

// The regime of a request for a sale without VAT: a number of another
// country than the customer's is refused at once, one of the customer's
// country goes to VIES (stood in for on 127.0.0.1), and only a valid answer
// makes the sale one without VAT on the foreign customers' book; a service
// out of reach or a number it does not know leaves VAT on, and says so.
TEST(UzivatelWebObjednavka, ASaleWithoutVatNeedsTheCustomersNumberValidInVies)
{
    UzivatelskyProgram p;
    udaje();
    // With one delivery place for the three orders, none is left out of the document. The line
    // without an item number is deleted next, so that its refusal does not show up among the
    // compared messages.
    proved(u("update S041 set DODMISTO = 'Brno'"));
    proved(u("delete from S042 where CISLO is null"));
    struct Volba {
        ~Volba()
        {
            Volby.ProdejPLN = false;
            registr::NastavAdresy({}, {}, {});
            net::setCaFile(QString());
        }
    } volba;
    Volby.ProdejPLN = true;
    netservers::Certificates tls;
    net::setCaFile(tls.ca());
    registrmock::Sluzba sluzba(tls);
    // Only the valid element changes between the answers. The request identifier WAPI7 is checked
    // later as the header's VIES_IDENT.
    const auto odpoved = [](bool platne) {
        return (u("<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
                  "<v:checkVatApproxResponse xmlns:v=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
                  "<v:countryCode>PL</v:countryCode><v:vatNumber>5260250995</v:vatNumber>"
                  "<v:requestDate>2026-03-05+01:00</v:requestDate><v:valid>")
                + (platne ? u("true") : u("false"))
                + u("</v:valid><v:traderName>KRAKUS</v:traderName><v:requestIdentifier>WAPI7</v:requestIdentifier>"
                    "</v:checkVatApproxResponse></e:Body></e:Envelope>"))
            .toUtf8();
    };
    struct Pripad {
        const char* nazev;
        const char* dic;
        const char* vies;   // "ok", "ne", "pryc" (out of reach), "" not asked
        const char* dp;
        const char* sazba;
        QStringList zpravy;
    };
    // The customer is Polish in these cases, so CZ12345678 fails on its prefix and its message
    // does not mention VIES. The other three share one number and differ only in what the service
    // does. Being out of reach gives two messages, one about the service and one about the
    // refusal.
    const Pripad pripady[] = {
        {"a Czech number", "CZ12345678", "", "51", "21", {u("Požadavek na prodej bez DPH zamítnut !\rDIČ: CZ12345678")}},
        {"valid in VIES", "PL5260250995", "ok", "54", "0", {}},
        {"not valid in VIES", "PL5260250995", "ne", "51", "21",
         {u("Požadavek na prodej bez DPH zamítnut !\rDIČ: PL5260250995 není podle VIES platné.\rDoklad je vystaven s DPH.")}},
        {"VIES out of reach", "PL5260250995", "pryc", "51", "21",
         {u("Službu VIES nelze zastihnout, DIČ PL5260250995 nebylo ověřeno."),
          u("Požadavek na prodej bez DPH zamítnut !\rDIČ: PL5260250995 se nepodařilo ověřit ve VIES.\rDoklad je vystaven s DPH.")}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QString memo = u("Jan Kowalski\r\nDługa 5\r\nKraków\r\n30-001\r\n\r\n%1\r\n\r\n\r\n\r\n\r\nPL\r\n\r\n\r\nTRUE")
                                 .arg(QLatin1String(c.dic));
        // The memo goes to the whole table, because the memos of the merged orders are read as
        // well as that of the order F8 starts from.
        testsupport::proved(DataModule1->pFIBDBData, u("update S041 set POZNAMKAI = :P1"), {memo});
        registr::NastavAdresy({}, {}, QLatin1String(c.vies) == u("pryc") ? QStringLiteral("https://127.0.0.1:1/vies") : sluzba.url("/vies"));
        sluzba.odpovidej(odpoved(QLatin1String(c.vies) == u("ok")));
        TFormS24* o = fakturuj(p);
        ASSERT_TRUE(o) << zpravy(p).toStdString();
        MemTable& h = o->pamet.S091;
        EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), QLatin1String(c.dp)) << zpravy(p).toStdString();
        // Works on a copy of the messages. Those about other delivery places and those starting
        // with "Položka " do not concern the VAT regime and are removed, so the rest can be
        // compared exactly.
        QStringList zpr = p.odpovedi().texts();
        zpr.removeAll(u("Odběratel má další objednávky s jiným místem dodání !"));
        zpr.erase(std::remove_if(zpr.begin(), zpr.end(), [](const QString& t) { return t.startsWith(u("Položka ")); }), zpr.end());
        // A confirmed number leaves no message and puts the document on the book KnihaPohZ with
        // regime 410. The header keeps the proof of the check: the answer ANO and the identifier
        // the service returned.
        if (QLatin1String(c.vies) == u("ok")) {
            ASSERT_EQ(zpr.size(), 0) << zpravy(p).toStdString();
            EXPECT_EQ(h.TextPole(QStringLiteral("KNIHAFA")).trimmed(), QString::number(TS002.KnihaPohZ));
            EXPECT_EQ(h.TextPole(QStringLiteral("VIES_PLATCE")).trimmed(), u("ANO"));
            EXPECT_EQ(h.TextPole(QStringLiteral("VIES_IDENT")).trimmed(), u("WAPI7"));
            EXPECT_EQ(o->stav.S003.TypDPH.str(), u("410"));
        } else {
            // A refused or unconfirmed number leaves the sale on the domestic book KnihaPohl, and
            // VIES_PLATCE stays empty even when the service did answer.
            EXPECT_EQ(zpr, c.zpravy) << zpravy(p).toStdString();
            EXPECT_EQ(h.TextPole(QStringLiteral("KNIHAFA")).trimmed(), QString::number(TS002.KnihaPohl));
            EXPECT_EQ(h.TextPole(QStringLiteral("VIES_PLATCE")).trimmed(), QString());
        }
        // the lines at the price without VAT (164,46) or with it (199), each without a discount here
        const QStringList r = radkyDokladu(o, {"CISLO", "PCENA", "SAZBADPH"});
        // Stops here when there are no lines, as r[0] is read next.
        ASSERT_FALSE(r.isEmpty()) << zpravy(p).toStdString();
        // Rate 0 goes with the price without VAT, 164.46, and rate 21 with 199. A mix of the two
        // would charge VAT twice or drop it.
        EXPECT_EQ(r[0], u("SROUB|") + (QLatin1String(c.sazba) == u("0") ? u("164.46") : u("199")) + u("|") + QLatin1String(c.sazba));
        zrus(o);
    }
}

// Asked after a fill that produced no lines. It follows the reason for the refusal, so the test
// below expects the two in this order.
const QString kNicKDodani = QString::fromUtf8("Žádnou položku z objednávky není možno zákazníkovi dodat !\rPokračovat ve fakturaci objednávky ?");

// A memo the shop never writes and a card payment without its deduction
// item stop the fill with the reason; the document stays empty and writing
// it writes nothing.
TEST(UzivatelWebObjednavka, BadShopDataFillNothing)
{
    UzivatelskyProgram p;
    udaje();
    // Switches the option off at the end of the test, also when an ASSERT ends it early.
    struct Volba {
        ~Volba() { Volby.ProdejPLN = false; }
    } volba;
    Volby.ProdejPLN = true;
    // the order's column holds 250 characters: 120 short lines fit in it
    QString dlouha;
    // 120 times "x" and a line break are 240 characters, which fit the column of 250, and they
    // count as 121 lines with the empty one after the last break.
    for (int i = 0; i < 120; ++i) dlouha += u("x\n");
    struct Pripad {
        const char* nazev;
        QString memo;
        const char* platba;
        QString zprava;
    };
    const Pripad pripady[] = {
        {"120 lines", dlouha, "D",
         u("Data zákazníka v poznámce objednávky č. 7001 nelze převzít: má 121 řádků (nejvýše 40) !\rDoklad nebyl naplněn.")},
        {"binary", u("PK") + QChar(3) + QChar(4) + QChar(0) + u("\r\n"), "D",
         u("Data zákazníka v poznámce objednávky č. 7001 nelze převzít: obsahuje netextové znaky !\rDoklad nebyl naplněn.")},
        {"discount 150", u("Jan\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n150"), "D",
         u("Data zákazníka v poznámce objednávky č. 7001 nelze převzít: sleva 150 % není mezi 0 a 100 !\rDoklad nebyl naplněn.")},
        {"card without the item", u("Jan"), "K",
         u("Položka úhrady kartou 991 není v ceníku položek !\rDoklad objednávky placené kartou nebyl naplněn.")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Both columns are set for each case, so nothing of the previous one remains. Orders 7002
        // and 7003 keep their good memos and cannot be the cause of the message.
        testsupport::proved(DataModule1->pFIBDBData, u("update S041 set POZNAMKAI = :P1, FORMAUHR = :P2 where EVIDCIS = 7001"),
                            {c.memo, QLatin1String(c.platba)});
        TFormS24* o = fakturuj(p);
        ASSERT_TRUE(o) << zpravy(p).toStdString();
        // the window then asks whether to go on with a document of no lines (yes here)
        EXPECT_EQ(p.odpovedi().texts(), (QStringList{c.zprava, kNicKDodani})) << zpravy(p).toStdString();
        EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
        // The customer's name is empty too: the refusal comes before the header is filled, not
        // only before the lines.
        EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("NAZEVDO")).trimmed(), QString());
        // Ctrl+Enter on the empty document: nothing written
        o->DBGrid1->setFocus();
        // The same key writes the document in the last test. Here neither a stock document in S021
        // nor an invoice in H023 may appear.
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
        EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
        EXPECT_EQ(radky(u("select count(*) from H023")), QStringList{u("0")});
        zrus(o);
    }
    // the order of another delivery place is checked too: its memo stops the merge
    proved(u("update S041 set POZNAMKAI = 'Jan', FORMAUHR = 'D' where EVIDCIS = 7001"));
    // Order 7001 is good again and 7002, which is for Brno like 7001, gets the long memo. The
    // message must name 7002 although the invoicing starts from 7001, and no line of 7001 may be
    // left in the document.
    testsupport::proved(DataModule1->pFIBDBData, u("update S041 set POZNAMKAI = :P1 where EVIDCIS = 7002"), {dlouha});
    TFormS24* o = fakturuj(p);
    ASSERT_TRUE(o);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Data zákazníka v poznámce objednávky č. 7002 nelze převzít: má 121 řádků (nejvýše 40) !\rDoklad nebyl naplněn."),
                           kNicKDodani}));
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
    zrus(o);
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
    // The invoicing starts from 7001; 7002 has to be found by the program itself as another open
    // order of the same customer and place.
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
        // The window is taken while the script is still in force, so a late dialog cannot block
        // the test.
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
    // CISLOOBJ keeps the order a line came from, and RADEVCIS is the line's own number in the
    // document, running on across the merged orders.
    for (rad.First(); !rad.Eof(); rad.Next())
        r << rad.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + rad.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                 + rad.TextPole(QStringLiteral("PCENA")).trimmed() + u("|") + rad.TextPole(QStringLiteral("CISLOOBJ")).trimmed()
                 + u("|") + rad.TextPole(QStringLiteral("RADEVCIS")).trimmed();
    ASSERT_EQ(r.size(), 2) << zpravy(p).toStdString();
    // 199 less 10 % is 179.1, rounded to 179. The 5 screws of order 7003 are missing because it
    // goes to Zlín.
    EXPECT_EQ(r, (QStringList{u("SROUB|2|179|7001|1"), u("MATICE|1|179|7002|2")}));
    // The counter agrees with the highest RADEVCIS handed out, here 2.
    EXPECT_EQ(o->stav.rad2, 2);
    // The customer is told once that another order was left out, here because of 7003.
    EXPECT_EQ(p.odpovedi().texts().count(u("Odběratel má další objednávky s jiným místem dodání !")), 1)
        << zpravy(p).toStdString();
    // the order's free-text line the document's line rules refuse is said
    EXPECT_EQ(p.odpovedi().texts().count(u("Tyto řádky objednávky nebyly do dokladu převzaty:\robj. 7002, řádek 2: bez čísla položky Doprava")), 1)
        << zpravy(p).toStdString();
    EXPECT_EQ(h.TextPole(QStringLiteral("TEL1")).trimmed(), u("602111222"));
    EXPECT_EQ(h.TextPole(QStringLiteral("ZPUSDOPR")).trimmed(), u("PPL"));
    // the shop's discounts told in the document's text
    const QString text = o->Memo1->toPlainText();
    EXPECT_TRUE(text.contains(u("V ceně je již zahrnuta internetová sleva ve výši - 5%, která činí 100 Kč."))) << text.toStdString();
    // The discount given is worked out from the document's total, so the expected sentence is
    // built from the same total with the functions tested above.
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
    // Only 7001 is paid by card, and 7002 is moved to Zlín in the next step so that it is not
    // merged. The document then holds just the 2 screws and the deduction.
    proved(u("update S041 set FORMAUHR = 'K' where EVIDCIS = 7001"));
    proved(u("update S041 set DODMISTO = 'Zlín' where EVIDCIS = 7002"));
    // 991 is the default deduction item. Without this row the fill would stop, as the card case of
    // the previous refusals shows.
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
    // The payment form K is carried over from the order to the document.
    EXPECT_EQ(h.TextPole(QStringLiteral("FORMAUHR")).trimmed(), u("K"));
    QStringList r;
    MemTable& rad = o->pamet.S092;
    // Two screws at 179 are 358, with 21 % VAT 433.18, rounded to 433. The deduction line carries
    // this whole amount with quantity -1.
    for (rad.First(); !rad.Eof(); rad.Next())
        r << rad.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + rad.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                 + rad.TextPole(QStringLiteral("PCENA")).trimmed();
    // the document's total: 358 and its VAT at 21 %, rounded to crowns
    EXPECT_EQ(r, (QStringList{u("SROUB|2|179"), u("991|-1|433")})) << zpravy(p).toStdString();
    // A default Currency is nought: 433 for the goods less 433 already paid.
    EXPECT_EQ(h.FieldByName(QStringLiteral("FAKTCELK")).AsCurrency(), Currency());
    klikni(o->btnZrusit);
    zpracuj();
}

// From a fresh first start: an order typed into "Sklady → Přijaté objednávky"
// with the shop's customer data in its internal memo, written, invoiced with
// "Fakturace (F8)" and the document written: the stock document, its lines
// and the invoice, the order line delivered.
TEST(UzivatelWebObjednavka, AnOrderTypedInTheBookIsInvoicedAndWritten)
{
    UzivatelskyProgram p;
    struct Volba {
        ~Volba() { Volby.ProdejPLN = false; }
    } volba;
    Volby.ProdejPLN = true;
    // The customer, the item and its stock are put straight into the tables; the order itself is
    // typed by hand below.
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, ICO) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', '27082440')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
             "('SROUB', 'SROUB', 'M6', 'ks', '2', 40, 164.46, 199, '30', '1', '1')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values "
             "(1, 'SROUB', 'SROUB', 'ks', 50, 2000, 40, 164.46, 199)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    auto* kniha = p.okno<TFormS31>();
    ASSERT_TRUE(kniha);
    kniha->DBGrid1->setFocus();
    // F2 starts a new order, and bF2 stays true until it is written.
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(kniha->bF2);
    {
        testsupport::ModalniSkript s;
        // Leaving the customer field may open a dialog, which is confirmed with Enter. The key
        // goes to the dialog's focused widget, or to the dialog itself when nothing in it has the
        // focus.
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(kniha->FrameSF5->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    // the shop's data: name, street, town, post code, company number, ..., line 8 the discount
    QPlainTextEdit* memo = kniha->FrameSF5->DBMemoA2;
    ASSERT_TRUE(memo);
    memo->setFocus();
    for (const char* r : {"Delta", "Husova 12", "Olomouc", "779 00", "27082440", "", "", "", "10"}) {
        QTest::keyClicks(memo, u(r));
        QTest::keyClick(memo, Qt::Key_Return);
    }
    zpracuj();
    // The click moves the focus from the memo to the grid; otherwise the following keys would be
    // typed into the customer data.
    klikni(kniha->FrameSF5->DBGridA2->viewport());
    UzivatelskyProgram::pis(QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("SROUB"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    // Asks the model for the field name of the current column, so the test does not depend on
    // column numbers. An unexpected model gives an empty name.
    auto sloupec = [&] {
        auto* m = qobject_cast<MemTableModel*>(kniha->FrameSF5->DBGridA2->model());
        return m ? m->fieldName(kniha->FrameSF5->DBGridA2->currentIndex().column()) : QString();
    };
    // Enter moves on through the columns up to the quantity. The limit of 20 steps turns a column
    // that is never reached into a failed ASSERT instead of an endless loop.
    for (int i = 0; i < 20 && sloupec() != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
    // No Enter follows the 3, so writing the order has to take over the value still being edited.
    // The quantity 3 in the final query shows that it did.
    UzivatelskyProgram::pis(u("3"));
    zpracuj();
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        // The script is set before the click, as the dialog that writing opens would otherwise
        // hold the test.
        s.pak(zavriNahled());
        klikni(kniha->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(kniha->bF2) << zpravy(p).toStdString();
    const QStringList objednavka = radky(u("select EVIDCIS, POZNAMKAI from S041"));
    ASSERT_EQ(objednavka.size(), 1) << zpravy(p).toStdString();
    // The program gave the order its number, so it is read back here for the invoicing and the
    // later comparisons.
    const int64_t evidCis = objednavka[0].section(QLatin1Char('|'), 0, 0).toLongLong();
    // The street shows that the typed memo was stored with the order; the invoicing reads the
    // customer from there.
    ASSERT_TRUE(objednavka[0].contains(u("Husova 12"))) << objednavka[0].toStdString();

    TFormS24* o = fakturuj(p, evidCis);
    ASSERT_TRUE(o) << zpravy(p).toStdString();
    // One line of 3 screws at 199 less 10 %, rounded to 179, numbered 1 in the document.
    EXPECT_EQ(radkyDokladu(o, {"CISLO", "MNOZ", "PCENA", "RADEVCIS"}), QStringList{u("SROUB|3|179|1")}) << zpravy(p).toStdString();
    EXPECT_TRUE(o->Memo1->toPlainText().contains(u("Byla vám poskytnuta internetová sleva 10%"))) << o->Memo1->toPlainText().toStdString();
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;   // "Opravdu zapsat doklad ?" and what follows
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });
        o->DBGrid1->setFocus();
        // Ctrl+Enter writes the document. The script closes any dialog of the writing, and
        // messages are answered Yes by the fallback.
        UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
        zpracuj();
    }
    // The amounts checked below come from 3 × 179 = 537, with 21 % VAT 649.77, rounded up to 650.
    // The difference of 0.23 is stored without VAT as the line ZAOK: 0.23 / 1.21 = 0.19.
    const QStringList doklad = radky(u("select DOKLAD, DP, FAKTURA, NAZEVDO, OBJEDNAVKA from S021"));
    ASSERT_EQ(doklad.size(), 1) << zpravy(p).toStdString();
    const QString cislo = doklad[0].section(QLatin1Char('|'), 0, 0);
    const QString faktura = doklad[0].section(QLatin1Char('|'), 2, 2);
    // The invoice number is not known beforehand, so it is taken from the row itself and put into
    // the expected text. That it really is a number is checked next, as 0 would mean no invoice.
    EXPECT_EQ(doklad[0].section(QLatin1Char('|'), 1), u("51|") + faktura + u("|Delta s.r.o.|") + QString::number(evidCis));
    EXPECT_NE(faktura, u("0"));
    // the order's line and the document's rounding to whole crowns
    EXPECT_EQ(radky(u("select CISLO, MNOZ, PCENA, CISLOOBJ from S022 order by CISLO")),
              (QStringList{u("SROUB|3|179|") + QString::number(evidCis), u("ZAOK|1|0.19|")}));
    // The invoice must point back to the stock document, and the two numbers have to agree in both
    // tables.
    EXPECT_EQ(radky(u("select FAKTURA, DOKLAD, NAZEV from H023")), QStringList{faktura + u("|") + cislo + u("|Delta s.r.o.")});
    // Writing the document also marks the order's line as delivered, 3 of 3, so nothing stays open
    // on it.
    EXPECT_EQ(radky(u("select MNOZOBJ, MNOZDOD from S042")), QStringList{u("3|3")});
}

} // namespace objednavky_uzivatel_webobjednavka_test
