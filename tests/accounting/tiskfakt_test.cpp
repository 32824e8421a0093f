// The issued-invoice print: the invoices of a list in one run, their numbers
// bound, the template's lines, the partner's PDF password kept out of the
// print data. The invoice tables come with the invoice books; the test makes
// the columns the print reads.
#include "accounting/formu01.h"
#include "shared/firmatest.h"
#include "shared/context/th002.h"

namespace {

struct Zaznam : SpoustecSestav {
    TFormU01* f = nullptr;
    struct Beh {
        int zpus;
        QStringList parametry;
        QList<int64_t> faktury;
        bool maHeslo;
        QString heslo;
        bool sifrovat;
        int kopie;
        QString predmet;
        int radkuFaktur;
    };
    QList<Beh> behy;
    void TiskSestavy(TiskovaUloha& u, int zpus) override
    {
        Beh b{zpus, u.parametry, {}, u.radky && u.radky->hasField(QStringLiteral("HESLOPDF")), f->hesloPdf, f->sifrovatPdf,
              u.kopie, u.mailPredmet, f->DatTisk1.RecordCount()};
        for (u.radky->First(); !u.radky->Eof(); u.radky->Next())
            b.faktury << u.radky->FieldByName(QStringLiteral("FAKTURA")).AsInt64();
        behy << b;
    }
};

struct TiskFaktTest : firmatest::FirmaTest {
    TiskFaktTest() { sSystemem = true; }
    void SetUp() override
    {
        FirmaTest::SetUp();
        // narrow invoice tables of this test in place of the template's
        proved("drop table H024");
        proved("drop trigger H073_AIUD1");   // the payments' trigger writes into the template's H023
        proved("drop table H023");
        proved("create table H023 (FAKTURA bigint not null primary key, NAZEV varchar(40), KU1 smallint, PUVOD char(1),"
               " DOKLAD bigint, FAKTCELK numeric(18,4), FORMAUHR char(1), CU smallint, VARSYM varchar(10), MENA varchar(3))");
        proved("create table H024 (FAKTURA bigint, RADEK integer, TEXT varchar(40), KCBD numeric(18,4))");
        proved("insert into H023 values (124, 'Alfa s.r.o.', 1, 'U', 0, 1210.5, 'P', 0, '2024001', 'CZK')");
        proved("insert into H023 values (123, 'Alfa s.r.o.', 1, 'U', 0, 500, 'P', 0, '', 'CZK')");
        proved("insert into H023 values (125, 'Beta a.s.', 1, 'S', 77, 100, 'P', 0, '', 'CZK')");
        proved("insert into H024 values (123, 1, 'Práce', 500)");
        proved("insert into H024 values (124, 1, 'Materiál', 1000)");
        proved("insert into H024 values (124, 2, 'Doprava', 210.5)");
        proved("insert into H031 (CISLO, NAZEV, HESLOPDF, ZAPISPDF) values (1, 'Alfa s.r.o.', 'pdf-heslo', 1)");
        proved("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, SIDLOBANKY, ADRESABA, SWIFTCODE, IBAN) values "
               "(1, 'Běžný', '19-2000145399', '0800', 'Praha', 'Olbrachtova 1', 'GIBACZPX', 'CZ6508000000192000145399')");
        proved("update or insert into HC07 (FORMAUHR, NAZEV, TEXT) values ('P', 'Převod', 'Převodním příkazem') matching (FORMAUHR)");
        TH002.PodpisJmeno = QStringLiteral("Jana Nováková");
        TH002.Telefon1 = QStringLiteral("555 123 456");
    }
};

} // namespace

TEST_F(TiskFaktTest, ListOfInvoicesInOneRunInInvoiceOrder)
{
    TFormU01 f;
    Zaznam z;
    z.f = &f;
    f.NastavStrojSestav(&z);
    f.TiskFakt(QStringLiteral("124,123"), 44, QStringLiteral("?"), 1);
    ASSERT_EQ(z.behy.size(), 1);
    const auto& b = z.behy[0];
    EXPECT_EQ(b.zpus, 44);
    EXPECT_EQ(b.faktury, QList<int64_t>({123, 124}));
    EXPECT_EQ(b.radkuFaktur, 3);
    EXPECT_TRUE(f.seznamFaktur);
    ASSERT_EQ(b.parametry.size(), 26);
    EXPECT_EQ(b.parametry[0], QStringLiteral("TKNPOH01"));
    EXPECT_EQ(b.parametry[1], TH002.Nazev.str());
    EXPECT_EQ(b.parametry[13], QStringLiteral("Jana Nováková"));
    EXPECT_EQ(b.parametry[14], QStringLiteral("555 123 456"));
    EXPECT_EQ(b.parametry[16], QStringLiteral("Převodním příkazem"));
    EXPECT_EQ(b.parametry[20], QStringLiteral("Praha"));
    EXPECT_EQ(b.parametry[24], QStringLiteral("GIBACZPX"));
    EXPECT_EQ(b.parametry[25], QStringLiteral("CZ6508000000192000145399"));
    // The password is there for the PDF of this run only, never in the print data.
    EXPECT_FALSE(b.maHeslo);
    EXPECT_EQ(b.heslo, QStringLiteral("pdf-heslo"));
    EXPECT_TRUE(b.sifrovat);
    EXPECT_TRUE(f.hesloPdf.isEmpty());
    EXPECT_TRUE(b.predmet.isEmpty());   // mode 44 sets no subject
    EXPECT_FALSE(f.TransTisk->active());
    EXPECT_TRUE(zpravy().isEmpty());
}

TEST_F(TiskFaktTest, OneInvoiceLanguageCopiesAndRefusedNumbers)
{
    TFormU01 f;
    Zaznam z;
    z.f = &f;
    f.NastavStrojSestav(&z);
    f.TiskFakt(QStringLiteral("124"), 21, QStringLiteral("EN"), 7);
    ASSERT_EQ(z.behy.size(), 1);
    EXPECT_EQ(z.behy[0].parametry[0], QStringLiteral("TKNPOH01#EN"));
    EXPECT_EQ(z.behy[0].kopie, 1);
    EXPECT_EQ(z.behy[0].predmet, QStringLiteral("Faktura: 124"));
    EXPECT_FALSE(f.seznamFaktur);
    f.TiskFakt(QStringLiteral("123"), 22, QString(), 3);
    EXPECT_EQ(z.behy[1].kopie, 3);
    EXPECT_TRUE(z.behy[1].sifrovat);   // the same partner encrypts its PDFs

    // Text that is no list of numbers, and a number that is not there: nothing runs.
    for (const char* cis : {"123) or (1=1", "999", "123,,124"}) {
        odpovedi.clear();
        f.TiskFakt(QLatin1String(cis), 21, QString(), 1);
        ASSERT_EQ(zpravy().size(), 1) << cis;
        EXPECT_EQ(zpravy()[0], QStringLiteral("Doklad ") + QLatin1String(cis) + QStringLiteral(" nenalezen !"));
    }
    // An invoice made from a stock document that is gone prints here; one whose
    // sale document is there goes to the stock services' print with its number.
    odpovedi.clear();
    const auto predtim = f.tiskFaktSkladu;
    QStringList predano;
    f.tiskFaktSkladu = [&predano](const QString& doklad, int zpus, int pocet, const QString& jazyk) {
        predano << QStringLiteral("%1|%2|%3|%4").arg(doklad).arg(zpus).arg(pocet).arg(jazyk);
    };
    f.TiskFakt(QStringLiteral("125"), 21, QString(), 1);
    EXPECT_EQ(z.behy.size(), 3);
    EXPECT_TRUE(predano.isEmpty());
    proved("insert into S021 (DOKLAD, DP, TYPDP) values (77, '51', 'PR')");
    f.TiskFakt(QStringLiteral("125"), 22, QStringLiteral("?"), 2);
    EXPECT_EQ(predano, QStringList{QStringLiteral("77|22|2|?")});
    EXPECT_EQ(z.behy.size(), 3);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    EXPECT_FALSE(f.TransTisk->active());
    f.tiskFaktSkladu = predtim;
}

// Without a user (a batch, a headless run) the form's notices go to the answerer
// put in its place: nothing is shown, the texts are kept in their order.
TEST_F(TiskFaktTest, NoticesOfAHeadlessRunGoToItsAnswerer)
{
    TFormU01 f;
    Zaznam z;
    z.f = &f;
    f.NastavStrojSestav(&z);
    TDotazyBezObsluhy bezObsluhy;
    f.Dotazy = &bezObsluhy;
    f.TiskFakt(QStringLiteral("999"), 21, QString(), 1);
    f.TiskFakt(QStringLiteral("124"), 21, QString(), 1);
    f.TiskFakt(QStringLiteral("123,,124"), 21, QString(), 1);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    EXPECT_EQ(bezObsluhy.texty,
              QStringList({QStringLiteral("Doklad 999 nenalezen !"), QStringLiteral("Doklad 123,,124 nenalezen !")}));
    EXPECT_EQ(z.behy.size(), 1);   // the invoice that is there still prints
}

TEST_F(TiskFaktTest, LiquidationSheetShowsTheFirstTenPostings)
{
    for (int r = 1; r <= 12; ++r)
        proved(QStringLiteral("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, UCETM, STREDM, ANALM, VYKONM, ZAKAZKAM, KC, CU)"
                              " values ('FP', 880001, %1, '2024-02-03', '5010%2', 'S1', 'A1', 'V1', 77, %3, 0)")
                   .arg(r)
                   .arg(r, 2, 10, QLatin1Char('0'))
                   .arg(r * 1000 + 0.5));
    proved("insert into H052 (ZDROJ, DOKLAD, RADEK, UCETM, KC) values ('FV', 880001, 1, '311000', 1)");
    TFormU01 f;
    f.Sestava.parametry = {QStringLiteral("TKNZAV21")};
    f.DatTisk.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
    f.DatTisk.addField(QStringLiteral("CU"), MemFieldType::Integer);
    f.DatTisk.Open();
    f.DatTisk.Append();
    f.DatTisk.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(880001);
    f.DatTisk.FieldByName(QStringLiteral("CU")).setAsInteger(0);
    f.DatTisk.Post();
    f.DatTiskAfterScroll();
    const QStringList& p = f.Sestava.parametry;
    ASSERT_EQ(p.size(), 64);
    EXPECT_EQ(p[3], QStringLiteral("03.02.2024"));
    EXPECT_EQ(p[4], QStringLiteral("501001"));
    EXPECT_EQ(p[5], QStringLiteral("S1"));
    EXPECT_EQ(p[8], QStringLiteral("77"));
    EXPECT_EQ(p[9].size(), 15);
    EXPECT_EQ(p[9].trimmed(), QStringLiteral("1\u00a0000,50"));
    EXPECT_EQ(p[6 * 9 + 4], QStringLiteral("501010"));
    EXPECT_EQ(p[6 * 9 + 9].trimmed(), QStringLiteral("10\u00a0000,50"));
    EXPECT_FALSE(f.TransTisk->active());
}

TEST_F(TiskFaktTest, AdvanceDeductionsOfTheCurrentInvoice)
{
    proved("alter table H024 add DRUH char(1), add TYPDPH varchar(3), add MNOZ numeric(18,4), add PCENA numeric(18,4),"
           " add PCENAD numeric(18,4)");
    proved("insert into H024 values (124, 3, 'Záloha', -1000, 'A', '210', -1, 1000, 1210)");
    proved("insert into H024 values (123, 2, 'Záloha', -500, 'A', '215', -1, 500, 575)");
    TFormU01 f;
    Zaznam z;
    z.f = &f;
    f.NastavStrojSestav(&z);
    f.TiskFakt(QStringLiteral("124"), 21, QString(), 1);
    EXPECT_EQ(f.odpocty.odecet_KcBD[2], Currency::fromInt(-1000));
    EXPECT_EQ(f.odpocty.odecet_KcDPH[2], Currency::fromInt(-210));
    EXPECT_EQ(f.odpocty.odecet_KcBD[1], Currency{});   // the other invoice's advance does not count
    EXPECT_EQ(f.DatTisk1.RecordCount(), 3);
}
