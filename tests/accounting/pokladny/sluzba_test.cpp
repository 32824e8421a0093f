// The cash books' services on a firm database from the templates, whose VAT
// types and chart of accounts come from the program's own templates as a new
// firm gets them: the number a document is proposed, the balance of a book,
// a stored document read back (and as the source of a copy), the warning
// about another document with the same external number, and the check before
// a document is written.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <memory>
#include <vector>
#include "accounting/formu01.h"
#include "accounting/pokladny/sluzbapokladny.h"
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/modulforma.h"
#include "shared/firmatest.h"
#include "support/castky.h"

namespace sluzba_test {

using testsupport::kc;

// Answers the questions of a check as scripted (Yes when the script runs
// out) and keeps their texts.
class OdpovediSkriptem : public TDotazyUkonu {
public:
    // A script is used up as it answers, so each case of a test makes its own object.
    explicit OdpovediSkriptem(std::vector<bool> odpovedi) : odpovedi_(std::move(odpovedi)) {}
    // The text is kept before the answer is chosen, so a question beyond the script is recorded
    // too and shows up when the texts are compared. The proposed default, the second parameter, is
    // ignored.
    bool Otazka(const QString& text, bool) override
    {
        texty << text;
        if (odpovedi_.empty()) return true;
        const bool o = odpovedi_.front();
        odpovedi_.erase(odpovedi_.begin());
        return o;
    }
    // Notices go into the same list as questions, so an unexpected one also breaks the comparison
    // of texts.
    void Oznameni(const QString& text) override { texty << text; }
    QStringList texty;

private:
    std::vector<bool> odpovedi_;
};

// Fixture for the services called directly, without the cash window. It fills the code lists and
// registers a TFormU01; the helpers below put books and document heads straight into the tables or
// build heads and lines in memory.
class SluzbaPokladnyTest : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        FirmaTest::SetUp();
        // The VAT types and the chart of accounts a new firm of 2024 gets.
        ASSERT_TRUE(ImportHC06());
        ASSERT_TRUE(ImportHC01());
        // The imports come first, so that HC06 and HC01 have their rows by the time the registered
        // form loads its code lists.
        u01 = std::make_unique<TFormU01>();
        RegistrujModulovouFormu(u01.get());
        u01->NactiCiselniky(true);
    }
    void TearDown() override
    {
        // Registration took a plain pointer, so it is withdrawn while the form still exists; the
        // base class closes down last, the reverse of SetUp.
        OdregistrujModulovouFormu(u01.get());
        u01.reset();
        FirmaTest::TearDown();
    }

    // Writes one row of H015. pocStav is the opening balance in crowns, pocStavV the one in the
    // book's currency; cisPD and cisVD are the counters, where cisVD 0 means one series for both
    // signs. Amounts come as text, so no binary fraction gets into them.
    void kniha(int kod, const QString& mena, int64_t cisPD, int64_t cisVD, const char* pocStav = "0",
               const char* pocStavV = "0", const QString& typ = QStringLiteral("PP"))
    {
        proved(QStringLiteral("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MENA, UCET, POCSTAV, POCSTAVV, CISPD, CISVD)"
                              " values (:T, :K, :N, :M, '211000', :PS, :PSV, :CP, :CV)"),
               [&](db::Query& q) {
                   q.ParamByName("T").setString(typ);
                   q.ParamByName("K").setInteger(kod);
                   q.ParamByName("N").setString(QStringLiteral("Pokladna %1").arg(kod));
                   q.ParamByName("M").setString(mena);
                   q.ParamByName("PS").setCurrency(kc(pocStav));
                   q.ParamByName("PSV").setCurrency(kc(pocStavV));
                   q.ParamByName("CP").setInt64(cisPD);
                   q.ParamByName("CV").setInt64(cisVD);
               });
    }

    // Writes a head without lines. The currency is stored as 'kč' whatever the book's is, so
    // castka stands for the crowns and valuty for the foreign amount.
    void hlava(int kniha, const char* znak, int64_t doklad, const char* castka, const char* valuty = "0",
               const QString& puvDoklad = {}, const QDate& datum = QDate(2024, 3, 5))
    {
        proved(QStringLiteral("insert into H025 (KNIHA, ZNAK, DOKLAD, DATUM, POPIS, NAZEVDO, CASTKA, VALUTYC, PUVDOKLAD, MENA)"
                              " values (:K, :Z, :D, :DAT, 'Nákup', 'ALFA s.r.o.', :C, :V, :PD, 'kč')"),
               [&](db::Query& q) {
                   q.ParamByName("K").setInteger(kniha);
                   q.ParamByName("Z").setString(QString::fromLatin1(znak));
                   q.ParamByName("D").setInt64(doklad);
                   q.ParamByName("DAT").setDate(datum);
                   q.ParamByName("C").setCurrency(kc(castka));
                   q.ParamByName("V").setCurrency(kc(valuty));
                   // A document without an external number is stored with null, not with an empty
                   // text.
                   if (puvDoklad.isEmpty())
                       q.ParamByName("PD").setNull();
                   else
                       q.ParamByName("PD").setString(puvDoklad);
               });
    }

    db::Database& firma() { return dm.pFIBDBData; }

    // The amounts are 100 and 21 for whatever type is given, even one without VAT; the cases
    // differ in type and account alone.
    doklad::RadekPokladny radek(const char* typ, const char* ucet = "518000")
    {
        doklad::RadekPokladny r;
        r.typDPH = QString::fromLatin1(typ);
        r.kcbd = kc("100");
        r.kcdph = kc("21");
        r.ucet = QString::fromLatin1(ucet);
        return r;
    }

    // A head that passes the check unless a test spoils it: crowns need no rate and 121 is far
    // below 10 000. Its amounts are not summed from the lines, so a head of 12100 can go with a
    // single line of 121.
    doklad::HlavaPokladny hlavaKontroly(const char* znak, const char* castka = "121", const char* dph = "21")
    {
        doklad::HlavaPokladny h;
        h.kniha = 11;
        h.znak = QLatin1Char(znak[0]);
        h.datum = QDate(2024, 3, 5);
        h.mena = QStringLiteral("CZK");
        h.castka = kc(castka);
        h.castkaDPH = kc(dph);
        return h;
    }

    // Owns the form whose plain pointer is registered; it must not be released before the
    // registration is withdrawn.
    std::unique_ptr<TFormU01> u01;
};

// One series: both signs take CISPD; two series: each sign its own counter.
// Only the book's 'PP' row counts; a book without a row proposes 0.
TEST_F(SluzbaPokladnyTest, TheNumberOfANewDocumentComesFromItsBooksCounter)
{
    // Book 11 has one series because its CISVD is 0, book 12 has two. Book 13 exists under the
    // type 'PV' alone, so for the cash services it is not there, although its counters are filled.
    kniha(11, QStringLiteral("CZK"), 5, 0);
    kniha(12, QStringLiteral("eur"), 7, 300);
    kniha(13, QString(), 40, 50, "0", "0", QStringLiteral("PV"));
    db::Transaction tr(firma());
    tr.start();
    struct Pripad {
        int kniha;
        char znak;
        char znakCisDok;
        int64_t doklad;
    };
    // The sign of the series goes with the number: an expenditure of book 11 takes 5 from series
    // P, one of book 12 takes 300 from series V. A small 'v' counts as 'V'.
    for (const Pripad& p : std::vector<Pripad>{{11, 'P', 'P', 5},
                                               {11, 'V', 'P', 5},
                                               {12, 'P', 'P', 7},
                                               {12, 'V', 'V', 300},
                                               {12, 'v', 'V', 300},
                                               {13, 'V', 'P', 0},
                                               {99, 'P', 'P', 0}}) {
        const pokl::KnihaPokladny k = pokl::CtiKnihu(tr, p.kniha);
        const pokl::CisloDokladu c = pokl::UrciCisloDokladu(k, QLatin1Char(p.znak));
        EXPECT_EQ(c.znakCisDok, QLatin1Char(p.znakCisDok)) << p.kniha << p.znak;
        EXPECT_EQ(c.doklad, p.doklad) << p.kniha << p.znak;
    }
    const pokl::KnihaPokladny k = pokl::CtiKnihu(tr, 12);
    EXPECT_TRUE(k.existuje);
    EXPECT_TRUE(k.dveRady());
    // Stored as "eur"; the currency is read back in capitals.
    EXPECT_EQ(k.mena, "EUR");
    EXPECT_EQ(k.nazev, "Pokladna 12");
    EXPECT_EQ(k.ucet, "211000");
    EXPECT_FALSE(pokl::CtiKnihu(tr, 11).dveRady());
    EXPECT_FALSE(pokl::CtiKnihu(tr, 13).existuje);
    tr.rollback();
}

// Opening balance plus every receipt minus every expenditure of the book,
// whatever the date; a cancelled document counts with its zero; the head
// shows a foreign-currency book's balance in its currency.
TEST_F(SluzbaPokladnyTest, TheBalanceOfABookInCzkAndInItsCurrency)
{
    kniha(11, QStringLiteral("Kč"), 1, 0, "250");
    kniha(12, QStringLiteral("EUR"), 1, 1, "1000", "40");
    // No document is written into book 14, so its balance has to be the opening one alone.
    kniha(14, QStringLiteral("EUR"), 1, 1, "12.5", "0.5");
    hlava(12, "P", 1, "500", "20");
    hlava(12, "V", 1, "125.25", "5");
    hlava(12, "P", 2, "0", "0");
    // Dated in the previous year on purpose: a balance limited to one year would miss its 253 and
    // 10.
    hlava(12, "P", 3, "253", "10", {}, QDate(2023, 12, 31));
    hlava(11, "P", 1, "1000");
    hlava(11, "V", 2, "300");
    db::Transaction tr(firma());
    tr.start();
    const pokl::Zustatek eur = pokl::StavPokladny(tr, 12);
    // 1000 + 500 - 125.25 + 0 + 253 = 1627.75 in crowns, and 40 + 20 - 5 + 0 + 10 = 65 in euros.
    EXPECT_EQ(eur.kc, kc("1627.75"));
    EXPECT_EQ(eur.cm, kc("65"));
    // The same balance holds both amounts; the book's currency decides which is shown, 65 for the
    // euro book and 950 for the crown book below.
    EXPECT_EQ(pokl::ZustatekKnihy(pokl::CtiKnihu(tr, 12), eur), kc("65"));
    const pokl::Zustatek czk = pokl::StavPokladny(tr, 11);
    // 250 + 1000 - 300, without the documents of book 12.
    EXPECT_EQ(czk.kc, kc("950"));
    EXPECT_EQ(pokl::ZustatekKnihy(pokl::CtiKnihu(tr, 11), czk), kc("950"));
    const pokl::Zustatek prazdna = pokl::StavPokladny(tr, 14);
    EXPECT_EQ(prazdna.kc, kc("12.5"));
    EXPECT_EQ(prazdna.cm, kc("0.5"));
    // A book with no row and no documents gives zeros, not an error.
    const pokl::Zustatek zadna = pokl::StavPokladny(tr, 77);
    EXPECT_TRUE(zadna.kc.isZero());
    EXPECT_TRUE(zadna.cm.isZero());
    tr.rollback();
}

// A stored document comes back with its head and its lines in line order;
// as the source of a copy its lines have no identities; a missing document
// leaves the model as it was.
TEST_F(SluzbaPokladnyTest, AStoredDocumentIsReadIntoTheModel)
{
    kniha(11, QStringLiteral("CZK"), 1, 0);
    // The head is stored with amount 0, so that a total taken from it can be told from one summed
    // over the lines.
    hlava(11, "V", 4, "0", "0", QStringLiteral("FA-2024-17"));
    for (const char* s : {"insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, CISLO, POPIS, TYPDPH, SAZBADPH, KCBD, KCDPH, VALUTY,"
                          " VARSYM, ZAKAZKA, UCET, ZAP, GUID, KODPP)"
                          " values (11, 'V', 4, 2, 'ZAOK', 'aut.zaokruhlení', '009', 0, -0.40, 0, 0, null, null, '648000', 'N',"
                          " 'B-GUID', null)",
                          "insert into H026 (KNIHA, ZNAK, DOKLAD, RADEK, CISLO, POPIS, TYPDPH, SAZBADPH, KCBD, KCDPH, VALUTY,"
                          " VARSYM, ZAKAZKA, UCET, ZAP, GUID, KODPP)"
                          " values (11, 'V', 4, 1, 'MAT', 'Materiál', '425', 21, 100.40, 21.08, 4, 2024001, 33, '501000', 'N',"
                          " 'A-GUID', 4)"})
        proved(QString::fromUtf8(s));
    db::Transaction tr(firma());
    tr.start();
    doklad::TPokladniDoklad d;
    // Attached before the first read, to show that a failed read does not announce a change
    // either.
    QSignalSpy zmeny(&d, &doklad::TPokladniDoklad::zmenen);
    // Number 4 exists in book 11 as an expenditure; asked for as a receipt it is not found, as the
    // sign is part of a document's key.
    EXPECT_FALSE(pokl::NactiDoklad(tr, 11, QLatin1Char('P'), 4, false, d));
    EXPECT_EQ(zmeny.count(), 0);
    EXPECT_EQ(d.pocetRadku(), 0);

    ASSERT_TRUE(pokl::NactiDoklad(tr, 11, QLatin1Char('V'), 4, false, d));
    // One signal for the whole document, not one for the head and one for each line.
    EXPECT_EQ(zmeny.count(), 1);
    const doklad::HlavaPokladny& h = d.hlava();
    EXPECT_EQ(h.kniha, 11);
    EXPECT_EQ(h.znak, QLatin1Char('V'));
    EXPECT_EQ(h.doklad, 4);
    // The head was stored with 'kč'; the model holds the currency's code.
    EXPECT_EQ(h.mena, "CZK");
    EXPECT_EQ(h.datum, QDate(2024, 3, 5));
    EXPECT_EQ(h.puvDoklad, "FA-2024-17");
    EXPECT_EQ(h.nazevDO, "ALFA s.r.o.");
    // 100.40 + 21.08 for the material and -0.40 for the rounding line.
    EXPECT_EQ(h.castka, kc("121.08"));   // the lines', not the stored 0
    EXPECT_EQ(h.castkaDPH, kc("21.08"));
    EXPECT_EQ(h.valutyC, kc("4"));
    ASSERT_EQ(d.pocetRadku(), 2);
    const doklad::RadekPokladny& r1 = d.radky()[0];
    EXPECT_EQ(r1.radek, 1);
    EXPECT_EQ(r1.cislo, "MAT");
    EXPECT_EQ(r1.guid, "A-GUID");
    EXPECT_EQ(r1.varSym, "2024001");
    EXPECT_EQ(r1.zakazka.value_or(0), 33);
    // FAKTURA was not named in the insert. A null invoice or order comes back as no value, which
    // differs from a value of 0; a null VARSYM below comes back as an empty text.
    EXPECT_FALSE(r1.faktura.has_value());
    EXPECT_EQ(r1.kodPP, 4);
    EXPECT_EQ(r1.sazbaDPH, kc("21"));
    EXPECT_FALSE(r1.novyRadek);
    const doklad::RadekPokladny& r2 = d.radky()[1];
    EXPECT_EQ(r2.cislo, "ZAOK");
    EXPECT_EQ(r2.guid, "B-GUID");
    EXPECT_TRUE(r2.varSym.isEmpty());
    EXPECT_FALSE(r2.zakazka.has_value());
    // The line of type 425 makes it true; a document with type 009 alone, at the end of this test,
    // gives false.
    EXPECT_TRUE(pokl::MaPrenesenouDPH(d));

    doklad::TPokladniDoklad kopie;
    ASSERT_TRUE(pokl::NactiDoklad(tr, 11, QLatin1Char('V'), 4, true, kopie));
    ASSERT_EQ(kopie.pocetRadku(), 2);
    // A copy is a new document, and lines that kept their GUID would share the identity of the
    // lines they were copied from.
    for (const doklad::RadekPokladny& r : kopie.radky()) EXPECT_TRUE(r.guid.isEmpty()) << r.cislo.toStdString();
    tr.rollback();

    doklad::TPokladniDoklad bezPdp;
    bezPdp.Nacti({}, {radek("009")});
    EXPECT_FALSE(pokl::MaPrenesenouDPH(bezPdp));
}

// Any book's document of the same sign with the same external number is
// named, except the documents of the same number.
TEST_F(SluzbaPokladnyTest, AnotherDocumentWithTheSameExternalNumberIsNamed)
{
    kniha(11, QStringLiteral("CZK"), 1, 0);
    kniha(12, QStringLiteral("CZK"), 1, 0);
    hlava(11, "V", 5, "1210.5", "0", QStringLiteral("FA-77"));
    db::Transaction tr(firma());
    tr.start();
    // The number 9 stands for the document being written, so document 5 is another one. The
    // message shows the date as 05.03.2024 and the stored 1210.5 as 1210,50.
    EXPECT_EQ(pokl::KontrolaPuvDokladu(tr, QLatin1Char('V'), 9, QStringLiteral("FA-77")),
              QStringLiteral("V pokladní knize 11 je již zapsán doklad č.5\rze dne 05.03.2024, ALFA s.r.o., na částku "
                             "1210,50 Kč\rse stejným číslem dokladu FA-77 !"));
    // Number 5 is the stored document itself, as when it is being corrected; it must not be
    // reported against itself.
    EXPECT_EQ(pokl::KontrolaPuvDokladu(tr, QLatin1Char('V'), 5, QStringLiteral("FA-77")), QString());
    EXPECT_EQ(pokl::KontrolaPuvDokladu(tr, QLatin1Char('P'), 9, QStringLiteral("FA-77")), QString());
    EXPECT_EQ(pokl::KontrolaPuvDokladu(tr, QLatin1Char('V'), 9, QStringLiteral("FA-78")), QString());
    // An empty external number matches nothing; otherwise documents without one would be reported
    // against each other.
    EXPECT_EQ(pokl::KontrolaPuvDokladu(tr, QLatin1Char('V'), 9, QString()), QString());
    EXPECT_EQ(pokl::KontrolaPuvDokladu(tr, QLatin1Char('V'), 9, QString(30, QLatin1Char('7'))), QString());
    // The quotes belong to the text sought. Were it joined into the statement, the condition would
    // turn into one that holds for any row and document 5 could be named.
    EXPECT_EQ(pokl::KontrolaPuvDokladu(tr, QLatin1Char('V'), 9, QStringLiteral("x' or ''='")), QString());
    tr.rollback();
}

// A rate of 0 or 1 counts as not entered for a foreign currency. "Kč" and an empty currency are
// domestic and pass with either. The currency is trimmed and put in capitals before it is judged
// and shown, so " usd" is reported as USD.
TEST_F(SluzbaPokladnyTest, AForeignCurrencyDocumentNeedsARate)
{
    using Druh = pokl::ChybaKontroly::Druh;
    struct Pripad {
        const char *mena, *kurz;
        Druh druh;
        const char* zprava;
    };
    for (const Pripad& p : std::vector<Pripad>{{"EUR", "1", Druh::Kurz, "Valutová pokladna (EUR) - není zadán kurz !"},
                                               {" usd", "0", Druh::Kurz, "Valutová pokladna (USD) - není zadán kurz !"},
                                               {"EUR", "25.30", Druh::Zadna, ""},
                                               {"Kč", "1", Druh::Zadna, ""},
                                               {"", "0", Druh::Zadna, ""}}) {
        doklad::HlavaPokladny h = hlavaKontroly("P");
        h.mena = QString::fromUtf8(p.mena);
        h.kurz = kc(p.kurz);
        TDotazyBezObsluhy dotazy;
        const pokl::ChybaKontroly c = pokl::KontrolaPredZap(h, {radek("210")}, {}, dotazy);
        EXPECT_EQ(c.druh, p.druh) << p.mena << " " << p.kurz;
        EXPECT_EQ(c.zprava, QString::fromUtf8(p.zprava)) << p.mena;
        // The fault is in the head, so no line is named.
        EXPECT_EQ(c.radek, -1);
        // A missing rate is refused outright with a message; the user is not asked whether to go
        // on.
        EXPECT_TRUE(dotazy.texty.isEmpty());
    }
}

// A document of 10 000 CZK or more with VAT asks for the control statement's
// data; anything but Yes refuses with the focus on the missing field.
TEST_F(SluzbaPokladnyTest, ALargeDocumentWithVatAsksForTheControlStatementData)
{
    using Druh = pokl::ChybaKontroly::Druh;
    const QString otazkaDokladu = QStringLiteral("Nebylo zadáno číslo dokladu pro kontrolní hlášení !\r"
                                                 "Pokračovat v zápisu dokladu ?");
    const QString otazkaDic = QStringLiteral("Nebylo zadáno DIČ pro kontrolní hlášení !\r"
                                             "Pokračovat v zápisu dokladu ?");
    // One case: the head's data, the answers given in turn, then the expected kind of refusal, its
    // field and the questions that must have been asked, in order.
    struct Pripad {
        const char* nazev;
        const char *castka, *dph;
        QDate datum;
        bool platce;
        const char *puvDoklad, *dic;
        std::vector<bool> odpovedi;
        Druh druh;
        const char* pole;
        QStringList otazky;
    };
    // The control statement applies from 2016, so the last day of 2015 lies just before it.
    const QDate d2024(2024, 3, 5), d2015(2015, 12, 31);
    // The external number is asked about before the DIČ, and the first No ends the check: {false}
    // leaves one question, {true, false} two. The limit is held against the size of the amount, so
    // -12000 asks as 12000 would. No VAT, an earlier date or a firm that is no VAT payer drops the
    // questions altogether.
    const std::vector<Pripad> pripady = {
        {"below the limit", "9999.99", "1735.53", d2024, true, "", "", {}, Druh::Zadna, "", {}},
        {"no number, No", "12100", "2100", d2024, true, "", "", {false}, Druh::PuvDoklad, "PUVDOKLAD", {otazkaDokladu}},
        {"no number, Yes; no DIČ, No", "12100", "2100", d2024, true, "", "", {true, false}, Druh::DIC, "DIC",
         {otazkaDokladu, otazkaDic}},
        {"both Yes", "12100", "2100", d2024, true, "", "", {true, true}, Druh::Zadna, "", {otazkaDokladu, otazkaDic}},
        {"a refund counts by its size", "-12000", "-2082.64", d2024, true, "FA-1", "", {false}, Druh::DIC, "DIC",
         {otazkaDic}},
        {"exactly the limit, all given", "10000", "1735.54", d2024, true, "FA-1", "CZ12345678", {}, Druh::Zadna, "", {}},
        {"no VAT", "50000", "0", d2024, true, "", "", {}, Druh::Zadna, "", {}},
        {"dated in 2015", "12100", "2100", d2015, true, "", "", {}, Druh::Zadna, "", {}},
        {"no VAT payer", "12100", "2100", d2024, false, "", "", {}, Druh::Zadna, "", {}},
    };
    for (const Pripad& p : pripady) {
        doklad::HlavaPokladny h = hlavaKontroly("P", p.castka, p.dph);
        h.datum = p.datum;
        h.puvDoklad = QString::fromUtf8(p.puvDoklad);
        h.dic = QString::fromUtf8(p.dic);
        pokl::ParametryKontroly par;
        par.platceDPH = p.platce;
        // A new script for each case, since the answers are consumed and the texts pile up.
        OdpovediSkriptem dotazy(p.odpovedi);
        const pokl::ChybaKontroly c = pokl::KontrolaPredZap(h, {radek("210")}, par, dotazy);
        EXPECT_EQ(c.druh, p.druh) << p.nazev;
        EXPECT_EQ(c.pole, QString::fromUtf8(p.pole)) << p.nazev;
        // The user has already read the question, so a refusal brings no second message; the kind
        // and the field are enough to set the focus.
        EXPECT_TRUE(c.zprava.isEmpty()) << p.nazev;
        EXPECT_EQ(dotazy.texty, p.otazky) << p.nazev;
    }
    // Without anyone to answer, the default No refuses.
    TDotazyBezObsluhy bezObsluhy;
    // Two things are missing, the number and the DIČ; the default No to the first question
    // decides, so the refusal names the number.
    EXPECT_EQ(pokl::KontrolaPredZap(hlavaKontroly("V", "12100", "2100"), {radek("310")}, {}, bezObsluhy).druh,
              Druh::PuvDoklad);
}

// The VAT group of each line against the sign, and the accounts when the
// write posts; the first line at fault is named with its column.
TEST_F(SluzbaPokladnyTest, TheLinesVatTypesAndAccountsAreChecked)
{
    using Druh = pokl::ChybaKontroly::Druh;
    const QString typ = QStringLiteral("Chybný typ DPH - doklad nelze zapsat !");
    const QString ucet = QStringLiteral("Účet není v účtové osnově !");
    const QString saldo = QStringLiteral("Saldokontní účet - musíte zadat párovací symbol !");
    // One case. radek counts from 0 in the list of lines, and -1 with an empty pole means that no
    // line is at fault.
    struct Pripad {
        const char* nazev;
        const char* znak;
        std::vector<doklad::RadekPokladny> radky;
        bool platce;
        const char* pkZapisPol;
        Druh druh;
        int radek;
        const char* pole;
        QString zprava;
    };
    // The two lines differ in the invoice alone: 2024001 satisfies the clearing account 311000,
    // while 0 is filled in but counts as no invoice.
    doklad::RadekPokladny saldoSFakturou = radek("009", "311000");
    saldoSFakturou.faktura = 2024001;
    doklad::RadekPokladny saldoNulovaFaktura = radek("009", "311000");
    saldoNulovaFaktura.faktura = 0;
    // Accounts are checked when pkZapisPol is "1"; under "0" and "2" even 999999 passes. The
    // account is judged before the VAT type, so an expenditure line with type 210 and account
    // 999999 is refused for the account. A firm that is no VAT payer may have any type here, even
    // 999, yet its clearing account still needs an invoice.
    const std::vector<Pripad> pripady = {
        {"receipt of output VAT", "P", {radek("210"), radek("009"), radek("420")}, true, "0", Druh::Zadna, -1, "", {}},
        {"receipt line of input VAT", "P", {radek("210"), radek("310")}, true, "0", Druh::TypDPH, 1, "TYPDPH", typ},
        {"expenditure of input VAT", "V", {radek("310"), radek("380"), radek("009")}, true, "0", Druh::Zadna, -1, "", {}},
        {"expenditure line of output VAT", "V", {radek("215"), radek("310")}, true, "0", Druh::TypDPH, 0, "TYPDPH", typ},
        {"type not in the list", "V", {radek("999")}, true, "0", Druh::TypDPH, 0, "TYPDPH", typ},
        {"no type", "P", {radek("")}, true, "0", Druh::TypDPH, 0, "TYPDPH", typ},
        {"no VAT payer", "P", {radek("310"), radek("999")}, false, "0", Druh::Zadna, -1, "", {}},
        {"accounts not posted", "P", {radek("210", "999999")}, true, "0", Druh::Zadna, -1, "", {}},
        {"accounts of tax records", "P", {radek("210", "999999")}, true, "2", Druh::Zadna, -1, "", {}},
        {"account not in the chart", "P", {radek("210"), radek("210", "999999")}, true, "1", Druh::Ucet, 1, "UCET", ucet},
        {"account error over the type's", "V", {radek("210", "999999")}, true, "1", Druh::Ucet, 0, "UCET", ucet},
        {"empty account", "P", {radek("210", "")}, true, "1", Druh::Ucet, 0, "UCET", ucet},
        {"the list's current row is no account", "P", {radek("210", "#")}, true, "1", Druh::Ucet, 0, "UCET", ucet},
        {"the list's current row is no VAT type", "P", {radek("210"), radek("#")}, true, "0", Druh::TypDPH, 1, "TYPDPH",
         typ},
        {"clearing account without invoice", "V", {radek("009", "311000")}, false, "1", Druh::Saldo, 0, "FAKTURA", saldo},
        {"clearing account of invoice 0", "V", {saldoNulovaFaktura}, true, "1", Druh::Saldo, 0, "FAKTURA", saldo},
        {"clearing account with invoice", "V", {saldoSFakturou, radek("310", "518000")}, true, "1", Druh::Zadna, -1, "", {}},
    };
    for (const Pripad& p : pripady) {
        pokl::ParametryKontroly par;
        par.platceDPH = p.platce;
        par.pkZapisPol = QString::fromLatin1(p.pkZapisPol);
        TDotazyBezObsluhy dotazy;
        // The head stays at 121, below the limit, so the questions about the control statement do
        // not mix into these cases.
        const pokl::ChybaKontroly c = pokl::KontrolaPredZap(hlavaKontroly(p.znak), p.radky, par, dotazy);
        EXPECT_EQ(c.druh, p.druh) << p.nazev;
        EXPECT_EQ(c.radek, p.radek) << p.nazev;
        EXPECT_EQ(c.pole, QString::fromLatin1(p.pole)) << p.nazev;
        EXPECT_EQ(c.zprava, p.zprava) << p.nazev;
    }
    // The check reports through its result and the object passed to it; it must not have put up a
    // message of its own in any of the cases.
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join('\n').toStdString();
}

} // namespace sluzba_test
