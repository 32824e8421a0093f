// The attendance file of the attendance program read into the month's
// attendance (its header's names, its separator, its minutes as hours, the
// persons the employee list lacks), a broken file refused whole, and the wage
// basis made from the attendance, recomputed, written per centre and one
// employee moved to another centre - in a real firm database.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "books/sluzbaknihy.h"
#include "payroll/dochazkasluzba.h"
#include "platform/memtable/memtable.h"
#include "shared/firmatest.h"
#include "support/fixtures.h"

namespace {

QString T(const char* t) { return QString::fromUtf8(t); }
Currency Kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

const char* const kHlavicka = "Osobní číslo;Příjmení;Jméno;FPD;Celkem;Odprac;Saldo;DoR;Lékař;Nemoc;Škol;Nezam;NahV;Abs;"
                              "Pohřeb;NEMOCHOD;Prostředí;Noční;Pres25;Pres50";

// The file's text: the header and the records, fields joined by `odd`.
QByteArray soubor(const QStringList& radky, QChar odd = QLatin1Char(';'), const QString& konec = QStringLiteral("\r\n"))
{
    QStringList v;
    for (const QString& r : radky) v << QString(r).replace(QLatin1Char(';'), odd);
    return (v.join(konec) + konec).toUtf8();
}

}   // namespace

TEST(DochazkaSoubor, TheHeaderNamesTheSeparatorAndTheMinutes)
{
    struct Nazev {
        const char* pole;
        const char* sloupec;
    };
    for (const Nazev& n : {Nazev{"Osobní číslo", "OSOBNICISLO"}, Nazev{" Pohřeb ", "POHREB"}, Nazev{"Pres.25", "PRES25"},
                           Nazev{"\"Prostředí\"", "PROSTREDI"}, Nazev{"Sv 100 %", "SV100"}})
        EXPECT_EQ(DochazkaSluzba::NazevSloupce(T(n.pole)), QLatin1String(n.sloupec)) << n.pole;

    struct Minuty {
        const char* text;
        const char* hodin;
    };
    for (const Minuty& m : {Minuty{"480", "8"}, Minuty{"1 230,5", "20.5083"}, Minuty{"1230.5", "20.5083"},
                            Minuty{"90 Kč", "1.5"}, Minuty{"x12", "0"}, Minuty{"", "0"}, Minuty{"-30", "-0.5"}})
        EXPECT_EQ(DochazkaSluzba::MinutyNaHodiny(T(m.text)), Kc(m.hodin)) << m.text;

    // the same file with ";", a tab or "|" and with any line ends
    for (QChar odd : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char('|')})
        for (const char* konec : {"\r\n", "\n", "\r"}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(odd).arg(QString::fromLatin1(konec).toUtf8().toHex()).toStdString());
            TSouborDochazky s;
            ASSERT_EQ(DochazkaSluzba::CtiData(soubor({T(kHlavicka), T("123;Nováková;Jana;9600;9600;9120;0;480;0;0;0;0;0;0;0;0;0;0;0;30,5")},
                                                      odd, QString::fromLatin1(konec)),
                                              s),
                      QString());
            EXPECT_EQ(s.oddelovac, odd);
            ASSERT_GE(s.sloupec(QStringLiteral("OSOBNICISLO")), 0);
            EXPECT_EQ(s.sloupce.size(), 20);
            ASSERT_EQ(s.radky.size(), 1u);
            EXPECT_EQ(s.radky[0][s.sloupec(QStringLiteral("PRIJMENI"))], T("Nováková"));
            // the decimal comma of the last field is no separator
            EXPECT_EQ(DochazkaSluzba::MinutyNaHodiny(s.radky[0][s.sloupec(QStringLiteral("PRES50"))]), Kc("0.5083"));
        }

    // empty and repeated header names; quoted fields holding the separator
    TSouborDochazky s;
    ASSERT_EQ(DochazkaSluzba::CtiData(QByteArray("Nemoc;Nemoc;X;;Nemoc\n\"a;b\";2;\"he said \"\"hi\"\"\";4;50%\n"), s), QString());
    EXPECT_EQ(s.sloupce, (QStringList{"NEMOC", "NEMOC1", "X", "N3", "NEMOC11"}));
    EXPECT_EQ(s.radky[0], (QStringList{"a;b", "2", "he said \"hi\"", "4", "50"}));

    // a file of the older exports in the Windows code page
    TSouborDochazky w;
    ASSERT_EQ(DochazkaSluzba::CtiData(QByteArray("Osobn\xED \xE8\xEDslo;P\xF8\xEDjmen\xED\r\n1;\x8Akoda\r\n"), w), QString());
    EXPECT_EQ(w.sloupce, (QStringList{"OSOBNICISLO", "PRIJMENI"}));
    EXPECT_EQ(w.radky[0][1], T("Škoda"));
}

TEST(DochazkaSoubor, AFileThatIsNoAttendanceExportIsRefusedWithAMessage)
{
    QTemporaryDir dir;
    // a large file (sparse: no disk is filled)
    const QString velky = dir.filePath(QStringLiteral("velky.csv"));
    {
        QFile f(velky);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(50ll * 1024 * 1024));
    }
    const QString binarni = dir.filePath(QStringLiteral("obrazek.csv"));
    {
        QFile f(binarni);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    }
    const QString prazdny = dir.filePath(QStringLiteral("prazdny.csv"));
    {
        QFile f(prazdny);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\r\n\r\n");
    }
    struct Pripad {
        QString cesta;
        const char* zprava;
    };
    for (const Pripad& p : {Pripad{velky, "je příliš velký"}, Pripad{binarni, "není textový soubor docházky"},
                            Pripad{prazdny, "neobsahuje hlavičku"}, Pripad{dir.filePath(QStringLiteral("neni.csv")), "nebyl nalezen"}}) {
        TSouborDochazky s;
        const QString z = DochazkaSluzba::CtiSoubor(p.cesta, s);
        EXPECT_TRUE(z.contains(T(p.zprava))) << z.toStdString();
        EXPECT_TRUE(z.contains(p.cesta)) << z.toStdString();
        EXPECT_TRUE(s.radky.empty());
    }
}

struct DochazkaImport : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        // an ended and an active employment of one person, and one employee without a centre's analytic
        proved(T("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, CISOSOBY, STRED, ANAL, HODSAZBA, OSOBNI1, TRIDA,"
                 " DATUKON) values (1, 'Nováková', 'Jana', '101', 8, 123, '21', '0002', 150, 45, '5', '2019-03-31')"));
        proved(T("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, CISOSOBY, STRED, ANAL, HODSAZBA, OSOBNI1, TRIDA)"
                 " values (2, 'Nováková', 'Jana', '101', 8, 123, '21', '0002', 150, 45, '5')"));
        proved(T("insert into M020 (CPRACOV, PRIJMENI, JMENO, DRPRACPOM, UVAZEK, CISOSOBY, STRED, ANAL, HODSAZBA, OSOBNI1, TRIDA)"
                 " values (3, 'Dvořák', 'Petr', '101', 0, 124, '22', '', 120, 30, '4')"));
    }
    // The import as the runner runs it: committed, or rolled back with the failure's message.
    QString importuj(const QByteArray& data, int obdobi = 201907, int* pocet = nullptr)
    {
        TSouborDochazky s;
        if (QString z = DochazkaSluzba::CtiData(data, s, QStringLiteral("/home/mzdy/dochazka.csv")); !z.isEmpty()) return z;
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.zprava = T("Při importu dat docházky došlo k chybě !");
        u.rutina = QStringLiteral("TFormM15.NactiDataDochazky");
        int n = 0;
        u.prace = [&](TTransakceKnihy& t) { n = DochazkaSluzba::Importuj(t, s, obdobi, false); };
        const TVysledekUkonu v = p.Proved(u, QStringLiteral("M121"), s.cesta);
        if (pocet) *pocet = n;
        return v.hotovo() ? QString() : v.zprava;
    }
    QStringList radky(const char* sql) { return testsupport::radky(dm.pFIBDBData, T(sql)); }
};

TEST_F(DochazkaImport, TheRecordsGoToTheMonthWithTheirEmployeeOrAsUnmatched)
{
    int pocet = -1;
    ASSERT_EQ(importuj(soubor({T(kHlavicka),
                               T("123;Nováková;Jana;10080;9600;9120;-480;480;60;960;0;0;0;0;0;0;0;0;0;30,5"),
                               T("124;Dvořák;Petr;0;0;1 230,5;0;0;0;0;0;0;0;0;0;0;0;0;0;0"),
                               T("902;Návštěva;;0;0;480;0;0;0;0;0;0;0;0;0;0;0;0;0;0"),
                               T("903;Brigádník;Karel;0;0;480;0;0;0;0;0;0;0;0;0;0;0;0;0;0")}),
                       201907, &pocet),
              QString());
    // only the persons of the employee list are counted
    EXPECT_EQ(pocet, 2);
    EXPECT_EQ(radky("select CISOSOBY, CPRACOV, STRED, ANAL, PRIJMENI, FONDPD, ODPRAC, SALDO, DOVR, LEKAR, NEMOC, PRESC50, SVAT100,"
                    " UVAZEK, DOVPUL from M121 where OBDOBI = 201907 order by CISOSOBY"),
              (QStringList{T("123|2|21|0002|Nováková|168|152|-8|8|1|16|0.5083|0|8|0"),
                           T("124|3|22||Dvořák|0|20.5083|0|0|0|0|0|0|0|0"),
                           T("903|99999|29|0002|Brigádník|0|8|0|0|0|0|0|0||0")}));
    EXPECT_EQ(radky("select TABULKA, KLICE, ZMENA, POPISZMENY from H005 where TABULKA = 'M121'"),
              QStringList{T("M121|201907|import dat docházky|Počet vět: 2")});

    // a second import of the month replaces it
    ASSERT_EQ(importuj(soubor({T(kHlavicka), T("123;;;0;0;60;0;0;0;0;0;0;0;0;0;0;0;0;0;0")})), QString());
    EXPECT_EQ(radky("select CISOSOBY, ODPRAC from M121"), QStringList{T("123|1")});
}

TEST_F(DochazkaImport, ABrokenFileWritesNothing)
{
    ASSERT_EQ(importuj(soubor({T(kHlavicka), T("123;;;0;0;60;0;0;0;0;0;0;0;0;0;0;0;0;0;0")})), QString());
    struct Pripad {
        const char* nazev;
        QByteArray data;
        const char* zprava;
    };
    QString bezNoc = T(kHlavicka);
    bezNoc.replace(T(";Noční"), QString());
    const Pripad pripady[] = {
        {"a required column missing", soubor({bezNoc, T("123;;;0;0;60;0;0;0;0;0;0;0;0;0;0;0;0;0")}),
         "Při importu dat docházky došlo k chybě !"},
        {"no surname column for a person not found",
         soubor({T("OsobniCislo;FPD;Celkem;Odprac;Saldo;DoR;Lekar;Nemoc;Skol;Nezam;NahV;Abs;Pohreb;NEMOCHOD;Prostredi;Nocni;Pres25;Pres50"),
                 T("123;0;0;60;0;0;0;0;0;0;0;0;0;0;0;0;0;0"), T("777;0;0;60;0;0;0;0;0;0;0;0;0;0;0;0;0;0")}),
         "Při importu dat docházky došlo k chybě !"},
        {"a twenty-digit personal number", soubor({T(kHlavicka), T("123;;;0;0;60;0;0;0;0;0;0;0;0;0;0;0;0;0;0"),
                                                    T("12345678901234567890;X;Y;0;0;60;0;0;0;0;0;0;0;0;0;0;0;0;0;0")}),
         "Osobní číslo \"12345678901234567890\" na řádku 3 souboru není platné !"},
        {"a binary file", QByteArray("OsobniCislo;FPD\n\0\0\x01\x02", 20), "Soubor /home/mzdy/dochazka.csv není textový soubor docházky !"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(importuj(p.data), T(p.zprava)) << p.nazev;
        EXPECT_EQ(radky("select CISOSOBY, ODPRAC from M121"), QStringList{T("123|1")}) << p.nazev;
    }
    EXPECT_EQ(radky("select count(*) from H005 where TABULKA = 'M121' and ZMENA = 'TFormM15.NactiDataDochazky'"),
              QStringList{QStringLiteral("3")});
}

TEST_F(DochazkaImport, TheWageBasisFromTheAttendanceItsRecomputationAndWrite)
{
    // 160 hours worked, 16 hours sick; the second employee has no daily hours
    ASSERT_EQ(importuj(soubor({T(kHlavicka), T("123;;;9600;9600;9600;0;0;0;960;0;0;0;0;0;0;0;0;0;0"),
                               T("124;;;9600;9600;9600;0;0;0;2880;0;0;0;0;0;0;0;0;0;0")})),
              QString());
    {
        db::Transaction tr(dm.pFIBDBData);
        TTransakceKnihy t{tr};
        EXPECT_EQ(DochazkaSluzba::VytvorPodklady(t, 201907), 2);
        tr.commit();
    }
    // 150 × 160 = 24 000; the personal rate 45: 7 200 and its parts 22.50, 15, 7.50;
    // two sick days 600; the second: 48 sick hours at 8 hours a day, its
    // correction capped at what he earned
    EXPECT_EQ(radky("select CPRACOV, HODSAZBA1, OSOBNI11KC, OSOBNI12KC, OSOBNI13KC, ODPRACKC, OSOBNI1, OSOBNI1PROC, NEMOCDNY,"
                    " NEMOCKOR, CELKEMKC, HODPRUMER, KOREKCE from M123 where OBDOBI = 201907 order by CPRACOV"),
              (QStringList{QStringLiteral("2|195|22.5|15|7.5|24000|7200|30|2|600|30600|195|0"),
                           QStringLiteral("3|150|15|10|5|19200|4800|30|6|1800|22200|150|0")}));

    db::Transaction cti(dm.pFIBDBData, db::Transaction::ReadOnly);
    std::vector<TRadekPodkladu> r = DochazkaSluzba::NactiPodklady(cti, 201907, QStringLiteral("21"), QStringLiteral("0002"));
    cti.commit();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].JmenPrac(), T("Nováková Jana"));
    EXPECT_EQ(r[0]["ROZDIL"], Kc("600"));
    EXPECT_EQ(r[0]["MINMESHOD"], Currency());

    // a part above its cap is corrected with a message
    struct Zmena {
        const char* pole;
        const char* hodnota;
        const char* zprava;
        const char* pr;
        const char* kc;
    };
    for (const Zmena& z : {Zmena{"OSOBNI11PR", "20", "Max.sazba = 15% -> provedena korekce !", "15", "22.5"},
                           Zmena{"OSOBNI13KC", "9", "Max.sazba = 5% -> provedena korekce !", "5", "7.5"},
                           Zmena{"OSOBNI12KC", "9", "", "6", "9"}}) {
        TRadekPodkladu x = r[0];
        const QString p = QLatin1String(z.pole);
        x[p] = Kc(z.hodnota);
        EXPECT_EQ(DochazkaSluzba::PrepocetPole(x, p, false), T(z.zprava)) << z.pole;
        EXPECT_EQ(x[p.left(8) + QStringLiteral("PR")], Kc(z.pr)) << z.pole;
        EXPECT_EQ(x[p.left(8) + QStringLiteral("KC")], Kc(z.kc)) << z.pole;
    }
    // the rate changes nothing else unless its change is allowed
    TRadekPodkladu x = r[0];
    x["HODSAZBA"] = Kc("140");
    DochazkaSluzba::PrepocetPole(x, QStringLiteral("HODSAZBA"), false);
    EXPECT_EQ(x["HODSAZBA1"], Kc("195"));
    DochazkaSluzba::PrepocetPole(x, QStringLiteral("HODSAZBA"), true);
    EXPECT_EQ(x["HODSAZBA1"], Kc("200"));
    EXPECT_EQ(x["HODSAZBA2"], Kc("60"));
    EXPECT_EQ(x["ODPRACKC"], Kc("22400"));
    // a large correction edited later leaves a total of 0
    x["NEMOCDNY"] = Kc("200");
    DochazkaSluzba::PrepocetPole(x, QStringLiteral("NEMOCDNY"), false);
    EXPECT_EQ(x["CELKEMKC"], Currency());

    // the centre's rows replaced; a row given another centre goes there
    r[0]["ODMENY"] = Kc("1500");
    r[0].Stred = QStringLiteral("22");
    {
        db::Transaction tr(dm.pFIBDBData);
        TTransakceKnihy t{tr};
        DochazkaSluzba::ZapisPodklady(t, 201907, QStringLiteral("21"), QStringLiteral("0002"), r);
        tr.commit();
    }
    EXPECT_EQ(radky("select CPRACOV, STRED, ANAL, ODMENY from M123 where OBDOBI = 201907 order by CPRACOV"),
              (QStringList{QStringLiteral("2|22|0002|1500"), QStringLiteral("3|22||0")}));
}

// The transfer takes the centre and analytic at the item's separator, moves
// the row of the month only, and is refused when the row changed since it was read.
TEST_F(DochazkaImport, TheTransferMovesTheMonthsRowOnlyAndOnlyAsItWasRead)
{
    QString s, a;
    struct Polozka {
        const char* text;
        const char* stred;
        const char* anal;
    };
    for (const Polozka& p : {Polozka{"21-0002  Dílna", "21", "0002"}, Polozka{"123-02  Sklad", "123", "02"},
                             Polozka{"5-  Bez analytiky", "5", ""}})
    {
        ASSERT_TRUE(DochazkaSluzba::RozdelStredisko(T(p.text), s, a)) << p.text;
        EXPECT_EQ(s, QLatin1String(p.stred)) << p.text;
        EXPECT_EQ(a, QLatin1String(p.anal)) << p.text;
    }

    for (int obdobi : {201906, 201907})
        proved(QStringLiteral("insert into M123 (OBDOBI, CPRACOV, CISOSOBY, STRED, ANAL, CELKEMKC) values (%1, 2, 123, '21', '0002', 100)")
                   .arg(obdobi));
    const auto id = [&] { return cislo(QStringLiteral("select ID from M123 where OBDOBI = 201907")); };
    const auto prevod = [&](const TStavRadku& stav) {
        db::Transaction tr(dm.pFIBDBData);
        TProvadecUkonu p(tr);
        TUkonKnihy u;
        u.hlidaneRadky = {stav};
        const qint64 i = id();
        u.prace = [i](TTransakceKnihy& t) { DochazkaSluzba::PrevedNaStredisko(t, i, QStringLiteral("123"), QStringLiteral("02")); };
        return p.Proved(u, QStringLiteral("M123"), QStringLiteral("2"));
    };
    const auto precti = [&] {
        db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
        return PrectiStavRadku(tr, QStringLiteral("M123"), {QStringLiteral("ID")}, {QVariant(id())}, QStringLiteral("2"));
    };
    // read, then changed by another workstation: refused, nothing moved
    const TStavRadku stary = precti();
    proved(QStringLiteral("update M123 set ODMENY = 500 where OBDOBI = 201907"));
    EXPECT_FALSE(prevod(stary).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select OBDOBI, STRED, ANAL from M123 order by OBDOBI")),
              (QStringList{QStringLiteral("201906|21|0002"), QStringLiteral("201907|21|0002")}));
    // read afresh: moved, the earlier month stays where it was
    EXPECT_TRUE(prevod(precti()).hotovo());
    EXPECT_EQ(testsupport::radky(dm.pFIBDBData, QStringLiteral("select OBDOBI, STRED, ANAL from M123 order by OBDOBI")),
              (QStringList{QStringLiteral("201906|21|0002"), QStringLiteral("201907|123|02")}));
}

// The rows of the statistics (each variant) and of the check list (each kind).
TEST_F(DochazkaImport, TheRowsOfTheStatisticsAndOfTheCheckList)
{
    // fund of 21 days × 8 hours for the first, 160 hours for the second (whose daily hours are 0)
    ASSERT_EQ(importuj(soubor({T(kHlavicka), T("123;;;10080;9600;9600;0;0;0;960;0;0;0;0;0;0;0;0;0;0"),
                               T("124;;;9600;9600;9600;0;0;0;0;0;0;0;0;0;0;0;0;0;0"),
                               T("903;Brigádník;Karel;0;0;480;0;0;0;0;0;0;0;0;0;0;0;0;0;0")})),
              QString());
    {
        db::Transaction tr(dm.pFIBDBData);
        TTransakceKnihy t{tr};
        DochazkaSluzba::VytvorPodklady(t, 201907);
        tr.commit();
    }
    proved(QStringLiteral("update or insert into MC01 (MESIC, POCETDNU, POCETPRACDNU, POCETSVATKU, POCETVOLNYCHDNU)"
                          " values (7, 31, 21, 0, 10) matching (MESIC)"));
    const auto sloupec = [](MemTable& m, const char* pole) {
        QStringList v;
        const int i = m.fieldIndex(QLatin1String(pole));
        if (i < 0) return QStringList{QStringLiteral("no column ") + QLatin1String(pole)};
        for (int r = 0; r < m.RecordCount(); ++r) {
            const QVariant x = m.valueAt(r, i);
            v << (x.canConvert<Currency>() && x.userType() == qMetaTypeId<Currency>() ? x.value<Currency>().toString(0)
                                                                                      : x.toString().trimmed());
        }
        return v;
    };
    db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
    MemTable m(QStringLiteral("DatTisk"));
    DochazkaSluzba::NactiStatistiku(tr, 0, 201907, {}, {}, {}, m);
    EXPECT_EQ(sloupec(m, "JMENPRAC"), (QStringList{T("Nováková Jana"), T("Dvořák Petr"), T("Brigádník Karel")}));
    DochazkaSluzba::NactiStatistiku(tr, 1, 201907, {}, {}, {}, m);
    EXPECT_EQ(sloupec(m, "STRED"), (QStringList{"21", "22", "29"}));
    EXPECT_EQ(sloupec(m, "CELKEM"), (QStringList{"31200", "24000", "0"}));
    DochazkaSluzba::NactiStatistiku(tr, 2, 201907, QStringLiteral("21"), QStringLiteral("22"), {}, m);
    EXPECT_EQ(sloupec(m, "CPRACOV"), (QStringList{"2", "3"}));
    // the attendance centres of the workstation
    DochazkaSluzba::NactiStatistiku(tr, 0, 201907, {}, {}, QStringLiteral("22,29"), m);
    EXPECT_EQ(sloupec(m, "CPRACOV"), (QStringList{"3", "99999"}));

    // the persons not found, and those of a centre from 20 on without its
    // analytic; the fund that does not match the daily hours (the second's
    // daily hours are 0: 160 / 21 is not 0)
    DochazkaSluzba::NactiKontrolu(tr, 0, 0, 201907, m);
    EXPECT_EQ(sloupec(m, "JMENPRAC"), (QStringList{T("Dvořák Petr"), T("Brigádník Karel")}));
    DochazkaSluzba::NactiKontrolu(tr, 1, 1, 201907, m);
    EXPECT_EQ(sloupec(m, "CISOSOBY"), QStringList{"124"});
    EXPECT_EQ(sloupec(m, "POCETPRACDNU"), QStringList{"21"});
    // a month the calendar has no working days for compares nothing
    tr.commit();
    proved(QStringLiteral("update MC01 set POCETPRACDNU = 0 where MESIC = 7"));
    db::Transaction tr2(dm.pFIBDBData, db::Transaction::ReadOnly);
    DochazkaSluzba::NactiKontrolu(tr2, 1, 1, 201907, m);
    EXPECT_EQ(m.RecordCount(), 0);
}

// The attendance file carries no overtime of its own: the import leaves the
// overtime hours of its rows empty, even when the file has such a column,
// and the wage's pre-fill reads them as none.
TEST_F(DochazkaImport, TheImportLeavesTheOvertimeHoursUnwritten)
{
    for (const QString& hlavicka : {T(kHlavicka), T(kHlavicka) + T(";Prescas")}) {
        SCOPED_TRACE(hlavicka.toStdString());
        const QString radek = T("123;Nováková;Jana;10080;9600;9120;-480;480;60;960;0;0;0;0;0;0;0;0;0;30,5")
                              + (hlavicka.endsWith(T("Prescas")) ? T(";600") : QString());
        ASSERT_EQ(importuj(soubor({hlavicka, radek})), QString());
        EXPECT_EQ(radky("select CISOSOBY, coalesce(cast(PRESCAS as varchar(20)), 'null') from M121"),
                  QStringList{T("123|null")});
    }
}
