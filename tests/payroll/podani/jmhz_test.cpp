// The unified monthly employer report of a closed month of three employees
// in a real firm database (an employment with a child benefit, a DPČ above
// the small-scope limit starting in the month, a DPP above its limit ending
// in it): the file byte for byte against the stored one, valid under the
// labour ministry's schema package (read where it is kept beside the
// checkout), its figures worked by hand from the wages and its premium
// overview equal to the separate overview's; and what is refused, named.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "payroll/podani/jmhz.h"
#include "payroll/podani/pvpoj.h"
#include "shared/firmatest.h"
#include "shared/records/parametry.h"
#include "support/schemata.h"

namespace {

QString jVzor(const QString& jmeno) { return QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(jmeno); }
QString jSchema() { return testsupport::UradniSchema("jmhz-1.4.3.4/jmhzPodani.xsd"); }

QByteArray jObsah(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<chybí " + cesta.toUtf8() + ">");
    return f.readAll();
}

// The content of every element `nazev` of the file, in order.
QStringList jHodnoty(const QString& text, const QString& nazev)
{
    QStringList v;
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QRegularExpression::escape(nazev)));
    for (auto it = re.globalMatch(text); it.hasNext();) v << it.next().captured(1);
    return v;
}

struct HlaseniZDatabaze : firmatest::FirmaTest {
    HlaseniZDatabaze() { sSystemem = true; }
    db::Database& data() { return dm.pFIBDBData; }
    void karta(int c, const char* prijmeni, const char* jmeno, const char* rc, const char* nastup, const char* ukonceni,
               const char* druhVD, const char* prohlaseni, const char* zp = "111")
    {
        testsupport::vloz(data(), "M020", {{"CPRACOV", c}, {"PRIJMENI", QString::fromUtf8(prijmeni)}, {"JMENO", QString::fromUtf8(jmeno)},
                                           {"RODCIS", QString::fromLatin1(rc)}, {"DATNAST", QDate::fromString(QLatin1String(nastup), Qt::ISODate)},
                                           {"DATUKON", *ukonceni ? QVariant(QDate::fromString(QLatin1String(ukonceni), Qt::ISODate)) : QVariant()},
                                           {"DRUHVD", QString::fromLatin1(druhVD)}, {"DANPROH", QString::fromLatin1(prohlaseni)},
                                           {"ZDRAVPOJ", QString::fromLatin1(zp)}});
    }
    // The wage record as the wage pass leaves it (figures worked by hand below).
    struct Mzda {
        int c;
        const char *prijmeni, *jmeno, *druh, *hruba, *cista, *zps, *pojSoc, *pojSocFirma, *pojZdr, *pojZdrFirma, *zaloha,
            *slevaDane, *hodin, *fond, *uvazek, *prumer;
    };
    void mzda(const Mzda& m, int obdobi = 202604)
    {
        const auto t = [](const char* s) { return QString::fromUtf8(s); };
        testsupport::vloz(data(), "M030", {{"CPRACOV", m.c}, {"OBDOBI", obdobi}, {"PRIJMENI", t(m.prijmeni)}, {"JMENO", t(m.jmeno)},
                                           {"DRPRACPOM", t(m.druh)}, {"ZDRAVPOJ", QStringLiteral("111")}, {"HRMZDA", t(m.hruba)},
                                           {"CIMZDA", t(m.cista)}, {"ZPS", t(m.zps)}, {"POJSOC", t(m.pojSoc)},
                                           {"POJSOCFIRMA", t(m.pojSocFirma)}, {"POJZDRPRAC", t(m.pojZdr)},
                                           {"POJZDRFIRMA", t(m.pojZdrFirma)}, {"ZAKLADDANE", t(m.hruba)}, {"ZALOHADAN", t(m.zaloha)},
                                           {"SLEVADAN", t(m.slevaDane)}, {"BONUS", QStringLiteral("0")}, {"SRAZDAN", QStringLiteral("0")},
                                           {"ODPRAC_HOD", t(m.hodin)}, {"FONDDNY", t(m.fond)}, {"UVAZEK", t(m.uvazek)},
                                           {"PRUMPPHOD", t(m.prumer)}, {"DUCHSPOR", 0}, {"HZS", QStringLiteral("N")},
                                           {"SLEVASP", QStringLiteral("N")}, {"SLEVASPAC", QStringLiteral("0")},
                                           {"NAHRNEMKC", QStringLiteral("0")}, {"IZOL", QStringLiteral("0")}});
    }
    // The wages of the month, worked by hand.
    static std::vector<Mzda> mzdyMesice()
    {
        return {
            // 40 000: social 2 840 / 9 920, health 1 800 / 3 600, advance 6 000 - 2 570 = 3 430,
            // the child benefit 1 267 leaves 2 163; net 40 000 - 2 840 - 1 800 - 2 163 = 33 197
            {1, "Nováková", "Jana", "101", "40000", "33197", "40000", "2840", "9920", "1800", "3600", "3430", "1267", "160", "22", "8", "250.5"},
            // 8 000 (above 4 500): social 568 / 1 984, health 360 / 720, the advance 1 200 all credited; net 7 072
            {2, "Dvořák", "Petr", "601", "8000", "7072", "8000", "568", "1984", "360", "720", "0", "0", "40", "0", "0", "200"},
            // 15 000 (above 12 000): social 1 065 / 3 720, health 675 / 1 350, advance 2 250 without a
            // declaration; net 15 000 - 1 065 - 675 - 2 250 = 11 010
            {3, "Malá", "Eva", "708", "15000", "11010", "15000", "1065", "3720", "675", "1350", "2250", "0", "60", "0", "0", "250"},
        };
    }
    void naplnBrezen()
    {
        for (const Mzda& m : mzdyMesice()) mzda(m, 202603);
    }
    // April 2026, rates 7.1 % and 24.8 % social, 4.5 % and 9 % health; tax 15 %
    // less the basic credit 2 570 Kč for a signed declaration.
    void naplnDuben()
    {
        karta(1, "Nováková", "Jana", "8001010006", "2020-01-01", "", "1", "A");
        karta(2, "Dvořák", "Petr", "9003150007", "2026-04-15", "", "A", "A");
        karta(3, "Malá", "Eva", "8556120001", "2025-09-01", "2026-04-20", "T", "N");
        for (const Mzda& m : mzdyMesice()) mzda(m);
        uzavri(202605);
    }
    // The payroll's period moved past the closed months.
    void uzavri(int bezne)
    {
        testsupport::proved(data(), QStringLiteral("delete from M001"));
        testsupport::vloz(data(), "M001", {{"ROK", bezne / 100}, {"MES", bezne % 100}, {"UZAV12", 0}});
    }
    jmhz::Firma firma() const
    {
        jmhz::Firma f;
        f.z.vs = QStringLiteral("1234567890");
        f.z.ico = QStringLiteral("12345678");
        f.z.obec = QStringLiteral("Ostrava");
        f.z.email = QStringLiteral("mzdy@example.cz");
        f.z.produkt = QStringLiteral("Korvantis");
        f.z.verzeProduktu = QStringLiteral("2.1");
        f.kodObce = QStringLiteral("554821");
        f.vyplneno = QDateTime(QDate(2026, 5, 12), QTime(9, 30));
        return f;
    }
    std::optional<jmhz::Mesic> mesic(int obdobi, QString* chyba = nullptr)
    {
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        return jmhz::Nacti(tr, obdobi, QStringLiteral("1"), chyba);
    }
};

TEST_F(HlaseniZDatabaze, TheReportOfThreeEmployeesEqualsTheStoredFileValidatesAndAddsUpByHand)
{
    naplnDuben();
    QString chyba;
    const auto m = mesic(202604, &chyba);
    ASSERT_TRUE(m.has_value()) << chyba.toStdString();
    ASSERT_EQ(m->pomery.size(), 3u);
    EXPECT_EQ(m->pomery[0].udalost(202604), jmhz::Udalost::Nastup);     // Dvořák starts
    EXPECT_EQ(m->pomery[1].udalost(202604), jmhz::Udalost::Ukonceni);   // Malá ends
    EXPECT_EQ(m->pomery[2].udalost(202604), jmhz::Udalost::Mesic);
    const auto d = jmhz::Dokument(*m, firma(), &chyba);
    ASSERT_TRUE(d.has_value()) << chyba.toStdString();
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("JMHZ_202604.XML"));
    ASSERT_TRUE(d->zapis(cesta));
    if (qEnvironmentVariableIsSet("KORVAN_ZAPIS_VZORY")) QFile::copy(cesta, jVzor(QStringLiteral("JMHZ_202604.XML")));
    EXPECT_EQ(jObsah(cesta), jObsah(jVzor(QStringLiteral("JMHZ_202604.XML"))));
    ASSERT_TRUE(QFileInfo::exists(jSchema())) << jSchema().toStdString();
    EXPECT_EQ(testsupport::ChybySchematu(cesta, jSchema()), QString());

    const QString text = QString::fromUtf8(jObsah(cesta));
    // the forms in the order of the names, each field as worked by hand
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:prijmeni")), (QStringList{QString::fromUtf8("Dvořák"), QString::fromUtf8("Malá"), QString::fromUtf8("Nováková")}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:druhCinnosti")), (QStringList{"A", "T", "1"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:datumNarozeni")), (QStringList{"1990-03-15", "1985-06-12", "1980-01-01"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:pojisteniOd")), (QStringList{"2026-04-15", "2026-04-01", "2026-04-01"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:pojisteniDo")), (QStringList{"2026-04-30", "2026-04-20", "2026-04-30"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:pocetDnu")), (QStringList{"16", "20", "30"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:castkaOdvodPojistneho")), (QStringList{"8000", "15000", "40000"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:socialniPojisteni")), (QStringList{"568", "1984", "1065", "3720", "2840", "9920"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:zdravotniPojisteni")), (QStringList{"720", "360", "1350", "675", "3600", "1800"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:danZalohaPoSleve")), (QStringList{"0", "2250", "2163"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:prohlaseniPoplatnika")), (QStringList{"true", "false", "true"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:mzdaCista")), (QStringList{"7072", "11010", "33197"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:sjednanyFond")), (QStringList{"0", "0", "176"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("so:danZalohaPoSleve")), QStringList{"4413"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("formularePocetCelkem")), QStringList{"5"});
    // the overview: 63 000 at 24.8 % = 15 624, the employees' 2 840 + 568 + 1 065 = 4 473
    EXPECT_EQ(jHodnoty(text, QStringLiteral("pvpoj:zakladZamestnavateleA")), QStringList{"63000"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("pvpoj:pojistneZamestnavateleA")), QStringList{"15624"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("pvpoj:pojistneZamestnance")), QStringList{"4473"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("pvpoj:pojistneUhrada")), QStringList{"20097"});

    // the same figures as the separate overview of a month the report does not
    // cover yet (the same wages in March) states them
    naplnBrezen();
    db::Transaction tr(data(), db::Transaction::ReadOnly);
    const pvpoj::Soucty s = pvpoj::NactiSoucty(tr, 202603);
    pvpoj::Zamestnavatel z = firma().z;
    z.kodOSSZ = QStringLiteral("741");
    z.nazev = QStringLiteral("Firma");
    z.psc = QStringLiteral("70200");
    z.datum = QDate(2026, 4, 10);
    const auto p = pvpoj::Dokument(202603, s, pvpoj::SpocitejOdvody(s, 202603, QStringLiteral("1")), {}, z, &chyba);
    ASSERT_TRUE(p.has_value()) << chyba.toStdString();
    const QString prehled = QString::fromUtf8(p->bajty());
    for (const char* pole : {"zakladZamestnavateleA", "pojistneZamestnavateleA", "pojistneZamestnavateleCelkem", "pojistneZamestnance",
                             "pojistneCelkem", "pojistneUhrada"})
        EXPECT_EQ(jHodnoty(prehled, QLatin1String(pole)), jHodnoty(text, QStringLiteral("pvpoj:") + QLatin1String(pole))) << pole;

    // the schema is not taken lightly: an empty municipality code or a form without its birth date fails it
    for (const auto& [co, cim] : {std::pair{"<form:kodObce>554821<", "<form:kodObce><"},
                                  std::pair{"<form:datumNarozeni>1990-03-15</form:datumNarozeni>", ""}}) {
        QByteArray zkazeny = jObsah(cesta);
        ASSERT_TRUE(zkazeny.contains(co)) << co;
        zkazeny.replace(co, cim);
        EXPECT_NE(testsupport::OverSchematem(jSchema(), zkazeny).kod, 0) << co;
    }
}

// An agreement to complete a job below its limit has no insurance, yet it is a
// relationship of the month: its form carries the income as that of an
// uninsured activity, no days of pension insurance and the withholding tax;
// the premium overview stays the insured ones'.
TEST_F(HlaseniZDatabaze, AnAgreementBelowItsLimitHasItsFormAsUninsuredIncome)
{
    naplnDuben();
    karta(4, "Zelený", "Karel", "7505050004", "2026-04-01", "2026-04-30", "T", "N");
    // 10 000 (not above 12 000): no premiums, 15 % withheld: 1 500; net 8 500
    mzda({4, "Zelený", "Karel", "708", "10000", "8500", "0", "0", "0", "0", "0", "0", "0", "20", "0", "0", "500"});
    testsupport::proved(data(), QStringLiteral("update M030 set SRAZDAN = 1500 where CPRACOV = 4"));
    QString chyba;
    const auto m = mesic(202604, &chyba);
    ASSERT_TRUE(m.has_value()) << chyba.toStdString();
    ASSERT_EQ(m->pomery.size(), 4u);
    const auto d = jmhz::Dokument(*m, firma(), &chyba);
    ASSERT_TRUE(d.has_value()) << chyba.toStdString();
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("JMHZ_202604.XML"));
    ASSERT_TRUE(d->zapis(cesta));
    EXPECT_EQ(testsupport::ChybySchematu(cesta, jSchema()), QString());
    const QString text = QString::fromUtf8(jObsah(cesta));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:prijmeni")).value(3), QString::fromUtf8("Zelený"));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:prijemNepojistenaCinnost")), QStringList{"10000"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:castkaOdvodPojistneho")), (QStringList{"8000", "15000", "40000"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:pocetDnu")), (QStringList{"16", "20", "30", "0"}));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:srazenaDan")), QStringList{"1500"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:mzdaCista")).value(3), QStringLiteral("8500"));
    EXPECT_EQ(jHodnoty(text, QStringLiteral("formularePocetCelkem")), QStringList{"6"});
    // the withholding tax is not an advance: the month's advances after the credits stay
    EXPECT_EQ(jHodnoty(text, QStringLiteral("so:danZalohaPoSleve")), QStringList{"4413"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("pvpoj:zakladZamestnavateleA")), QStringList{"63000"});
    EXPECT_EQ(jHodnoty(text, QStringLiteral("pvpoj:pojistneUhrada")), QStringList{"20097"});
}

// A distraint deducted from the month's wage (a deduction slot of a kind "2…",
// as the distraint calculation files it) is stated on the employee's form;
// another deduction (a union fee) and an empty distraint slot are not.
TEST_F(HlaseniZDatabaze, ADistraintDeductedInTheMonthIsStatedOnTheForm)
{
    naplnDuben();
    testsupport::proved(data(), QStringLiteral("update M030 set DRUHSRAZ3 = '20', SRAZKA3 = 2500 where CPRACOV = 1"));
    testsupport::proved(data(), QStringLiteral("update M030 set DRUHSRAZ1 = '10', SRAZKA1 = 300 where CPRACOV = 2"));
    testsupport::proved(data(), QStringLiteral("update M030 set DRUHSRAZ10 = '21', SRAZKA10 = 0 where CPRACOV = 3"));
    const auto m = mesic(202604);
    ASSERT_TRUE(m.has_value());
    QString chyba;
    const auto d = jmhz::Dokument(*m, firma(), &chyba);
    ASSERT_TRUE(d.has_value()) << chyba.toStdString();
    const QString text = QString::fromUtf8(d->bajty());
    // Dvořák, Malá, Nováková
    EXPECT_EQ(jHodnoty(text, QStringLiteral("form:srazkyZeMzdyEvidovany")), (QStringList{"false", "false", "true"}));
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("JMHZ_202604.XML"));
    ASSERT_TRUE(d->zapis(cesta));
    EXPECT_EQ(testsupport::ChybySchematu(cesta, jSchema()), QString());
}

// A save that cannot be made (a folder that is a file, a file no one may
// replace) leaves what was there whole, says so and remembers no path; a
// save that can replaces the older file whole.
TEST_F(HlaseniZDatabaze, ASaveThatCannotBeMadeLeavesTheOldFileAndRemembersNothing)
{
    naplnDuben();
    const auto m = mesic(202604);
    ASSERT_TRUE(m.has_value());
    const auto d = jmhz::Dokument(*m, firma());
    ASSERT_TRUE(d.has_value());
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("soubor"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stare");
    }
    const QString nikam = soubor + QStringLiteral("/JMHZ_202604.XML");
    const pvpoj::Ulozeni u = jmhz::Uloz(*d, nikam);
    EXPECT_FALSE(u.zapsano);
    EXPECT_TRUE(u.zprava.startsWith(QStringLiteral("Soubor ") + nikam + QStringLiteral(" nelze zapsat"))) << u.zprava.toStdString();
    EXPECT_EQ(jObsah(soubor), QByteArray("stare"));
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(jmhz::ParametrCesty)), QString());
    // an older report of the month is replaced whole, and its path remembered
    const QString cesta = slozka.filePath(QStringLiteral("JMHZ_202604.XML"));
    {
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100000, 'x'));
    }
    EXPECT_TRUE(jmhz::Uloz(*d, cesta).zapsano);
    EXPECT_EQ(jObsah(cesta), d->bajty());
    EXPECT_EQ(VratParam(VlastnikInstalace, QLatin1String(jmhz::ParametrCesty)), cesta);
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << QDir(slozka.path()).entryList().join(',').toStdString();
}

// Bad input: an employee without a birth number or an insurer, a month not
// closed, the firm's variable symbol or the municipality of the place of work
// missing; each named in the message, no report made. The month chooses the
// filing: March 2026 has no unified report, April no separate overview.
TEST_F(HlaseniZDatabaze, WhatTheReportLacksIsNamedAndNothingIsMade)
{
    naplnDuben();
    struct Pripad {
        const char* sql;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"update M020 set RODCIS = null where CPRACOV = 2", "pracovník 2 Dvořák Petr nemá rodné číslo"},
        {"update M030 set ZDRAVPOJ = '' where CPRACOV = 3", "pracovník 3 Malá Eva nemá zdravotní pojišťovnu"},
        {"update M001 set Rok = 2026, Mes = 4", "mzdy období 04/2026 nejsou uzavřeny"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sql);
        testsupport::proved(data(), QStringLiteral("update M020 set RODCIS = '9003150007' where CPRACOV = 2"));
        testsupport::proved(data(), QStringLiteral("update M030 set ZDRAVPOJ = '111'"));
        uzavri(202605);
        testsupport::proved(data(), QString::fromUtf8(p.sql));
        QString chyba;
        EXPECT_FALSE(mesic(202604, &chyba).has_value());
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.zprava))) << chyba.toStdString();
    }
    uzavri(202605);
    testsupport::proved(data(), QStringLiteral("update M020 set RODCIS = '9003150007' where CPRACOV = 2"));
    testsupport::proved(data(), QStringLiteral("update M030 set ZDRAVPOJ = '111'"));
    const auto m = mesic(202604);
    ASSERT_TRUE(m.has_value());
    struct Firemni {
        void (*zkaz)(jmhz::Firma&);
        const char* zprava;
    };
    const Firemni firemni[] = {
        {[](jmhz::Firma& f) { f.z.vs.clear(); }, "chybí variabilní symbol zaměstnavatele „Odvod sociálního pojištění - Variabilní symbol“"},
        {[](jmhz::Firma& f) { f.z.vs = QStringLiteral("123"); }, "variabilní symbol „123“"},
        {[](jmhz::Firma& f) { f.kodObce.clear(); }, "chybí „Kód obce místa výkonu práce (6 číslic)“"},
        {[](jmhz::Firma& f) { f.kodObce = QStringLiteral("55482"); }, "„55482“ musí mít šest číslic"},
    };
    for (const Firemni& p : firemni) {
        SCOPED_TRACE(p.zprava);
        jmhz::Firma f = firma();
        p.zkaz(f);
        QString chyba;
        EXPECT_FALSE(jmhz::Dokument(*m, f, &chyba).has_value());
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.zprava))) << chyba.toStdString();
    }
    // a negative net wage is named with its employee
    jmhz::Mesic zaporny = *m;
    zaporny.pomery[0].cista = Currency::fromInt(-5);
    QString chyba;
    EXPECT_FALSE(jmhz::Dokument(zaporny, firma(), &chyba).has_value());
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("Čistá mzda (pracovník 2 Dvořák Petr)"))) << chyba.toStdString();

    // more relationships than one package carries: named, nothing made
    jmhz::Mesic velky = *m;
    while (velky.pomery.size() <= 1500) velky.pomery.push_back(m->pomery[velky.pomery.size() % 3]);
    EXPECT_FALSE(jmhz::Dokument(velky, firma(), &chyba).has_value());
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("v období je 1501 pracovních poměrů, jeden balík hlášení jich nese nejvýše 1500")))
        << chyba.toStdString();
    velky.pomery.pop_back();
    EXPECT_TRUE(jmhz::Dokument(velky, firma(), &chyba).has_value()) << chyba.toStdString();

    // the period chooses the filing
    EXPECT_FALSE(mesic(202603, &chyba).has_value());
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("od 04/2026"))) << chyba.toStdString();
    EXPECT_FALSE(podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), 202604).has_value());
    EXPECT_TRUE(podani::RozvrzeniProObdobi(QStringLiteral("PVPOJ"), 202603).has_value());
    EXPECT_TRUE(podani::RozvrzeniProObdobi(QStringLiteral("JMHZ"), 202604).has_value());
    EXPECT_FALSE(podani::RozvrzeniProObdobi(QStringLiteral("JMHZ"), 202603).has_value());
}

}   // namespace
