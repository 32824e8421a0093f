// What the bank statements need of the databases: their book definitions in
// the system database (the list, the lines and advice lines under it,
// searches, orders, filters, the print list and the grid layouts, each naming
// columns its grid really shows), the statement tables of a firm at its first
// start with identities from their generators, the statement print from its
// template, and the same for older databases through their upgrade scripts.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include "accounting/formu01.h"
#include "books/definiceknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "reports/nastavenistrany.h"
#include "reports/spoustectisku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "db/knihy.h"

using testsupport::UzivatelskyProgram;

namespace banky_test {

using knihytest::definiceKnihy;
using knihytest::kopirujSkript;
using knihytest::sloupceDotazu;
using knihytest::sloupceTabulky;

db::Database& data() { return DataModule1->pFIBDBData; }
db::Database& sys() { return DataModule1->pFIBDBSys; }

// The invoice list an advice line is picked from reads exactly these columns.
const char* const kSeznamFaktur =
    "SELECT FAKTURA,VARSYM,NAZEV,FAKTCELK,MENA,KURZ,CMZAPL,(FAKTCELK-CMZAPL) as CMNEZAPL,DATVYST,DATSPLAT,"
    "(KCCELC + KRCM - KCZAPL) as KCNEZAPL,UCETUC FROM H021 WHERE ((KCCELC + KRCM - KCZAPL) <> 0)";


QStringList poleRozvrhu(const char* tabulka, const char* tabulka2)
{
    return testsupport::orezaneRadky(sys(), QStringLiteral("select FIELDNAME from HCD2 where CISLOPC = 0 and TABULKA = :P1 "
                                                           "and TABULKA2 = :P2 and VARIANTA = 'A' order by PORADI"),
                                     {QLatin1String(tabulka), QLatin1String(tabulka2)});
}

// The columns of the statement tables the import, the pairing, the advice
// lines, the payments, the print and the ledger read or write.
const struct {
    const char* tabulka;
    std::initializer_list<const char*> sloupce;
} kTabulky[] = {
    {"H043", {"KNIHA", "VYPIS", "DATUM", "DOKLADUC", "DATUMUC", "POCSTAV", "OBRATYCR", "OBRATYDB", "KONSTAV", "POL", "CU",
              "BP", "KOD1", "KURZ", "DATUMUHR"}},
    {"H044", {"ID", "KNIHA", "VYPIS", "RADEK", "RADEKUC", "DATUM", "OBRAT", "OBRATCM", "KURZ", "KURZK", "MENA", "CISLOPUCTU",
              "SMERP", "NAZEVPUCTU", "KSYM", "VARSYM", "SPECSYM", "VSDEBET", "SSDEBET", "VALUTA", "DATODUCT", "POPIS",
              "POZNAMKA", "FAKTURA", "TYP", "TEXT11", "TEXT12", "TEXT13", "TEXT14"}},
    {"H045", {"ID", "KNIHA", "VYPIS", "RADEK", "POR", "TYPFAKT", "FAKTURA", "VARSYM", "OBRATCM", "OBRAT", "UHRADA",
              "KURZROZDIL", "POPLATEKCM", "POPLATEK", "CMPLATBY", "MENAPLATBY", "DATUMPLATBY", "UCET"}},
};

// The tables have their columns, and a line and an advice line written
// without an ID get one from their generators, the advice line's account
// "000000" when none is given.
void maTabulky()
{
    for (const auto& t : kTabulky) {
        SCOPED_TRACE(t.tabulka);
        const QSet<QString> ma = sloupceTabulky(t.tabulka);
        for (const char* s : t.sloupce) EXPECT_TRUE(ma.contains(QLatin1String(s))) << s;
    }
    db::Transaction t(data());
    t.start();
    for (const char* sql : {"insert into H043 (KNIHA, VYPIS, DOKLADUC) values (9, 1, 90001)",
                            "insert into H044 (KNIHA, VYPIS, RADEK, OBRAT) values (9, 1, 1, 100)",
                            "insert into H044 (KNIHA, VYPIS, RADEK, OBRAT) values (9, 1, 2, -40)",
                            "insert into H045 (KNIHA, VYPIS, RADEK, POR, TYPFAKT) values (9, 1, 1, 1, 'FV')"}) {
        db::Query q(t, QLatin1String(sql));
        q.ExecQuery();
    }
    db::Query q(t, QStringLiteral("select (select count(distinct ID) from H044 where KNIHA = 9), "
                                  "(select min(ID) from H045 where KNIHA = 9), (select UCET from H045 where KNIHA = 9), "
                                  "(select BP from H043 where KNIHA = 9) from RDB$DATABASE"));
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 2);
    EXPECT_GT(q.field(1).AsInt64(), 0);
    EXPECT_EQ(q.field(2).AsString(), QStringLiteral("000000"));
    EXPECT_EQ(q.field(3).AsString(), QStringLiteral("N"));
    q.Close();
    t.rollback();
}

// The book as the window reads it: keyed by the account and the statement
// number, sorted by them or by date, every detail query runs on a firm
// database and every grid column names a column of what its grid shows.
TEST(BankovniVypisy, TheSystemTemplateDefinesTheStatementBookOverColumnsItReads)
{
    UzivatelskyProgram p;
    TDefiniceKnihy d;
    d.Tabulka = QStringLiteral("H043");
    d.NactiDefiniciKnihy();
    d.NactiPoleF3();
    d.nactiPoradi();
    d.NactiPodminkyF5();
    EXPECT_EQ(d.nazevKnihy2, QStringLiteral("Bankovní výpisy"));
    EXPECT_EQ(d.TabPohl.str(), QStringLiteral("H043"));
    EXPECT_EQ(d.TabKeyF, QStringLiteral("KNIHA;VYPIS"));
    EXPECT_EQ(d.pklic, 2);
    EXPECT_EQ(d.Q1order, QStringLiteral("KNIHA,VYPIS"));
    ASSERT_GE(d.f3pocet, 1);
    EXPECT_EQ(d.f3param[1].Nazev.str(), QStringLiteral("KNIHA;VYPIS"));
    // The sort menu offers the book and statement, and the date.
    ASSERT_EQ(d.f4pocet, 2);
    EXPECT_EQ(d.f4param[1].Nazev.str(), QStringLiteral("KNIHA,VYPIS"));
    EXPECT_EQ(d.f4param[1].Popis.str(), QStringLiteral("Kniha - výpis"));
    EXPECT_TRUE(d.f4param[2].Nazev.str().startsWith(QLatin1String("DATUM")));
    EXPECT_EQ(d.f4param[2].Popis.str(), QStringLiteral("Datum"));
    EXPECT_GE(d.f5poc, 8);
    // F6 prints the statement and the reports of its line check from their
    // templates, which the program folder holds.
    EXPECT_EQ(testsupport::orezaneRadky(sys(), QStringLiteral("select NAZEV, POPIS from HCF6 where TABULKA = 'H043' order by PORADI")),
              (QStringList{"TBANKA01|Výpis z účtu", "TBANKA02|Nespárované a rozdílné položky výpisu", "TBANKA03|Výpis se zaúčtováním"}));
    for (const char* t : {"TBANKA01", "TBANKA02", "TBANKA03"})
        EXPECT_TRUE(QFileInfo::exists(testsupport::templatePath(QStringLiteral("tisksest/%1.pts").arg(QLatin1String(t))))) << t;

    const QSet<QString> h043 = sloupceTabulky("H043"), h044 = sloupceTabulky("H044"), h045 = sloupceTabulky("H045");
    for (int i = 1; i <= d.f3pocet; ++i)
        for (const QString& s : d.f3param[i].Nazev.str().split(QLatin1Char(';')))
            EXPECT_TRUE(h043.contains(s)) << "F3 " << s.toStdString();
    for (int i = 1; i <= d.f4pocet; ++i)
        for (const QString& s : d.f4param[i].Nazev.str().split(QLatin1Char(',')))
            EXPECT_TRUE(h043.contains(s)) << "F4 " << s.toStdString();
    for (int i = 1; i <= d.f5poc; ++i) EXPECT_TRUE(h043.contains(d.f5par[i].Nazev.str())) << "F5 " << d.f5par[i].Nazev.str().toStdString();

    // The tabs under the list, each with what its grid shows.
    QMap<QString, QSet<QString>> ukazuje;
    for (const QString& r : testsupport::orezaneRadky(sys(), QStringLiteral("select POPIS || '|' || TABLENAME || '|' || VARIANTA, "
                                                                             "DOTAZ from HCQ2 where TABULKA = 'H043' order by PORADI"))) {
        SCOPED_TRACE(r.toStdString());
        ukazuje.insert(r.section(QLatin1Char('|'), 0, 2), sloupceDotazu(data(), r.section(QLatin1Char('|'), 3)));
    }
    EXPECT_EQ(ukazuje.keys(), (QStringList{"Avízo|H045|A", "Řádky|H044|A"}));
    const struct {
        const char* tabulka;
        const char* tabulka2;
        QSet<QString> sloupce;
        std::initializer_list<const char*> povinne;
    } rozvrhy[] = {
        // the lines under the list and on the detail page
        {"H043", "H044", ukazuje.value("Řádky|H044|A"),
         {"RADEK", "DATUM", "OBRAT", "OBRATCM", "MENA", "KURZ", "CISLOPUCTU", "SMERP", "NAZEVPUCTU", "KSYM", "VARSYM",
          "SPECSYM", "VALUTA", "POPIS", "FAKTURA", "TYP"}},
        {"H043", "H045", ukazuje.value("Avízo|H045|A"), {"RADEK", "POR", "TYPFAKT", "FAKTURA", "UHRADA"}},
        // the advice lines of one statement line
        {"H044", "H045", h045,
         {"TYPFAKT", "FAKTURA", "VARSYM", "OBRATCM", "OBRAT", "UHRADA", "KURZROZDIL", "POPLATEKCM", "POPLATEK", "CMPLATBY",
          "MENAPLATBY", "UCET"}},
        // the invoices an advice line is picked from
        {"H044", "H021", sloupceDotazu(data(), QLatin1String(kSeznamFaktur)),
         {"FAKTURA", "VARSYM", "NAZEV", "FAKTCELK", "MENA", "CMNEZAPL", "KCNEZAPL", "DATSPLAT"}},
    };
    for (const auto& r : rozvrhy) {
        SCOPED_TRACE(std::string(r.tabulka) + "/" + r.tabulka2);
        const QStringList pole = poleRozvrhu(r.tabulka, r.tabulka2);
        for (const QString& f : pole) EXPECT_TRUE(r.sloupce.contains(f)) << f.toStdString();
        for (const char* f : r.povinne) EXPECT_TRUE(pole.contains(QLatin1String(f))) << f;
    }
    EXPECT_EQ(testsupport::hodnota(sys(), QStringLiteral("select TITLECAPTION from HCD2 where TABULKA = 'H043' "
                                                         "and TABULKA2 = 'H044' and FIELDNAME = 'NAZEVPUCTU'")),
              QStringLiteral("Název protiúčtu"));
    const QStringList seznam = testsupport::orezaneRadky(
        sys(), QStringLiteral("select FIELDNAME from HCD1 where CISLOPC = 0 and TABULKA = 'H043' order by PORADI"));
    for (const QString& f : seznam) EXPECT_TRUE(h043.contains(f)) << f.toStdString();
    for (const char* f : {"KNIHA", "VYPIS", "DATUM", "POCSTAV", "OBRATYCR", "OBRATYDB", "KONSTAV", "POL", "DATUMUC"})
        EXPECT_TRUE(seznam.contains(QLatin1String(f))) << f;
}

// A firm at the program's first start has the statement tables, and the
// statements the book and the ledger run on them work on the fresh firm.
TEST(BankovniVypisy, TheFirstStartGivesAFirmTheStatementTables)
{
    UzivatelskyProgram p{UzivatelskyProgram::VlastniPrvniStart{}};
    maTabulky();
    for (const char* sql :
         {"SELECT H043.*, HC03.MENA from H043 left join HC03 on HC03.KOD = H043.KNIHA WHERE (H043.KNIHA = :KNIHA) and "
          "(H043.VYPIS = :VYPIS)",
          "SELECT * from H044 WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) ORDER BY RADEK",
          "SELECT * from H045 WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) and (RADEK = :RADEK) ORDER BY POR",
          "select A.*, C.KontCisloUctu, C.KontUcet from H043 A left join HC03 C on C.Kod = A.Kniha "
          "where (A.KNIHA = :KNIHA) and (A.DOKLADUC = :DOKLADUC)",
          "select B.*, A.Kurz as H043_Kurz from H044 B left join H043 A on A.Kniha = B.Kniha and A.Vypis = B.Vypis "
          "where B.Kniha = :Kniha and B.Vypis = :Vypis order by B.Radek"}) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(sloupceDotazu(data(), QLatin1String(sql)).isEmpty());
    }
}

// A system database of the previous version gets the statement book's
// definitions (a layout the installation made itself stays); a second run
// changes nothing.
TEST(BankovniVypisy, TheUpgradeGivesAnOlderSystemDatabaseTheStatementBook)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QStringList vzor = definiceKnihy("H043", "H044");
    ASSERT_GT(vzor.size(), 60);
    for (const char* t : {"HCQ1", "HCQ2", "HCF3", "HCF4", "HCF5", "HCF6", "HCD1"})
        testsupport::proved(sys(), QStringLiteral("delete from %1 where TABULKA = 'H043'").arg(QLatin1String(t)));
    testsupport::proved(sys(), QStringLiteral("delete from HCD2 where TABULKA in ('H043', 'H044')"));
    testsupport::proved(sys(), QStringLiteral("insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, "
                                              "TITLECAPTION, WIDTH) values (0, 'H044', 'H045', 'A', 10, 'FAKTURA', 'Moje faktura', 90)"));
    ASSERT_TRUE(definiceKnihy("H043", "H044").size() == 1);
    for (const QString& s : testsupport::skriptyOd('s', 569)) knihytest::kopirujSkript(p, s);
    QStringList ocekavane = vzor.filter(QRegularExpression(QStringLiteral("^(?!0\\|H044\\|H045\\|A\\|)")));
    ocekavane << QStringLiteral("0|H044|H045|A|10|FAKTURA|Moje faktura|90|||||");
    ocekavane.sort();
    for (int beh = 1; beh <= 2; ++beh) {
        SCOPED_TRACE(beh);
        testsupport::proved(sys(), QStringLiteral("update HVER set VERZE = 569"));
        p.instalace().h02().UpgradeSysDB();
        EXPECT_EQ(p.instalace().h02().verzeSys, VerzeSysDB);
        EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
        EXPECT_EQ(definiceKnihy("H043", "H044"), ocekavane);
    }
}

// A firm database of the previous version gets the statement tables, also
// one whose head table lacks the mark of written payments; a second run
// changes nothing and the statements written in between stay.
TEST(BankovniVypisy, TheUpgradeGivesAnOlderFirmTheStatementTables)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const QString& s : testsupport::skriptyOd('d', 540)) knihytest::kopirujSkript(p, s);
    const struct {
        const char* nazev;
        std::initializer_list<const char*> odstranit;
    } pripady[] = {
        {"without the statement tables",
         {"DROP TABLE H045", "DROP TABLE H044", "DROP TABLE H043", "DROP GENERATOR H044_ID", "DROP GENERATOR H045_ID"}},
        {"with a head table of the first template", {"ALTER TABLE H043 DROP DATUMUHR", "DROP INDEX H044_FAKTURA"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (const char* sql : c.odstranit) testsupport::proved(data(), QLatin1String(sql));
        for (int beh = 1; beh <= 2; ++beh) {
            SCOPED_TRACE(beh);
            testsupport::proved(data(), QStringLiteral("update HVER set VERZE = 540"));
            p.instalace().h02().UpgradeDatDB();
            EXPECT_EQ(p.instalace().h02().verzeDat, VerzeDatDB);
            EXPECT_TRUE(p.odpovedi().messages().empty()) << p.odpovedi().texts().join(" | ").toStdString();
            maTabulky();
            EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME in "
                                                                "('H043_DOKLADUC', 'H043_DATUM', 'H044_VARSYM', 'H044_FAKTURA', "
                                                                "'H045_FAKTURA')")),
                      5);
            if (beh == 1) testsupport::proved(data(), QStringLiteral("insert into H043 (KNIHA, VYPIS) values (1, 1)"));
            EXPECT_EQ(testsupport::pocet(data(), QStringLiteral("select count(*) from H043")), 1);
        }
        testsupport::proved(data(), QStringLiteral("delete from H043"));
    }
}

// F6 "Výpis z účtu" on a statement: the PDF holds its head (the account's
// name, number and bank, the statement's number, date and balances) and its
// lines in their order, each with its own date, counter-account, symbols,
// amount and text.
TEST(BankovniVypisy, TheStatementPrintsItsHeadLinesAndAccount)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    const TNastaveniStrany puvodni = NastaveniStrany;
    NastaveniStrany = TNastaveniStrany{};
    // The firm's account, as the administrator enters it, and a statement as the import writes it.
    testsupport::proved(data(), QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, UCET, MENA, IBAN) values "
                                               "(2, 'Běžný účet Praha', '2000145399', '0800', '221000', 'CZK', "
                                               "'CZ6508000000192000145399')"));
    testsupport::proved(data(), QStringLiteral("insert into H043 (KNIHA, VYPIS, DATUM, DOKLADUC, POCSTAV, OBRATYCR, OBRATYDB, "
                                               "KONSTAV, POL, CU) values (2, 14, '2024-03-15', 20014, 1000, 1210, 345.5, "
                                               "1864.5, 2, 1)"));
    // Written in the opposite order: the print goes by the line number.
    testsupport::proved(data(), QStringLiteral("insert into H044 (KNIHA, VYPIS, RADEK, DATUM, OBRAT, CISLOPUCTU, SMERP, NAZEVPUCTU, "
                                               "KSYM, VARSYM, SPECSYM, POPIS, MENA) values (2, 14, 2, '2024-03-14', -345.5, "
                                               "'19-123457', '0100', 'Dodavatel Beta', '0308', 2024077, 77, 'Nájem březen', 'CZK')"));
    testsupport::proved(data(), QStringLiteral("insert into H044 (KNIHA, VYPIS, RADEK, DATUM, OBRAT, CISLOPUCTU, SMERP, NAZEVPUCTU, "
                                               "KSYM, VARSYM, SPECSYM, POPIS, MENA) values (2, 14, 1, '2024-03-11', 1210, "
                                               "'123456789', '2010', 'Odběratel Alfa', '0008', 2024001, null, 'Úhrada faktury', 'CZK')"));
    ASSERT_TRUE(FormU01);
    SpoustecSestav* predchozi = FormU01->strojSestav();
    SpoustecTisku sp;   // the program's runner with the templates of the program folder
    FormU01->NastavStrojSestav(&sp);
    QTemporaryDir cil;
    const QString soubor = cil.filePath(QStringLiteral("vypis.pdf"));
    // Saved as PDF under the name the last mail dialog gave.
    const QString predmet = TS002.Predmet;
    TS002.Predmet = QStringLiteral("#") + soubor;
    p.odpovedi().clear();
    FormU01->TiskVypis(2, 14, 44);
    FormU01->NastavStrojSestav(predchozi);
    TS002.Predmet = predmet;
    NastaveniStrany = puvodni;
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" | ").toStdString();
    ASSERT_TRUE(QFileInfo::exists(soubor));
    const QString text = testsupport::textPdf(soubor, true).replace(QChar(0x00A0), QLatin1Char(' '));
    for (const char* co : {"Výpis z účtu", "Běžný účet Praha", "2000145399", "0800", "CZ6508000000192000145399", "15.03.2024",
                           "Odběratel Alfa", "123456789", "2010", "2024001", "Úhrada faktury", "Dodavatel Beta", "19-123457",
                           "0100", "0308", "2024077", "Nájem březen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(co))) << co << " in\n" << text.toStdString();
    for (const char* castka : {"1\\s?864,5", "1\\s?210", "-345,5", "1\\s?000"})
        EXPECT_TRUE(text.contains(QRegularExpression(QLatin1String(castka)))) << castka << " in\n" << text.toStdString();
    // Each line with its own date, the first line first.
    const qsizetype alfa = text.indexOf(QStringLiteral("Odběratel Alfa")), beta = text.indexOf(QStringLiteral("Dodavatel Beta"));
    EXPECT_LT(alfa, beta) << text.toStdString();
    const QString radekAlfa = text.mid(text.lastIndexOf(QLatin1Char('\n'), alfa) + 1).section(QLatin1Char('\n'), 0, 0);
    const QString radekBeta = text.mid(text.lastIndexOf(QLatin1Char('\n'), beta) + 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(radekAlfa.contains(QStringLiteral("11.03.2024"))) << radekAlfa.toStdString();
    EXPECT_TRUE(radekBeta.contains(QStringLiteral("14.03.2024"))) << radekBeta.toStdString();
}

} // namespace banky_test
