// Importing bank statement files of fixed records into a firm database from
// the templates: the statements of a file with their lines, turnovers and
// summary lines, the messages of unknown accounts, duplicates and missing
// numbers, zipped statements, pairing of the lines with invoices, bad input,
// and a process killed inside a file's transaction.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <unistd.h>
#include <zip.h>
#include "accounting/banky/importvypisu.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/castky.h"
#include "support/instalace.h"
#include "support/prostredi.h"
#include "support/qtprint.h"

namespace import_test {

using testsupport::hodnota;
using testsupport::kc;
using testsupport::pocet;
using testsupport::proved;
using testsupport::radky;

// Puts a field at its 1-based position, padding the record with blanks.
void Pole(QString& r, int od, const QString& s)
{
    if (r.size() < od - 1 + s.size()) r = r.leftJustified(od - 1 + int(s.size()), QLatin1Char(' '));
    r.replace(od - 1, s.size(), s);
}

QString Setiny(Currency c, int sirka)
{
    const int64_t v = c.raw() < 0 ? -c.raw() : c.raw();
    return QString::number(v / 100).rightJustified(sirka, QLatin1Char('0'));
}

// A statement head "074" of kinds 1, 2 and 4.
QString Hlava(const QString& ucet, int vypis, Currency poc, Currency kon, const QString& datum = QStringLiteral("150324"))
{
    QString r;
    Pole(r, 1, QStringLiteral("074"));
    Pole(r, 4, ucet.rightJustified(16, QLatin1Char('0')));
    Pole(r, 20, QStringLiteral("FIRMA S.R.O.        "));
    Pole(r, 40, QStringLiteral("140324"));
    Pole(r, 46, Setiny(poc, 14));
    Pole(r, 60, poc < Currency() ? QStringLiteral("-") : QStringLiteral("+"));
    Pole(r, 61, Setiny(kon, 14));
    Pole(r, 75, kon < Currency() ? QStringLiteral("-") : QStringLiteral("+"));
    Pole(r, 76, QString(29, QLatin1Char('0')));
    Pole(r, 105, QString::number(vypis).rightJustified(4, QLatin1Char('0')));
    Pole(r, 109, datum);
    return r;
}

// A statement line "075": a signed amount, its variable symbol and name.
QString Radek(const QString& ucet, Currency castka, qint64 vs, const QString& nazev, const QString& datum = QStringLiteral("150324"),
              const QString& ksym = QStringLiteral("0308"), const QString& protiucet = QStringLiteral("0000001122334455"))
{
    QString r;
    Pole(r, 1, QStringLiteral("075"));
    Pole(r, 4, ucet.rightJustified(16, QLatin1Char('0')));
    Pole(r, 20, protiucet);
    Pole(r, 36, QStringLiteral("0000000000001"));
    Pole(r, 49, Setiny(castka, 12));
    Pole(r, 61, castka < Currency() ? QStringLiteral("1") : QStringLiteral("2"));
    Pole(r, 62, QString::number(vs).rightJustified(10, QLatin1Char('0')));
    Pole(r, 72, QStringLiteral("00"));
    Pole(r, 74, QStringLiteral("0800"));
    Pole(r, 78, ksym);
    Pole(r, 82, QStringLiteral("0000000077"));
    Pole(r, 92, datum);
    Pole(r, 98, nazev.leftJustified(20, QLatin1Char(' ')).left(20));
    Pole(r, 118, QStringLiteral("00203"));
    Pole(r, 123, datum);
    return r;
}

const QString Ucet1 = QStringLiteral("123456789");
const QString Ucet2 = QStringLiteral("987654321");
const QString UcetEur = QStringLiteral("555666777");

class ImportVypisu : public testsupport::ZkusebniInstalaceTest {
protected:
    void SetUp() override
    {
        ZkusebniInstalaceTest::SetUp();
        ASSERT_TRUE(slozka.isValid());
        proved(datDb(), QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI) "
                                       "values (11, 'Běžný účet', :P1, '0800', 'CZK', '1', 'gpc')"),
               {Ucet1});
        proved(datDb(), QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI) "
                                       "values (12, 'Druhý účet', :P1, '0300', '', '1', 'gpc')"),
               {Ucet2});
        proved(datDb(), QStringLiteral("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI) "
                                       "values (13, 'Eurový účet', :P1, '0800', 'EUR', '1', 'gpc')"),
               {UcetEur});
        p.cu = 3;
    }

    // A statement file in the banks' code page, records ended by CR LF.
    QString Soubor(const QString& jmeno, const QStringList& zaznamy, const QString& kde = {})
    {
        const QString cesta = (kde.isEmpty() ? slozka.path() : kde) + QLatin1Char('/') + jmeno;
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codepage::encode(zaznamy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codepage::CP1250));
        return cesta;
    }

    bv::VysledekImportu Importuj(int kniha, const QStringList& soubory)
    {
        return bv::ImportujSoubory(datDb(), kniha, soubory, dotazy, p);
    }

    QStringList Hlavy()
    {
        return radky(datDb(), QStringLiteral("select KNIHA, VYPIS, DOKLADUC, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL, CU, BP, KURZ "
                                             "from H043 order by KNIHA, VYPIS"));
    }
    QStringList Radky(int kniha, qint64 vypis)
    {
        return radky(datDb(),
                     QStringLiteral("select RADEK, OBRAT, OBRATCM, VARSYM, NAZEVPUCTU, FAKTURA, TYP from H044 "
                                    "where KNIHA = :P1 and VYPIS = :P2 order by RADEK"),
                     {kniha, vypis});
    }
    int RadkuVypisu() { return pocet(datDb(), QStringLiteral("select count(*) from H044")); }

    QTemporaryDir slozka;
    bv::TDotazyImportuBezObsluhy dotazy;
    bv::ParametryImportu p;
};

// A file with the statements of two accounts writes two heads, each with its
// own turnovers and line count and its lines numbered from 1; a debit is
// marked by "1" after the amount, any other mark is a credit.
TEST_F(ImportVypisu, AFileOfTwoAccountsWritesTwoStatementsWithTheirOwnLines)
{
    const QString s = Soubor(QStringLiteral("vypis.gpc"),
                             {Hlava(Ucet1, 5, kc("1000.00"), kc("1876.55")), Radek(Ucet1, kc("-123.45"), 0, QStringLiteral("Nájem")),
                              Radek(Ucet1, kc("1000.00"), 0, QStringLiteral("Odběratel")),
                              Hlava(Ucet2, 7, kc("-50.00"), kc("73.45")), Radek(Ucet2, kc("123.45"), 0, QStringLiteral("Příjem"))});
    const bv::VysledekImportu v = Importuj(11, {s});

    EXPECT_EQ(Hlavy(), (QStringList{"11|5|110005|1000|1000|123.45|1876.55|2|3|N|0",
                                    "12|7|120007|-50|123.45|0|73.45|1|3|N|0"}));
    EXPECT_EQ(Radky(11, 5), (QStringList{"1|-123.45|0|0|Nájem||0", "2|1000|0|0|Odběratel||0"}));
    EXPECT_EQ(Radky(12, 7), (QStringList{"1|123.45|0|0|Příjem||0"}));
    EXPECT_EQ(hodnota(datDb(), QStringLiteral("select DATUM from H043 where KNIHA = 11")), QStringLiteral("15.03.2024"));
    ASSERT_EQ(v.soubory.size(), 1u);
    EXPECT_EQ(v.soubory[0].stav, bv::VysledekSouboru::Stav::Nacten);
    EXPECT_FALSE(QFile::exists(s)) << "an imported file goes from the disk after its commit";
    EXPECT_EQ(v.pocetVypisu, 2);
    EXPECT_EQ(v.kniha, 12);
    EXPECT_EQ(v.vypis, 7);
    EXPECT_EQ(v.zpravy, QStringList{QStringLiteral("Byly načteny výpisy z účtu (2)")});
    EXPECT_EQ(v.pripona, QStringLiteral("GPC"));
    EXPECT_EQ(bv::PosledniPripona(11), QStringLiteral("GPC"));
}

// Small debits "nezpoplatněný" without constant symbol become one "Poplatky"
// line at the end of their statement, dated with the later one; a debit of
// 1000.00 of the same text stays a line of its own; "078" after a line taken
// into the sum changes nothing, after a written line it replaces its text.
TEST_F(ImportVypisu, SmallFeeDebitsBecomeOneFeeLine)
{
    const QString s = Soubor(QStringLiteral("poplatky.gpc"),
                             {Hlava(Ucet1, 1, kc("0"), kc("0")),
                              Radek(Ucet1, kc("-12.50"), 0, QStringLiteral("Nezpoplatněný převod"), QStringLiteral("100324"), QStringLiteral("0000")),
                              QStringLiteral("078Tohle se nikam nezapíše"),
                              Radek(Ucet1, kc("-1000.00"), 0, QStringLiteral("NEZPOPLATNENY velky"), QStringLiteral("110324"), QStringLiteral("0000")),
                              QStringLiteral("078Velká platba"),
                              Radek(Ucet1, kc("-7.50"), 0, QStringLiteral("nezpoplatnený výběr"), QStringLiteral("120324"), QStringLiteral("0000")),
                              Radek(Ucet1, kc("-5.00"), 0, QStringLiteral("Nezpoplatněný jiný"), QStringLiteral("130324"), QStringLiteral("0308"))});
    Importuj(11, {s});
    EXPECT_EQ(Radky(11, 1), (QStringList{"1|-1000|0|0|NEZPOPLATNENY velky||0", "2|-5|0|0|Nezpoplatněný jiný||0",
                                         "3|-20|0||Poplatky||"}));
    EXPECT_EQ(radky(datDb(), QStringLiteral("select POPIS, DATUM from H044 where KNIHA = 11 order by RADEK")),
              (QStringList{"Velká platba|11.03.2024", "Nezpoplatněný jiný|13.03.2024", "Poplatky|12.03.2024"}));
    EXPECT_EQ(radky(datDb(), QStringLiteral("select OBRATYDB, POL from H043")), QStringList{QStringLiteral("1025|3")});
}

// A foreign-currency account takes the day's rate: the lines carry the amount
// in the currency and in CZK, the head its rate, turnovers and balances stay
// in the currency.
TEST_F(ImportVypisu, AForeignCurrencyStatementCarriesTheRate)
{
    QStringList dny;
    p.kurz = [&](const QDate& d, const QString& mena) {
        dny << d.toString(Qt::ISODate) + QLatin1Char(' ') + mena;
        return kc("25.125");
    };
    Importuj(13, {Soubor(QStringLiteral("eur.gpc"), {Hlava(UcetEur, 3, kc("10.00"), kc("110.00")),
                                                     Radek(UcetEur, kc("100.00"), 0, QStringLiteral("Zákazník"))})});
    EXPECT_EQ(dny, QStringList{QStringLiteral("2024-03-15 EUR")});
    EXPECT_EQ(Radky(13, 3), QStringList{QStringLiteral("1|2512.5|100|0|Zákazník||0")});
    EXPECT_EQ(Hlavy(), QStringList{QStringLiteral("13|3|130003|10|100|0|110|1|3|N|25.125")});
}

// The statements the book cannot take are named, the others of the file are
// written: an unknown account, a statement already in the book; a statement
// without number whose input box is cancelled stops the whole file, which
// stays, while an earlier file of the run was imported.
TEST_F(ImportVypisu, UnknownAccountsDuplicatesAndMissingNumbersAreNamed)
{
    const QString prvni = Soubor(QStringLiteral("a.gpc"), {Hlava(Ucet1, 1, kc("0"), kc("10.00")), Radek(Ucet1, kc("10.00"), 0, QStringLiteral("A"))});
    const QString druhy = Soubor(QStringLiteral("b.gpc"),
                                 {Hlava(QStringLiteral("4444"), 9, kc("0"), kc("0")), Radek(QStringLiteral("4444"), kc("1.00"), 0, QStringLiteral("X")),
                                  Hlava(Ucet1, 1, kc("0"), kc("10.00")), Radek(Ucet1, kc("10.00"), 0, QStringLiteral("A")),
                                  Hlava(Ucet1, 2, kc("10.00"), kc("30.00")), Radek(Ucet1, kc("20.00"), 0, QStringLiteral("B"))});
    const QString treti = Soubor(QStringLiteral("c.gpc"), {Hlava(Ucet1, 0, kc("0"), kc("10.00")), Radek(Ucet1, kc("10.00"), 0, QStringLiteral("C"))});
    const bv::VysledekImportu v = Importuj(11, {prvni, druhy, treti});

    EXPECT_EQ(v.zpravy, (QStringList{QStringLiteral("Načten výpis neznámého účtu 4444 !"), QStringLiteral("Duplicita - výpis 11-1 je již načten !"),
                                     QStringLiteral("Neznámé číslo výpisu ! Import přerušen !"),
                                     QStringLiteral("Byly načteny výpisy z účtu (2)")}));
    EXPECT_TRUE(dotazy.texty.contains(QStringLiteral("Soubor neobsahuje číslo výpisu")));
    EXPECT_EQ(radky(datDb(), QStringLiteral("select KNIHA, VYPIS, POL from H043 order by VYPIS")), (QStringList{"11|1|1", "11|2|1"}));
    EXPECT_EQ(RadkuVypisu(), 2);
    ASSERT_EQ(v.soubory.size(), 3u);
    EXPECT_EQ(v.soubory[1].stav, bv::VysledekSouboru::Stav::Nacten);
    EXPECT_EQ(v.soubory[2].stav, bv::VysledekSouboru::Stav::Vracen);
    EXPECT_FALSE(QFile::exists(prvni));
    EXPECT_FALSE(QFile::exists(druhy));
    EXPECT_TRUE(QFile::exists(treti)) << "a file rolled back stays for another try";

    // The number entered in the input box imports the kept file.
    dotazy.zadani = QStringList{QStringLiteral("3")};
    const bv::VysledekImportu znovu = Importuj(11, {treti});
    EXPECT_EQ(znovu.zpravy, QStringList{QStringLiteral("Byl načten výpis z účtu Běžný účet č.3")});
    EXPECT_EQ(Radky(11, 3), QStringList{QStringLiteral("1|10|0|0|C||0")});
}

// Kinds the import does not know, and a file of another format for the
// account's kind, write nothing and keep the file, each with its message.
TEST_F(ImportVypisu, KindsNotReadHereKeepTheirFiles)
{
    struct Pripad {
        const char* zpusob;
        QString zprava;
    } pripady[] = {
        {"99", QStringLiteral("U vybraného účtu je nastaven neznámý způsob importu dat")},
        {"", QStringLiteral("U vybraného účtu je nastaven neznámý způsob importu dat")},
        {"19", QStringLiteral("V souboru x.gpc nebyl nalezen žádný výpis ! Soubor zůstává nenačten.")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.zpusob);
        proved(datDb(), QStringLiteral("update HC03 set ZPUSSI = :P1 where KOD = 11"), {QString::fromLatin1(c.zpusob)});
        const QString s = Soubor(QStringLiteral("x.gpc"), {Hlava(Ucet1, 1, kc("0"), kc("1.00")), Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A"))});
        const bv::VysledekImportu v = Importuj(11, {s});
        EXPECT_EQ(v.zpravy, QStringList{c.zprava});
        EXPECT_TRUE(QFile::exists(s));
        EXPECT_EQ(pocet(datDb(), QStringLiteral("select count(*) from H043")), 0);
    }
}

// Writes a zip of the given entries (name, content).
void Zip(const QString& cesta, const std::vector<std::pair<QString, QByteArray>>& polozky)
{
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(cesta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    ASSERT_NE(z, nullptr);
    std::vector<QByteArray> data;
    data.reserve(polozky.size());
    for (const auto& [jmeno, obsah] : polozky) {
        data.push_back(obsah);
        zip_source_t* src = zip_source_buffer(z, data.back().constData(), zip_uint64_t(data.back().size()), 0);
        ASSERT_GE(zip_file_add(z, jmeno.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

QByteArray Obsah(const QStringList& zaznamy)
{
    return codepage::encode(zaznamy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), codepage::CP1250);
}

// A zip of three statements, one without number: two are committed and gone,
// the third stays beside the zip under a name that overwrites nothing, the
// zip is deleted; nothing is unpacked beside the zip.
TEST_F(ImportVypisu, AZipOfThreeWithOneFailingCommitsTwo)
{
    const QString zip = slozka.filePath(QStringLiteral("vypisy.zip"));
    // A file of the failing entry's name already lies there and must survive.
    Soubor(QStringLiteral("v2.gpc"), {QStringLiteral("puvodni")});
    Zip(zip, {{"v1.gpc", Obsah({Hlava(Ucet1, 1, kc("0"), kc("1.00")), Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A"))})},
              {"v2.gpc", Obsah({Hlava(Ucet1, 0, kc("0"), kc("2.00")), Radek(Ucet1, kc("2.00"), 0, QStringLiteral("B"))})},
              {"v3.gpc", Obsah({Hlava(Ucet1, 3, kc("0"), kc("3.00")), Radek(Ucet1, kc("3.00"), 0, QStringLiteral("C"))})}});
    const bv::VysledekImportu v = Importuj(11, {zip});

    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS from H043 order by VYPIS")), (QStringList{"1", "3"}));
    ASSERT_EQ(v.soubory.size(), 3u);
    EXPECT_EQ(v.soubory[0].stav, bv::VysledekSouboru::Stav::Nacten);
    EXPECT_EQ(v.soubory[1].stav, bv::VysledekSouboru::Stav::Vracen);
    EXPECT_EQ(v.soubory[2].stav, bv::VysledekSouboru::Stav::Nacten);
    EXPECT_FALSE(QFile::exists(zip));
    QStringList zustalo = QDir(slozka.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(zustalo, (QStringList{"v2 (2).gpc", "v2.gpc"}));
    EXPECT_EQ(testsupport::obsahSouboru(slozka.filePath(QStringLiteral("v2.gpc"))), QByteArray("puvodni\r\n"));
    EXPECT_EQ(v.soubory[1].soubor, slozka.filePath(QStringLiteral("v2 (2).gpc")));
    EXPECT_EQ(v.pripona, QStringLiteral("ZIP"));
    EXPECT_EQ(bv::VybranyFiltr(bv::NastaveniUctu{11, {}, {}, {}, {}, {}, {}, QStringLiteral("gpc")}, bv::PosledniPripona(11)),
              QStringLiteral("Komprimované výpisy (*.zip)"));
}

// A zip whose entry climbs out of its folder, names an absolute path or a
// drive is refused as a whole: nothing unpacked, nothing written, the zip kept.
TEST_F(ImportVypisu, AZipWithAnEntryOutsideItsFolderIsRefused)
{
    for (const QString& zle : {QStringLiteral("../x.gpc"), QStringLiteral("/tmp/x.gpc"), QStringLiteral("C:x.gpc"), QStringLiteral("a/../../x.gpc")}) {
        SCOPED_TRACE(zle.toStdString());
        QTemporaryDir kde;
        QDir(kde.path()).mkdir(QStringLiteral("in"));
        const QString zip = kde.filePath(QStringLiteral("in/vypisy.zip"));
        Zip(zip, {{"ok.gpc", Obsah({Hlava(Ucet1, 1, kc("0"), kc("1.00")), Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A"))})},
                  {zle, Obsah({Hlava(Ucet1, 2, kc("0"), kc("1.00"))})}});
        const bv::VysledekImportu v = Importuj(11, {zip});
        EXPECT_EQ(pocet(datDb(), QStringLiteral("select count(*) from H043")), 0);
        EXPECT_TRUE(QFile::exists(zip));
        EXPECT_EQ(QDir(kde.path()).entryList(QDir::Files), QStringList{});
        EXPECT_EQ(QDir(kde.filePath(QStringLiteral("in"))).entryList(QDir::Files), QStringList{QStringLiteral("vypisy.zip")});
        ASSERT_EQ(v.zpravy.size(), 1);
        EXPECT_TRUE(v.zpravy[0].startsWith(QStringLiteral("Nelze načíst výpis z účtu Běžný účet\nArchiv "))) << v.zpravy[0].toStdString();
    }
}

// Pairing through the import: a payment of an open received invoice of the
// same amount, one of another amount, a receipt of an issued invoice already
// paid, and the next line without invoice, which keeps nothing of the line
// before it.
TEST_F(ImportVypisu, LinesArePairedEachOnItsOwn)
{
    proved(datDb(), QStringLiteral("insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, FAKTCELK) "
                                   "values (240001, 'Dodavatel stavebnin a.s. s velmi dlouhým', 7001, 1210, 0, 0)"));
    proved(datDb(), QStringLiteral("insert into H021 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, FAKTCELK) "
                                   "values (240002, 'Energie', 7002, 1210, 0, 0)"));
    proved(datDb(), QStringLiteral("insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, FAKTCELK) "
                                   "values (230005, 'Odběratel', 230005, 500, 500, 0)"));
    Importuj(11, {Soubor(QStringLiteral("p.gpc"), {Hlava(Ucet1, 1, kc("0"), kc("0")),
                                                   Radek(Ucet1, kc("-1210.00"), 7001, QStringLiteral("Platba 1")),
                                                   Radek(Ucet1, kc("-1000.00"), 7002, QStringLiteral("Platba 2")),
                                                   Radek(Ucet1, kc("300.00"), 230005, QStringLiteral("Příjem")),
                                                   Radek(Ucet1, kc("-50.00"), 9999, QStringLiteral("Nic"))})});
    EXPECT_EQ(Radky(11, 1), (QStringList{"1|-1210|0|7001|Dodavatel stavebnin a.s. s vel|240001|1",
                                         "2|-1000|0|7002|Energie|240002|3", "3|300|0|230005|Příjem|230005|4",
                                         "4|-50|0|9999|Nic||0"}));
}

// Extra texts after a written line: "078" replaces its description, "079"
// "PLATBA FAKTURY" gives a line without variable symbol its symbol and pairs
// it again; a "079" without comma and without that text changes nothing.
TEST_F(ImportVypisu, ExtraTextsCompleteTheLineBeforeThem)
{
    proved(datDb(), QStringLiteral("insert into H023 (FAKTURA, NAZEV, VARSYM, KCCELC, KCZAPL, FAKTCELK) values (4711, 'Odběratel', 4711, 80, 0, 0)"));
    Importuj(11, {Soubor(QStringLiteral("t.gpc"), {Hlava(Ucet1, 1, kc("0"), kc("0")), Radek(Ucet1, kc("80.00"), 0, QStringLiteral("Příjem")),
                                                   QStringLiteral("078Úhrada za služby"), QStringLiteral("079PLATBA FAKTURY 4711"),
                                                   Radek(Ucet1, kc("5.00"), 0, QStringLiteral("Jiný")), QStringLiteral("079bez čárky 12")})});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, POPIS, VARSYM, FAKTURA from H044 order by RADEK")),
              (QStringList{"1|Úhrada za služby|4711|4711", "2|Jiný|0|"}));
    // The line paired again is marked paired, as the import marks a line paired at once.
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, TYP from H044 order by RADEK")), (QStringList{"1|2", "2|0"}));

    // Kinds 2 and 4 take the symbol before the first comma and pair nothing again.
    proved(datDb(), QStringLiteral("delete from H044"));
    proved(datDb(), QStringLiteral("delete from H043"));
    proved(datDb(), QStringLiteral("update HC03 set ZPUSSI = '4' where KOD = 11"));
    Importuj(11, {Soubor(QStringLiteral("t4.gpc"), {Hlava(Ucet1, 1, kc("0"), kc("0")), Radek(Ucet1, kc("80.00"), 0, QStringLiteral("Příjem")),
                                                    QStringLiteral("0794711,faktura")})});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, VARSYM, FAKTURA, TYP from H044")), QStringList{QStringLiteral("1|4711||0")});
}

// Bad input stops the file with a message naming the file and the line:
// nothing of the file is written, also not its statements before the bad
// record, and the file stays.
TEST_F(ImportVypisu, BadInputNamesTheFileAndTheLine)
{
    QString pismena = Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A"));
    pismena.replace(48, 12, QStringLiteral("0000000001x0"));
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
        int radek;
    } pripady[] = {
        {"zkráceno", Obsah({Hlava(Ucet1, 1, kc("0"), kc("0")), Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A")),
                            Radek(Ucet1, kc("1.00"), 0, QStringLiteral("B")).left(70)}),
         3},
        {"písmena", Obsah({Hlava(Ucet1, 1, kc("0"), kc("0")), Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A")), pismena}), 3},
        {"binární", Obsah({Hlava(Ucet1, 1, kc("0"), kc("0"))}) + QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10), 2},
        {"zkrácená hlava", Obsah({Hlava(Ucet1, 1, kc("0"), kc("0")).left(100)}), 1},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QString s = slozka.filePath(QStringLiteral("spatny.gpc"));
        QFile f(s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.obsah);
        f.close();
        const bv::VysledekImportu v = Importuj(11, {s});
        ASSERT_EQ(v.zpravy.size(), 1);
        EXPECT_TRUE(v.zpravy[0].startsWith(QStringLiteral("Nelze načíst výpis z účtu Běžný účet\nSoubor ") + s +
                                           QStringLiteral(", řádek %1: ").arg(c.radek)))
            << v.zpravy[0].toStdString();
        EXPECT_EQ(v.soubory.at(0).stav, bv::VysledekSouboru::Stav::Chyba);
        EXPECT_TRUE(QFile::exists(s));
        EXPECT_EQ(pocet(datDb(), QStringLiteral("select count(*) from H043")), 0);
        EXPECT_EQ(RadkuVypisu(), 0);
    }
    // The failure is in the change log under the import's routine.
    const QStringList denik = radky(datDb(), QStringLiteral("select TABULKA, POPISZMENY, SEZNAMZMEN from H005 "
                                                            "where ZMENA = 'TFormU15.btnImportClick'"));
    ASSERT_EQ(denik.size(), 4);
    EXPECT_TRUE(denik[0].startsWith(QStringLiteral("H043|Nelze načíst výpis z účtu Běžný účet|Soubor ") + slozka.filePath(QStringLiteral("spatny.gpc")) +
                                    QStringLiteral(", řádek 3: ")))
        << denik[0].toStdString();
}

// A process killed inside a file's transaction, just before its commit,
// leaves nothing of the file and the file itself; a rerun imports it once.
TEST_F(ImportVypisu, AnImportKilledInsideItsTransactionLeavesNothing)
{
    if (qEnvironmentVariableIsSet("KORVAN_TEST_IMPORT_ZABIJ")) {
        const QStringList a = qEnvironmentVariable("KORVAN_TEST_IMPORT_ZABIJ").split(QLatin1Char('|'));
        db::Database d;
        d.connect({}, a[0], testsupport::dbUser(), testsupport::dbPassword());
        bv::ParametryImportu pz;
        pz.predPotvrzenim = [](const QString&) { ::kill(::getpid(), SIGKILL); };
        bv::TDotazyImportuBezObsluhy dz;
        bv::ImportujSoubory(d, 11, {a[1]}, dz, pz);
        ::_exit(3);   // the hook was not reached
    }
    const QString s = Soubor(QStringLiteral("k.gpc"), {Hlava(Ucet1, 4, kc("0"), kc("3.00")), Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A")),
                                                       Radek(Ucet1, kc("2.00"), 0, QStringLiteral("B"))});
    QProcess proces;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("KORVAN_TEST_IMPORT_ZABIJ"), data.path() + QLatin1Char('|') + s);
    proces.setProcessEnvironment(e);
    proces.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ImportVypisu.AnImportKilledInsideItsTransactionLeavesNothing")});
    ASSERT_TRUE(proces.waitForFinished(120000));
    ASSERT_EQ(proces.exitStatus(), QProcess::CrashExit) << proces.readAllStandardOutput().toStdString();

    EXPECT_EQ(pocet(datDb(), QStringLiteral("select count(*) from H043")), 0);
    EXPECT_EQ(RadkuVypisu(), 0);
    ASSERT_TRUE(QFile::exists(s));
    const bv::VysledekImportu v = Importuj(11, {s});
    EXPECT_EQ(v.pocetVypisu, 1);
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, POL, OBRATYCR from H043")), QStringList{QStringLiteral("4|2|3")});
    EXPECT_EQ(RadkuVypisu(), 2);
    EXPECT_FALSE(QFile::exists(s));
}

// A record of kind 3 ("03" head, "05" line): fields by position on a
// record whose first positions carry the bank's reference.
QString Zaznam0305(const QString& typ, const std::vector<std::pair<int, QString>>& pole)
{
    QString r = QStringLiteral("0000000000000001");
    Pole(r, 17, typ);
    for (const auto& [od, text] : pole) Pole(r, od, text);
    return r;
}

// The other layouts: kind 2 proposes a number from the statement date and
// adds the account's shift, takes the line date from its own place and the
// second date as DATODUCT; kind 4 reads a three-digit number; kind 3 reads
// decimal amounts with their own sign from its "03"/"05" records.
TEST_F(ImportVypisu, TheOtherLayoutsReadTheirOwnPositions)
{
    proved(datDb(), QStringLiteral("update HC03 set ZPUSSI = '2', POSUNVYPIS = '1000' where KOD = 11"));
    QString hlava2 = Hlava(QString(), 0, kc("0"), kc("80.00"));
    Pole(hlava2, 4, QStringLiteral("0123456789000000"));
    QString radek2 = Radek(Ucet1, kc("80.00"), 12, QStringLiteral("Klient"), QStringLiteral("140324"));
    Pole(radek2, 123, QStringLiteral("130324"));
    dotazy.zadani = QStringList{QStringLiteral("315")};
    Importuj(11, {Soubor(QStringLiteral("k2.gpc"), {hlava2, radek2})});
    EXPECT_TRUE(dotazy.texty.contains(QStringLiteral("Zadání čísla výpisu ke dni 15.03.2024")));
    EXPECT_EQ(radky(datDb(), QStringLiteral("select KNIHA, VYPIS, DOKLADUC from H043")), QStringList{QStringLiteral("11|1315|111315")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select DATUM, VALUTA, DATODUCT from H044 where VYPIS = 1315")),
              QStringList{QStringLiteral("14.03.2024|14.03.2024|13.03.2024")});

    // Kind 2 cancelled: the proposed month and day stand.
    QString hlava2b = hlava2;
    Pole(hlava2b, 109, QStringLiteral("020424"));
    Importuj(11, {Soubor(QStringLiteral("k2b.gpc"), {hlava2b})});
    EXPECT_EQ(hodnota(datDb(), QStringLiteral("select count(*) from H043 where VYPIS = 1402")), QStringLiteral("1"));

    proved(datDb(), QStringLiteral("update HC03 set ZPUSSI = '4', POSUNVYPIS = null where KOD = 11"));
    Importuj(11, {Soubor(QStringLiteral("k4.gpc"), {Hlava(Ucet1, 1012, kc("0"), kc("1.00")), Radek(Ucet1, kc("1.00"), 0, QStringLiteral("A"))})});
    EXPECT_EQ(hodnota(datDb(), QStringLiteral("select count(*) from H043 where VYPIS = 12")), QStringLiteral("1"));

    proved(datDb(), QStringLiteral("update HC03 set ZPUSSI = '3' where KOD = 11"));
    const QString hlava3 = Zaznam0305(QStringLiteral("03"), {{25, QStringLiteral("00021")},
                                                            {30, QStringLiteral("000000000000000000000000123456789")},
                                                            {99, QStringLiteral("D")},
                                                            {111, QStringLiteral("          1000.25")},
                                                            {162, QStringLiteral("C")},
                                                            {163, QStringLiteral("20240320")},
                                                            {171, QStringLiteral("           500.25")}});
    const QString radek3 = Zaznam0305(QStringLiteral("05"), {{135, QStringLiteral("20240319")},
                                                            {172, QStringLiteral("         -1500.50")},
                                                            {250, QStringLiteral("0300")},
                                                            {285, QStringLiteral("0000000009")},
                                                            {295, QStringLiteral("0000004444")},
                                                            {311, QStringLiteral("0558")},
                                                            {315, QStringLiteral("   19-2000145399")},
                                                            {350, QStringLiteral("Dodavatel s.r.o.")},
                                                            {405, QStringLiteral("Platba za zboží")}});
    Importuj(11, {Soubor(QStringLiteral("k3.txt"), {hlava3, radek3})});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select POCSTAV, KONSTAV, OBRATYDB, POL, DATUM from H043 where VYPIS = 21")),
              QStringList{QStringLiteral("-1000.25|500.25|1500.5|1|20.03.2024")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select OBRAT, DATUM, SMERP, SPECSYM, VARSYM, KSYM, CISLOPUCTU, NAZEVPUCTU, POPIS "
                                            "from H044 where VYPIS = 21")),
              QStringList{QStringLiteral("-1500.5|19.03.2024|0300|9|4444|0558|19-2000145399|Dodavatel s.r.o.|Platba za zboží")});
}

// The rate of a foreign-currency statement the day has none for is asked;
// a cancelled input box leaves the statement in the home-currency form.
TEST_F(ImportVypisu, AMissingRateIsAskedFor)
{
    p.kurz = [](const QDate&, const QString&) { return Currency(); };
    dotazy.zadani = QStringList{QStringLiteral("25,5")};
    Importuj(13, {Soubor(QStringLiteral("e1.gpc"), {Hlava(UcetEur, 1, kc("0"), kc("10.00")), Radek(UcetEur, kc("10.00"), 0, QStringLiteral("A"))})});
    EXPECT_TRUE(dotazy.texty.contains(QStringLiteral("Zadání kurzu 15.03.2024")));
    Importuj(13, {Soubor(QStringLiteral("e2.gpc"), {Hlava(UcetEur, 2, kc("0"), kc("10.00")), Radek(UcetEur, kc("10.00"), 0, QStringLiteral("B"))})});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select h.VYPIS, h.KURZ, r.OBRAT, r.OBRATCM, r.MENA from H043 h join H044 r on r.KNIHA = h.KNIHA "
                                            "and r.VYPIS = h.VYPIS order by h.VYPIS")),
              (QStringList{"1|25.5|255|10|EUR", "2|0|10|0|EUR"}));
}

// The installation's options: a repeated variable symbol without constant
// symbol is dropped, and the lines of the overdraft account of the chosen
// account become two summary lines.
TEST_F(ImportVypisu, TheInstallationsOptionsSumAndDropWhatTheySay)
{
    p.nulujOpakovanyVS = true;
    p.kontokorent = {true, 11, QStringLiteral("99887766"), QStringLiteral("0800")};
    const QString kk = QStringLiteral("0000000099887766");
    Importuj(11, {Soubor(QStringLiteral("o.gpc"),
                         {Hlava(Ucet1, 1, kc("0"), kc("0")),
                          Radek(Ucet1, kc("10.00"), 777, QStringLiteral("A"), QStringLiteral("150324"), QStringLiteral("0000")),
                          Radek(Ucet1, kc("20.00"), 777, QStringLiteral("B"), QStringLiteral("150324"), QStringLiteral("0000")),
                          Radek(Ucet1, kc("30.00"), 777, QStringLiteral("C"), QStringLiteral("150324"), QStringLiteral("0308")),
                          Radek(Ucet1, kc("500.00"), 0, QStringLiteral("K1"), QStringLiteral("160324"), QStringLiteral("0308"), kk),
                          Radek(Ucet1, kc("-200.00"), 0, QStringLiteral("K2"), QStringLiteral("170324"), QStringLiteral("0308"), kk),
                          Radek(Ucet1, kc("-100.00"), 0, QStringLiteral("K3"), QStringLiteral("180324"), QStringLiteral("0308"), kk)})});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, OBRAT, VARSYM, POPIS, NAZEVPUCTU, CISLOPUCTU, DATUM from H044 order by RADEK")),
              (QStringList{"1|10|777|A|A|0000001122334455|15.03.2024", "2|20|0|B|B|0000001122334455|15.03.2024",
                           "3|30|777|C|C|0000001122334455|15.03.2024", "4|500||Kontokorent obrat +|Kontokorent|99887766|18.03.2024",
                           "5|-300||Kontokorent obrat -|Kontokorent|99887766|18.03.2024"}));
    EXPECT_EQ(radky(datDb(), QStringLiteral("select OBRATYCR, OBRATYDB, POL from H043")), QStringList{QStringLiteral("560|300|5")});
}

} // namespace import_test
