// Statement files of one line per statement line read into a firm database
// from the templates: the delimited files of kinds 5 and 6, the "51"/"52"
// records of kind 18 and the DDMMYY rows of kind 28, and the files refused
// with the file and line named and nothing written.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "accounting/banky/importvypisu.h"
#include "platform/codepage.h"
#include "support/castky.h"
#include "support/instalace.h"
#include "support/prostredi.h"

namespace radkove_test {

using testsupport::pocet;
using testsupport::proved;
using testsupport::radky;

QString u(const char* t) { return QString::fromUtf8(t); }

// A text put at its 1-based position, the record padded with blanks.
void Na(QString& r, int od, const QString& s)
{
    if (r.size() < od - 1 + s.size()) r = r.leftJustified(od - 1 + int(s.size()), QLatin1Char(' '));
    r.replace(od - 1, s.size(), s);
}

// A "51" head: date, number and balances in hundredths (negative with "-").
QString Z51(const QString& datum, const QString& cislo, qint64 poc, qint64 kon)
{
    QString r = QStringLiteral("51");
    Na(r, 19, datum);
    Na(r, 27, cislo);
    Na(r, 43, QString::number(std::abs(poc)).rightJustified(15, QLatin1Char('0')));
    Na(r, 58, poc < 0 ? QStringLiteral("-") : QStringLiteral("+"));
    Na(r, 59, QString::number(std::abs(kon)).rightJustified(15, QLatin1Char('0')));
    Na(r, 74, kon < 0 ? QStringLiteral("-") : QStringLiteral("+"));
    return r;
}

// A "52" line: amount digits in hundredths, "0" at 47 a debit.
QString Z52(const QString& castka, bool debet, const QString& vs, const QString& nazev, const QString& mena = QStringLiteral("CZK"))
{
    QString r = QStringLiteral("52");
    Na(r, 24, QStringLiteral("0000000001234567"));
    Na(r, 43, QStringLiteral("0100"));
    Na(r, 47, debet ? QStringLiteral("0") : QStringLiteral("1"));
    Na(r, 48, mena);
    Na(r, 51, castka);
    Na(r, 118, vs.rightJustified(10, QLatin1Char('0')));
    Na(r, 144, QStringLiteral("0308"));
    Na(r, 148, QStringLiteral("0000000077"));
    Na(r, 176, QStringLiteral("20240315"));
    Na(r, 184, QStringLiteral("20240316"));
    Na(r, 210, nazev);
    Na(r, 240, u("Poznámka"));
    Na(r, 410, u("Popis řádku"));
    return r;
}

// A kind-28 row: currency, date DDMMYY, balance (first row) and a signed amount.
QString Z28(const QString& datum, const QString& zustatek, const QString& castka, const QString& vs)
{
    QString r(40, QLatin1Char(' '));
    r[0] = QLatin1Char('X');
    Na(r, 42, QStringLiteral("CZK"));
    Na(r, 45, datum);
    Na(r, 51, zustatek.rightJustified(16, QLatin1Char(' ')));
    Na(r, 67, castka.rightJustified(16, QLatin1Char(' ')));
    Na(r, 86, QStringLiteral("0000000001234567"));
    Na(r, 102, QStringLiteral("0300"));
    Na(r, 108, QStringLiteral("0308"));
    Na(r, 112, vs.rightJustified(10, QLatin1Char(' ')));
    Na(r, 122, QStringLiteral("        55"));
    Na(r, 132, u("Obchodník s.r.o."));
    Na(r, 176, u("Úhrada faktury"));
    return r;
}

class RadkoveVypisy : public testsupport::ZkusebniInstalaceTest {
protected:
    void SetUp() override
    {
        ZkusebniInstalaceTest::SetUp();
        ASSERT_TRUE(slozka.isValid());
        ucet(31, 5, QStringLiteral("10"));
        ucet(32, 6, QString());
        ucet(33, 18, QStringLiteral("100"));
        ucet(34, 28, QString());
        p.cu = 2;
    }
    void ucet(int kod, int zpusob, const QString& posun)
    {
        proved(datDb(), u("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI, POSUNVYPIS) "
                          "values (:P1, :P2, '123456789', '0800', 'CZK', :P3, 'txt', :P4)"),
               {kod, u("Účet %1").arg(zpusob), QString::number(zpusob), posun});
    }
    QString Soubor(const QString& jmeno, const QStringList& radky)
    {
        const QString cesta = slozka.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(radky.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codepage::CP1250));
        return cesta;
    }
    bv::VysledekImportu Importuj(int kniha, const QStringList& soubory) { return bv::ImportujSoubory(datDb(), kniha, soubory, dotazy, p); }
    QStringList Hlavy(int kniha)
    {
        return radky(datDb(), QStringLiteral("select VYPIS, DATUM, DOKLADUC, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL, CU, KURZ "
                                             "from H043 where KNIHA = :P1 order by VYPIS"),
                     {kniha});
    }
    int Zapsano() { return pocet(datDb(), QStringLiteral("select count(*) from H043")) + pocet(datDb(), QStringLiteral("select count(*) from H044")); }

    QTemporaryDir slozka;
    bv::TDotazyImportuBezObsluhy dotazy;
    bv::ParametryImportu p;
};

// Kind 5: lines numbered from the last, the counter-account split at its
// slash, the statement after the account's last one; the debits are kept
// positive in the head and the journal key is the account × 10000 plus the
// statement, the account's shift not added.
TEST_F(RadkoveVypisy, Kind5ReadsTheDelimitedLinesAndKeepsTheDebitTotalPositive)
{
    const QString s = Soubor(QStringLiteral("a.txt"),
                             {u("Popis;Datum;VS debet;Částka;x;Protiúčet;Valuta;VS;Částka CM;Měna;Název;KS;SS;x;T1;T2;T3;T4"),
                              u("Platba nájmu;2024-03-15;0;-1 234,50;;123456/0100;2024-03-16;2024001;-1234,5;CZK;Pronajímatel;0308;77;;a;b;c;d"),
                              u("Příjem;2024-03-17;5;500,00;;987654;2024-03-17;0;500;CZK;Odběratel;;;;;;;")});
    Importuj(31, {s});
    EXPECT_EQ(Hlavy(31), QStringList{QStringLiteral("1|17.03.2024|310001|0|500|1234.5|0|2|2|1")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, DATUM, VALUTA, VSDEBET, OBRAT, CISLOPUCTU, SMERP, VARSYM, OBRATCM, MENA, "
                                            "NAZEVPUCTU, KSYM, SPECSYM, POPIS, POZNAMKA, TEXT11, TEXT14, TYP from H044 order by RADEK")),
              (QStringList{u("1|17.03.2024|17.03.2024|5|500|987654|0000|0|500|CZK|Odběratel||0|Příjem|Příjem|||0"),
                           u("2|15.03.2024|16.03.2024|0|-1234.5|123456|0100|2024001|-1234.5|CZK|Pronajímatel|0308|77|Platba nájmu|"
                             "Platba nájmu|a|d|0")}));
    EXPECT_FALSE(QFile::exists(s));
}

// Kind 6: the account of the statement checked on the first line (not
// answered Yes: nothing written, the file kept), the closing balance of the
// first line, a description taken from the note when it and the name are
// empty.
TEST_F(RadkoveVypisy, Kind6ChecksTheAccountAndReadsTheClosingBalance)
{
    const QStringList hlavicky{u("Výpis"), u("z účtu"), u("Účet;Datum;Částka")};
    const QString cizi = Soubor(QStringLiteral("cizi.csv"), hlavicky + QStringList{u("999/0100;15.03.2024;1,00;CZK;1,00;1;0100;A;;;;;;")});
    const bv::VysledekImportu v = Importuj(32, {cizi});
    EXPECT_EQ(dotazy.texty, QStringList{u("POZOR ! Nesouhlasí číslo účtu výpisu 999/0100\ns vybraným účtem pro import 123456789/0800 !\n"
                                           "Pokračovat v načítání výpisu ?")});
    EXPECT_EQ(Zapsano(), 0);
    EXPECT_TRUE(QFile::exists(cizi));
    EXPECT_EQ(v.pocetVypisu, 0);

    const QString s = Soubor(QStringLiteral("a.csv"),
                             hlavicky + QStringList{u("123456789/0800;15.03.2024;-100,00;CZK;900,00;111;0100;;0308;5;6;"
                                                      "Poznámka k platbě, která je delší než třicet znaků;text;"),
                                                    u("123456789/0800;16.03.2024;300,00;CZK;1200,00;222;0300;Firma;;7;;;;Popis b")});
    Importuj(32, {s});
    EXPECT_EQ(Hlavy(32), QStringList{QStringLiteral("1|16.03.2024|320001|700|300|100|900|2|2|1")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, OBRAT, CISLOPUCTU, SMERP, NAZEVPUCTU, VARSYM, SPECSYM, POPIS, TEXT11 "
                                            "from H044 where KNIHA = 32 order by RADEK")),
              (QStringList{u("1|300|222|0300|Firma|7|0|Popis b|"), u("2|-100|111|0100||5|6|Poznámka k platbě, která je de|text")}));
}

// Kind 18: every "51" is a statement of its own with its own totals (the
// second statement does not count the lines of the first), a debit marked
// "0" at position 47, the account's shift added to the number.
TEST_F(RadkoveVypisy, Kind18WritesEachStatementWithItsOwnTotals)
{
    Importuj(33, {Soubor(QStringLiteral("a.txt"), {Z51(QStringLiteral("20240315"), QStringLiteral("004"), 100000, 107655),
                                                   Z52(QStringLiteral("000000000012345"), true, QStringLiteral("2024001"), u("Dodavatel")),
                                                   Z52(QStringLiteral("000000000020000"), false, QStringLiteral("0"), u("Odběratel")),
                                                   QStringLiteral("59 nothing of ours"),
                                                   Z51(QStringLiteral("20240316"), QStringLiteral("005"), 107655, 108655),
                                                   Z52(QStringLiteral("000000000001000"), false, QStringLiteral("0"), u("Úrok"))})});
    EXPECT_EQ(Hlavy(33), (QStringList{QStringLiteral("104|15.03.2024|330104|1000|200|123.45|1076.55|2|2|0"),
                                      QStringLiteral("105|16.03.2024|330105|1076.55|10|0|1086.55|1|2|0")}));
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, RADEK, OBRAT, CISLOPUCTU, SMERP, VARSYM, KSYM, SPECSYM, DATUM, DATODUCT, "
                                            "NAZEVPUCTU, POZNAMKA, POPIS from H044 where KNIHA = 33 order by VYPIS, RADEK")),
              (QStringList{u("104|1|-123.45|0000000001234567|0100|2024001|0308|77|15.03.2024|16.03.2024|Dodavatel|Poznámka|Popis řádku"),
                           u("104|2|200|0000000001234567|0100|0|0308|77|15.03.2024|16.03.2024|Odběratel|Poznámka|Popis řádku"),
                           u("105|1|10|0000000001234567|0100|0|0308|77|15.03.2024|16.03.2024|Úrok|Poznámka|Popis řádku")}));
}

// Kind 18 in a foreign currency: the central bank's rate is looked up, and
// when it has none the rate is asked once for the statement; the lines carry
// the amount in the currency and in CZK rounded to hellers, the head keeps
// the currency's totals and the rate.
TEST_F(RadkoveVypisy, Kind18ForeignLinesTakeTheStatementsRateOnce)
{
    QStringList dotazy;
    p.kurz = [&](const QDate& d, const QString& mena) {
        dotazy << d.toString(Qt::ISODate) + QLatin1Char(' ') + mena;
        return Currency();
    };
    this->dotazy.zadani = QStringList{QStringLiteral("24.333")};
    Importuj(33, {Soubor(QStringLiteral("eur.txt"), {Z51(QStringLiteral("20240315"), QStringLiteral("006"), 1000, 2100),
                                                     Z52(QStringLiteral("000000000001000"), false, QStringLiteral("0"), u("A"), QStringLiteral("EUR")),
                                                     Z52(QStringLiteral("000000000000100"), false, QStringLiteral("0"), u("B"), QStringLiteral("EUR"))})});
    EXPECT_EQ(dotazy, QStringList{QStringLiteral("2024-03-15 EUR")});
    EXPECT_EQ(this->dotazy.texty.filter(u("kurzu")), QStringList{u("Zadání kurzu 15.03.2024")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, OBRAT, OBRATCM, KURZ, MENA from H044 where KNIHA = 33 order by RADEK")),
              (QStringList{QStringLiteral("1|243.33|10|24.333|EUR"), QStringLiteral("2|24.33|1|24.333|EUR")}));
    EXPECT_EQ(Hlavy(33), QStringList{QStringLiteral("106|15.03.2024|330106|10|11|0|21|2|2|24.333")});
}

// Kind 28: the statement's number and closing balance on the first row, the
// opening balance from the turnovers; a number that is no number gives 1.
TEST_F(RadkoveVypisy, Kind28ReadsTheRowsAndANonNumericStatementIsOne)
{
    Importuj(34, {Soubor(QStringLiteral("a.txt"), {Z28(QStringLiteral("150324"), QStringLiteral("1500.00"), QStringLiteral("-250.50"), QStringLiteral("2024001")),
                                                   Z28(QStringLiteral("160324"), QString(), QStringLiteral("750.5"), QStringLiteral("0"))})});
    EXPECT_EQ(Hlavy(34), QStringList{QStringLiteral("3|16.03.2024|340003|1000|750.5|250.5|1500|2|2|1")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, DATUM, DATODUCT, OBRAT, CISLOPUCTU, SMERP, KSYM, VARSYM, SPECSYM, NAZEVPUCTU, "
                                            "POPIS, POZNAMKA, MENA, KURZ from H044 where KNIHA = 34 order by RADEK")),
              (QStringList{u("1|15.03.2024|15.03.2024|-250.5|0000000001234567|0300|0308|2024001|55|Obchodník s.r.o.|Úhrada faktury|"
                             "Úhrada faktury|CZK|1"),
                           u("2|16.03.2024|16.03.2024|750.5|0000000001234567|0300|0308|0|55|Obchodník s.r.o.|Úhrada faktury|"
                             "Úhrada faktury|CZK|1")}));

    QString prvni = Z28(QStringLiteral("15AB24"), QStringLiteral("10.00"), QStringLiteral("10.00"), QStringLiteral("0"));
    Importuj(34, {Soubor(QStringLiteral("b.txt"), {prvni})});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, POL from H043 where KNIHA = 34 order by VYPIS")),
              (QStringList{"1|1", "3|2"}));
}

// Files refused as a whole, the file and line named, nothing written.
TEST_F(RadkoveVypisy, BadLinesAreRefusedNamingTheFileAndLine)
{
    const QString hlavicka = u("Popis;Datum;VS;Částka");
    const QString vsechnaPole(14, QLatin1Char(';'));   // the rest of the eighteen fields of kind 5, empty
    struct Pripad {
        const char* popis;
        int kniha;
        QString soubor;
        QString duvod;
    } pripady[] = {
        {"kind 5 amount with a letter", 31, Soubor(QStringLiteral("a.txt"), {hlavicka, u("A;2024-03-15;0;12x,00") + vsechnaPole}),
         u("řádek 2: částka \"12x,00\" není číslo")},
        {"kind 5 absurd amount", 31,
         Soubor(QStringLiteral("b.txt"), {hlavicka, u("A;2024-03-15;0;1,00") + vsechnaPole, u("B;2024-03-15;0;99999999999999,00") + vsechnaPole}),
         u("řádek 3: částka \"99999999999999,00\" je mimo rozsah")},
        {"kind 18 cut record", 33, Soubor(QStringLiteral("c.txt"), {Z51(QStringLiteral("20240315"), QStringLiteral("004"), 0, 0), Z52(QStringLiteral("00000000001"), true, QStringLiteral("1"), u("X")).left(60)}),
         u("řádek 2: záznam je zkrácený")},
        {"kind 18 letters in the amount", 33, Soubor(QStringLiteral("d.txt"), {Z51(QStringLiteral("20240315"), QStringLiteral("004"), 0, 0), Z52(QStringLiteral("0000000000A2345"), true, QStringLiteral("1"), u("X"))}),
         u("řádek 2: částka \"0000000000A2345\" není číslo")},
        {"kind 18 turnovers against the balances", 33, Soubor(QStringLiteral("e.txt"), {Z51(QStringLiteral("20240315"), QStringLiteral("004"), 0, 500), Z52(QStringLiteral("000000000012345"), false, QStringLiteral("1"), u("X"))}),
         u("řádek 1: obraty výpisu 104 nesouhlasí se zůstatky")},
        {"kind 28 empty", 34, Soubor(QStringLiteral("f.txt"), {}), u("řádek 1: soubor neobsahuje žádný řádek výpisu")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        const bv::VysledekImportu v = Importuj(c.kniha, {c.soubor});
        const QString vse = v.zpravy.join(QStringLiteral(" / "));
        EXPECT_TRUE(vse.contains(c.duvod)) << vse.toStdString();
        EXPECT_TRUE(vse.contains(QFileInfo(c.soubor).fileName())) << vse.toStdString();
        EXPECT_EQ(Zapsano(), 0);
        EXPECT_TRUE(QFile::exists(c.soubor));
    }
}

} // namespace radkove_test
