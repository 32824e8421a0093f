// The sickness papers for the social-security office from a real firm
// database: the chain of absences following day after day, the decisive
// period from the employee's start, the months' incomes (a month without a
// wage named and taken as nothing), the benefit kind, a sickness abroad, the
// ways of payment of the 2020 layout, the 2018 layout before 2020, the
// employer's notice, and the entries refused.
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>
#include "payroll/podani/nemocenska.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "shared/firmatest.h"
#include "support/prostredi.h"

namespace {

QString un(const char* s) { return QString::fromUtf8(s); }
// The sample files are looked for beside this source file, because the path is built from
// __FILE__. If the compiler was given a relative path, the lookup depends on the directory the
// test runs in.
QString vzorNem(const char* jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QLatin1String(jmeno)); }

// A file that cannot be opened gives an empty array, so a missing sample shows up as a failed
// comparison and not as an error of its own.
QByteArray obsahNem(const QString& cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// SetUp stores employee 1 and his wages but no absence; the tests that need a sickness insert it
// through absence() or brezen(). The module under test then reads the tables in a read-only
// transaction.
struct Nemocenska : firmatest::FirmaTest {
    db::Database& data() { return dm.pFIBDBData; }

    // The month is taken from the first day, so 11 March 2024 gives 2024 * 100 + 3 = 202403, and
    // an absence running over a month's end is filed under the month it began in.
    void absence(const QDate& od, const QDate& doDne)
    {
        testsupport::vloz(data(), "M061", {{"CPRACOV", 1}, {"OBDOBI", od.year() * 100 + od.month()}, {"DRUH", "X"},
                                           {"NEMOCOD", od}, {"NEMOCDO", doDne}});
    }
    // The wage comes as text, so an amount like 15000.50 is never passed through a floating-point
    // number. Columns in dalsi are appended to the fixed ones; naming a fixed column there would
    // list it twice.
    void mzda(int obdobi, const char* hrMzda, const testsupport::SloupceRadku& dalsi = {})
    {
        testsupport::SloupceRadku s = {{"CPRACOV", 1}, {"OBDOBI", obdobi}, {"JMENO", "Jan"}, {"PRIJMENI", un("Dvořák")},
                                       {"TITUL", "Ing."}, {"HRMZDA", QString::fromLatin1(hrMzda)}};
        for (const auto& d : dalsi) s.push_back(d);
        testsupport::vloz(data(), "M030", s);
    }
    void SetUp() override
    {
        FirmaTest::SetUp();
        // The start on 15 July 2023 lies less than twelve months before March 2024 and so shortens
        // the decisive period. The account is stored as one text with its prefix, 19-2000145399,
        // and STAT is the AT that the foreign payment case expects.
        testsupport::vloz(data(), "M020",
                          {{"CPRACOV", 1}, {"PRIJMENI", un("Dvořák")}, {"JMENO", "Jan"}, {"TITUL", "Ing."}, {"RODCIS", "8001010006"},
                           {"DATNAR", QDate(1980, 1, 1)}, {"DATNAST", QDate(2023, 7, 15)}, {"TYPVYPL", "1"},
                           {"BACISLO", "19-2000145399"}, {"BASMER", "0800"}, {"SPECS", "0"}, {"MESTO", "Brno"},
                           {"ULICE", un("Dlouhá")}, {"CP", "12"}, {"PSC", "602 00"}, {"STAT", "AT"}});
        // The attachments are compared as a whole with stored samples, so a change to these wages
        // may need new samples too.
        mzda(202307, "15000.50");
        mzda(202308, "30000", {{"OSTP1", "1200"}, {"OSTP2", "300.25"}});
        mzda(202309, "30000");
        mzda(202310, "24000", {{"NAHRDNY0", "3"}, {"NEMPOJSOCDNY", "2"}});
        mzda(202311, "30000", {{"NAHRDNY1", "1"}});
        // no wage in December
        mzda(202401, "30000");
        // February is the last month of the decisive period for a sickness beginning in March, so
        // no later wage is needed.
        mzda(202402, "30000");
    }
    static nemocenska::Zamestnavatel firma()
    {
        nemocenska::Zamestnavatel f;
        f.dep = QStringLiteral("712");
        f.sprava = QStringLiteral("OSSZ Brno-venkov");
        f.vs = QStringLiteral("1234567890");
        // The ampersand has to be escaped in XML, so this name also exercises the writing of
        // special characters.
        f.nazev = QStringLiteral("Stavby & syn s.r.o.");
        f.obec = QStringLiteral("Brno");
        f.poverPrac = un("Jana Účetní");
        f.ico = QStringLiteral("12345678");
        f.telefon1 = QStringLiteral("+420 543 210 987");
        f.produkt = QStringLiteral("Korvantis");
        f.verzeProduktu = QStringLiteral("1.0");
        return f;
    }
    // The March sickness of two absences, the second one current, as the dialog proposes it.
    nemocenska::Zadani brezen()
    {
        // Both absences are inserted on every call, so a test that calls this method twice makes
        // its second proposal on top of the rows of the first.
        absence(QDate(2024, 3, 1), QDate(2024, 3, 10));
        absence(QDate(2024, 3, 11), QDate(2024, 3, 20));
        nemocenska::Zadani z;
        z.absence = {1, QDate(2024, 3, 11), QDate(2024, 3, 20), QStringLiteral("X"), QStringLiteral("EA1234567"), un("zahraničí - Rakousko")};
        // Opened after the inserts, so that the proposal reads both absences.
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        // The absences join at 10 and 11 March, so the chain starts on 1 March. Twelve months back
        // would be 202303 to 202402, and the start in July 2023 raises the lower end to 202307.
        // Only the period and the employee number are copied from the proposal.
        const nemocenska::Navrh n = nemocenska::Navrhni(tr, z.absence);
        z.obdobi1 = n.obdobi.od;
        z.obdobi2 = n.obdobi.po;
        z.cpracov = n.cpracov;
        return z;
    }
    // The payroll year is passed apart from the absence, so a March 2024 sickness can be written
    // in the layout of another year.
    nemocenska::Soubor nempri(const nemocenska::Zadani& z, int rok)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        return nemocenska::VystupNEMPRI(tr, z, firma(), rok);
    }
};

}   // namespace

// When the first absence ends on 10 March, the next one follows on 11 March and the chain goes
// back to 1 March. When it ends on 9 March, the 10th is uncovered and the chain starts only on 11
// March.
TEST_F(Nemocenska, TheChainStartsWhereTheAbsencesStopFollowingDayAfterDay)
{
    struct Pripad {
        QDate konecPrvni;
        QDate zacatek;
    };
    for (const Pripad& p : {Pripad{QDate(2024, 3, 10), QDate(2024, 3, 1)}, Pripad{QDate(2024, 3, 9), QDate(2024, 3, 11)}}) {
        // Without the delete, the second round would still find the absence ending on 10 March and
        // the chain would not break.
        testsupport::proved(data(), QStringLiteral("delete from M061"));
        // February 2024 has 29 days, so the 28th and 29th stay uncovered.
        absence(QDate(2024, 2, 1), QDate(2024, 2, 27));   // before a gap: never part of the chain
        absence(QDate(2024, 3, 1), p.konecPrvni);
        absence(QDate(2024, 3, 11), QDate(2024, 3, 20));
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        EXPECT_EQ(nemocenska::ZacatekRetezce(tr, 1, QDate(2024, 3, 11)), p.zacatek) << p.konecPrvni.toString().toStdString();
        const nemocenska::Navrh n = nemocenska::Navrhni(tr, {1, QDate(2024, 3, 11), QDate(2024, 3, 20), {}, {}, {}});
        EXPECT_EQ(n.datum1, p.zacatek);
        EXPECT_EQ(n.datum2, QDate(2024, 3, 20));
        EXPECT_EQ(n.jmeno, un("Dvořák Jan"));
    }
    // the twelve months before the chain's month, from the start's month when later
    EXPECT_EQ(nemocenska::RozhodneObdobi(QDate(2024, 3, 1), QDate(2010, 1, 1)).od, 202303);
    EXPECT_EQ(nemocenska::RozhodneObdobi(QDate(2024, 3, 1), QDate(2010, 1, 1)).po, 202402);
    // The month of the start counts from its beginning: 15 July 2023 gives 202307, not 202308.
    EXPECT_EQ(nemocenska::RozhodneObdobi(QDate(2024, 3, 1), QDate(2023, 7, 15)).od, 202307);
    // An invalid date stands for no known start and shortens nothing. A chain starting in January
    // takes the whole year before, 202301 to 202312.
    EXPECT_EQ(nemocenska::RozhodneObdobi(QDate(2024, 1, 5), QDate()).od, 202301);
    EXPECT_EQ(nemocenska::RozhodneObdobi(QDate(2024, 1, 5), QDate()).po, 202312);
}

// The whole attachment, line by line, as the ČSSZ's NEMPRI20 structure takes
// it; the amounts keep their decimal point under a Czech locale.
TEST_F(Nemocenska, TheAttachmentOfAMarchSicknessHoldsTheDecisivePeriodFromTheStart)
{
    // A default-constructed QLocale copies the current default, which is kept here because
    // setDefault changes it for the whole process. Under the Czech locale a number formatted by
    // locale would get a decimal comma.
    const QLocale puvodni;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    const nemocenska::Zadani z = brezen();
    EXPECT_EQ(z.obdobi1, 202307);
    EXPECT_EQ(z.obdobi2, 202402);
    const nemocenska::Soubor s = nempri(z, 2024);
    // Restored before the first ASSERT, since a failed ASSERT leaves the test at once and would
    // hand the Czech locale on to later tests.
    QLocale::setDefault(puvodni);
    ASSERT_EQ(s.chyba, QString());
    EXPECT_EQ(s.jmeno, QStringLiteral("NEMPRI-2020.XML"));
    EXPECT_EQ(s.klic, QStringLiteral("NEMPRI2020"));
    EXPECT_EQ(s.stranka, QStringLiteral("/web/portal/tiskopisy-nempri-2020"));
    // Of the eight months from 202307 to 202402 only December has no wage. That is a warning and
    // leaves chyba empty, so the file is still written.
    EXPECT_EQ(s.varovani, QStringList{un("Za období 12/2023 nemá pracovník mzdu - příjem a vyloučené dny jsou uvedeny jako 0")});
    // With this variable set, the sample is overwritten by the fresh output before it is compared,
    // so the comparison then proves nothing and the new sample has to be read by eye. The file
    // closes at the end of the block, before it is read back.
    if (qEnvironmentVariableIsSet("KORVAN_ZAPIS_VZORY")) {
        QFile f(vzorNem("NEMPRI-2020.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.bajty);
    }
    // Latin-1 turns each byte into exactly one character, so this compares byte for byte, line
    // ends included, and still prints a readable difference.
    EXPECT_EQ(QString::fromLatin1(s.bajty), QString::fromLatin1(obsahNem(vzorNem("NEMPRI-2020.XML"))));
    // well-formed, in the code page it declares
    QXmlStreamReader r(s.bajty);
    while (!r.atEnd()) r.readNext();
    // The loop above also ends at the first error, so only this check tells a complete document
    // from a broken one.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    EXPECT_TRUE(codepage::decode(s.bajty, "CP1250").contains(un("<prijmeni>Dvořák</prijmeni>")));
}

TEST_F(Nemocenska, BeforeTwentyTwentyTheAttachmentTakesTheOlderLayoutWithoutThePayment)
{
    const nemocenska::Soubor s = nempri(brezen(), 2019);
    ASSERT_EQ(s.chyba, QString());
    EXPECT_EQ(s.jmeno, QStringLiteral("NEMPRI-2018.XML"));
    EXPECT_EQ(s.stranka, QStringLiteral("/web/portal/tiskopisy-nempri-2018"));
    EXPECT_EQ(QString::fromLatin1(s.bajty), QString::fromLatin1(obsahNem(vzorNem("NEMPRI-2018.XML"))));
    // a payroll year no layout is known for yet writes nothing
    const nemocenska::Soubor n = nempri(brezen(), 2099);
    // The refused year gives both signs at once: no bytes and a message naming the form.
    EXPECT_TRUE(n.bajty.isEmpty());
    EXPECT_TRUE(n.chyba.contains(QStringLiteral("NEMPRI"))) << n.chyba.toStdString();
}

TEST_F(Nemocenska, TheBenefitKindAndTheWaysOfPayment)
{
    struct Druh {
        const char* druh;
        const char* davka;
    };
    // The letter is taken without regard to case, as b gives OCR, and X falls under NEM just like
    // A.
    for (const Druh& d : {Druh{"A", "NEM"}, Druh{"b", "OCR"}, Druh{"C", "PPM"}, Druh{"D", "VPM"}, Druh{"O", "OPP"},
                          Druh{"P", "DLO"}, Druh{"X", "NEM"}, Druh{"", "NEM"}})
        EXPECT_EQ(nemocenska::DruhDavky(QLatin1String(d.druh)), QLatin1String(d.davka)) << d.druh;

    nemocenska::Zadani z = brezen();
    // The note from brezen() speaks of a stay abroad, while the first case below expects
    // zahranicni to be N, so it is replaced.
    z.absence.poznamka = QStringLiteral("doma");
    z.absence.druh = QStringLiteral("C");
    struct Platba {
        const char* sql;
        QStringList obsahuje, chybi;
    };
    // The updates add up, as nothing is reset between cases, so their order matters. The IBAN case
    // still has the domestic account and must leave it out; the address case still has both
    // accounts and must write neither. The spaces before the tags check the indentation too.
    const Platba pripady[] = {
        {"update M020 set BACISLO = '2000145399', SPECS = '1234'",
         {"      <ucetCislo>2000145399</ucetCislo>", "    <specSymbol>1234</specSymbol>", "<zahranicni>N</zahranicni>",
          "<druhDavky>PPM</druhDavky>"},
         {"<predcisli>"}},
        {"update M020 set IBAN = 'AT611904300234573201', BANNAZEV = 'Bank Austria', BANMISTO = 'Wien', BANULICE = 'Ring 1'",
         {"    <vyplatitUcetCizina>A</vyplatitUcetCizina>", "      <stat>AT</stat>", "      <IBAN>AT611904300234573201</IBAN>",
          "      <ucetNazev>Bank Austria</ucetNazev>", "      <obec>Wien</obec>"},
         {"<ucetCZ>"}},
        {"update M020 set TYPVYPL = '2'",
         {"   <vyplatitAdresa>A</vyplatitAdresa>", "   <adresa>", "    <obec>Brno</obec>", "    <cisloPopis>12</cisloPopis>",
          "    <psc>60200</psc>"},
         {"<ucetCZ>", "<ucetZahranicni>"}},
    };
    for (const Platba& p : pripady) {
        testsupport::proved(data(), QString::fromLatin1(p.sql));
        const QString x = codepage::decode(nempri(z, 2024).bajty, "CP1250");
        for (const QString& t : p.obsahuje) EXPECT_TRUE(x.contains(t)) << p.sql << "\n" << t.toStdString() << "\n" << x.toStdString();
        for (const QString& t : p.chybi) EXPECT_FALSE(x.contains(t)) << p.sql << " " << t.toStdString();
    }
}

TEST_F(Nemocenska, TheEmployersNoticeIsDatedTodayAndNamesTheEmployeeOfTheWage)
{
    const nemocenska::Zadani z = brezen();
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    // The day is handed in as a parameter, so the sample does not depend on the clock.
    const nemocenska::Soubor s = nemocenska::VystupHZUPN(tr, z, firma(), QDate(2024, 3, 21));
    ASSERT_EQ(s.chyba, QString());
    EXPECT_EQ(s.jmeno, QStringLiteral("HZUPN.XML"));
    EXPECT_EQ(s.klic, QStringLiteral("HZUPN"));
    EXPECT_EQ(s.stranka, QStringLiteral("/web/portal/tiskopisy-hzupn"));
    EXPECT_EQ(QString::fromLatin1(s.bajty), QString::fromLatin1(obsahNem(vzorNem("HZUPN.XML"))));
}

TEST_F(Nemocenska, EntriesThatCannotBeWrittenAreRefused)
{
    // Zero marks a period that cannot be read: month 13, month 00 or a missing month. Spaces
    // around a good one are dropped.
    EXPECT_EQ(nemocenska::CtiObdobi(QStringLiteral("202413")), 0);
    EXPECT_EQ(nemocenska::CtiObdobi(QStringLiteral("202400")), 0);
    EXPECT_EQ(nemocenska::CtiObdobi(QStringLiteral("2024")), 0);
    EXPECT_EQ(nemocenska::CtiObdobi(QStringLiteral(" 202402 ")), 202402);
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    struct Pripad {
        int od, po, cpracov;
        const char* zprava;
    };
    // The first case takes the 0 that CtiObdobi gives for unreadable text; its span is also too
    // long, so the format has to be checked before the length. January 2022 to February 2024 makes
    // 26 months, over the limit of 12, while 202307 to 202402 makes eight.
    for (const Pripad& p : {Pripad{0, 202402, 1, "Období přílohy zadejte jako rok a měsíc (RRRRMM) !"},
                            Pripad{202402, 202307, 1, "Konec období přílohy je před jeho začátkem !"},
                            Pripad{202201, 202402, 1, "Rozhodné období přílohy je nejvýše 12 měsíců !"},
                            Pripad{202307, 202402, 9, "Pracovník 9 není v seznamu pracovníků !"},
                            Pripad{202307, 202402, 1, ""}}) {
        nemocenska::Zadani z;
        z.obdobi1 = p.od;
        z.obdobi2 = p.po;
        z.cpracov = p.cpracov;
        EXPECT_EQ(nemocenska::ChybaZadani(tr, z), un(p.zprava)) << p.od << "-" << p.po;
    }
}
