// The cash journal's documents in a firm database made from the template:
// corrections of a bank document and what they change on the account, the
// invoices and the line numbers; the check before a write; the take-over of
// imported statements; the exchange difference of a foreign payment.
#include <QScopeGuard>
#include "accounting/penezni/sluzbapd.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"
#include "support/prostredi.h"

namespace {

// Writes cash-journal documents into a firm database and reads the tables back with plain SQL, so
// that each write is judged by what it stored. The usual path builds lines and a document in
// memory, turns the document into a book operation, runs that in a transaction of its own and
// compares the account, invoice, payment and history rows. A correction starts from the stored
// document, changes its lines and writes the whole again. The last two tests work on the
// calculation rules alone and need no database.
QString uP(const char* s) { return QString::fromUtf8(s); }
// Meant for literals that parse: the result is dereferenced without a check. Text that may be
// invalid is tested through CastkaZTextu at the end.
Currency kP(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// The one date of the document heads and of the lines built here. It must stay within period
// 202603 and the year 2026, which the document builder and the check are given as separate values.
const QDate Den(2026, 3, 10);

// Amounts are given positive and the direction lies in the sign alone. The sign also picks the
// invoice book, FP for an expense and FV otherwise; without an invoice the book stays empty, since
// a book alone would point at nothing.
penez::Radek radek(QChar znak, const char* dp, const char* castka, std::optional<int64_t> faktura = std::nullopt)
{
    penez::Radek r;
    r.znak = znak;
    r.dp = QString::fromLatin1(dp);
    r.castka = kP(castka);
    r.datum = Den;
    r.faktura = faktura;
    if (faktura) r.kniha = znak == penez::ZnakVydej ? uP("FP") : uP("FV");
    return r;
}

// Every test starts with the same two accounts. Account 1 stands at statement 17, the number the
// document builder uses by default, so a plain new document is the next one in order.
class PenezniDenik : public firmatest::FirmaTest {
protected:
    // The base class has to set up first, because the inserts need its database. CR and DB are
    // left out, and the tests count the movements on the accounts from zero.
    void SetUp() override
    {
        FirmaTest::SetUp();
        // VYPIS holds the number of the next statement: writing new document 17 moves it to 18,
        // while correcting that document leaves it at 18.
        proved("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, VYPIS) values (1, 'Běžný účet', '2000145399', '0800', 'CZK', 17)");
        proved("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, VYPIS) values (2, 'Devizový', '2000145400', '0800', 'EUR', 5)");
    }
    // A received invoice in CZK at rate 1 with nothing paid, so the whole of `kc` is open. The
    // text and the name matter too: the take-over joins them into the note "Materiál, Beta
    // s.r.o.".
    void faktura(int64_t cislo, int64_t varsym, const char* kc, const char* nazev = "Beta s.r.o.")
    {
        testsupport::vloz(dm.pFIBDBData, "H021",
                          {{"FAKTURA", qlonglong(cislo)}, {"KNIHA", 1}, {"NAZEV", uP(nazev)}, {"VARSYM", qlonglong(varsym)},
                           {"KCCELC", QString::fromLatin1(kc)}, {"FAKTCELK", QString::fromLatin1(kc)}, {"KRCM", 0},
                           {"KCZAPL", 0}, {"MENA", uP("CZK")}, {"KURZ", 1}, {"TEXTFA", uP("Materiál")}});
    }
    // Each row comes back as one string with its columns joined by a bar, for example
    // "18|130|530", so several columns are compared at once.
    QStringList r(const QString& sql) { return testsupport::orezaneRadky(dm.pFIBDBData, sql); }
    // The control balance and the currency are not set here; a test that depends on them has to
    // set them itself or reckon with their defaults.
    penez::Doklad doklad(std::vector<penez::Radek> radky, int kod = 1, int64_t vypis = 17)
    {
        penez::Doklad d;
        d.hlava.typ = penez::TypBanka;
        d.hlava.kod = kod;
        d.hlava.vypis = vypis;
        d.hlava.datum = Den;
        d.hlava.obdobi = 202603;
        d.radky = std::move(radky);
        return d;
    }
    // Runs one write in a new transaction. Only a failed operation is reported here as a test
    // failure; a refusal is handed back, because some tests expect one. The result object is
    // passed by reference when the operation is built, so it is declared first and lives until the
    // operation has run.
    TVysledekUkonu zapis(const penez::Doklad& d, bool nova)
    {
        db::Transaction t(dm.pFIBDBData);
        TProvadecUkonu provadec(t);
        penezd::VysledekZapisu v;
        const TUkonKnihy ukon = penezd::UkonZapisu(d, nova, 3, false, v);
        const TVysledekUkonu x = provadec.Proved(ukon, uP("H042"), ukon.klice);
        if (x.stav == TVysledekUkonu::Stav::Selhalo) ADD_FAILURE() << (x.zprava + uP(" | ") + x.chyba).toStdString();
        return x;
    }
    // Reads the document as stored, with the values the write filled in, such as the open amount
    // before the payment. Corrections are made on this copy.
    penez::Doklad nacti(int kod = 1, int64_t vypis = 17) { return penezd::NactiDoklad(dm.pFIBDBData, penez::TypBanka, kod, vypis); }
};

TEST_F(PenezniDenik, CorrectionsChangeTheAccountByTheDifferenceRenumberAndWithdrawDroppedPayments)
{
    faktura(260002, 900, "500");
    ASSERT_TRUE(zapis(doklad({radek(penez::ZnakVydej, "52", "500", 260002), radek(penez::ZnakPrijem, "13", "100"),
                              radek(penez::ZnakVydej, "55", "30"), radek(penez::ZnakPrijem, "13", "10"),
                              radek(penez::ZnakPrijem, "13", "20")}),
                      true));
    EXPECT_EQ(r(uP("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{uP("18|130|530")});
    EXPECT_EQ(r(uP("select KCZAPL from H021 where FAKTURA = 260002")), QStringList{uP("500")});

    // The receipt of 100 corrected to 150: exactly 50 more; the counter stays.
    penez::Doklad d = nacti();
    // Stops the test here if lines are missing, as the next steps reach into the list by index.
    ASSERT_EQ(d.radky.size(), 5u);
    EXPECT_EQ(d.radky[0].kcNezapl, kP("500"));   // the open amount before this line paid it
    // CR goes from 130 to 180, that is 130 - 100 + 150. Adding the corrected document again
    // without taking off the old one would give 310.
    d.radky[1].castka = kP("150");
    ASSERT_TRUE(zapis(d, false));
    EXPECT_EQ(r(uP("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{uP("18|180|530")});

    // The expense of 30 deleted: 30 off the expenses; the lines numbered anew.
    d = nacti();
    d.radky.erase(d.radky.begin() + 2);
    ASSERT_TRUE(zapis(d, false));
    EXPECT_EQ(r(uP("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{uP("18|180|500")});
    EXPECT_EQ(r(uP("select RADEK, CASTKA from H042 where TYP = 'B' and KOD = 1 and DOKLAD = 17 order by RADEK")),
              (QStringList{uP("1|500"), uP("2|150"), uP("3|10"), uP("4|20")}));

    // Line 1, which paid the received invoice, dropped: its payment withdrawn with a history text.
    d = nacti();
    // With this line gone no expense is left, so DB ends at 0. The payment record in H071 must go
    // as well, or the invoice would still look paid.
    d.radky.erase(d.radky.begin());
    ASSERT_TRUE(zapis(d, false));
    EXPECT_EQ(r(uP("select KCZAPL from H021 where FAKTURA = 260002")), QStringList{uP("0")});
    EXPECT_EQ(r(uP("select count(*) from H071 where FAKTURA = 260002")), QStringList{uP("0")});
    // Each correction withdraws the stored payment and writes it anew: the
    // last one only withdraws it.
    const QStringList h = r(uP("select TEXT from H072 where FAKTURA = 260002 order by ID"));
    // Six texts: one from the first write, two from each of the two corrections that kept the
    // line, and one from the last. Within a correction the withdrawal comes first, so h[2] is the
    // payment written anew by the first correction.
    ASSERT_EQ(h.size(), 6);
    EXPECT_TRUE(h[0].startsWith(uP("zápis úhrady - bankovní výpis 17/1 "))) << h[0].toStdString();
    EXPECT_TRUE(h[2].startsWith(uP("oprava úhrady - bankovní výpis 17/1 "))) << h[2].toStdString();
    QString bez = h.last();
    // Ordinary and non-breaking spaces are both taken out, so the comparison does not depend on
    // how the amount is grouped or spaced.
    bez.remove(QLatin1Char(' '));
    bez.remove(QChar(0x00A0));
    EXPECT_EQ(bez, uP("výmazúhradyzbankovníhovýpisu17/1částka500,00"));
    EXPECT_EQ(r(uP("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{uP("18|180|0")});
}

// Runs the check alone, without writing. Each case carries one expected text, whose form tells
// what to verify: a closing question mark means a question, an empty text means no objection,
// anything else is a refusal message.
TEST_F(PenezniDenik, TheCheckRefusesAWrongSignAndAsksAboutTheControlBalance)
{
    struct Pripad {
        const char* nazev;
        penez::Doklad dok;
        const char* zprava;     // the message, or the question asked (answered No)
    };
    // Kind 52 is an expense kind, so it does not go with the receipt sign. A kind that does not
    // exist, as in the next case, ends in the same message.
    penez::Doklad spatnyZnak = doklad({radek(penez::ZnakPrijem, "52", "100")});
    penez::Doklad neznamyDruh = doklad({radek(penez::ZnakPrijem, "XX", "100")});
    // No control balance is set and the account has no earlier movement, so the difference is 0 -
    // 5000 = -5000, the figure in the expected question.
    penez::Doklad rozdil = doklad({radek(penez::ZnakPrijem, "13", "5000")});
    penez::Doklad jinyRok = doklad({radek(penez::ZnakPrijem, "13", "100")});
    // Only the line's date leaves the year; the head stays in 2026. The receipt of 100 would not
    // match the control balance either, yet the wrong year is what gets reported.
    jinyRok.radky[0].datum = QDate(2025, 12, 31);
    penez::Doklad ostatni = doklad({radek(penez::ZnakPrijem, "13", "5000")});
    // The same receipt of 5000 that raises the question on a bank document passes here, because an
    // other document has no account balance to compare.
    ostatni.hlava.typ = penez::TypOstatni;
    const Pripad pripady[] = {
        {"sign", spatnyZnak, "Znak na řádku neodpovídá druhu zaúčtování - opravte !"},
        {"unknown kind", neznamyDruh, "Znak na řádku neodpovídá druhu zaúčtování - opravte !"},
        {"control", rozdil, "Nesouhlasí konečný stav účtu s kontrolním stavem !\rRozdíl = -5000,00 Kč !  Zapsat doklad ?"},
        {"year", jinyRok, "Chybně zadaný datum - špatný rok !"},
        {"other document", ostatni, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new object for each case, so the recorded questions belong to that case alone.
        TDotazyBezObsluhy dotazy;
        const penezd::ChybaKontroly ch = penezd::Kontrola(dm.pFIBDBData, p.dok, 2026, dotazy);
        const QString ocekavano = uP(p.zprava);
        if (ocekavano.endsWith(QLatin1Char('?'))) {
            EXPECT_EQ(dotazy.texty, QStringList{ocekavano});
            EXPECT_TRUE(bool(ch));   // No: not written
        } else if (ocekavano.isEmpty()) {
            EXPECT_FALSE(bool(ch)) << ch.zprava.toStdString();
            EXPECT_TRUE(dotazy.texty.isEmpty());
        } else {
            EXPECT_EQ(ch.zprava, ocekavano);
        }
    }
}

TEST_F(PenezniDenik, TheTakeOverConvertsCurrencyLinesAndPairsExpensesWithReceivedInvoicesOfTheSameOpenAmount)
{
    // Both statement lines below pay 12 100. The first invoice has exactly that open and is
    // paired; the second has 12 000 open, so its matching symbol is not enough.
    faktura(260010, 555, "12100");
    faktura(260011, 556, "12000");
    proved("insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (1, 17, 10017, '2026-03-09', 0, 7000)");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU, POPIS) values "
           "(1, 17, 1, '2026-03-09', -12100, 'CZK', '555', 'Beta', 'Platba')");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU, POPIS) values "
           "(1, 17, 2, '2026-03-09', -12100, 'CZK', '556', 'Beta', 'Platba')");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM, NAZEVPUCTU, POPIS) values "
           "(1, 17, 3, '2026-03-09', 0, 'CZK', NULL, 'Nula', '')");
    // Source of the posting kind 52 expected below, as neither the statement line nor the invoice
    // carries one. The text is in capitals while the names read Beta, so letter case must not
    // matter.
    proved("insert into UC24 (TEXT, DP) values ('BETA', '52')");
    // A EUR statement with only OBRAT and its rate; another whose rate is asked and typed wrong.
    proved("insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 5, 20005, '2026-03-09', 25, 100)");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, OBRATCM, MENA) values (2, 5, 1, '2026-03-09', 100, 0, 'EUR')");
    proved("insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (2, 6, 20006, '2026-03-09', 0, 100)");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, OBRATCM, MENA) values (2, 6, 1, '2026-03-09', 100, 0, 'EUR')");

    // Only the head is needed to find a statement: type, account and number. The same head is used
    // again at the end to show that the statement is no longer offered.
    penez::Hlava h = doklad({}).hlava;
    const penezd::Prevzeti v = penezd::PrevezmiVypis(dm.pFIBDBData, h, {}, {});
    ASSERT_TRUE(v.nalezeno);
    EXPECT_EQ(v.kontrStav, kP("7000"));
    ASSERT_EQ(v.radky.size(), 2u);   // the line of 0 is no line
    EXPECT_EQ(v.radky[0].faktura.value_or(0), 260010);
    EXPECT_EQ(v.radky[0].kniha, uP("FP"));
    EXPECT_EQ(v.radky[0].znak, penez::ZnakVydej);
    EXPECT_EQ(v.radky[0].castka, kP("12100"));
    EXPECT_EQ(v.radky[0].poznamka, uP("Materiál, Beta s.r.o."));
    EXPECT_EQ(v.radky[0].dp, uP("52"));
    EXPECT_EQ(v.radky[0].zakazka, 0);   // no job order of its own
    EXPECT_FALSE(v.radky[1].faktura.has_value());   // 12 000 open against 12 100 paid
    EXPECT_TRUE(v.radky[1].kniha.isEmpty());

    // The currency has to be set by hand. OBRATCM is 0, so the turnover of 100 is taken as the
    // currency amount, and 100 at rate 25 gives 2500 CZK.
    penez::Hlava eur = doklad({}, 2, 5).hlava;
    eur.mena = uP("EUR");
    const penezd::Prevzeti e = penezd::PrevezmiVypis(dm.pFIBDBData, eur, {}, {});
    ASSERT_EQ(e.radky.size(), 1u);
    EXPECT_EQ(e.radky[0].cm, kP("100"));
    EXPECT_EQ(e.radky[0].castka, kP("2500"));
    // One text is no number, the other is not a positive rate. Both fall back to rate 1, so 100
    // EUR becomes 100 CZK instead of zero or a negative amount.
    for (const char* typed : {"abc", "-1"}) {
        SCOPED_TRACE(typed);
        penez::Hlava h6 = doklad({}, 2, 6).hlava;
        h6.mena = uP("EUR");
        QStringList tituly;
        const penezd::Prevzeti x = penezd::PrevezmiVypis(dm.pFIBDBData, h6, {}, [&](const QString& t) -> std::optional<QString> {
            tituly << t;
            return QString::fromLatin1(typed);
        });
        // The rate is asked for once, and for the statement's own date, 9 March, not for the
        // document's date, 10 March.
        EXPECT_EQ(tituly, QStringList{uP("Kurz EUR ke dni 09.03.2026")});
        ASSERT_EQ(x.radky.size(), 1u);
        EXPECT_EQ(x.radky[0].kurz, kP("1"));
        EXPECT_EQ(x.radky[0].castka, kP("100"));
    }

    // Written: the statement is posted on the document's date and not taken again.
    penez::Doklad d = doklad(v.radky);
    ASSERT_TRUE(zapis(d, true));
    EXPECT_EQ(r(uP("select DATUMUC from H043 where KNIHA = 1 and VYPIS = 17")), QStringList{uP("10.03.2026")});
    EXPECT_FALSE(penezd::PrevezmiVypis(dm.pFIBDBData, h, {}, {}).nalezeno);
}

TEST_F(PenezniDenik, AnOtherDocumentTakesItsNumberOnlyAtTheWriteAndAnExhaustedSeriesStoresNothing)
{
    // The series has room for two numbers, 260001 and 260002, so the third write below must find
    // it used up.
    proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO) values ('U1', 1, 'Interní doklady', 260001, 260002, 260001)");
    EXPECT_EQ(penezd::NazevKnihyU1(dm.pFIBDBData, 1).value_or(QString()), uP("Interní doklady"));
    EXPECT_FALSE(penezd::NazevKnihyU1(dm.pFIBDBData, 2));
    // Two workstations starting a document see the same number until one writes.
    EXPECT_EQ(penezd::NahledCislaU1(dm.pFIBDBData, 1), 260001);
    // Looking at the number reserves nothing, so asking twice gives the same answer.
    EXPECT_EQ(penezd::NahledCislaU1(dm.pFIBDBData, 1), 260001);
    penez::Doklad d = doklad({radek(penez::ZnakVydej, "55", "300")});
    d.hlava.typ = penez::TypOstatni;
    d.hlava.vypis = 260001;
    // The document is passed as a constant and keeps 260001 through all three writes. The number
    // stored is therefore decided in the write: 260001 the first time, 260002 the second.
    ASSERT_TRUE(zapis(d, true));
    ASSERT_TRUE(zapis(d, true));   // the preview was taken meanwhile: the next number
    EXPECT_EQ(r(uP("select DOKLAD from H042 where TYP = 'O' order by DOKLAD")), (QStringList{uP("260001"), uP("260002")}));
    // No account, no statement, no history is touched by an other document.
    EXPECT_EQ(r(uP("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{uP("17|0|0")});
    // The series is exhausted: refused, nothing stored.
    const TVysledekUkonu v = zapis(d, true);
    // A used-up series is a refusal, not a failure, which is why the helper lets it through to be
    // checked here.
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto) << v.zprava.toStdString();
    EXPECT_EQ(r(uP("select count(*) from H042 where TYP = 'O'")), QStringList{uP("2")});
}

// A statement written in an archive year while the next year is open: the
// invoices' payments, their histories and the account's opening balance are
// repeated there in the same commit; a next year that refuses its commit
// leaves neither year changed.
TEST_F(PenezniDenik, InAnArchiveYearThePaymentsAndTheOpeningBalanceGoToTheNextYearInTheSameCommit)
{
    testsupport::TempDatabase dalsi("DATA.FDB", "dalsi.fdb");
    db::Database& d2 = dm.DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    // Declared after the temporary database and so run before that is destroyed, also when an
    // assertion leaves the test early. The connection is closed while its file still exists.
    const auto odpoj = qScopeGuard([&] { d2.disconnect(); });
    testsupport::proved(d2, "insert into HC03 (KOD, NAZEVUCTU, MENA, VYPIS, POCSTAV) values (1, 'Běžný účet', 'CZK', 1, 0)");
    testsupport::proved(d2, "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
    // Firebird runs this trigger at the commit itself, so the refusal comes after the statements
    // have succeeded. It acts only on a payment with the agreed text, and the first document
    // passes.
    testsupport::proved(d2, "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                            "IF (EXISTS (SELECT 1 FROM H071 WHERE TEXT = 'ODMITNOUT')) THEN EXCEPTION E_ODMITNUTO; END");
    faktura(260020, 901, "400");
    // Differs from the fixture's write in two ways: it hands over the next year's transaction with
    // the archive flag on, and it reports no failure itself, because the second call is expected
    // not to succeed.
    const auto zapisArchiv = [&](const penez::Doklad& d) {
        db::Transaction t(dm.pFIBDBData);
        TProvadecUkonu provadec(t, &dm.TransDalsiRok);
        penezd::VysledekZapisu v;
        return provadec.Proved(penezd::UkonZapisu(d, true, 3, true, v), uP("H042"));
    };
    ASSERT_TRUE(zapisArchiv(doklad({radek(penez::ZnakVydej, "52", "400", 260020), radek(penez::ZnakPrijem, "13", "1000")})));
    // The GUID made for the journal line must also stand on the payment in the next year, which
    // ties the two records together across the databases.
    const QStringList guid = r(uP("select GUID from H042 where RADEK = 1"));
    ASSERT_EQ(guid.size(), 1);
    // Document 10017 joins account 1 and statement 17, the same form the imported statements use.
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select FAKTURA, ZDROJ, DOKLAD, RADEK, KC, GUID from H071"),
              QStringList{uP("260020|B|10017|1|400|") + guid[0]});
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select count(*) from H072 where TEXT starting 'zápis úhrady - bankovní výpis 17/1 '"),
              QStringList{uP("1")});
    // The next year's opening balance moves by the document's result: 0 + 1000 - 400 = 600.
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select POCSTAV from HC03 where KOD = 1"), QStringList{uP("600")});
    // The shared transaction must be finished after each write, whether it succeeded or not, or
    // the next one would start inside it.
    EXPECT_FALSE(dm.TransDalsiRok.active());

    // The next year refuses at its commit: nothing of the document stays in either year.
    penez::Doklad odmitnuty = doklad({radek(penez::ZnakVydej, "52", "400", 260020)}, 1, 18);
    // The note ends up as the text of the payment, where the trigger looks for it.
    odmitnuty.radky[0].poznamka = uP("ODMITNOUT");
    faktura(260021, 902, "400");
    // The line is moved to a fresh invoice with its full 400 open, since 260020 was already paid
    // by the first document.
    odmitnuty.radky[0].faktura = 260021;
    testsupport::vloz(d2, "H021", {{"FAKTURA", qlonglong(260021)}, {"KNIHA", 1}, {"NAZEV", uP("Beta")}, {"KCCELC", 400}, {"KRCM", 0}});
    const TVysledekUkonu v = zapisArchiv(odmitnuty);
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(r(uP("select count(*) from H042 where DOKLAD = 18")), QStringList{uP("0")});
    // These are the values left by the first document. A commit in the archive year alone would
    // show counter 19 and expenses of 800.
    EXPECT_EQ(r(uP("select VYPIS, CR, DB from HC03 where KOD = 1")), QStringList{uP("18|1000|400")});
    EXPECT_EQ(testsupport::orezaneRadky(d2, "select count(*) from H071"), QStringList{uP("1")});
    EXPECT_FALSE(dm.TransDalsiRok.active());
}

// What the search bar is given is looked for as a value: a name with an
// apostrophe, an amount with a comma; a symbol that is no number is refused.
TEST_F(PenezniDenik, TheSearchBarLooksForWhatIsTypedAsAValue)
{
    faktura(260030, 930, "1210", "O'Brien s.r.o.");
    faktura(260031, 931, "500", "Alfa a.s.");
    struct Pripad {
        int rezim;
        const char* text;
        QStringList faktury;
    };
    // The modes in turn: 3 looks by name regardless of letter case and accepts just a part of it,
    // 4 by amount with a grouping space and decimal comma, 1 by invoice number, 2 by variable
    // symbol.
    const Pripad pripady[] = {
        {3, "o'brien", {uP("260030")}}, {3, "al", {uP("260031")}}, {4, "1 210,00", {uP("260030")}},
        {1, "260031", {uP("260031")}},  {2, "930", {uP("260030")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const std::optional<penezd::HledaniFaktur> h = penezd::HledaniZTextu(p.rezim, uP(p.text));
        ASSERT_TRUE(h);
        MemTable datF;
        // The condition and the value looked for travel separately, so an apostrophe in the name
        // stays part of the value and cannot end the text in the SQL.
        penezd::NactiSeznamFaktur(dm.pFIBDBData, true, p.rezim, h->podminka, h->hledane, datF);
        QStringList f;
        for (datF.First(); !datF.Eof(); datF.Next()) f << datF.TextPole(uP("FAKTURA"));
        EXPECT_EQ(f, p.faktury);
    }
    // The whole text has to be a number. A valid symbol followed by anything else gives no search
    // at all, not a search for its first part.
    EXPECT_FALSE(penezd::HledaniZTextu(2, uP("930 or 1=1")));
    EXPECT_FALSE(penezd::HledaniZTextu(4, uP("abc")));
}

// Two workstations correct one document: the first correction stands, the
// second, read before it, is refused and writes nothing.
TEST_F(PenezniDenik, OfTwoCorrectionsOfOneDocumentTheFirstStandsAndTheSecondIsRefused)
{
    ASSERT_TRUE(zapis(doklad({radek(penez::ZnakPrijem, "13", "100")}), true));
    // Reads the state of all rows of document 17 by its key. The result is what a workstation
    // would remember from the moment it opened the document.
    const auto stav = [&] {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        TStavRadku s = PrectiStavRadku(t, uP("H042"), {uP("TYP"), uP("KOD"), uP("DOKLAD")}, {uP("B"), 1, qlonglong(17)});
        t.commit();
        return s;
    };
    // Both states are taken before either correction. Taking the second one later would make it
    // current, and nothing would be refused.
    const TStavRadku prvni = stav(), druhy = stav();
    const auto oprava = [&](const TStavRadku& s, const char* castka) {
        // The document is read fresh on each call, so the second correction starts from current
        // lines. Only its remembered state is out of date, which shows that the refusal comes from
        // the guarded rows.
        penez::Doklad d = nacti();
        d.radky[0].castka = kP(castka);
        db::Transaction t(dm.pFIBDBData);
        TProvadecUkonu provadec(t);
        penezd::VysledekZapisu v;
        TUkonKnihy u = penezd::UkonZapisu(d, false, 3, false, v);
        u.hlidaneRadky = {s};
        return provadec.Proved(u, uP("H042"));
    };
    ASSERT_TRUE(oprava(prvni, "150"));
    const TVysledekUkonu v = oprava(druhy, "900");
    EXPECT_EQ(v.stav, TVysledekUkonu::Stav::Odmitnuto);
    // Tells a change made elsewhere from other refusals. The 900 reaches neither the line nor the
    // account, where CR stays at 100 - 100 + 150 = 150.
    EXPECT_TRUE(v.zmenenoJinde);
    EXPECT_EQ(r(uP("select CASTKA from H042")), QStringList{uP("150")});
    EXPECT_EQ(r(uP("select CR from HC03 where KOD = 1")), QStringList{uP("150")});
}

// A firm that splits invoice payments: a statement's payment of a received
// invoice becomes one line per posting kind of the invoice's lines, in the
// proportion of their base amounts.
TEST_F(PenezniDenik, ATakenOverPaymentOfAReceivedInvoiceIsSplitByItsPostingKinds)
{
    faktura(260040, 940, "1210");
    // Serves as both the row's ID and its line number. It is raised in the first pair of the
    // braced list, which is evaluated from left to right, so the later use sees the new value.
    int id = 0;
    for (const auto& [dp, kcbd] : {std::pair{"51", 600}, std::pair{"52", 400}})
        testsupport::vloz(dm.pFIBDBData, "H022",
                          {{"ID", ++id}, {"FAKTURA", qlonglong(260040)}, {"RADEK", id}, {"POPIS", uP("Zboží")}, {"SAZBADPH", 21},
                           {"KCBD", kcbd}, {"DP", uP(dp)}});
    proved("insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (1, 17, 10017, '2026-03-09', 0, -1210)");
    proved("insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM) values (1, 17, 1, '2026-03-09', -1210, 'CZK', 940)");
    penezd::ParametryPrevzeti p;
    ParametryDp dp;
    dp.zaokRoz = 2;
    // Splitting happens only when this is filled; the default parameters at the end of the test
    // leave it empty.
    p.rozuctovani = dp;
    const penezd::Prevzeti v = penezd::PrevezmiVypis(dm.pFIBDBData, doklad({}).hlava, p, {});
    QStringList radky;
    for (const penez::Radek& x : v.radky)
        radky << x.dp + QLatin1Char('|') + x.castka.toString(2) + QLatin1Char('|') + QString::number(x.faktura.value_or(0)) + QLatin1Char('|')
                     + (x.rozuctDp ? uP("1") : uP("0"));
    // The bases are 600 and 400 of 1000, so 1210 divides into 726 and 484, which add up to the
    // payment again. Both parts keep the invoice number and are marked as split.
    EXPECT_EQ(radky, (QStringList{uP("51|726.00|260040|1"), uP("52|484.00|260040|1")}));
    // Without the setting the payment stays one line.
    EXPECT_EQ(penezd::PrevezmiVypis(dm.pFIBDBData, doklad({}).hlava, {}, {}).radky.size(), 1u);
}

TEST(PenezniDenikPravidla, AForeignPaymentAboveTheOpenAmountLeavesAnExchangeDifferenceLine)
{
    penez::Radek r;
    r.znak = penez::ZnakPrijem;
    r.faktura = 2600077;
    r.mena = uP("EUR");
    r.kurz = kP("25.10");
    r.cm = kP("1000");
    r.kcNezapl = kP("25000");
    // The CZK amount is still empty, so it is worked out even without Shift: 1000 × 25.10 = 25
    // 100. The invoice had 25 000 open, and the 100 above that is the exchange difference.
    penez::PrepoctiZMeny(r, false);
    EXPECT_EQ(r.castka, kP("25100"));
    EXPECT_EQ(r.kRozdil, kP("100"));
    // The difference gets a line of its own, whose note names the invoice. The result is optional,
    // so it is checked before its fields are read.
    const std::optional<penez::Radek> kr = penez::RadekKurzovehoRozdilu(r);
    ASSERT_TRUE(kr);
    EXPECT_EQ(kr->poznamka, uP("2600077 - kurzový rozdíl"));
    EXPECT_EQ(kr->castka, kP("100"));
    // Once computed, the CZK amount follows a new rate only with Shift.
    r.kurz = kP("25.20");
    // The new rate would give 1000 × 25.20 = 25 200, but an amount already present is kept, so one
    // corrected by hand is not overwritten by a change of rate.
    penez::PrepoctiZMeny(r, false);
    EXPECT_EQ(r.castka, kP("25100"));
    penez::PrepoctiZMeny(r, true);
    EXPECT_EQ(r.castka, kP("25200"));
}

TEST(PenezniDenikPravidla, AmountsTheJournalCannotHoldAreRefused)
{
    // Refused in turn: too large a number, letters, a third decimal place, an exponent and an
    // empty text. None of them is rounded, cut short or read as zero.
    for (const char* t : {"10000000000000", "abc", "1,005", "1e5", ""}) EXPECT_FALSE(penez::CastkaZTextu(QString::fromLatin1(t))) << t;
    // A grouping space and a decimal comma are accepted, and so is a leading minus.
    EXPECT_EQ(penez::CastkaZTextu(uP("1 234,50")), kP("1234.50"));
    EXPECT_EQ(penez::CastkaZTextu(uP("-12100")), kP("-12100"));
}

} // namespace
