// The write, correction and cancellation of payment orders in a firm database
// made from the template: what an order commits on the received invoices it
// pays, the history it leaves, the account's numbers, two processes writing
// on one account at once, the upgrade of an older firm database.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include "accounting/prikazy/sluzbaprikazu.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

namespace {

// The tests hold their Czech texts as UTF-8 literals. Decoding them as Latin-1 would spoil the
// accented letters and break the comparisons with messages and history.
QString uZ(const char* s) { return QString::fromUtf8(s); }
// The result of parse is dereferenced without a test, so pass only literals that parse as a
// number, such as "7100.50".
Currency kZ(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// Every test here starts from the same two bank accounts and one received invoice. A test builds
// an order with radekFaktury and prikazNa, sends it through zapis or storno, each in a transaction
// of its own, and then reads the tables back with h and r. The expected sums and numbers in the
// tests rest on the values SetUp puts in, so changing one there means recalculating them
// throughout.
class ZapisPrikazu : public firmatest::FirmaTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the inserts below need the firm database it prepares.
        FirmaTest::SetUp();
        // PRIKAZ holds the number the account's next order takes: 7 here, so the first order
        // written on account 1 is 1/7 and the counter then stands at 8.
        proved("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, PRIKAZ, SPLATNOST) "
               "values (1, 'Běžný účet', '2000145399', '0800', 'CZK', 7, 2)");
        proved("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, PRIKAZ) values (2, 'Devizový', '2000145400', '0800', 'EUR', 1)");
        // The starting invoice has 12100 plus 0.50 rounding to pay and 5000 already committed in
        // KCPP, which leaves 7100.50. That is the amount most orders below pay.
        faktura(2026001, "Dodavatel Alfa", "12100", "0.50", "5000", "0", "CZK", "P");
    }
    // Inserts a received invoice. Without faktcelk the total in the invoice's currency equals kc,
    // which suits CZK; a foreign invoice has to give both faktcelk and cmzapl. The due date and
    // bank account are the same for all, and the variable symbol is the invoice number.
    void faktura(int64_t cislo, const char* nazev, const char* kc, const char* krcm, const char* kcpp, const char* kczapl,
                 const char* mena, const char* forma, const char* faktcelk = nullptr, const char* cmzapl = "0")
    {
        testsupport::vloz(dm.pFIBDBData, "H021",
                          {{"FAKTURA", qlonglong(cislo)}, {"NAZEV", uZ(nazev)}, {"NAZEV1", uZ(nazev)},
                           {"KCCELC", QString::fromLatin1(kc)}, {"KRCM", QString::fromLatin1(krcm)},
                           {"FAKTCELK", QString::fromLatin1(faktcelk ? faktcelk : kc)}, {"KCPP", QString::fromLatin1(kcpp)},
                           {"KCZAPL", QString::fromLatin1(kczapl)}, {"CMZAPL", QString::fromLatin1(cmzapl)},
                           {"MENA", QString::fromLatin1(mena)}, {"FORMAUHR", QString::fromLatin1(forma)},
                           {"DATSPLAT", QDate(2026, 3, 20)}, {"CISLOUCTU", uZ("19-2000145399")}, {"SMER", uZ("0800")},
                           {"VARSYM", qlonglong(cislo)}});
    }
    // Gives a single value as text, while r gives one string per row with its columns joined by
    // "|". A null column comes out empty, so "0|" means a zero amount and no date.
    QString h(const QString& sql, const QVariantList& p = {}) { return testsupport::hodnota(dm.pFIBDBData, sql, p); }
    QStringList r(const QString& sql, const QVariantList& p = {}) { return testsupport::orezaneRadky(dm.pFIBDBData, sql, p); }

    // Builds the line that pays invoice f. With typ and datSplat left out it pays the invoice as
    // such; given both, it points to one instalment in H047, matched by type and due date.
    static prikaz::Radek radekFaktury(int64_t f, const char* castka, int typ = 0, QDate datSplat = {})
    {
        prikaz::Radek x;
        x.faktura = f;
        x.kniha = prikaz::KnihaPrijate;
        x.text = QString::number(f) + uZ(" Dodavatel");
        x.cisloUctu = uZ("19-2000145399");
        x.smer = uZ("0800");
        x.varSym = QString::number(f);
        x.castka = kZ(castka);
        x.typ = typ;
        x.datSplat = datSplat;
        return x;
    }
    // A new order leaves cislo at 0 and gets its number from the account during the write. A
    // correction has to name the existing order, as the tests do with 7.
    static prikaz::Prikaz prikazNa(int kod, std::vector<prikaz::Radek> radky, int64_t cislo = 0)
    {
        prikaz::Prikaz p;
        p.hlava.kod = kod;
        p.hlava.cislo = cislo;
        p.hlava.datVyst = QDate(2026, 3, 2);
        p.hlava.datSplat = QDate(2026, 3, 4);
        p.hlava.mena = uZ("CZK");
        p.radky = std::move(radky);
        return p;
    }
    // Runs one write in its own transaction. The operation puts the number it took into z, so z
    // must outlive the call to Proved. The optional poPraci runs inside the write while its
    // transaction is still open, which the test with two processes relies on to hold the account.
    TVysledekUkonu zapis(const prikaz::Prikaz& p, bool nova, prikazy::Zapis& z, std::function<void(TTransakceKnihy&)> poPraci = {})
    {
        db::Transaction t(dm.pFIBDBData);
        TProvadecUkonu provadec(t);
        provadec.pokusy = prikazy::PokusyZapisu();
        provadec.poPraci = std::move(poPraci);
        // The 3 is the user the write is made under; it comes back in the CU column of the
        // history.
        const TUkonKnihy ukon = prikazy::UkonZapisu(p, nova, 3, z);
        const TVysledekUkonu v = provadec.Proved(ukon, uZ("H055"), ukon.klice);
        // A refusal is a result some tests expect, so it is only returned. A failed write is
        // reported here at once with its error text, because the caller's check would show no more
        // than a wrong state.
        if (v.stav == TVysledekUkonu::Stav::Selhalo) ADD_FAILURE() << (v.zprava + uZ(" | ") + v.chyba).toStdString();
        return v;
    }
    // Cancels in a transaction of its own, so a second call meets what the first one committed.
    // The result is left wholly to the caller to check.
    TVysledekUkonu storno(int kod, int64_t cislo)
    {
        db::Transaction t(dm.pFIBDBData);
        TProvadecUkonu provadec(t);
        const TUkonKnihy ukon = prikazy::UkonStorna(kod, cislo, 3);
        return provadec.Proved(ukon, uZ("H055"), ukon.klice);
    }
};

TEST_F(ZapisPrikazu, ANewOrderTakesTheAccountsNumberAndCommitsItsAmountOnTheInvoice)
{
    prikazy::Zapis z;
    ASSERT_TRUE(zapis(prikazNa(1, {radekFaktury(2026001, "7100.50")}), true, z).hotovo());
    EXPECT_EQ(z.cislo, 7);
    EXPECT_EQ(r(uZ("select KOD, CISLO, CELKEM, BP, KURZ, MENA from H055")), QStringList{uZ("1|7|7100.5|N|1|CZK")});
    EXPECT_EQ(h(uZ("select PRIKAZ from HC03 where KOD = 1")), uZ("8"));
    // 5000 committed before plus 7100.50 from this order gives 12100.50, and DATPP takes the
    // order's due date, 4 March, not the date of issue.
    EXPECT_EQ(r(uZ("select KCPP, DATPP from H021")), QStringList{uZ("12100.5|04.03.2026")});
    EXPECT_EQ(r(uZ("select RADEK, FAKTURA, KNIHA, CASTKA, VARSYM from H056")), QStringList{uZ("1|2026001|Z|7100.5|2026001")});
    const QStringList hist = r(uZ("select TEXT, CU from H072"));
    ASSERT_EQ(hist.size(), 1);
    EXPECT_TRUE(hist[0].startsWith(uZ("zápis příkazu k úhradě č. 1/7 - částka "))) << hist[0].toStdString();
    // thousands grouped as the workstation's locale groups them
    EXPECT_TRUE(QString(hist[0]).replace(QChar(0xA0), QLatin1Char(' ')).contains(uZ("7 100,50 - splatnost "))) << hist[0].toStdString();
    EXPECT_TRUE(hist[0].endsWith(uZ("|3"))) << hist[0].toStdString();

    // The same number again (the account's counter set back by hand) is refused; nothing changes.
    proved("update HC03 set PRIKAZ = 7 where KOD = 1");
    // The counter offers 7 again while order 1/7 exists. The amount 1 would show up as 12101.5 in
    // KCPP or as a second row in H056 if part of the refused write stayed behind.
    const TVysledekUkonu v = zapis(prikazNa(1, {radekFaktury(2026001, "1")}), true, z);
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_TRUE(v.zprava.startsWith(uZ("Příkaz k úhradě číslo 1/7 již existuje !"))) << v.zprava.toStdString();
    EXPECT_EQ(h(uZ("select count(*) from H056")), uZ("1"));
    EXPECT_EQ(h(uZ("select KCPP from H021")), uZ("12100.5"));
}

TEST_F(ZapisPrikazu, ACorrectionTakesBackWhatThePreviousVersionCommitted)
{
    faktura(2026002, "Dodavatel Beta", "1000", "0", "0", "0", "CZK", "P");
    // The invoice for 1000 is split into instalments of 400 and 600. The order below pays only the
    // one due on 10 March, so the other must stay untouched.
    proved("insert into H047 (FAKTURA, TYP, DATSPLAT, CASTKA) values (2026002, 2, '2026-03-10', 400)");
    proved("insert into H047 (FAKTURA, TYP, DATSPLAT, CASTKA) values (2026002, 2, '2026-04-10', 600)");
    prikazy::Zapis z;
    ASSERT_TRUE(zapis(prikazNa(1, {radekFaktury(2026001, "7100.50"), radekFaktury(2026002, "400", 2, QDate(2026, 3, 10))}), true, z)
                    .hotovo());
    // Only the instalment matching the line's type and due date gets the payment date; the April
    // one still has none. The invoice itself then carries 400, not its full 1000.
    EXPECT_EQ(r(uZ("select DATSPLAT, DATPP from H047 order by DATSPLAT")), (QStringList{uZ("10.03.2026|04.03.2026"), uZ("10.04.2026|")}));
    EXPECT_EQ(h(uZ("select KCPP from H021 where FAKTURA = 2026002")), uZ("400"));

    // F9: the first invoice kept with a new due date, the instalment dropped.
    prikaz::Prikaz p = prikazNa(1, {radekFaktury(2026001, "7100.50")}, 7);
    p.hlava.datSplat = QDate(2026, 3, 5);
    ASSERT_TRUE(zapis(p, false, z).hotovo());
    // The old version is taken back before the new one is added: 12100.50 - 7100.50 + 7100.50
    // stays 12100.50, where adding alone would give 19201. The dropped invoice goes from 400 to 0,
    // and with nothing left committed its date is cleared as well.
    EXPECT_EQ(r(uZ("select KCPP, DATPP from H021 order by FAKTURA")), (QStringList{uZ("12100.5|05.03.2026"), uZ("0|")}));
    EXPECT_EQ(r(uZ("select DATSPLAT, DATPP from H047 order by DATSPLAT")), (QStringList{uZ("10.03.2026|"), uZ("10.04.2026|")}));
    // An invoice that stays in the order must not be logged as removed, even though its old amount
    // was taken back on the way.
    EXPECT_EQ(h(uZ("select count(*) from H072 where FAKTURA = 2026001 and TEXT containing 'vyřazena'")), uZ("0"));
    // Newest first, so value(0) is the last entry written. With no rows it yields an empty string
    // and the check fails without a crash.
    EXPECT_EQ(r(uZ("select TEXT from H072 where FAKTURA = 2026002 order by ID desc")).value(0),
              uZ("oprava příkazu k úhradě číslo 1/7 - faktura byla z příkazu vyřazena"));
    EXPECT_TRUE(r(uZ("select TEXT from H072 where FAKTURA = 2026001 order by ID desc")).value(0).startsWith(uZ("oprava příkazu k úhradě č. 1/7")));
    // A correction keeps the order's number, so the account's counter stays where the first write
    // left it.
    EXPECT_EQ(h(uZ("select PRIKAZ from HC03 where KOD = 1")), uZ("8"));

    // F9 dropping the invoice: what other orders hold stays, its date too.
    ASSERT_TRUE(zapis(prikazNa(1, {radekFaktury(2026002, "100")}, 7), false, z).hotovo());
    // 12100.50 less the order's 7100.50 leaves the 5000 that was there before the order. Since
    // that is not zero, the date stays, unlike on the second invoice above, which fell to 0.
    EXPECT_EQ(r(uZ("select KCPP, DATPP from H021 where FAKTURA = 2026001")), QStringList{uZ("5000|05.03.2026")});
    EXPECT_EQ(r(uZ("select TEXT from H072 where FAKTURA = 2026001 order by ID desc")).value(0),
              uZ("oprava příkazu k úhradě číslo 1/7 - faktura byla z příkazu vyřazena"));
}

TEST_F(ZapisPrikazu, StornoTakesBackTheAmountsOnceAndACancelledOrderIsNotCorrected)
{
    prikazy::Zapis z;
    ASSERT_TRUE(zapis(prikazNa(1, {radekFaktury(2026001, "7100.50")}), true, z).hotovo());
    ASSERT_TRUE(storno(1, 7).hotovo());
    // A cancelled order remains in H055 with a zero total, and its line remains in H056. The
    // number 1/7 therefore stays occupied.
    EXPECT_EQ(h(uZ("select CELKEM from H055")), uZ("0"));
    EXPECT_EQ(h(uZ("select count(*) from H056")), uZ("1"));   // the lines stay
    // The amount returns to 5000 but the date of the cancelled order stays, as something is still
    // committed on the invoice.
    EXPECT_EQ(r(uZ("select KCPP, DATPP from H021")), QStringList{uZ("5000|04.03.2026")});
    EXPECT_TRUE(r(uZ("select TEXT from H072 order by ID desc")).value(0).startsWith(uZ("STORNO příkazu k úhradě číslo 1/7 - částka ")));
    EXPECT_EQ(h(uZ("select count(*) from H005 where ZMENA = 'STORNO příkazu'")), uZ("1"));

    // Taking the amount back twice would leave 5000 - 7100.50 = -2100.50 in KCPP, so the second
    // cancellation has to be refused before it touches the invoice.
    const TVysledekUkonu znovu = storno(1, 7);
    EXPECT_EQ(znovu.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(znovu.zprava, uZ("Příkaz číslo 1/7 již byla vystornován !"));
    EXPECT_EQ(h(uZ("select KCPP from H021")), uZ("5000"));

    // A correction would commit amounts again under a cancelled number. Had it gone through, KCPP
    // would read 5001.
    const TVysledekUkonu oprava = zapis(prikazNa(1, {radekFaktury(2026001, "1")}, 7), false, z);
    EXPECT_EQ(oprava.stav, TVysledekUkonu::Stav::Odmitnuto);
    EXPECT_EQ(oprava.zprava, uZ("Příkaz číslo 1/7 byl vystornován, nelze jej opravit !"));
    EXPECT_EQ(h(uZ("select KCPP from H021")), uZ("5000"));
    // The same refusal can be had from a loaded order header alone, without starting a
    // cancellation.
    prikaz::Hlava hl = prikazy::NactiPrikaz(dm.pFIBDBData, 1, 7).hlava;
    EXPECT_EQ(prikazy::OdmitnutiStorna(hl), uZ("Příkaz číslo 1/7 již byla vystornován !"));
}

TEST_F(ZapisPrikazu, BadInputWritesNothing)
{
    // One way to spoil a good order: zmen changes a single thing in it, and zprava is how the
    // refusal must begin. The name only marks the case in a failure message.
    struct Pripad {
        const char* nazev;
        std::function<void(prikaz::Prikaz&)> zmen;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"account not in the list", [](prikaz::Prikaz& p) { p.hlava.kod = 5; }, "Účet 5 není v číselníku bankovních účtů !"},
        {"amount of 10^13", [](prikaz::Prikaz& p) { p.radky[0].castka = Currency::fromInt(10000000000000LL); }, "Částka řádku"},
        {"variable symbol of 11 digits", [](prikaz::Prikaz& p) { p.radky[0].varSym = uZ("12345678901"); }, "Variabilní symbol"},
        {"no due date", [](prikaz::Prikaz& p) { p.hlava.datSplat = {}; }, "Nebyl zadán datum splatnosti !"},
    };
    for (const Pripad& c : pripady) {
        // Each case starts from a fresh valid order, so the refusal can come only from the one
        // change made to it.
        prikaz::Prikaz p = prikazNa(1, {radekFaktury(2026001, "7100.50")});
        c.zmen(p);
        prikazy::Zapis z;
        const TVysledekUkonu v = zapis(p, true, z);
        EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << c.nazev;
        EXPECT_TRUE(v.zprava.startsWith(uZ(c.zprava))) << c.nazev << ": " << v.zprava.toStdString();
    }
    // Checked once after all the cases, which is enough because none of them may leave a trace.
    // The counter still at 7 shows that a refused order uses up no number.
    EXPECT_EQ(h(uZ("select count(*) from H055")), uZ("0"));
    EXPECT_EQ(h(uZ("select KCPP from H021")), uZ("5000"));
    EXPECT_EQ(h(uZ("select PRIKAZ from HC03 where KOD = 1")), uZ("7"));
}

// (A symbol of letters never reaches them: the order's check refuses it.)
TEST_F(ZapisPrikazu, AdjustedLinesKeepTheirSymbolsAsWholeNumbers)
{
    // The order keeps its ordinary line and gets two adjusted ones beside it in upravene. Those
    // are stored in H058, numbered from 1 in the order of the vector.
    prikaz::Prikaz p = prikazNa(1, {radekFaktury(2026001, "100")});
    prikaz::Radek a = p.radky[0];
    a.varSym = uZ("0012");
    prikaz::Radek b = p.radky[0];
    b.varSym.clear();
    p.upravene = {a, b};
    prikazy::Zapis z;
    ASSERT_TRUE(zapis(p, true, z).hotovo());
    // The symbol is stored as a number: "0012" loses its leading zeros and becomes 12, and an
    // empty one becomes 0, not null.
    EXPECT_EQ(r(uZ("select RADEK, VARSYM from H058 order by RADEK")), (QStringList{uZ("1|12"), uZ("2|0")}));
}

// Picking from the invoice list and the lines the received-invoice book hands over.
TEST_F(ZapisPrikazu, TheListGivesWhatIsStillDueInTheOrdersCurrency)
{
    // 25000 is the value in crowns, 1000 the total in euros, of which 400 is paid. A euro order
    // must therefore offer 600.
    faktura(12, "Dodavatel Eur", "25000", "0", "0", "0", "EUR", "P", "1000", "400");
    faktura(2012, "Dodavatel Gama", "500", "0", "0", "0", "CZK", "H");
    MemTable seznam;
    prikazy::NactiFaktury(dm.pFIBDBData, prikaz::KnihaPrijate, uZ("FAKTURA"), QString(), seznam);
    // paid in cash is not offered
    QStringList cisla;
    for (seznam.First(); !seznam.Eof(); seznam.Next()) cisla << seznam.TextPole(uZ("FAKTURA"));
    EXPECT_EQ(cisla, (QStringList{uZ("12"), uZ("2026001")}));

    // The invoice taken over is the one the list's cursor stands on, so Locate has to come before
    // each change of invoice.
    seznam.Locate(uZ("FAKTURA"), 2026001);
    prikaz::Radek r1;
    prikazy::Prevzeti v = prikazy::PrevezmiZeSeznamu(dm.pFIBDBData, seznam, false, uZ("CZK"), QDate(2026, 3, 4), {}, r1);
    ASSERT_TRUE(v.prevzato);
    // 12100 + 0.50 - 5000 = 7100.50, so both the rounding and the amount already committed count.
    EXPECT_EQ(r1.castka, kZ("7100.50"));
    EXPECT_EQ(r1.text, uZ("2026001 Dodavatel Alfa"));
    EXPECT_EQ(r1.iban, uZ("19-2000145399/0800"));

    // invoice 12 is taken while the order holds 2012
    seznam.Locate(uZ("FAKTURA"), 12);
    prikaz::Radek r2;
    // The braces hold the invoices already in the order. 2012 contains the digits 12, so looking
    // for the number as a piece of text would wrongly refuse invoice 12; whole numbers have to be
    // compared.
    v = prikazy::PrevezmiZeSeznamu(dm.pFIBDBData, seznam, false, uZ("EUR"), QDate(2026, 3, 4), {2012}, r2);
    ASSERT_TRUE(v.prevzato) << v.zprava.toStdString();
    EXPECT_EQ(r2.castka, kZ("600"));
    // Now 12 itself is in the order, and the same row of the list is refused.
    v = prikazy::PrevezmiZeSeznamu(dm.pFIBDBData, seznam, false, uZ("EUR"), QDate(2026, 3, 4), {12}, r2);
    EXPECT_FALSE(v.prevzato);
    EXPECT_EQ(v.zprava, uZ("Faktura 12 již byla vložena do příkazu !"));
}

TEST_F(ZapisPrikazu, TheReceivedInvoiceBooksInvoicesBecomeLinesWithWhatTheySkipped)
{
    // Only the first of these three can be paid by the order: 2026003 has a cash form of payment,
    // and 2026004 has 300 paid of 300, so nothing is due.
    faktura(2026002, "Dodavatel Beta", "300", "0", "0", "0", "CZK", "P");
    faktura(2026003, "Dodavatel Hotově", "300", "0", "0", "0", "CZK", "H");
    faktura(2026004, "Dodavatel Zaplaceno", "300", "0", "300", "0", "CZK", "P");
    prikazy::Nastaveni n;
    n.ucelPlatby = uZ("platba faktury");
    const prikazy::Predani p =
        prikazy::RadkyPrijatych(dm.pFIBDBData, {2026001, 2026002, 2026003, 2026004}, uZ("CZK"), QDate(2026, 3, 4), n);
    ASSERT_EQ(p.radky.size(), 2u);
    EXPECT_EQ(p.radky[0].castka, kZ("7100.50"));
    EXPECT_EQ(p.radky[1].castka, kZ("300"));
    EXPECT_EQ(p.radky[1].ucelPlat[0], uZ("platba faktury"));
    // Each reason for skipping gives one message, however many invoices it covers. The count (1)
    // takes in only the fully paid invoice, not the cash one, and the second message has a
    // carriage return inside it.
    EXPECT_EQ(p.zpravy(), (QStringList{uZ("Byly vynechány faktury (1) s nulovou částkou úhrady !"),
                                       uZ("Byly vynechány faktury s formou úhrady,\rkterá není určena pro platbu převodem !")}));
}

// The issued-invoice book's invoices become refunds of what was paid beyond
// their totals; one paid exactly gives nothing; a customer's account without
// a bank code goes as the IBAN.
TEST_F(ZapisPrikazu, TheIssuedInvoicesBecomeRefundsOfTheirOverpayments)
{
    // Inserts an issued invoice with a total of 1000 and the given amount paid, the same in crowns
    // and in the invoice's currency since it is in CZK. An empty smer stands for an account
    // without a bank code.
    const auto vydana = [this](int64_t f, const char* zaplaceno, const char* ucet, const char* smer) {
        testsupport::vloz(dm.pFIBDBData, "H023",
                          {{"FAKTURA", qlonglong(f)}, {"NAZEV", uZ("Odběratel")}, {"NAZEV1", uZ("Odběratel a.s.")},
                           {"KCCELC", uZ("1000")}, {"FAKTCELK", uZ("1000")}, {"KCZAPL", QString::fromLatin1(zaplaceno)},
                           {"CMZAPL", QString::fromLatin1(zaplaceno)}, {"MENA", uZ("CZK")}, {"BAUCET2", QString::fromLatin1(ucet)},
                           {"BASMER2", QString::fromLatin1(smer)}, {"VARSYM", qlonglong(f)}});
    };
    vydana(3001, "1200", "19-2000145399", "0800");
    vydana(3002, "1000", "19-2000145399", "0800");
    vydana(3003, "1500", "CZ6508000000192000145399", "");
    const prikazy::Predani p = prikazy::RadkyVydanych(dm.pFIBDBData, {3001, 3002, 3003}, uZ("CZK"), {});
    // 1200 paid on 1000 gives a refund of 200, and 1500 gives 500. The one paid exactly has
    // nothing to return and is counted in the message, so radky[1] belongs to invoice 3003.
    ASSERT_EQ(p.radky.size(), 2u);
    EXPECT_EQ(p.radky[0].kniha, prikaz::KnihaVydane);
    EXPECT_EQ(p.radky[0].castka, kZ("200"));
    EXPECT_EQ(p.radky[0].iban, uZ("19-2000145399/0800"));
    EXPECT_EQ(p.radky[1].castka, kZ("500"));
    EXPECT_EQ(p.radky[1].iban, uZ("CZ6508000000192000145399"));
    EXPECT_EQ(p.zpravy(), QStringList{uZ("Byly vynechány faktury (1) s nulovou částkou úhrady !")});
    // a refund line leaves its history on the issued invoice, not a commitment
    prikazy::Zapis z;
    // The line goes into the order just as RadkyVydanych made it, so this also checks that such a
    // line passes the order's own checks.
    prikaz::Prikaz o = prikazNa(1, {p.radky[0]});
    ASSERT_TRUE(zapis(o, true, z).hotovo());
    EXPECT_TRUE(h(uZ("select TEXT from H074 where FAKTURA = 3001")).startsWith(uZ("zápis příkazu k úhradě číslo 1/7")));
    // The only received invoice keeps its 5000: a refund must not be mistaken for a payment of a
    // received invoice.
    EXPECT_EQ(h(uZ("select KCPP from H021")), uZ("5000"));
}

// Two processes write a new order on one account at once: the second waits
// for the first's commit and takes the next number, or is refused; never the
// same number twice.
TEST_F(ZapisPrikazu, TwoProcessesWritingOnOneAccountGetTwoNumbers)
{
    // The test starts its own program a second time, and this branch is what the second process
    // runs. It works on the database named in the variable, not on the one its own SetUp made. The
    // return at the end keeps it from starting yet another process.
    if (qEnvironmentVariableIsSet("KORVAN_TEST_PRIKAZ_SOUBEH")) {
        // The variable holds the database path and the marker file's path, split at "|", so
        // neither path may contain that character.
        const QStringList a = qEnvironmentVariable("KORVAN_TEST_PRIKAZ_SOUBEH").split('|');
        db::Database d;
        d.connect({}, a[0], testsupport::dbUser(), testsupport::dbPassword());
        QElapsedTimer cas;
        cas.start();
        while (!QFile::exists(a[1]) && cas.elapsed() < 60000) QThread::msleep(5);
        // The transaction is opened only after the marker appears, when the first process has done
        // its work but still holds its transaction open. After 60 seconds without a marker the
        // write goes ahead anyway, so the process does not hang.
        db::Transaction t(d);
        TProvadecUkonu provadec(t);
        provadec.pokusy = prikazy::PokusyZapisu();
        prikazy::Zapis z;
        const TUkonKnihy ukon = prikazy::UkonZapisu(prikazNa(1, {radekFaktury(2026001, "100")}), true, 4, z);
        const TVysledekUkonu v = provadec.Proved(ukon, uZ("H055"), ukon.klice);
        // The parent reads this line from the standard output: state, number and message, parted
        // by spaces. A change of the format has to be made in both places.
        printf("VYSLEDEK %d %lld %s\n", int(v.stav), (long long)z.cislo, v.zprava.toUtf8().constData());
        fflush(stdout);
        return;
    }
    const QString znacka = inst.programDir() + uZ("soubeh.zacni");
    QProcess druhy;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(uZ("KORVAN_TEST_PRIKAZ_SOUBEH"), dm.pFIBDBData.path() + uZ("|") + znacka);
    druhy.setProcessEnvironment(e);
    // The filter must match this test's name exactly. After a rename the second process would not
    // reach the branch above, and the parent would find no result line.
    druhy.start(QCoreApplication::applicationFilePath(), {uZ("--gtest_filter=ZapisPrikazu.TwoProcessesWritingOnOneAccountGetTwoNumbers")});
    ASSERT_TRUE(druhy.waitForStarted(30000));
    // This write holds the account while the other process starts its own.
    prikazy::Zapis z;
    // The marker lets the other process go while this write is not yet committed, and the pause
    // gives it time to run into the held account. Without the pause the writes could simply follow
    // one another and the test would prove nothing.
    const TVysledekUkonu v = zapis(prikazNa(1, {radekFaktury(2026001, "200")}), true, z, [&](TTransakceKnihy&) {
        QFile f(znacka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        QThread::msleep(1500);
    });
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString();
    EXPECT_EQ(z.cislo, 7);
    ASSERT_TRUE(druhy.waitForFinished(120000));
    const QString vystup = QString::fromUtf8(druhy.readAllStandardOutput());
    ASSERT_EQ(druhy.exitCode(), 0) << vystup.toStdString();
    // The test framework prints its own lines around the result, so it has to be searched for.
    const int i = vystup.indexOf(uZ("VYSLEDEK "));
    ASSERT_GE(i, 0) << vystup.toStdString();
    // 9 is the length of "VYSLEDEK " with its space. From "VYSLEDEK 0 8 " the list begins with
    // "0", the state, and "8", the number.
    const QStringList druhyVysledek = vystup.mid(i + 9).section('\n', 0, 0).split(' ');
    // State 0 means the second write went through. Which way it ends depends on timing, so both
    // are accepted, each with its full set of consequences in the database.
    if (druhyVysledek.value(0) == uZ("0")) {
        EXPECT_EQ(druhyVysledek.value(1), uZ("8"));
        EXPECT_EQ(r(uZ("select CISLO, CELKEM from H055 order by CISLO")), (QStringList{uZ("7|200"), uZ("8|100")}));
        EXPECT_EQ(h(uZ("select PRIKAZ from HC03 where KOD = 1")), uZ("9"));
        // Both orders pay the same invoice: 5000 + 200 + 100 = 5300. A lost update would leave out
        // one of the two amounts.
        EXPECT_EQ(h(uZ("select KCPP from H021")), uZ("5300"));
    } else {
        // refused cleanly: nothing of it in the database
        EXPECT_EQ(r(uZ("select CISLO from H055")), QStringList{uZ("7")}) << vystup.toStdString();
        // 5000 + 200 from the first order alone; the refused 100 must not appear.
        EXPECT_EQ(h(uZ("select KCPP from H021")), uZ("5200"));
    }
}

// An older firm database gets the tables from the upgrade as the template has them.
TEST_F(ZapisPrikazu, TheUpgradeBringsTheTablesAsTheTemplateHasThem)
{
    // Describes the tables and their triggers as plain lines of text, so that two databases can be
    // compared as lists. The triggers are sorted by name, since without that the order of rows is
    // not given.
    const auto popis = [](db::Database& d) {
        QStringList p = firmatest::popisTabulek(d, "in ('H055','H056','H057','H058','H059')");
        p << testsupport::orezaneRadky(d, "select RDB$TRIGGER_NAME, RDB$RELATION_NAME from RDB$TRIGGERS "
                                          "where RDB$RELATION_NAME in ('H056','H057','H058','H059') order by 1");
        return p;
    };
    // Taken from the database made from the template before a table is dropped, so it serves as
    // the pattern for all three cases.
    const QStringList ocekavane = popis(dm.pFIBDBData);
    // The cases differ in what is dropped first: all five tables, two of them, or none. The last
    // one shows that the upgrade copes with tables that are already there.
    overUpgradZ533({{"none of them", {"DROP TABLE H055", "DROP TABLE H056", "DROP TABLE H057", "DROP TABLE H058", "DROP TABLE H059"}},
                    {"some of them", {"DROP TABLE H058", "DROP TABLE H059"}},
                    {"all of them", {}}},
                   popis, ocekavane);
}

} // namespace

namespace {

// The export of marked orders takes one account's orders; orders of two
// accounts are refused instead of going out under the first one's file.
TEST(OznacenePrikazy, OrdersOfTwoAccountsAreRefused)
{
    // A marked order comes as a key of account and number joined by "++", so "1++7" is order 7 on
    // account 1.
    const prikazy::OznaceneKExportu jeden = prikazy::OznacenePrikazy({QStringLiteral("1++7"), QStringLiteral("1++9")});
    EXPECT_TRUE(jeden.odmitnuti.isEmpty());
    EXPECT_EQ(jeden.kod, 1);
    EXPECT_EQ(jeden.cisla, (QList<int64_t>{7, 9}));
    const prikazy::OznaceneKExportu dva = prikazy::OznacenePrikazy({QStringLiteral("1++7"), QStringLiteral("2++3")});
    EXPECT_TRUE(dva.odmitnuti.startsWith(QString::fromUtf8("Označené příkazy jsou z různých účtů (1, 2) !"))) << dva.odmitnuti.toStdString();
    // An empty selection is refused with its own message and does not pass as an export of no
    // orders.
    EXPECT_EQ(prikazy::OznacenePrikazy({}).odmitnuti, QString::fromUtf8("Není označen žádný příkaz k úhradě"));
}

} // namespace

namespace {

// The system database attached beside the firm's.
struct DefinicePrikazu : firmatest::FirmaTest {
    // Set in the constructor because the framework runs it before SetUp, where the base class
    // prepares the databases.
    DefinicePrikazu() { sSystemem = true; }
};

// A system database of an earlier version gets the payment-order book's
// definition from the upgrade as the template has it; a second run changes
// nothing, and a definition the installation has is kept.
TEST_F(DefinicePrikazu, TheUpgradeBringsTheBooksDefinition)
{
    db::Database& s = dm.pFIBDBSys;
    // Reads the book's definition from all these tables into one list. The fixed order of queries
    // and their sorting make two readings comparable line by line.
    const auto definice = [&s] {
        QStringList r;
        for (const char* q : {"select TABULKA, DOTAZ, TRIDENI, POPIS from HCQ1 where TABULKA = 'H055'",
                              "select TABLENAME, DOTAZ, POPIS from HCQ2 where TABULKA = 'H055'",
                              "select PORADI, NAZEV, POPIS from HCF3 where TABULKA = 'H055' order by PORADI",
                              "select PORADI, NAZEV, POPIS from HCF4 where TABULKA = 'H055' order by PORADI",
                              "select PORADI, NAZEV, POPIS from HCF6 where TABULKA = 'H055' order by PORADI",
                              "select PORADI, FIELDNAME, TITLECAPTION from HCD1 where TABULKA = 'H055' and CISLOPC = 0 order by PORADI",
                              "select TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION from HCD2 "
                              "where TABULKA in ('H055', 'H057') and CISLOPC = 0 order by 1, 2, 3, 4"})
            r << testsupport::radky(s, QString::fromLatin1(q));
        return r;
    };
    const QStringList ocekavane = definice();
    // Guards the comparison below: were the definition absent from the template, an empty list
    // would equal an empty list and the test would pass without checking anything.
    ASSERT_FALSE(ocekavane.filter(QStringLiteral("TKPRIK01")).isEmpty());
    const QString updatedb = inst.programDir() + QStringLiteral("updatedb/");
    // the system version of the round before the book's definition
    const int pred = 604;
    ASSERT_TRUE(testsupport::kopirujSkriptyOd(updatedb, 's', pred));
    // Removes the definition to get the state before the upgrade. HCF5 is cleared too, although
    // definice does not read it.
    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCF6"})
        proved(s, QStringLiteral("delete from %1 where TABULKA = 'H055'").arg(QLatin1String(t)));
    proved(s, "delete from HCD1 where TABULKA = 'H055'");
    // The column settings cover H057 besides the book's own H055, so both have to go; otherwise
    // the rows left for H057 would hide a gap in the upgrade.
    proved(s, "delete from HCD2 where TABULKA in ('H055', 'H057')");
    for (int beh = 1; beh <= 2; ++beh) {
        // The version is set back before both runs. In the second the definition already exists,
        // so rows inserted twice would show as a longer list than expected.
        proved(s, QStringLiteral("update HVER set VERZE = %1").arg(pred));
        inst.h02().UpgradeSysDB();
        EXPECT_EQ(inst.h02().verzeSys, VerzeSysDB) << beh;
        EXPECT_EQ(definice(), ocekavane) << beh;
    }
    // An upgrade that ends at the right version may still have reported trouble on the way, so the
    // messages must be empty too.
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

} // namespace
