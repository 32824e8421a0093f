// The VAT recapitulation of printed documents: the rows of each regime and
// rate in the print languages, the CZK conversion asked once per print run,
// and the accounting invoice print that prints it under the invoice's lines.
// The document heads are rows of a real firm database, read through a query
// or held in an in-memory table as the stock printouts hold them.
#include <QRegularExpression>
#include "accounting/formu01.h"
#include "platform/memtable/memtable.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "reports/tsestava.h"
#include "shared/firmatest.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/tisk/sdph.h"
#include "support/pdftext.h"
#include "support/soubory.h"

namespace {

// The invoice head with every column the recapitulation reads.
const char* const sdphTabulka =
    "create table H023 (FAKTURA bigint not null primary key, NAZEV varchar(40), KU1 smallint, PUVOD char(1),"
    " DOKLAD bigint, CU smallint, VARSYM varchar(10), MENA varchar(3), KURZ numeric(18,4), KOEFKURZU numeric(18,4),"
    " DPH1 numeric(18,4), DPH2 numeric(18,4), DPH3 numeric(18,4), KCND numeric(18,4), KCBD10 numeric(18,4),"
    " KCBD11 numeric(18,4), KCBD12 numeric(18,4), KCBD13 numeric(18,4), KCBD14 numeric(18,4), KCBD1 numeric(18,4),"
    " KCDPH1 numeric(18,4), KCBD2 numeric(18,4), KCDPH2 numeric(18,4), KCBD3 numeric(18,4), KCDPH3 numeric(18,4),"
    " FAKTCELK numeric(18,4), KCCELC numeric(18,4), UHRADA_KC char(1), KCZAL numeric(18,4), VYVOZ_TYP varchar(2),"
    " OBDOBIDPH integer, FORMAUHR char(1))";

// One head: the columns a case sets ("KCBD1=1000;KCDPH1=210"); the rest are the defaults below.
struct SdphHlava {
    // Primary key of H023 and the key napln reads the head back by, so heads written in one test
    // need different numbers.
    int64_t faktura;
    // Bound separately from hodnoty. Naming MENA in hodnoty as well would put the column into the
    // insert twice.
    QString mena = QStringLiteral("CZK");
    // Pairs are split at ';' and then at the first '=', with no trimming, so spaces would become
    // part of a column name or value.
    QString hodnoty;
};

// The table's rows as "TEXT|BD|DPH|CELK|MENA|STYL", amounts with two decimals, an empty amount as "-".
QStringList sdphRadky(MemTable& t)
{
    QStringList r;
    // Keeps a null amount apart from a zero: the exchange-rate row has no CELK and shows "-",
    // while a note row with real zeros shows "0.00".
    const auto c = [&t](const char* p) {
        const MemField f = t.FieldByName(QLatin1String(p));
        return f.isNull() ? QStringLiteral("-") : f.AsCurrency().toString(2);
    };
    // Rows come out in the table's own order, which the tests compare as well. The walk moves the
    // table's cursor and leaves it at the end.
    for (t.First(); !t.Eof(); t.Next())
        r << QStringList{t.FieldByName(QStringLiteral("TEXT")).AsString(), c("BD"), c("DPH"), c("CELK"),
                         t.FieldByName(QStringLiteral("MENA")).AsString(), t.FieldByName(QStringLiteral("STYL")).AsString()}
                 .join(QLatin1Char('|'));
    return r;
}

// Fixture that swaps the template's invoice table for a narrow one and puts back the global
// settings the tests change. H024 is only dropped here; a derived fixture that prints invoice
// lines has to create its own.
struct SdphTest : firmatest::FirmaTest {
    TS001Rec puvodniTS001;
    InstallOptions puvodniVolby;
    void SetUp() override
    {
        // The base runs first: the statements below need its database, and the globals are saved
        // as the base leaves them.
        FirmaTest::SetUp();
        puvodniTS001 = TS001;
        puvodniVolby = Volby;
        // the narrow invoice tables of these tests in place of the template's
        proved("drop table H024");
        proved("drop trigger H073_AIUD1");   // the payments' trigger writes into the template's H023
        proved("drop table H023");
        proved(QLatin1String(sdphTabulka));
    }
    void TearDown() override
    {
        // Both are globals shared by the whole test process, so a changed TiskKcFaCM or TextyIVA
        // would otherwise reach later tests.
        TS001 = puvodniTS001;
        Volby = puvodniVolby;
        FirmaTest::TearDown();
    }
    // Writes the head: the case's columns over the defaults, the amounts not named 0.
    void vloz(const SdphHlava& h)
    {
        // Defaults describe a plain June 2024 document at rate 1 that is not paid in CZK. A case
        // overwrites what it needs, so "KURZ=25.125" replaces the "1" here.
        QMap<QString, QString> v{{"KURZ", "1"}, {"KOEFKURZU", "1"}, {"DPH1", "12"}, {"DPH2", "21"}, {"DPH3", "10"},
                                 {"UHRADA_KC", "N"}, {"VYVOZ_TYP", ""}, {"OBDOBIDPH", "202406"}, {"FORMAUHR", "P"}};
        for (const char* c : {"KCND", "KCBD10", "KCBD11", "KCBD12", "KCBD13", "KCBD14", "KCBD1", "KCDPH1", "KCBD2",
                              "KCDPH2", "KCBD3", "KCDPH3", "FAKTCELK", "KCCELC", "KCZAL"})
            v[QLatin1String(c)] = QStringLiteral("0");
        // The value is everything after the first '='. A repeated column keeps its last value, and
        // an unknown name becomes a new key that makes the insert fail instead of being ignored.
        for (const QString& p : h.hodnoty.split(QLatin1Char(';'), Qt::SkipEmptyParts)) v[p.section('=', 0, 0)] = p.section('=', 1);
        // These columns are the same for every head except the number and currency. VARSYM is in
        // neither list and stays null.
        QStringList sloupce{"FAKTURA", "NAZEV", "KU1", "PUVOD", "DOKLAD", "CU", "MENA"},
            parametry{":FAKTURA", "'Alfa s.r.o.'", "1", "'U'", "0", "0", ":MENA"};
        // One loop extends both lists from the same sorted map, so the nth column always meets the
        // nth parameter.
        for (auto i = v.cbegin(); i != v.cend(); ++i) sloupce << i.key(), parametry << QLatin1Char(':') + i.key();
        proved("insert into H023 (" + sloupce.join(',') + ") values (" + parametry.join(',') + ")", [&](db::Query& q) {
            q.ParamByName(QStringLiteral("FAKTURA")).setInteger(h.faktura);
            q.ParamByName(QStringLiteral("MENA")).setString(h.mena);
            for (auto i = v.cbegin(); i != v.cend(); ++i) {
                // The binding follows the column type. Text that parses as an amount is bound as
                // currency, and letters such as the "N" of UHRADA_KC fall through to a string.
                // VYVOZ_TYP is excluded by name because its codes "2" and "10" would parse as
                // amounts although the column is varchar.
                if (i.key() == QLatin1String("OBDOBIDPH")) q.ParamByName(i.key()).setInteger(i.value().toInt());
                else if (const std::optional<Currency> c = Currency::parse(i.value()); c && i.key() != QLatin1String("VYVOZ_TYP"))
                    q.ParamByName(i.key()).setCurrency(*c);
                else q.ParamByName(i.key()).setString(i.value());
            }
        });
    }
    // The recapitulation of invoice `faktura`, its head read through a query or an in-memory table.
    QStringList napln(int64_t faktura, const QString& jazyk, stock::PoleSDPH& pole, bool pametova)
    {
        // Declared before the query and kept to the end of the function, since the query head is
        // still being read while NaplnSDPH runs.
        db::Transaction tr(dm.pFIBDBData);
        db::Query q(tr, QStringLiteral("select * from H023 where FAKTURA = :F"));
        q.ParamByName(QStringLiteral("F")).setInteger(faktura);
        q.ExecQuery();
        MemTable sdph(QStringLiteral("SDPH")), hlava(QStringLiteral("HLAVA"));
        // Both branches end in the same NaplnSDPH call and differ only in what HlavaSDPH wraps, so
        // one expected list can serve both. The caller owns `pole`, which lets state such as the
        // answer about conversion last from one document to the next.
        if (pametova) {
            NaplnZDotazu(hlava, q);
            stock::NaplnSDPH(sdph, stock::HlavaSDPH(hlava), jazyk, pole);
        } else {
            stock::NaplnSDPH(sdph, stock::HlavaSDPH(q), jazyk, pole);
        }
        return sdphRadky(sdph);
    }
    int otazek(const QString& text) const
    {
        // Counts everything recorded since the messages were last cleared, so a test with several
        // print runs sees a running total. Only questions with exactly this text count.
        int n = 0;
        for (const ui::Record& r : odpovedi.messages()) n += r.kind == ui::Kind::Question && r.text == text;
        return n;
    }
};

// otazek compares whole strings, so this has to match the program's wording to the character,
// including the space before the question mark.
const QString sdphDotaz = QStringLiteral("Tisknout přepočet na Kč ?");

} // namespace

// Each case one document: its head, the print's inputs, and the rows expected in order.
TEST_F(SdphTest, RowsOfEachRegimeRateAndLanguage)
{
    // `pole` may be left empty for a document that needs no deductions or switches; the loop
    // checks it before calling.
    struct Pripad {
        const char* nazev;
        SdphHlava hlava;
        const char* jazyk;
        std::function<void(stock::PoleSDPH&)> pole;
        QStringList radky;
    };
    // Amounts show how the rows are derived. In the first case 1120 + 2420 = 3540 against FAKTCELK
    // 3540.40 leaves 0.40 of rounding. For the EUR invoice paid in CZK, 100, 21 and 121 are each
    // multiplied by 25.125 and rounded on their own to 2512.50, 527.63 and 3040.13, and KCCELC
    // 3040 then gives a rounding of -0.13. Where UHRADA_KC is "A" the total row is KCCELC in CZK,
    // so the out-of-range case, which leaves KCCELC at its default, totals 0.00.
    const Pripad pripady[] = {
        {"CZK at two rates with rounding",
         {1, "CZK", "KCBD1=1000;KCDPH1=120;KCBD2=2000;KCDPH2=420;FAKTCELK=3540.4"}, "", {},
         {"DPH snížená sazba     (12% )|1000.00|120.00|1120.00|CZK|0", "DPH základní sazba    (21% )|2000.00|420.00|2420.00|CZK|0",
          "Zaokrouhlení|0.00|0.00|0.40|CZK|0", "Celkem k úhradě|0.00|0.00|3540.40|CZK|1"}},
        {"no prices", {2, "CZK", "KCBD1=1000;KCDPH1=120;FAKTCELK=1120"}, "", [](stock::PoleSDPH& p) { p.tiskBezCen = true; }, {}},
        {"reverse charge in 2012",
         {3, "CZK", "KCBD12=5000;FAKTCELK=5000;VYVOZ_TYP=2;OBDOBIDPH=201206"}, "", {},
         {"Režim přenesení daňové povinnosti §92a-92f zákona o DPH|0.00|0.00|5000.00|CZK|0",
          "Výši daně je povinen doplnit a přiznat příjemce plnění|0.00|0.00|0.00||0", "Celkem k úhradě|0.00|0.00|5000.00|CZK|1"}},
        {"reverse charge in 2012 in German",
         {4, "CZK", "KCBD12=5000;FAKTCELK=5000;VYVOZ_TYP=2;OBDOBIDPH=201206"}, "DE", {},
         {"Reverse charge §92a-92f|0.00|0.00|5000.00|CZK|0",
          "Der Leistungsempfänger ist verpflichtet, den Steuerbetrag zu ergänzen und zu bekennen|0.00|0.00|0.00||0",
          "Gesamtbetrag|0.00|0.00|5000.00|CZK|1"}},
        {"reverse charge from 2013 without a language",
         {5, "CZK", "KCBD12=800;FAKTCELK=800;VYVOZ_TYP=2;OBDOBIDPH=201402"}, "", {},
         {"Režim přenesení daňové povinnosti §92a-92f zákona o DPH|0.00|0.00|800.00|CZK|0",
          "Daň odvede zákazník|0.00|0.00|0.00||0", "Celkem k úhradě|0.00|0.00|800.00|CZK|1"}},
        {"reverse charge from 2013 with a language has no note",
         {6, "CZK", "KCBD12=800;FAKTCELK=800;VYVOZ_TYP=2;OBDOBIDPH=201402"}, "CZ", {},
         {"Režim přenesení daňové povinnosti §92a-92f zákona o DPH|0.00|0.00|800.00|CZK|0",
          "Celkem k úhradě|0.00|0.00|800.00|CZK|1"}},
        {"exempt, intra-EU, export and intermediary in English",
         {7, "EUR", "KCND=5;KCBD10=10;KCBD11=20;KCBD13=30;KCBD14=40;FAKTCELK=105"}, "EN", {},
         {"Include no VAT|0.00|0.00|5.00|EUR|0", "Free of VAT without claim to VAT deduction|0.00|0.00|10.00|EUR|0",
          "Free of VAT - delivery of goods to another EU state according to §64|0.00|0.00|20.00|EUR|0",
          "Free of VAT - export of goods (§66)|0.00|0.00|30.00|EUR|0",
          "Delivery of goods by means of other person (§17)|0.00|0.00|40.00|EUR|0", "TOTAL|0.00|0.00|105.00|EUR|1"}},
        {"regime 10 adds the intermediary base to the standard rate",
         {8, "CZK", "KCBD14=100;KCBD2=1000;KCDPH2=210;FAKTCELK=1310;VYVOZ_TYP=10"}, "", {},
         {"DPH základní sazba    (21% )|1100.00|210.00|1310.00|CZK|0", "Celkem k úhradě|0.00|0.00|1310.00|CZK|1"}},
        {"Polish advances: rate 2 positive, a former rate in Czech, paid in cash",
         {9, "CZK", "KCBD1=-100;KCDPH1=-12;KCBD2=300;KCDPH2=63;FAKTCELK=251;KCZAL=50;FORMAUHR=H"}, "PL",
         [](stock::PoleSDPH& p) {
             // Index 1 equals the head's whole base and tax at the first rate (-100 and -12).
             // Nothing remains after the deduction, so no ordinary 12% row is expected.
             p.odpocty.odecet_KcBD[1] = Currency::fromInt(-100);
             p.odpocty.odecet_KcDPH[1] = Currency::fromInt(-12);
             // A positive deduction gets a different Polish text from a negative one. It also uses
             // up the whole second rate, so there is no ordinary 21% row either.
             p.odpocty.odecet_KcBD[2] = Currency::fromInt(300);
             p.odpocty.odecet_KcDPH[2] = Currency::fromInt(63);
             // Index 4 has no base in the head, so the deduction of -10 and -1.90 is balanced by a
             // row of +10 and +1.90 at 19%. Both print in Czech although the language is Polish.
             // The total is FAKTCELK 251 less KCZAL 50, which is 201.
             p.odpocty.odecet_KcBD[4] = Currency::fromInt(-10);
             p.odpocty.odecet_KcDPH[4] = Currency::fromDouble(-1.9);
         },
         {"Zmniejszenie dokumentu podatk. za otrzymaną płatność ( 12% )|-100.00|-12.00|-112.00|CZK|0",
          "Rachunek podatkowy za otrzymaną płatność ( 21% )|300.00|63.00|363.00|CZK|0",
          "Odečet daň.dokladu k přijaté platbě ( 19% )|-10.00|-1.90|-11.90|CZK|0",
          "DPH základní sazba    ( 19% )|10.00|1.90|11.90|CZK|0",
          "Wypłacane w gotówce|0.00|0.00|50.00|CZK|1", "Suma|0.00|0.00|201.00|CZK|1"}},
        {"cheque and advance payments, Slovak prints Czech",
         {10, "CZK", "KCBD2=100;KCDPH2=21;FAKTCELK=121;KCZAL=21;FORMAUHR=P"}, "SK",
         [](stock::PoleSDPH& p) {
             // The cheque gets a row of its own but does not lower the total: 121 less KCZAL 21
             // gives 100, with the 30 left out.
             p.odpocty.uhrada_sekem = Currency::fromInt(30);
             // Printed with its sign turned, as -20, and likewise not taken from the total.
             p.uhrada_zaloh = Currency::fromInt(20);
         },
         {"Netýká se DPH|0.00|0.00|0.00|CZK|0", "DPH základní sazba    (21% )|100.00|21.00|121.00|CZK|0",
          "Uhrazeno šekem - poukázkou|0.00|0.00|30.00|CZK|0", "Uhrazena záloha|0.00|0.00|-20.00|CZK|0",
          "Vopred na účet|0.00|0.00|21.00|CZK|1", "Celkem k úhradě|0.00|0.00|100.00|CZK|1"}},
        {"EUR paid in CZK: converted rows, rounding against the CZK total, the rate without an amount",
         {11, "EUR", "KURZ=25.125;KCBD2=100;KCDPH2=21;FAKTCELK=121;KCCELC=3040;UHRADA_KC=A"}, "", {},
         {"DPH základní sazba    (21% )|100.00|21.00|121.00|EUR|0", "DPH základní sazba    (21% )|2512.50|527.63|3040.13|CZK|0",
          "Zaokrouhlení|0.00|0.00|-0.13|CZK|0", "Celkem k úhradě|0.00|0.00|3040.00|CZK|1",
          "(Kurz pro přepočet =   25,1250)|0.00|0.00|-||0"}},
        {"HUF per 100 units paid in CZK: each amount converted once (1237.25 × 6.451 / 100 = 79.8149975 is 79.81)",
         {13, "HUF", "KURZ=6.451;KOEFKURZU=100;KCBD2=1022.52;KCDPH2=214.73;FAKTCELK=1237.25;KCCELC=80;UHRADA_KC=A"}, "", {},
         {"DPH základní sazba    (21% )|1022.52|214.73|1237.25|HUF|0", "DPH základní sazba    (21% )|65.96|13.85|79.81|CZK|0",
          "Zaokrouhlení|0.00|0.00|0.19|CZK|0", "Celkem k úhradě|0.00|0.00|80.00|CZK|1",
          "(Kurz pro přepočet =    6,4510)|0.00|0.00|-||0"}},
        {"amounts whose CZK values would leave the range print without the converted rows",
         {14, "EUR", "KURZ=20000;KCBD2=90000000000000;KCDPH2=1;FAKTCELK=90000000000001;UHRADA_KC=A"}, "", {},
         {"DPH základní sazba    (21% )|90000000000000.00|1.00|90000000000001.00|EUR|0",
          "Celkem k úhradě|0.00|0.00|0.00|CZK|1"}},
        {"a rate of 0 and a unit of 0 count as 1",
         {12, "EUR", "KURZ=0;KOEFKURZU=0;KCBD2=100;KCDPH2=21;FAKTCELK=121"}, "", {},
         {"DPH základní sazba    (21% )|100.00|21.00|121.00|EUR|0", "Celkem k úhradě|0.00|0.00|121.00|EUR|1"}},
    };
    // All heads are written once before the two passes; inserting them inside the loop below would
    // break the primary key on the second pass.
    for (const Pripad& p : pripady) vloz(p.hlava);
    for (const bool pametova : {false, true}) {
        for (const Pripad& p : pripady) {
            SCOPED_TRACE(std::string(p.nazev) + (pametova ? " (in-memory head)" : " (query head)"));
            // A fresh object for each case, so that one document's deductions or the no-prices
            // switch cannot carry over into the next.
            stock::PoleSDPH pole;
            if (p.pole) p.pole(pole);
            EXPECT_EQ(napln(p.hlava.faktura, QLatin1String(p.jazyk), pole, pametova), p.radky);
        }
    }
    // Covers both passes. The heads paid in CZK get their converted rows without the question, and
    // the other EUR heads here print without it too.
    EXPECT_EQ(otazek(sdphDotaz), 0);
}

// A foreign-currency print run asks once (TiskKcFaCM 2) and the answer serves its
// further documents; 1 converts without asking, 0 never converts.
TEST_F(SdphTest, ConversionToCzkAskedOncePerPrintRun)
{
    // At rate 25 the total of 354 converts to 8850.00, and the 12.1 of the second head to 302.50.
    // UHRADA_KC stays "N", so the total row remains in EUR and the CZK total follows in a row of
    // its own.
    vloz({1, "EUR", "KURZ=25;KCBD1=100;KCDPH1=12;KCBD2=200;KCDPH2=42;FAKTCELK=354"});
    vloz({2, "EUR", "KURZ=25;KCBD2=10;KCDPH2=2.1;FAKTCELK=12.1"});
    // The padding before the rate and its decimal separator are left open. The captured group is
    // the converted total.
    const QRegularExpression prepocteno(QStringLiteral("^Celkem přepočteno \\(kurz = +25[,.]0000\\)\\|0.00\\|0.00\\|(.*)\\|CZK\\|0$"));
    // `otazek` is the number of questions in one run and `kc` whether CZK rows are expected. For
    // settings 1 and 0 the prepared answer is the opposite of the expected result, so a print that
    // followed it would fail.
    const struct {
        int tiskKcFaCM;
        ui::Answer odpoved;
        int otazek;
        bool kc;
    } pripady[] = {{2, ui::Yes, 1, true}, {2, ui::No, 1, false}, {1, ui::No, 0, true}, {0, ui::Yes, 0, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(QStringLiteral("TiskKcFaCM %1, answer %2").arg(p.tiskKcFaCM).arg(int(p.odpoved)).toStdString());
        TS001.TiskKcFaCM = int16_t(p.tiskKcFaCM);
        // Clearing drops the previous case's messages, so the counts below start from zero.
        odpovedi.clear();
        odpovedi.fallback = p.odpoved;
        stock::PoleSDPH pole;
        // Starts the print run. Both documents below share this `pole`, which is how the answer
        // for the first reaches the second.
        pole.NovyTisk();
        // The first head is in memory and the second comes from a query, which shows that the
        // answer is not tied to the kind of head.
        const QStringList prvni = napln(1, {}, pole, true);
        const QStringList druhy = napln(2, {}, pole, false);
        EXPECT_EQ(otazek(sdphDotaz), p.otazek) << odpovedi.texts().join('|').toStdString();
        if (p.kc) {
            // The sixth row is compared with itself here because its padding is checked by the
            // pattern afterwards. The list comparison still fixes the count at six and the first
            // five rows exactly: each EUR row is followed by its CZK row, for instance 112 × 25 =
            // 2800.
            EXPECT_EQ(prvni, (QStringList{"DPH snížená sazba     (12% )|100.00|12.00|112.00|EUR|0",
                                          "DPH snížená sazba     (12% )|2500.00|300.00|2800.00|CZK|0",
                                          "DPH základní sazba    (21% )|200.00|42.00|242.00|EUR|0",
                                          "DPH základní sazba    (21% )|5000.00|1050.00|6050.00|CZK|0",
                                          "Celkem k úhradě|0.00|0.00|354.00|EUR|1"}) +
                                 QStringList{prvni.value(5)});
            EXPECT_TRUE(prepocteno.match(prvni.value(5)).hasMatch()) << prvni.value(5).toStdString();
            EXPECT_EQ(prepocteno.match(prvni.value(5)).captured(1), QStringLiteral("8850.00"));
            // The second document has one rate, so its rows are EUR, CZK, total and converted
            // total, which puts the last at index 3.
            EXPECT_EQ(prepocteno.match(druhy.value(3)).captured(1), QStringLiteral("302.50")) << druhy.join('|').toStdString();
        } else {
            // Without conversion only the rate rows and the total remain: two rates and a total
            // here, one rate and a total for the second document.
            EXPECT_EQ(prvni.size(), 3) << prvni.join('|').toStdString();
            EXPECT_EQ(druhy.size(), 2) << druhy.join('|').toStdString();
        }
        // a new print run asks again
        pole.NovyTisk();
        // Messages were not cleared, so the expected count doubles: 2 for the setting that asks
        // and 0 for the others.
        napln(2, {}, pole, true);
        EXPECT_EQ(otazek(sdphDotaz), 2 * p.otazek);
    }
}

// Under the installation option of Italian texts the main rates print as "IVA"
// with the document's own rates, not fixed ones; rounding and total in English.
TEST_F(SdphTest, ItalianRateTextsCarryTheDocumentsRates)
{
    // A global option; TearDown restores it.
    Volby.TextyIVA = true;
    // The rates 5 and 22 differ from the 12 and 21 that vloz fills in, so texts with fixed rates
    // would be noticed.
    vloz({1, "EUR", "DPH1=5;DPH2=22;KCBD1=100;KCDPH1=5;KCBD2=200;KCDPH2=44;FAKTCELK=349.5"});
    stock::PoleSDPH pole;
    // The deduction prints as its own row of -61, and the 22% row shows the amounts before it: 200
    // + 50 = 250 and 44 + 11 = 55. The rows add up to -61 + 105 + 305 = 349, so FAKTCELK 349.5
    // leaves 0.50 for rounding.
    pole.odpocty.odecet_KcBD[2] = Currency::fromInt(-50);
    pole.odpocty.odecet_KcDPH[2] = Currency::fromInt(-11);
    EXPECT_EQ(napln(1, {}, pole, false),
              (QStringList{"IVA 22%|-50.00|-11.00|-61.00|EUR|0", "IVA 5%|100.00|5.00|105.00|EUR|0",
                           "IVA 22%|250.00|55.00|305.00|EUR|0", "Rounding|0.00|0.00|0.50|EUR|0", "TOTAL|0.00|0.00|349.50|EUR|1"}));
}

// A head without the columns the recapitulation reads ends the fill with the dataset's field error.
TEST_F(SdphTest, HeadWithoutItsColumnsIsAFieldError)
{
    MemTable hlava(QStringLiteral("HLAVA")), sdph(QStringLiteral("SDPH"));
    hlava.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    hlava.Open();
    // The head gets a real row, so the error comes from the missing columns and not from an empty
    // table.
    hlava.Append();
    hlava.FieldByName(QStringLiteral("MENA")).setAsString(QStringLiteral("CZK"));
    hlava.Post();
    stock::PoleSDPH pole;
    // The check reports the missing columns without throwing, whereas the fill below raises the
    // error itself.
    EXPECT_FALSE(stock::HlavaSDPH(hlava).maSloupceRekapitulace());
    EXPECT_THROW(stock::NaplnSDPH(sdph, stock::HlavaSDPH(hlava), {}, pole), MemTableError);
}

namespace {

// Adds what a complete invoice print needs: the table of invoice lines, neutral page settings and
// a folder for the PDFs.
struct SdphFakturaTest : SdphTest {
    // Set in the constructor because googletest runs it before SetUp, so the flag is already in
    // place when the base prepares the test.
    SdphFakturaTest() { sSystemem = true; }
    TNastaveniStrany puvodniStrana;
    // Removes the folder and its PDFs when the fixture is destroyed, so the text has to be read
    // within the test.
    QTemporaryDir dir;
    void SetUp() override
    {
        SdphTest::SetUp();
        // The settings are global: they are saved first, then reset to defaults so the layout does
        // not depend on what an earlier test left behind.
        puvodniStrana = NastaveniStrany;
        NastaveniStrany = TNastaveniStrany{};
        // Possible only after SdphTest::SetUp, which has dropped the template's own H024.
        proved("create table H024 (FAKTURA bigint, RADEK integer, TEXT varchar(40), KCBD numeric(18,4), DRUH char(1),"
               " TYPDPH varchar(3), MNOZ numeric(18,4), PCENA numeric(18,4), PCENAD numeric(18,4))");
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, before the base closes down.
        NastaveniStrany = puvodniStrana;
        SdphTest::TearDown();
    }
    // Prints the invoices through the accounting invoice print into `pdf` and gives its text.
    QString tiskni(TFormU01& f, const QString& faktury, const QString& pdf);
    // The recapitulation rows of a piece of the PDF text as "TEXT|CELK|MENA".
    static QStringList radkySouhrnu(const QString& cast);
};

// Builds one field element of a print template as a comma-separated line. `oddil` may itself hold
// a comma: "D0,T" fills two leading fields and places the element in that detail section. The `id`
// goes in unquoted, so a comma in it would shift the fields after it.
QString sdphPrvek(const QString& oddil, int typ, const QString& id, int left, int width)
{
    return QStringLiteral("%1,%2,%3,%4,0,%5,20,Arial,9,0,0,0,0,238,\"\",0,0,0,\"\",0,\"\"")
        .arg(oddil)
        .arg(typ)
        .arg(id)
        .arg(left)
        .arg(width);
}

} // namespace

// Runs the real invoice print with a small built-in template and returns the text of the PDF. An
// empty result means no file was made, which callers report by checking the file themselves.
QString SdphFakturaTest::tiskni(TFormU01& f, const QString& faktury, const QString& pdf)
{
    // as the start-up hands it in
    f.naplnUDPH = &stock::NaplnUDPH;
    SpoustecTisku sp;
    // Replaces the loading of a template. The main section prints the invoice number, which the
    // tests use to find each invoice in the text; D0 prints the line texts and D1 the
    // recapitulation. In D1 the amount and the currency stand in columns apart from the text, and
    // radkySouhrnu relies on that gap.
    sp.NactiPredlohu = [](TSestava& s) {
        s.setPredloha({"I,3,2,1,75,0", sdphPrvek("T", 2, "FAKTURA", 10, 100), "T,15,0,10,25,600,20",
                       "D0,I,3,2,1,20,0", sdphPrvek("D0,T", 2, "TEXT", 0, 300), "T,15,1,10,50,700,20",
                       "D1,I,3,2,1,20,0", sdphPrvek("D1,T", 2, "TEXT", 0, 420), sdphPrvek("D1,T", 2, "CELK", 430, 120),
                       sdphPrvek("D1,T", 2, "MENA", 560, 50)});
        return true;
    };
    f.NastavStrojSestav(&sp);
    // The output path travels in the mail subject behind a '#'.
    f.mailPredmet = QStringLiteral("#") + pdf;
    f.TiskFakt(faktury, 44, QStringLiteral("?"), 1);
    // `sp` is local while the form may print again, so the form must not keep a pointer to it
    // after this function returns.
    f.NastavStrojSestav(nullptr);
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf, true);
}

QStringList SdphFakturaTest::radkySouhrnu(const QString& cast)
{
    // A row is a text, at least two blanks, an amount with a decimal comma and a currency. Invoice
    // lines print only their text and do not match. The rate in "(kurz = 25,0000)" is not taken
    // for the amount, because two decimals must be followed by blanks and a currency.
    const QRegularExpression radek(QStringLiteral("([^\\n]*?)\\s{2,}(-?[\\d\\s\\x{a0}]+,\\d\\d)\\s+(CZK|EUR|HUF)"));
    QStringList r;
    for (auto m = radek.globalMatch(cast); m.hasNext();) {
        const QRegularExpressionMatch x = m.next();
        // The padding inside the text is collapsed, so "sazba     (12% )" becomes "sazba (12% )".
        // Ordinary and non-breaking spaces are removed from the amount, turning "1 120,00" into
        // "1120,00".
        r << x.captured(1).simplified() + QLatin1Char('|') + x.captured(2).remove(QRegularExpression(QStringLiteral("[\\s\\x{a0}]"))) +
                 QLatin1Char('|') + x.captured(3);
    }
    return r;
}

// The accounting invoice print fills each invoice's recapitulation (with the advance
// deducted on its lines) and the template's second detail report prints it under the
// invoice's lines; the CZK conversion of a print run of two EUR invoices is asked once.
TEST_F(SdphFakturaTest, InvoicePrintShowsItsRecapitulationInThePdf)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // The second base is already net of the advance: lines of 2000 and -500 give 1500, with tax
    // 420 - 105 = 315. The rates total 1120 + 1815 = 2935, and FAKTCELK adds 0.40.
    vloz({700123, "CZK", "KCBD1=1000;KCDPH1=120;KCBD2=1500;KCDPH2=315;FAKTCELK=2935.4"});
    vloz({700124, "EUR", "KURZ=25;KCBD2=100;KCDPH2=21;FAKTCELK=121"});
    vloz({700125, "EUR", "KURZ=25;KCBD2=10;KCDPH2=2.1;FAKTCELK=12.1"});
    proved("insert into H024 values (700123, 1, 'Práce', 1000, 'N', '215', 1, 1000, 1120)");
    proved("insert into H024 values (700123, 2, 'Materiál', 2000, 'N', '210', 1, 2000, 2420)");
    // The advance, marked 'A' in DRUH. It is expected back as a deduction row of -605, while the
    // 21% row shows the full 2420 from before the deduction.
    proved("insert into H024 values (700123, 3, 'Záloha', -500, 'A', '210', 1, -500, -605)");
    proved("insert into H024 values (700124, 1, 'Konzultace', 100, 'N', '210', 1, 100, 121)");
    proved("insert into H024 values (700125, 1, 'Poštovné', 10, 'N', '210', 1, 10, 12.1)");
    TS001.TiskKcFaCM = 2;
    odpovedi.fallback = ui::Yes;

    TFormU01 f;
    // The same form prints twice, so an answer kept from the first run would show up as a missing
    // question in the second. Separate file names prevent the first PDF from passing for the
    // second.
    for (int tisk = 1; tisk <= 2; ++tisk) {
        SCOPED_TRACE(tisk);
        const QString pdf = dir.filePath(QStringLiteral("faktury%1.pdf").arg(tisk));
        const QString text = tiskni(f, QStringLiteral("700123,700124,700125"), pdf);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << odpovedi.texts().join('|').toStdString();
        // The messages are not cleared between the runs, so the expected count equals the number
        // of the run, although each run holds two EUR invoices.
        EXPECT_EQ(otazek(sdphDotaz), tisk) << "asked once in each print run";
        // The text is cut at the first occurrence of each number, which works only if the invoices
        // print in the order requested; the assertion below checks this before the pieces are
        // taken.
        const qsizetype a = text.indexOf(QLatin1String("700123")), b = text.indexOf(QLatin1String("700124")),
                        c = text.indexOf(QLatin1String("700125"));
        ASSERT_TRUE(a >= 0 && a < b && b < c) << text.toStdString();
        // each invoice's rows under its own lines
        const QStringList casti{text.mid(a, b - a), text.mid(b, c - b), text.mid(c)};
        QList<QStringList> nalezeno;
        for (const QString& cast : casti) nalezeno << radkySouhrnu(cast);
        // The printed rows add up: -605 + 1120 + 2420 = 2935, and the rounding of 0.40 leads to
        // 2935.40.
        EXPECT_EQ(nalezeno.value(0), (QStringList{"Odečet daň.dokladu k přijaté platbě ( 21% )|-605,00|CZK",
                                                  "DPH snížená sazba (12% )|1120,00|CZK", "DPH základní sazba (21% )|2420,00|CZK",
                                                  "Zaokrouhlení|0,40|CZK", "Celkem k úhradě|2935,40|CZK"}))
            << casti.value(0).toStdString();
        EXPECT_EQ(nalezeno.value(1), (QStringList{"DPH základní sazba (21% )|121,00|EUR", "DPH základní sazba (21% )|3025,00|CZK",
                                                  "Celkem k úhradě|121,00|EUR", "Celkem přepočteno (kurz = 25,0000)|3025,00|CZK"}))
            << casti.value(1).toStdString();
        // Four rows mean that the second EUR invoice was converted as well, by the answer given
        // for the first: its rate in EUR and in CZK, the total and the converted total.
        EXPECT_EQ(nalezeno.value(2).size(), 4) << casti.value(2).toStdString();
        EXPECT_TRUE(casti.value(2).contains(QStringLiteral("Poštovné"))) << casti.value(2).toStdString();
    }
}

// A currency quoted per 100 units prints its CZK rows converted once from each
// amount: 1237.25 HUF at 6.451 CZK per 100 is 79.8149975, printed 79,81 (not
// 79.8150 rounded again to 79,82).
TEST_F(SdphFakturaTest, CurrencyPerHundredUnitsPrintsItsCzkRowsRoundedOnce)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    // UHRADA_KC keeps its default "N", so the total stays in HUF and the CZK value comes in the
    // converted row. Applying KURZ without KOEFKURZU would make the amounts a hundred times too
    // large.
    vloz({700126, "HUF", "KURZ=6.451;KOEFKURZU=100;KCBD2=1022.52;KCDPH2=214.73;FAKTCELK=1237.25"});
    proved("insert into H024 values (700126, 1, 'Konzultace', 1022.52, 'N', '210', 1, 1022.52, 1237.25)");
    // Setting 1 converts without a question, so no answer is prepared.
    TS001.TiskKcFaCM = 1;

    TFormU01 f;
    const QString pdf = dir.filePath(QStringLiteral("huf.pdf"));
    const QString text = tiskni(f, QStringLiteral("700126"), pdf);
    ASSERT_TRUE(QFileInfo::exists(pdf)) << odpovedi.texts().join('|').toStdString();
    EXPECT_EQ(otazek(sdphDotaz), 0) << "converted without asking";
    // With a single invoice the piece runs from its number to the end of the text. The rate row
    // and the converted total must both show 79,81, since each is converted from the same 1237.25.
    EXPECT_EQ(radkySouhrnu(text.mid(text.indexOf(QLatin1String("700126")))),
              (QStringList{"DPH základní sazba (21% )|1237,25|HUF", "DPH základní sazba (21% )|79,81|CZK",
                           "Celkem k úhradě|1237,25|HUF", "Celkem přepočteno (kurz = 6,4510)|79,81|CZK"}))
        << text.toStdString();
}
