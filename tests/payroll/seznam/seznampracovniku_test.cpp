// The employee lists over a real firm database made from the template: the
// report each choice prints, the years and days worked, and the rows the
// conditions take (ranges, dates, classification, agreements, leavers, the
// archive of an earlier month, the marked employees) in their order.
#include <QStringList>
#include "payroll/seznampracovniku.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"

using namespace SeznamPracovniku;

namespace {

Kontext kontext()
{
    Kontext k;
    k.rok = 2026;
    k.mes = 12;
    k.datumZapis = QDate(2026, 12, 15);
    return k;
}

struct SeznamFirmy : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // 1 Adam (centre 10/1, class 1, employment 101), 2 Bílá (11/2, class 2, an agreement 601),
        // 3 Cibulka (10/2, left in 2025), 4 Dušek (20/1, class 3, no first name, a class that is no number),
        // 5 Erbenová (10/1, fixed term, on trial until 31.1.2027).
        const char* radky[] = {
            "(1, 'Adam', 'Jan', '1980-06-15', '2005-04-01', null, '10', '1', '1', '101', 'N', null, 'CZ', '3')",
            "(2, 'Bílá', 'Eva', '1990-03-01', '2021-02-01', null, '11', '2', '2', '601', 'N', null, 'sk', '1')",
            "(3, 'Cibulka', 'Petr', '1975-05-20', '2010-01-01', '2025-12-31', '10', '2', '1', '101', 'N', null, 'CZ', '2')",
            "(4, 'Dušek', null, '1995-01-01', '2018-09-01', null, '20', '1', '3', '101', 'N', null, 'CZ', 'A1')",
            "(5, 'Erbenová', 'Iva', '2000-11-30', '2026-11-01', null, '10', '1', '1', '101', 'A', '2027-01-31', 'CZ', '1')",
        };
        for (const char* r : radky)
            proved(QStringLiteral("insert into M020 (CPracov, Prijmeni, Jmeno, DatNar, DatNast, DatUkon, Stred, Anal, TridaISP,"
                                  " DrPracPom, DobaUrc, DatZkusDo, Stat, Trida) values ") + QString::fromUtf8(r));
        proved(QStringLiteral("update M020 set MesMzda = 30000, OdmenyProc = 10, Osobni = 1000, Osobni1 = 500, MimPripl = 0,"
                              " Vedeni = 0, DovNarok = 20, DovDodat = 0, DovZustMR = 5, DovCerp = 8, DovPropl = 0, DovKrac = 0"));
    }
    // The rows of the list as "number name" lines in their order.
    QStringList seznam(const Zadani& z, const Kontext& k = kontext(), const char* sloupec = nullptr)
    {
        EXPECT_EQ(Kontrola(z, k), QString());
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        MemTable radky(QStringLiteral("DatTisk"));
        Nacti(t, z, k, radky);
        QStringList s;
        for (radky.First(); !radky.Eof(); radky.Next()) {
            QString r = QStringLiteral("%1 %2").arg(radky.FieldByName(QStringLiteral("CPRACOV")).AsInteger())
                            .arg(radky.FieldByName(QStringLiteral("JMENPRAC")).AsString().trimmed());
            if (sloupec) r += QLatin1Char(' ') + radky.FieldByName(QLatin1String(sloupec)).AsString().trimmed();
            s << r;
        }
        return s;
    }
};

Zadani vsichni(int druh = Seznam)
{
    Zadani z;
    z.druh = druh;
    z.dohody = 0;
    z.bezVystupu = false;
    return z;
}

}   // namespace

TEST(SeznamPracovniku, EachChoicePrintsItsReport)
{
    const struct { int druh, rozliseni; bool email, urcita, prispevkova; const char* nazev; } pripady[] = {
        {Seznam, 0, false, false, false, "TMZSEZ11"},   {Seznam, 0, true, false, false, "TMZSEZ11E"},
        {Seznam, 0, false, true, false, "TMZSEZ11U"},   {Seznam, 0, true, true, false, "TMZSEZ11E"},
        {Seznam, 1, true, false, false, "TMZSEZ12E"},   {Seznam, 1, false, true, false, "TMZSEZ12"},
        {Seznam, 2, true, false, false, "TMZSEZ13"},    {Seznam, 4, false, false, false, "TMZSEZ15"},
        {Narozeniny, 1, false, false, false, "TMZSEZ42"}, {OdpracovanaDoba, 0, false, false, false, "TMZSEZ61"},
        {Dovolene, 1, false, false, false, "TMZSEZ92"}, {Dovolene, 2, false, false, false, "TMZSEZ96"},
        {PlatovaInventura, 0, false, false, false, "TMZSEZ81"}, {PlatovaInventura, 0, false, false, true, "TMZSEZ83"},
    };
    for (const auto& p : pripady) {
        Zadani z;
        z.druh = p.druh;
        z.rozliseni = p.rozliseni;
        z.email = p.email;
        z.dobaUrcita = p.urcita;
        Kontext k = kontext();
        k.prispevkova = p.prispevkova;
        EXPECT_EQ(NazevSestavy(z, k), QLatin1String(p.nazev)) << p.nazev;
        const QStringList par = Parametry(z, k, QStringLiteral("Firma"));
        ASSERT_EQ(par.size(), 18);
        EXPECT_EQ(par[0], QLatin1String(p.nazev));
        EXPECT_EQ(par.mid(14), (QStringList{QStringLiteral("Roky"), QStringLiteral("Dny"), QStringLiteral("12"), QStringLiteral("2026")}));
    }
}

TEST(SeznamPracovniku, TheYearsAndDaysWorkedRunFromTheLastAnniversary)
{
    const struct { QDate nastup, den; int roky, dny; } pripady[] = {
        {QDate(2020, 3, 1), QDate(2026, 12, 15), 6, 290},
        {QDate(2020, 12, 20), QDate(2026, 12, 15), 5, 361},
        {QDate(2026, 12, 15), QDate(2026, 12, 15), 0, 1},
        {QDate(2020, 2, 29), QDate(2023, 2, 28), 3, 1},
        {QDate(2020, 2, 29), QDate(2024, 2, 29), 4, 1},
        {QDate(2027, 1, 1), QDate(2026, 12, 15), 0, 0},   // not started yet
    };
    for (const auto& p : pripady) {
        const Doba d = Odpracovano(p.nastup, p.den);
        EXPECT_EQ(d.roky, p.roky) << p.nastup.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(d.dny, p.dny) << p.nastup.toString(Qt::ISODate).toStdString();
    }
}

TEST(SeznamPracovniku, BadEntriesAreRefused)
{
    const Kontext k = kontext();
    Kontext ucetni = k;
    ucetni.kodUzivatele = 4;
    Zadani inventura;
    inventura.druh = PlatovaInventura;
    EXPECT_EQ(Kontrola(inventura, ucetni), QString::fromUtf8("Nemáte oprávnění pro tisk platové inventury !"));
    EXPECT_EQ(Kontrola(inventura, k), QString());
    Zadani pismena;
    pismena.cPracov1 = QStringLiteral("ab");
    EXPECT_FALSE(Kontrola(pismena, k).isEmpty());
    Zadani obracene;
    obracene.datum1 = QDate(2026, 6, 1);
    obracene.datum2 = QDate(2026, 1, 1);
    EXPECT_FALSE(Kontrola(obracene, k).isEmpty());
    Zadani rok;
    rok.druh = Narozeniny;
    rok.obdobi1 = QStringLiteral("20x6");
    EXPECT_FALSE(Kontrola(rok, k).isEmpty());
    Zadani oznaceni;
    oznaceni.jenOznaceni = true;
    EXPECT_FALSE(Kontrola(oznaceni, k).isEmpty());
}

TEST_F(SeznamFirmy, TheConditionsTakeTheirEmployeesInOrder)
{
    // everyone by number; a first name missing keeps the surname; a class that is no number has no name
    EXPECT_EQ(seznam(vsichni()), (QStringList{QStringLiteral("1 Adam Jan"), QString::fromUtf8("2 Bílá Eva"),
                                              QStringLiteral("3 Cibulka Petr"), QString::fromUtf8("4 Dušek"),
                                              QString::fromUtf8("5 Erbenová Iva")}));
    Zadani z = vsichni();
    // a range ending at 0 or below its start runs from the start up
    z.cPracov1 = QStringLiteral("3");
    z.cPracov2 = QStringLiteral("0");
    EXPECT_EQ(seznam(z).size(), 3);
    z.cPracov2 = QStringLiteral("2");
    EXPECT_EQ(seznam(z).size(), 3);
    z.cPracov2 = QStringLiteral("4");
    EXPECT_EQ(seznam(z).size(), 2);

    // the defaults: without agreements and without leavers before the payroll month
    Zadani vychozi;
    EXPECT_EQ(seznam(vychozi), (QStringList{QStringLiteral("1 Adam Jan"), QString::fromUtf8("4 Dušek"), QString::fromUtf8("5 Erbenová Iva")}));
    Zadani dohody = vsichni();
    dohody.dohody = 2;
    EXPECT_EQ(seznam(dohody), QStringList{QString::fromUtf8("2 Bílá Eva")});

    // one classification, a list of them, the country whatever its case, a centre alone and a range
    Zadani trida = vsichni();
    trida.tridaISP = QStringLiteral("2");
    EXPECT_EQ(seznam(trida), QStringList{QString::fromUtf8("2 Bílá Eva")});
    trida.tridaISP = QStringLiteral("2, 3");
    EXPECT_EQ(seznam(trida).size(), 2);
    trida.tridaISP = QStringLiteral("1' or '1'='1");
    EXPECT_FALSE(Kontrola(trida, kontext()).isEmpty());
    trida.tridaISP = QStringLiteral("1')");
    EXPECT_TRUE(seznam(trida).isEmpty());
    Zadani stat = vsichni();
    stat.stat = QStringLiteral("SK");
    EXPECT_EQ(seznam(stat), QStringList{QString::fromUtf8("2 Bílá Eva")});
    Zadani stred = vsichni();
    stred.stred1 = QStringLiteral("10");
    EXPECT_EQ(seznam(stred).size(), 3);
    stred.stred2 = QStringLiteral("11");
    EXPECT_EQ(seznam(stred).size(), 4);

    // fixed term, the marked employees, the start of employment
    Zadani urcita = vsichni();
    urcita.dobaUrcita = true;
    EXPECT_EQ(seznam(urcita), QStringList{QString::fromUtf8("5 Erbenová Iva")});
    Zadani oznaceni = vsichni();
    oznaceni.jenOznaceni = true;
    oznaceni.oznaceni = {4, 2};
    EXPECT_EQ(seznam(oznaceni), (QStringList{QString::fromUtf8("2 Bílá Eva"), QString::fromUtf8("4 Dušek")}));
    Zadani nastup = vsichni();
    nastup.datum1 = QDate(2018, 1, 1);
    nastup.datum2 = QDate(2021, 12, 31);
    EXPECT_EQ(seznam(nastup).size(), 2);

    // by name within the centres; the leave of the centres by analytic
    Zadani jmena = vsichni();
    jmena.podleJmena = true;
    jmena.rozliseni = 1;
    EXPECT_EQ(seznam(jmena, kontext(), "STRED"),
              (QStringList{QStringLiteral("1 Adam Jan 10"), QStringLiteral("3 Cibulka Petr 10"), QString::fromUtf8("5 Erbenová Iva 10"),
                           QString::fromUtf8("2 Bílá Eva 11"), QString::fromUtf8("4 Dušek 20")}));
    Zadani dovolena = vsichni(Dovolene);
    dovolena.rozliseni = 2;
    EXPECT_EQ(seznam(dovolena, kontext(), "DOVZUST"),
              (QStringList{QStringLiteral("1 Adam Jan 17"), QString::fromUtf8("5 Erbenová Iva 17"), QStringLiteral("3 Cibulka Petr 17"),
                           QString::fromUtf8("2 Bílá Eva 17"), QString::fromUtf8("4 Dušek 17")}));
}

TEST_F(SeznamFirmy, TheKindsReadTheirDates)
{
    // the trial period from the payroll month, or from a date typed
    EXPECT_EQ(seznam(vsichni(ZkusebniDoba)), QStringList{QString::fromUtf8("5 Erbenová Iva")});
    Zadani zkusebni = vsichni(ZkusebniDoba);
    zkusebni.datSplat1 = QDate(2027, 2, 1);
    EXPECT_TRUE(seznam(zkusebni).isEmpty());

    // the age in the year typed, or the payroll year for a year out of range
    Zadani narozeniny = vsichni(Narozeniny);
    narozeniny.cPracov1 = QStringLiteral("1");
    narozeniny.cPracov2 = QStringLiteral("1");
    narozeniny.obdobi1 = QStringLiteral("2027");
    EXPECT_EQ(seznam(narozeniny, kontext(), "VEK"), QStringList{QStringLiteral("1 Adam Jan 47")});
    narozeniny.obdobi1 = QStringLiteral("1999");
    EXPECT_EQ(seznam(narozeniny, kontext(), "VEK"), QStringList{QStringLiteral("1 Adam Jan 46")});

    // the worked time as of a day: who was employed then, with years and days
    Zadani doba = vsichni(OdpracovanaDoba);
    doba.datSplat1 = QDate(2025, 12, 31);
    EXPECT_EQ(seznam(doba, kontext(), "ROKY"), (QStringList{QStringLiteral("1 Adam Jan 20"), QString::fromUtf8("2 Bílá Eva 4"),
                                                            QStringLiteral("3 Cibulka Petr 15"), QString::fromUtf8("4 Dušek 7")}));
    EXPECT_EQ(seznam(doba, kontext(), "DNY")[0], QStringLiteral("1 Adam Jan 275"));

    // the name list of an earlier month reads that month's archive alone
    proved(QStringLiteral("insert into MA20 (ObdobiA, CPracov, Prijmeni, Jmeno, DatNast, DrPracPom, DovNarok, DovDodat, DovZustMR,"
                          " DovCerp, DovPropl, DovKrac) values (202606, 7, 'Zeman', 'Ota', '2001-01-01', '101', 0, 0, 0, 0, 0, 0)"));
    proved(QStringLiteral("insert into MA20 (ObdobiA, CPracov, Prijmeni, Jmeno, DatNast, DrPracPom, DovNarok, DovDodat, DovZustMR,"
                          " DovCerp, DovPropl, DovKrac) values (202605, 8, 'Jiný', 'Měsíc', '2001-01-01', '101', 0, 0, 0, 0, 0, 0)"));
    Zadani jmenny = vsichni(Jmenny);
    jmenny.datSplat1 = QDate(2026, 6, 30);
    EXPECT_EQ(seznam(jmenny, kontext(), "STAVKEDNI"), QStringList{QStringLiteral("7 Zeman Ota 30.06.2026")});
    jmenny.datSplat1 = QDate(2026, 12, 15);
    EXPECT_EQ(seznam(jmenny).size(), 4);   // the records themselves, without the leaver of 2025
}
