// What the write of an issued invoice makes of the entry's head and lines in
// the cases that differ: the rounding line, a loaded line's kind, the
// job-order rows, delivery notes billed by the invoice, an opening balance,
// the number series that gives a used number or none, and a write that fails.
// The customer's name is typed; the lines go into the line buffer as the
// grid stores them.
#include <QPushButton>
#include "accounting/faktury/formu13.h"
#include "books/seznamknihy.h"
#include "accounting/faktury/frameuf3.h"
#include "books/sluzbaknihy.h"
#include "support/fakturytest.h"
#include "accounting/formu11.h"
#include "shared/context/seznamoken.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/cisrady.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::radky;

namespace zapispripady {

using fakturytest::Sloupce;

class ZapisPripadyTest : public fakturytest::FakturyTest {
protected:
    TFormU13* k = nullptr;

    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        TU001.FVZak = "";
        TU001.FVZaokr = 0;
        TS001.ZaokAut = 1;
        // The usual customer is in the address book.
        testsupport::vloz(data(), "H031", {{"NAZEV", "Beta a.s."}, {"MISTO", "Brno"}});
    }

    qint64 dalsiCislo()
    {
        db::Transaction t(data(), db::Transaction::ReadOnly);
        t.start();
        db::Query q(t);
        return DalsiCislo(QStringLiteral("FV"), TU001.FVKniha, false, q);
    }

    // F2 and the customer's name typed.
    void zacni(const QString& nazev = QStringLiteral("Beta a.s."))
    {
        k = zacniNovou();
        ASSERT_TRUE(k);
        napisDoHlavy(QStringLiteral("NAZEV"), nazev);
    }
    void hlava(const Sloupce& s)
    {
        if (k->U223.state() == MemTable::State::Browse) k->U223.Edit();
        for (const auto& [n, v] : s) k->U223.FieldByName(QLatin1String(n)).setValue(v);
        k->U223.Post();
    }
    void radek(const Sloupce& s)
    {
        k->U224.Append();
        for (const auto& [n, v] : s) k->U224.FieldByName(QLatin1String(n)).setValue(v);
        ASSERT_TRUE(k->U224.Post());
    }
    // The written invoice: the newest of H023.
    QString posledni() { return hodnota(data(), "select max(FAKTURA) from H023"); }
    QStringList q(const QString& sql) { return radky(data(), sql, {posledni().toLongLong()}); }
};

// The rounding of a CZK invoice becomes a line, the total stays; a foreign
// currency keeps its rounding in the head.
TEST_F(ZapisPripadyTest, ACzkInvoiceGetsItsRoundingLineAForeignOneDoesNot)
{
    const struct {
        const char* mena;
        QStringList radky;
    } pripady[] = {
        {"CZK", {"1|Služba|100.7|009", "2|Zaokrouhlení|0.3|009"}},
        {"EUR", {"1|Služba|100.7|009"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.mena);
        zacni();
        if (QLatin1String(p.mena) != QLatin1String("CZK"))
            hlava({{"MENA", p.mena}, {"KURZ", 25}});
        radek({{"POPIS", "Služba"}, {"MNOZ", 1}, {"PCENA", "100.70"}, {"TYPDPH", "009"}});
        if (QLatin1String(p.mena) != QLatin1String("CZK")) {
            // A foreign total keeps its hundredths: the user rounds it in the head.
            hlava({{"FAKTCELK", 101}});
            k->SectiHlavicku();
        }
        ASSERT_EQ(k->U223.CastkaPole("KCZAOK"), *Currency::parse("0.30"));
        zapsat();
        EXPECT_TRUE(zpravy().filter("nepodařilo").isEmpty()) << zpravy().join('\n').toStdString();
        QStringList r = q("select RADEK, POPIS, KCBD, TYPDPH from H024 where FAKTURA = :P1 order by RADEK");
        if (r.size() == 2) r[1] = r[1].section('|', 0, 0) + "|Zaokrouhlení|" + r[1].section('|', 2);
        EXPECT_EQ(r, p.radky);
        EXPECT_EQ(q("select FAKTCELK from H023 where FAKTURA = :P1"), QStringList{"101"});
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
}

// A foreign-currency invoice paid in CZK, by the setting or the user's
// answer, keeps its CZK total to the decimals of the invoice setting.
TEST_F(ZapisPripadyTest, AForeignInvoicePaidInCzkRoundsItsCzkTotal)
{
    const struct {
        int nastaveni;
        ui::Answer odpoved;
        const char* ocekavano;   // UHRADA_KC, KCCELC
    } pripady[] = {{1, ui::No, "A|2518"}, {2, ui::Yes, "A|2518"}, {2, ui::No, "|2517.5"}, {0, ui::Yes, "|2517.5"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nastaveni);
        TS001.UhradaCMvKc = int16_t(p.nastaveni);
        zacni();
        hlava({{"MENA", "EUR"}, {"KURZ", 25}});
        radek({{"POPIS", "Služba"}, {"MNOZ", 1}, {"PCENA", "100.70"}, {"TYPDPH", "009"}});
        program->odpovedi().clear();
        if (p.nastaveni == 2) program->odpovedi().answer(p.odpoved);
        zapsat();
        EXPECT_EQ(program->odpovedi().saw(QStringLiteral("Faktura bude uhrazena v Kč ?")), p.nastaveni == 2);
        EXPECT_EQ(q("select trim(UHRADA_KC), KCCELC from H023 where FAKTURA = :P1"), QStringList{QLatin1String(p.ocekavano)});
        klikni(k->btnZrusit);
        zpracuj();
    }
}

// A line loaded from an invoice (kind 'B') whose price was changed is stored
// as kind 'A' with its price including VAT from the new price.
TEST_F(ZapisPripadyTest, ALoadedLineWithAChangedPriceIsStoredWithItsNewPriceIncludingVat)
{
    zacni();
    radek({{"POPIS", "Zboží"}, {"MNOZ", 1}, {"PCENA", 100}, {"TYPDPH", "210"}, {"DRUH", "B"}, {"PCENAD", 110}});
    zapsat();
    EXPECT_EQ(q("select DRUH, PCENA, PCENAD from H024 where FAKTURA = :P1"), QStringList{"A|100|121"});
}

// Job-order rows: by the head's bands (the part outside VAT too) or by line.
TEST_F(ZapisPripadyTest, JobOrderRowsFollowTheHeadsBandsOrTheLines)
{
    const struct {
        const char* zak;
        QStringList v022;
    } pripady[] = {
        {"1", {"5|4|1|1000|1210|2|FV|Kč|1"}},
        {"1", {"5|4|1|300|300|0|FV|Kč|1", "5|4|2|1000|1210|2|FV|Kč|1"}},
        {"2", {"7|4|1|1000|1210|2|FV|Kč|1"}},
    };
    int i = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(++i);
        TU001.FVZak = p.zak;
        zacni();
        hlava({{"ZAKAZKA", 5}});
        radek({{"POPIS", "Montáž"}, {"MNOZ", 1}, {"PCENA", 1000}, {"TYPDPH", "210"}, {"ZAKAZKA", 7}});
        if (i == 2) radek({{"POPIS", "Poplatek"}, {"MNOZ", 1}, {"PCENA", 300}, {"TYPDPH", "009"}});
        ASSERT_EQ(k->U223.CastkaPole("KCDPH2"), Currency::fromInt(210));
        zapsat();
        const QString n = posledni();
        EXPECT_EQ(q("select ZAKAZKA, TYPPOL, RADEK, PCENA, PCENAD, TYPD, ZDROJ, MJ, MNOZ from V022 where DOKLAD = :P1 "
                    "order by RADEK"),
                  p.v022);
        EXPECT_EQ(q("select count(*) from V022 where DOKLAD = :P1 and DATUM is not null"), QStringList{QString::number(p.v022.size())});
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
}

// Two delivery notes billed by the invoice are marked invoiced and logged;
// with a movement kind for invoiced notes they and their lines take it.
TEST_F(ZapisPripadyTest, DeliveryNotesBilledByTheInvoiceAreMarkedInvoiced)
{
    testsupport::proved(data(), "update or insert into SC02 (DP, NAZEV) values ('FA', 'Fakturováno') matching (DP)");
    ObnovCis(QStringLiteral("SC02"));
    const struct {
        const char* druhPohybu;   // TS001.FaktDLDP
        const char* s021;         // BH and DP of the notes
        const char* s022;         // DRUHDP and DP of the note's line
    } pripady[] = {{"", "A|", "|"}, {"FA", "N|FA", "3|FA"}};
    qint64 dodak = 500;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.druhPohybu);
        TS001.FaktDLDP = QString::fromLatin1(p.druhPohybu);
        const qint64 d1 = ++dodak, d2 = ++dodak;
        for (qint64 d : {d1, d2}) {
            testsupport::vloz(data(), "S021", {{"DOKLAD", d}, {"NAZEVDO", "Beta a.s."}, {"BF", "1"}, {"BS", "N"},
                                               {"KCBD2", 100}, {"KCDPH2", 21}, {"FAKTCELK", 121}});
            testsupport::vloz(data(), "S022", {{"DOKLAD", d}, {"RADEK", 1}, {"DATUM", programtime::today()}, {"MNOZ", 1}, {"CENA", 80}});
        }
        zacni();
        for (qint64 d : {d1, d2}) {
            radek({{"CISLO", QString("DL%1").arg(d)}, {"POPIS", QString("Dodací list č. %1").arg(d)}, {"MNOZ", 0},
                   {"TYPDPH", "210"}, {"POZNAMKA2", QString("##%1").arg(d)}});
            // Goods supplied outside Czech VAT: the invoice's base goes to KCBD11.
            radek({{"POPIS", "Zboží z listu"}, {"MNOZ", 1}, {"PCENA", 100}, {"TYPDPH", "410"}});
        }
        // An invoice with a base outside Czech VAT moves the notes' VAT bands there too.
        ASSERT_EQ(k->U223.CastkaPole("KCBD11"), Currency::fromInt(200));
        zapsat();
        const QString n = posledni();
        const QString z = QString("|%1|0|%2|N|100|0|0|100").arg(n, QLatin1String(p.s021));
        EXPECT_EQ(radky(data(), "select DOKLAD, FAKTURA, BF, BH, DP, BP, KCBD11, KCBD2, KCDPH2, FAKTCELK from S021 "
                                "where DOKLAD in (:P1, :P2) order by DOKLAD", {d1, d2}),
                  (QStringList{QString::number(d1) + z, QString::number(d2) + z}));
        EXPECT_EQ(radky(data(), "select DRUHDP, DP from S022 where DOKLAD in (:P1, :P2)", {d1, d2}),
                  (QStringList{QLatin1String(p.s022), QLatin1String(p.s022)}));
        const QString log = "|Fakturace dod.listu - faktura č. " + n + "|Beta a.s.|" + QLatin1String(p.druhPohybu);
        EXPECT_EQ(radky(data(), "select DOKLAD, TEXT, NAZEVDO, DP from S071 where DOKLAD in (:P1, :P2) order by DOKLAD", {d1, d2}),
                  (QStringList{QString::number(d1) + log, QString::number(d2) + log}));
        // A heading line without quantity prints as a heading.
        EXPECT_EQ(q("select RADEK, substring(TISKPARAM from 2 for 1) from H024 where FAKTURA = :P1 order by RADEK"),
                  (QStringList{"1|1", "2|0", "3|1", "4|0"}));
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
}

// An opening balance keeps its typed number, counts as posted and is not offered for posting.
TEST_F(ZapisPripadyTest, AnOpeningBalanceWithoutAccountIsWrittenAsPosted)
{
    TU001.FVUctPoZap = 1;
    k = otevriKnihu();
    ASSERT_TRUE(k);
    k->ZapisPocatecnihoStavu();
    zpracuj();
    ASSERT_TRUE(k->bF2 && k->zapisPS);
    napisDoHlavy(QStringLiteral("FAKTURA"), QStringLiteral("2019000123"));
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta a.s."));
    napisDoHlavy(QStringLiteral("DATVYST"), QDate(TU001.Rok - 1, 12, 31).toString(QStringLiteral("dd.MM.yyyy")));
    radek({{"POPIS", "Pohledávka z minulých let"}, {"MNOZ", 1}, {"PCENA", 5000}, {"TYPDPH", "009"}});
    const QString rezervace = hodnota(data(), "select count(*) from H016");
    zapsat();
    EXPECT_EQ(radky(data(), "select FAKTURA, UCETUC, ZAUCT, VARSYM from H023"), QStringList{"2019000123|311000|A|2019000123"}) << zpravy().join(" / ").toStdString();
    EXPECT_EQ(radky(data(), "select TEXT from H074"), QStringList{"Zápis poč.stavu faktury"});
    EXPECT_EQ(hodnota(data(), "select count(*) from H016"), rezervace);
    EXPECT_FALSE(program->odpovedi().saw(QStringLiteral("Zaúčtovat fakturu ?")));
}

// A number the series gives that an invoice already holds is passed over:
// the existing invoice stays as it was.
TEST_F(ZapisPripadyTest, ANumberAnInvoiceHoldsIsPassedOverNotReplaced)
{
    const qint64 obsazene = dalsiCislo();
    vlozFakturu({obsazene, {{"NAZEV", "ALFA"}}}, {{{"POPIS", "Původní"}, {"MNOZ", 1}}});
    zacni();
    radek({{"POPIS", "Nová"}, {"MNOZ", 1}, {"PCENA", 10}, {"TYPDPH", "009"}});
    zapsat();
    EXPECT_EQ(radky(data(), "select FAKTURA, NAZEV from H023 order by FAKTURA"),
              (QStringList{QString::number(obsazene) + "|ALFA", QString::number(obsazene + 1) + "|Beta a.s."}));
    EXPECT_EQ(radky(data(), "select FAKTURA, POPIS from H024 order by FAKTURA"),
              (QStringList{QString::number(obsazene) + "|Původní", QString::number(obsazene + 1) + "|Nová"}));
    EXPECT_EQ(hodnota(data(), "select count(*) from H016 where TYP = 'FV' and CISDOK in (:P1, :P2)", {obsazene, obsazene + 1}), "2");
}

// A series that gives no number (none set, or past its range) stops the
// write; the entry stays open with its data.
TEST_F(ZapisPripadyTest, ASeriesWithoutANumberStopsTheWrite)
{
    const struct {
        const char* nazev;
        const char* uprava;
        const char* zprava;
    } pripady[] = {
        {"past its range", "update H015 set MAXCISLO = 1 where TYPKNIHY = 'FV'", "Fakturu se nepodařilo zapsat !"},
        {"no series", "delete from H015 where TYPKNIHY = 'FV'", "Nelze zapsat fakturu s číslem faktury = 0 !\rOpravte zadání !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::proved(data(), QString::fromUtf8(p.uprava));
        zacni();
        radek({{"POPIS", "Služba"}, {"MNOZ", 1}, {"PCENA", 10}, {"TYPDPH", "009"}});
        program->odpovedi().clear();
        zapsat();
        EXPECT_TRUE(program->odpovedi().saw(QString::fromUtf8(p.zprava))) << zpravy().join('\n').toStdString();
        EXPECT_EQ(hodnota(data(), "select count(*) from H023"), "0");
        EXPECT_EQ(hodnota(data(), "select count(*) from H016"), "0");
        EXPECT_TRUE(k->bF2);
        EXPECT_EQ(k->U223.TextPole("NAZEV"), "Beta a.s.");
        EXPECT_EQ(k->U224.RecordCount(), 1);
        EXPECT_TRUE(k->btnZapsat->isEnabled());
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
}

// A write that fails is rolled back and reported; the entry stays open with
// its data, and the next "Zapsat" writes it whole.
TEST_F(ZapisPripadyTest, AFailedWriteLeavesTheEntryOpenForAnotherAttempt)
{
    zacni();
    radek({{"POPIS", "Služba"}, {"MNOZ", 1}, {"PCENA", "100.70"}, {"TYPDPH", "009"}});
    k->poPraciUkonu = [](TTransakceKnihy&) { throw std::runtime_error("disk full"); };
    zapsat();
    k->poPraciUkonu = nullptr;
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Fakturu se nepodařilo zapsat !")));
    EXPECT_EQ(hodnota(data(), "select count(*) from H023"), "0");
    EXPECT_EQ(hodnota(data(), "select count(*) from H016"), "0");
    EXPECT_EQ(radky(data(), "select TABULKA, ZMENA, POPISZMENY from H005 where ZMENA = 'TFormU13.ZapisData'"),
              QStringList{"H023|TFormU13.ZapisData|Fakturu se nepodařilo zapsat !"});
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(k->U223.TextPole("NAZEV"), "Beta a.s.");
    EXPECT_TRUE(k->U223.TextPole("FAKTURA").isEmpty());
    EXPECT_EQ(k->U224.RecordCount(), 1);
    zapsat();
    const QString n = posledni();
    EXPECT_EQ(radky(data(), "select FAKTURA, VARSYM, NAZEV from H023"), QStringList{n + "|" + n + "|Beta a.s."});
    EXPECT_EQ(hodnota(data(), "select count(*) from H024"), "2");
    EXPECT_EQ(hodnota(data(), "select count(*) from H016"), "1");
}

// After the write the posting: asked, or at once, in the journal window.
TEST_F(ZapisPripadyTest, ThePostingOfferFollowsTheSetting)
{
    const struct {
        int nastaveni;
        bool otazka, zauctovani;
    } pripady[] = {{0, false, false}, {1, true, true}, {2, false, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nastaveni);
        TU001.FVUctPoZap = int16_t(p.nastaveni);
        zacni();
        radek({{"POPIS", "Služba"}, {"MNOZ", 1}, {"PCENA", 10}, {"TYPDPH", "009"}});
        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        zapsat();
        EXPECT_EQ(program->odpovedi().saw(QStringLiteral("Zaúčtovat fakturu ?")), p.otazka);
        // Posting opens the journal on the invoice's entry; the user leaves it and returns to the book.
        TFormU11* denik = program->okno<TFormU11>();
        EXPECT_EQ(denik && denik->bF2 && denik->U051.FieldByName(QStringLiteral("FAKTURAD")).AsInt64() == posledni().toLongLong(),
                  p.zauctovani);
        if (denik && denik->bF2) {
            program->odpovedi().answer(ui::Yes);
            klikni(denik->btnZrusit);
            zpracuj();
            AktivujOkno(PoziceOkna(k));
            zpracuj();
        }
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
}

// A new customer joins the address book with the invoice.
TEST_F(ZapisPripadyTest, ANewCustomerJoinsTheAddressBook)
{
    zacni(QStringLiteral("Šťastný Žluťoučký"));
    hlava({{"DIC", "CZ12345678"}, {"MISTO", "Brno"}});
    radek({{"POPIS", "Služba"}, {"MNOZ", 1}, {"PCENA", 10}, {"TYPDPH", "009"}});
    // The customer is not in the address book: the user has it added.
    k->zapisAdr = true;
    program->odpovedi().answer(ui::Yes);
    zapsat();
    EXPECT_EQ(radky(data(), "select NAZEV, NAZEVASCII, DAN, MISTO, UCETDOD, UCETODB from H031 where NAZEV = 'Šťastný Žluťoučký'"),
              QStringList{"Šťastný Žluťoučký|STASTNY ZLUTOUCKY|A|Brno|000000|000000"});
}

// After a corrective document, a tax document to a received payment or the
// invoice of a customer order the list comes back on the written invoice
// instead of a next entry; the customer order is stamped with the invoice.
TEST_F(ZapisPripadyTest, SomeKindsOfEntryReturnToTheListOnTheWrittenInvoice)
{
    testsupport::proved(data(), "insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (12, 1, current_date, 'Objednatel')");
    const char* const druhy[] = {"opravny DD", "DD k prijate platbe", "objednavka"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(druhy[i]);
        zacni();
        radek({{"POPIS", "Služba"}, {"MNOZ", 1}, {"PCENA", 10}, {"TYPDPH", "009"}});
        k->f2opravnyDD = i == 0;
        k->f2dandokkPP = i == 1;
        k->evidCis = i == 2 ? 12 : 0;
        program->odpovedi().clear();
        zapsat();
        EXPECT_FALSE(k->bF2);
        EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), posledni());
        EXPECT_FALSE(program->odpovedi().saw(QStringLiteral("Označení objednávky fakturou zatím není k dispozici.")));
        EXPECT_EQ(radky(data(), "select ZPUSPLATBY from S041 where EVIDCIS = 12"),
                  QStringList{i == 2 ? "ZAFA " + posledni() : QString()});
        k->f2opravnyDD = k->f2dandokkPP = false;
    }
}

// A correction (F9) rewrites the head and lines under the invoice's own number;
// its payments, the VIES check, the specific symbol, the control-statement marks,
// the history and the reserved numbers stay as they were.
TEST_F(ZapisPripadyTest, ACorrectionRewritesTheInvoiceUnderItsNumberAndKeepsItsPayments)
{
    vlozFakturu({77, {{"VARSYM", 77}, {"KCCELC", 1210}, {"FAKTCELK", 1210}, {"VIES_DIC", "CZ12345678"}, {"VIES_IDENT", "WAPI-1"},
                      {"SPECSYM", "4455"}, {"KHRADEK", 1}, {"KHPOMER", 1}, {"HISTORIE", "odesláno 1.12."}}},
                {{{"POPIS", "První"}, {"MNOZ", 1}, {"PCENA", 1000}, {"KCBD", 1000}, {"TYPDPH", "210"}},
                 {{"POPIS", "Druhá"}, {"MNOZ", 1}, {"PCENA", 0}, {"KCBD", 0}, {"TYPDPH", "009"}}});
    testsupport::proved(data(), "insert into H073 (FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, KC) values (77, 'BV', 1, 1, current_date, 200)");
    k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(77));
    // F9 on a paid invoice: its guard asks, the user goes on.
    program->odpovedi().fallback = ui::Yes;
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy().join('\n').toStdString();
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("ALFA nová"));
    k->U224.Last();
    ASSERT_TRUE(k->U224.Delete());
    zapsat();
    program->odpovedi().fallback = ui::No;
    EXPECT_FALSE(k->bF9) << zpravy().join('\n').toStdString();
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")), "77");
    EXPECT_EQ(radky(data(), "select FAKTURA, NAZEV, VARSYM, KCZAPL, VIES_DIC, VIES_IDENT from H023"),
              QStringList{"77|ALFA nová|77|200|CZ12345678|WAPI-1"});
    EXPECT_EQ(radky(data(), "select SPECSYM, KHRADEK, KHPOMER, HISTORIE from H023"), QStringList{"4455|1|1|odesláno 1.12."});
    EXPECT_EQ(radky(data(), "select RADEK, POPIS from H024 where FAKTURA = 77"), QStringList{"1|První"});
    EXPECT_EQ(radky(data(), "select FAKTURA, KC from H073"), QStringList{"77|200"});
    EXPECT_EQ(radky(data(), "select TEXT from H074 where FAKTURA = 77"), QStringList{"Oprava faktury"});
    EXPECT_EQ(hodnota(data(), "select count(*) from H016"), "0");
}

} // namespace zapispripady
