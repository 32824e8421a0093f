// MT940 statement files of the five import kinds read into a firm database
// from the templates: the transaction tag and the detail maps case by case,
// then whole files through the import (pages of one statement, accounts of
// other firms, code pages, foreign statements) and the files that are
// refused with the file and line named and nothing of them written.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "accounting/banky/importvypisu.h"
#include "accounting/banky/vypisgpc.h"
#include "accounting/banky/vypismt940.h"
#include "platform/codepage.h"
#include "support/castky.h"
#include "support/instalace.h"
#include "support/prostredi.h"

namespace mt940_test {

using testsupport::hodnota;
using testsupport::kc;
using testsupport::pocet;
using testsupport::proved;
using testsupport::radky;

// The literals hold accented letters as UTF-8; decoding them as Latin-1 would make two characters
// of one letter, and no comparison with a message or a database text would match.
QString u(const char* t) { return QString::fromUtf8(t); }

// ---------------------------------------------------------------- the transaction tag

TEST(Transakce61, TheDatesTheMarkAndTheAmountAreRead)
{
    struct Pripad {
        const char* obsah;
        const char* datum;
        // The entry date is written as month and day without a year, so the year comes from the
        // value date: 150331 followed by 0401 gives 150401. Where the tag has no entry date, the
        // value date is expected here too.
        const char* datumUctu;
        // The mark decides the sign: D is negative, C positive, and a leading R turns it round, so
        // RC15,00 gives -15. The decimal comma is required but digits after it are not: "0," is
        // read as 0 while "1234" is refused.
        const char* castka;    // nullptr: refused
        // The check looks for this as a fragment of the message. It also shows how far the reading
        // got: "1503310331" has both dates and is refused for the missing mark, while an empty tag
        // already fails at its date.
        const char* duvod;     // part of the reason when refused
    } pripady[] = {
        {"1503310331D1234,5NTRFNONREF//B1", "150331", "150331", "-1234.5", nullptr},
        {"1503310401C10,00NTRF", "150331", "150401", "10", nullptr},
        {"150331D1234,5NTRF", "150331", "150331", "-1234.5", nullptr},          // no entry date
        {"150331DN1234,5NTRF", "150331", "150331", "-1234.5", nullptr},         // a funds code changes nothing
        {"150331RD15,00NMSC", "150331", "150331", "15", nullptr},               // a reversed debit is a credit
        {"150331RC15,00NMSC", "150331", "150331", "-15", nullptr},
        {"150331C0,NMSC", "150331", "150331", "0", nullptr},
        {"150331C999999999999,99NTRF", "150331", "150331", "999999999999.99", nullptr},
        {"150331D12O4,50NTRF", nullptr, nullptr, nullptr, "není číslo"},        // letter O for a zero
        {"150331D1234NTRF", nullptr, nullptr, nullptr, "desetinnou čárku"},
        {"150331C9999999999999,00NTRF", nullptr, nullptr, nullptr, "mimo rozsah"},
        {"15O331D1,00NTRF", nullptr, nullptr, nullptr, "datem"},
        {"150331X1,00NTRF", nullptr, nullptr, nullptr, "znak"},
        {"1503310331", nullptr, nullptr, nullptr, "znak"},
        {"", nullptr, nullptr, nullptr, "datem"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.obsah);
        // A fresh result and a fresh message for the row, so that values left by the previous tag
        // can't make this one pass.
        bv::Transakce61 t;
        QString chyba;
        const bool ok = bv::CtiTransakci61(QString::fromLatin1(c.obsah), t, chyba);
        // Acceptance is checked with ASSERT because the lines below choose the expected fields by
        // it: an accepted tag that should be refused would be compared with null pointers. A
        // mismatch here ends the test, and the rows after it are not run.
        ASSERT_EQ(ok, c.castka != nullptr) << chyba.toStdString();
        if (!ok) {
            EXPECT_TRUE(chyba.contains(u(c.duvod))) << chyba.toStdString();
            continue;
        }
        // Dates stay as six digits of text, year, month and day, and are compared in that form.
        EXPECT_EQ(t.datum, QLatin1String(c.datum));
        EXPECT_EQ(t.datumUctu, QLatin1String(c.datumUctu));
        // Compared as amounts and not as text, so "10,00" in the tag equals the expected "10".
        EXPECT_EQ(t.castka, kc(c.castka));
    }
}

// ---------------------------------------------------------------- the details maps

QString Sloupce(const bv::RadekVypisu& r)
{
    // An empty optional gives empty text and a stored zero gives "0". The expected rows rely on
    // the difference: "0308|0|77" has a variable symbol read as zero, while two bars with nothing
    // between them mean that no symbol was set.
    const auto c = [](const std::optional<int64_t>& v) { return v ? QString::number(*v) : QString(); };
    // The order of the fields must match the expected strings, which are compared whole. A zero
    // rate is printed as empty; other rates get three decimals, so a detail of KURZ25,50 is
    // expected as 25.500.
    return QStringList{r.ksym, c(r.varsym), c(r.specsym), r.nazevPuctu, r.popis, r.cisloPuctu, r.smerP, r.mena, r.text11,
                       r.text12, r.kurz.isZero() ? QString() : r.kurz.toString(3)}
        .join(QLatin1Char('|'));
}

TEST(DetailyMT940, EachKindMapsItsSubfieldsToTheLinesColumns)
{
    // The separator of the kind 21 fields is kept as its own byte array. Written inside a literal,
    // the escape \x04 followed by the letter "a" would be taken as one longer hexadecimal escape,
    // and the field would begin with a wrong character.
    const QByteArray eot(1, '\x04');
    struct Pripad {
        const char* popis;
        // The kind selects the map, so one subfield lands in different columns: 25 is the
        // partner's name for kind 19, TEXT12 for kind 20, and the account number together with
        // TEXT12 for kind 29.
        int zpusob;
        // Raw bytes of the detail tag. In kinds 19, 20 and 29 a subfield begins with "?" and two
        // digits, in kind 31 with "~" and two digits; kind 21 has no subfield codes and is read by
        // the position of its separated fields.
        QByteArray detaily;
        // False means that the details were not read, and those rows expect the columns untouched.
        // True does not promise a value: the constant symbol of two digits is read, yet leaves the
        // columns empty.
        bool cte;
        // Symbols are cut from longer subfields. For kind 19, "?200000308" gives the constant
        // symbol 0308, the last four digits, and "?21ABC0012345" gives the variable symbol 12345,
        // without the first three characters. With nothing after those three, as in "?21123", the
        // symbol is 0.
        QString sloupce;   // KSYM|VARSYM|SPECSYM|NAZEVPUCTU|POPIS|CISLOPUCTU|SMERP|MENA|TEXT11|TEXT12|KURZ
    } pripady[] = {
        {"19 symbols", 19, "000?200000308?21123?22000077", true, u("0308|0|77||||||||")},
        {"19 ksym of 3 and of 8", 19, "000?20123?21ABC0012345", true, u("0000|12345|||||||||")},
        {"19 ksym of 2", 19, "000?2012", true, u("||||||||||")},
        {"19 name from 25 when 32 is a dot", 19, "000?25Jan Novak?32.", true, u("|||Jan Novak|||||||")},
        {"19 name of 32 over 25", 19, "000?25Jan Novak?32Firma", true, u("|||Firma|||||||")},
        {"19 the last subfield runs to the end", 19, "000?300100?3119-2000145399", true, u("|||||19-2000145399|0100||||")},
        {"19 fees", 19, "000?20POPLATKY FUNDS TRANSFER?21KURZ25,50?22Poplatek za prevod", true,
         u("0000||||Poplatek za prevod||||||25.500")},
        {"20 texts and the name of 60", 20, "000?24Text A?25Text B?60Odberatel?23KS-0308", true,
         u("0308|||Odberatel|||||Text A|Text B|")},
        {"19 bank to bank", 19, "000?29PLATBA BANKA/BANKA?20x?21123456 EUR Firma GmbH", true,
         u("||123456|EUR Firma GmbH|PLATBA BANKA/BANKA|||EUR|||")},
        {"20 foreign payment", 20, "000?29ZAHRANICNI PLATBA?20x?22KURZ25,125000?32Foreign Ltd?25Ucel", true,
         u("|||Foreign Ltd|ZAHRANICNI PLATBA||||Ucel||25.125")},
        {"29 fees from the start", 29, "030?20Poplatek?21KURZ1,5?25123-456", true, u("||||Poplatek|123-456||||123-456|1.500")},
        {"29 name unless a dot", 29, "000?00Platba?32.?29Firma", true, u("|||Firma|Platba||||||")},
        {"29 details it does not read", 29, "XYZ?21ABC0012345", false, u("||||||||||")},
        {"31 no details", 31, "940~00PRZELEW", false, u("||||||||||")},
        {"31 zero code", 31, "000~00PRZELEW", false, u("||||||||||")},
        {"31 transfer", 31, "034~00PRZELEW PRZYCHODZACY~20Faktura FV 123~30109010140000071219812874~31 00~32Firma", true,
         u("|123||Firma|Faktura FV 123|10901014000007121981287400|||Faktura FV 123||")},
        {"21 layout I", 21, "I" + eot + "a" + eot + "0100" + eot + "b" + eot + "c" + eot + "0308" + eot + "123-456" + eot +
                               "Nazev" + eot + "d" + eot + "e" + eot + "77" + eot + "f" + eot + "g" + eot + "h" + eot + "2024001" +
                               eot + "i" + eot + "Popis",
         true, u("0308|2024001|77|Nazev|Popis|123-456|0100||||")},
        {"21 other layout", 21, "X" + eot + "a" + eot + "b" + eot + "0300" + eot + "c" + eot + "0008" + eot + "d" + eot + "e" + eot +
                                   "999-1" + eot + "Jmeno" + eot + "f" + eot + "0000000066" + eot + "g" + eot + "h" + eot + "i" + eot +
                                   "AB12" + eot + "Text",
         true, u("0008|0|66|Jmeno|Text|999-1|0300||||")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // The line starts empty for the row, so a column the map doesn't set shows as empty and
        // not as the value of the row before.
        bv::RadekVypisu r;
        // Both checks are EXPECT, so when the return value is wrong the columns are still compared
        // and printed, which shows what the map did.
        EXPECT_EQ(bv::CtiDetailyMT940(c.zpusob, c.detaily, r), c.cte);
        EXPECT_EQ(Sloupce(r), c.sloupce);
    }
}

// ---------------------------------------------------------------- whole files

class SouboryMT940 : public testsupport::ZkusebniInstalaceTest {
protected:
    void SetUp() override
    {
        // The base class comes first: the accounts below are inserted into the firm database it
        // sets up.
        ZkusebniInstalaceTest::SetUp();
        ASSERT_TRUE(slozka.isValid());
        // One account for each of the five kinds. The code of the account is also the book (KNIHA)
        // under which its statements are looked up later, so the tests choose an account, and with
        // it a kind, by the number they pass to Importuj.
        ucet(21, u("Běžný účet"), QStringLiteral("123456789"), QStringLiteral("0800"), QStringLiteral("CZK"), 19);
        // Stored without the country code, while the file writes "/PL61109010140000071219812874";
        // the import has to drop the slash and the letters to find this account.
        ucet(22, u("Rachunek"), QStringLiteral("61109010140000071219812874"), QStringLiteral("1090"), QStringLiteral("PLN"), 31);
        ucet(23, u("Účet UTF"), QStringLiteral("2000145399"), QStringLiteral("0800"), QStringLiteral("CZK"), 21);
        // This account is given to kind 21, the UTF-8 one, and its files name the account without
        // a bank code.
        ucet(24, u("Účet B"), QStringLiteral("123456789"), QStringLiteral("0800"), QStringLiteral("CZK"), 20);
        // The same number and bank as account 21 but another kind. The number in the file can't
        // tell the two apart, so the book asked for decides whether the file is read as kind 19 or
        // 20.
        ucet(25, u("Účet IBAN"), QStringLiteral("192000145399"), QStringLiteral("0800"), QStringLiteral("EUR"), 29);
        // This value comes back in the CU column of the written heads, which is the 4 near the end
        // of the strings expected from Hlavy.
        p.cu = 4;
    }
    void ucet(int kod, const QString& nazev, const QString& cislo, const QString& smer, const QString& mena, int zpusob)
    {
        proved(datDb(), u("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI) values (:P1, :P2, :P3, :P4, :P5, :P6, 'sta')"),
               {kod, nazev, cislo, smer, mena, QString::number(zpusob)});
    }
    QString Soubor(const QString& jmeno, const QByteArray& obsah)
    {
        // The file object is closed when the function returns, so the content is on disk before
        // the import opens the path. A second call with the same name replaces the old content.
        const QString cesta = slozka.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    }
    // Tags in ASCII, lines ended by CR LF.
    static QByteArray Tagy(const QStringList& t) { return (t.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1(); }
    // The questions and parameters belong to the fixture: answers must be put into dotazy.zadani
    // before this call, and the texts that were asked can be read from dotazy.texty after it.
    bv::VysledekImportu Importuj(int kniha, const QStringList& soubory) { return bv::ImportujSoubory(datDb(), kniha, soubory, dotazy, p); }
    QStringList Hlavy()
    {
        // The tests compare these rows as text, with columns joined by "|" in the order of this
        // select; a column added or moved here changes the expected strings of the head tests.
        return radky(datDb(), QStringLiteral("select KNIHA, VYPIS, DATUM, DOKLADUC, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL, CU, KURZ "
                                             "from H043 order by KNIHA, VYPIS"));
    }
    QStringList Radky(int kniha)
    {
        return radky(datDb(), QStringLiteral("select VYPIS, RADEK, DATUM, VALUTA, DATODUCT, OBRAT, OBRATCM, KURZ, MENA, VARSYM, KSYM, "
                                             "SPECSYM, NAZEVPUCTU, CISLOPUCTU, SMERP, POPIS, TYP from H044 where KNIHA = :P1 "
                                             "order by VYPIS, RADEK"),
                     {kniha});
    }
    // Heads and lines are counted together and over all books, so a zero also rules out a head
    // left without its lines or a statement written to another account.
    int Zapsano() { return pocet(datDb(), QStringLiteral("select count(*) from H043")) + pocet(datDb(), QStringLiteral("select count(*) from H044")); }

    QTemporaryDir slozka;
    bv::TDotazyImportuBezObsluhy dotazy;
    bv::ParametryImportu p;
};

// Kind 19: a debit with an entry date, a credit paired with an issued
// invoice, the details of the debit in code page 852 with the name of
// subfield 25 standing for the "." of subfield 32; the head has the balances
// of the file and the turnovers of its lines.
TEST_F(SouboryMT940, Kind19ReadsTheLinesTheirDetailsAndTheBalances)
{
    // The open invoice for the credit below: its symbol 2024001 and its amount 500 are those of
    // the second transaction, whose TYP is then expected as 2, against 0 for the debit.
    proved(datDb(), u("insert into H023 (FAKTURA, VARSYM, NAZEV, MENA, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL, CMZAPL, UCETUC, DATVYST, "
                      "DATSPLAT) values (24001, 2024001, 'Odběratel a.s.', 'CZK', 1, 500, 500, 0, 0, 0, '311000', current_date, current_date)"));
    // The balances must agree with the transactions or the file is refused: 1000 - 1234.50 + 500 =
    // 265.50, the closing balance given further down.
    QByteArray obsah = Tagy({QStringLiteral("{1:F01BANKCZPPAXXX0000000000}{2:I940}{4:"), QStringLiteral(":20:0000000001"),
                             QStringLiteral(":25:0800/0000000123456789"), QStringLiteral(":28:5/1"),
                             QStringLiteral(":60F:C150330CZK1000,00"), QStringLiteral(":61:1503310331D1234,5NTRFNONREF//B1")});
    // The name is encoded by itself because Tagy writes Latin-1, where the accented letter has
    // another byte. The details also break across two lines before "?30", so the line end must not
    // cut off the bank code, the account and the name rule of subfield 32.
    obsah += ":86:000?200000308?210000012345?22000077?25" + codepage::encode(u("Jan Novák"), codepage::CP852) +
             "\r\n?301234?3119-123457?32.\r\n";
    obsah += Tagy({QStringLiteral(":61:150331C500,00NTRFNONREF"), QStringLiteral(":86:000?21ABC2024001?32Odberatel"),
                   QStringLiteral(":62F:C150331CZK265,50"), QStringLiteral("-}")});
    const QString s = Soubor(QStringLiteral("vypis.sta"), obsah);
    const bv::VysledekImportu v = Importuj(21, {s});

    EXPECT_EQ(v.zpravy, QStringList{u("Byl načten výpis z účtu Běžný účet č.5")});
    // The document number 210005 is made of the book 21 and the statement number 5 in four digits.
    // The zero at the end is the rate, which a statement in crowns doesn't have.
    EXPECT_EQ(Hlavy(), QStringList{QStringLiteral("21|5|31.03.2015|210005|1000|500|1234.5|265.5|2|4|0")});
    // Lines in crowns carry rate 1 and no currency amount. The partner of the second line is
    // "Odberatel" from the file, not the customer's name from the paired invoice.
    EXPECT_EQ(Radky(21), (QStringList{u("5|1|31.03.2015|31.03.2015|31.03.2015|-1234.5|0|1||12345|0308|77|Jan Novák|19-123457|1234||0"),
                                      u("5|2|31.03.2015|31.03.2015|31.03.2015|500|0|1||2024001|||Odberatel||||2")}));
    // A file that was read is removed; the test of refused files checks the opposite, that they
    // stay.
    EXPECT_FALSE(QFile::exists(s));
}

// A statement whose pages repeat its number is one head at its final
// closing balance, its lines numbered on across the pages; a statement of
// another account in the same file is passed over.
TEST_F(SouboryMT940, AStatementContinuedOnALaterPageIsOneHead)
{
    // The foreign account stands first, so passing it over must not stop the reading. Statement 7
    // then closes its first page with :62M: at 150 and opens the second with :60M: at the same
    // 150; these intermediate balances must neither end the statement nor replace its opening
    // balance.
    const QString s = Soubor(QStringLiteral("strany.sta"),
                             Tagy({":20:A", ":25:0800/0000000999999999", ":28:3/1", ":60F:C150401CZK10,00", ":61:150401C5,00NTRF",
                                   ":86:000?21ABC0000333", ":62F:C150401CZK15,00",
                                   ":20:A", ":25:0800/0000000123456789", ":28:7/1", ":60F:C150401CZK100,00", ":61:150401C50,00NTRF",
                                   ":86:000?21ABC0000111", ":62M:C150401CZK150,00",
                                   ":20:A", ":25:0800/0000000123456789", ":28:7/2", ":60M:C150401CZK150,00", ":61:150402D20,00NTRF",
                                   ":86:000?21ABC0000222", ":61:150402D0,5NTRF", ":62F:C150402CZK129,50"}));
    Importuj(21, {s});
    // Opening balance from the first page, date and closing balance from the last: 100 + 50 - 20 -
    // 0.50 = 129.50. The 5,00 of the foreign account is in no turnover.
    EXPECT_EQ(Hlavy(), QStringList{QStringLiteral("21|7|02.04.2015|210007|100|50|20.5|129.5|3|4|0")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select RADEK, OBRAT, VARSYM from H044 order by RADEK")),
              (QStringList{"1|50|111", "2|-20|222", "3|-0.5|0"}))
        << "the last line has no details: it is written without them";
}

// Kind 31 in code page 852: the Polish letters of the details, the account
// compared without its country code, the rate asked at the opening balance
// and the amounts converted; kind 21 in UTF-8 with its fields; kind 20 with
// its five-digit statement number; kind 29 asks for the rate at the first
// line and reads the account from the IBAN.
TEST_F(SouboryMT940, EachKindReadsItsCodePageItsAccountAndItsNumber)
{
    // Answers are taken in order: 5,5 for the zloty statement, 25.125 for the euro one. The two
    // crown statements between them must not ask, or they would use up the second answer. One
    // answer has a comma and the other a point, and both must be understood.
    dotazy.zadani = QStringList{QStringLiteral("5,5"), QStringLiteral("25.125")};
    // The opening balance is dated 30 March and the transaction 31 March, which lets the check at
    // the end tell which of the two dates the rate was asked for.
    QByteArray pl = Tagy({":20:ST", ":25:/PL61109010140000071219812874", ":28C:12", ":60F:C150330PLN100,00",
                          ":61:1503310331C25,00S034NONREF"});
    // Encoded apart from the other tags because Latin-1 has no place for these Polish letters and
    // Tagy would lose them.
    pl += codepage::encode(u(":86:034~00PRZELEW PRZYCHODZĄCY~20Faktura FV 123~30109010140000071219812874~3100~32Łódź Spółka\r\n"),
                           codepage::CP852);
    pl += Tagy({":62F:C150331PLN125,00"});
    Importuj(22, {Soubor(QStringLiteral("pl.sta"), pl)});
    // The line holds both amounts: 25 zloty in OBRATCM and 25 × 5.5 = 137.5 crowns in OBRAT.
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, OBRAT, OBRATCM, KURZ, MENA, VARSYM, NAZEVPUCTU, CISLOPUCTU, POPIS, TEXT11 "
                                            "from H044 where KNIHA = 22")),
              QStringList{u("12|137.5|25|5.5|PLN|123|Łódź Spółka|10901014000007121981287400|Faktura FV 123|Faktura FV 123")});
    // The head stays in the currency of the account: its balances are 100, 25 and 125 zloty, not
    // converted, with the rate beside them.
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, POCSTAV, OBRATYCR, KONSTAV, KURZ from H043 where KNIHA = 22")),
              QStringList{QStringLiteral("12|100|25|125|5.5")});

    const QByteArray eot(1, '\x04');
    // The byte order mark stands directly before the first tag and must be skipped, or :25: would
    // not be recognised and the account would not be found.
    QByteArray utf = "\xEF\xBB\xBF" + Tagy({":25:2000145399", ":28:3/1", ":60F:C150330CZK0,00", ":61:150331C100,00NTRF"});
    // The line break falls between the partner's name and the next separator, so it must not
    // become part of the name or shift the later fields, which are found by position.
    utf += ":86:I" + eot + "a" + eot + "0300" + eot + "b" + eot + "c" + eot + "0308" + eot + "123-456" + eot +
           u("Žluťoučký kůň Ω").toUtf8() + "\r\n" + eot + "d" + eot + "e" + eot + "77" + eot + "f" + eot + "g" + eot + "h" + eot +
           "2024001" + eot + "i" + eot + u("Platba €").toUtf8() + "\r\n";
    utf += Tagy({":62F:C150331CZK100,00"});
    Importuj(23, {Soubor(QStringLiteral("utf.sta"), utf)});
    // The name is expected with "?" in place of the Greek letter, while the euro sign in the
    // description survives.
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, OBRAT, SMERP, KSYM, CISLOPUCTU, NAZEVPUCTU, SPECSYM, VARSYM, POPIS "
                                            "from H044 where KNIHA = 23")),
              QStringList{u("3|100|0300|0308|123-456|Žluťoučký kůň ?|77|2024001|Platba €")});

    // The subfields come out of numeric order, 60 before 21, and are found by their codes. The
    // number 00105/001 becomes statement 105.
    Importuj(24, {Soubor(QStringLiteral("b.sta"), Tagy({":20:B", ":25:0800/123456789", ":28C:00105/001", ":60F:C150330CZK0,00",
                                                         ":61:150331C1,00NTRF", ":86:000?60Jmeno?21ABC0000042", ":62F:C150331CZK1,00"}))});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, OBRAT, VARSYM, NAZEVPUCTU from H044 where KNIHA = 24")),
              QStringList{QStringLiteral("105|1|42|Jmeno")});

    // The account is given as an IBAN: after the country, the check digits and the bank code 0800
    // come the prefix 000019 and the number 2000145399, stored for account 25 as 192000145399.
    Importuj(25, {Soubor(QStringLiteral("iban.sta"), Tagy({":20:C", ":25:CZ6508000000192000145399", ":28C:8/1", ":60F:C150330EUR10,00",
                                                            ":61:150331C2,00NTRF", ":86:000?00Platba?2100012", ":62F:C150331EUR12,00"}))});
    // 2 euros at the rate 25.125 give 50.25 crowns.
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, OBRAT, OBRATCM, KURZ, VARSYM, POPIS from H044 where KNIHA = 25")),
              QStringList{QStringLiteral("8|50.25|2|25.125|12|Platba")});
    EXPECT_EQ(radky(datDb(), QStringLiteral("select DATUM, KURZ from H043 where KNIHA = 25")), QStringList{QStringLiteral("31.03.2015|25.125")});
    // Two questions for four imports. The zloty rate is asked for the day of the opening balance,
    // the euro rate for the day of the first transaction.
    EXPECT_EQ(dotazy.texty.filter(QStringLiteral("Kurz ke dni")), (QStringList{u("Kurz ke dni 30.03.2015"), u("Kurz ke dni 31.03.2015")}));
}

// The statement number of a :28C: tag as SWIFT writes it, the statement and
// its sequence number "1/1": the number before the "/", for the kinds that
// read the number and for the one that expects five digits.
TEST_F(SouboryMT940, AStatementNumberWrittenOneSlashOneIsTheNumberBeforeTheSlash)
{
    // The part after the slash is dropped whatever it holds: 00012/001 is 12 and 00105/002 is 105.
    // The numbers differ within a book because the four imports go to one database.
    const struct {
        int kniha;
        const char* tag;
        const char* vypis;
    } pripady[] = {{21, ":28C:1/1", "1"}, {24, ":28C:7/1", "7"}, {21, ":28C:00012/001", "12"}, {24, ":28C:00105/002", "105"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.tag);
        const bv::VysledekImportu v =
            Importuj(c.kniha, {Soubor(QStringLiteral("s%1.sta").arg(c.kniha), Tagy({":20:X", ":25:0800/123456789", QLatin1String(c.tag),
                                                                                    ":60F:C150330CZK0,00", ":61:150331C1,00NTRF",
                                                                                    ":86:000?00Platba", ":62F:C150331CZK1,00"}))});
        // An aggregate gives one row even when no head matches, so a missing statement shows as an
        // empty value in place of the number, with the messages of the import beside it.
        EXPECT_EQ(radky(datDb(), QStringLiteral("select max(VYPIS) from H043 where KNIHA = :P1 and VYPIS = :P2"), {c.kniha, QString::fromUtf8(c.vypis)}),
                  QStringList{QString::fromUtf8(c.vypis)})
            << v.zpravy.join(" | ").toStdString();
    }
}

// A file laid out as the bank's documentation of its MultiCash/Business 24
// statements describes it (Česká spořitelna, "Technical description of the
// MT940 statement format for Business 24": three header lines of the bank's
// address and code, the message type and the client number, then the
// statements, several in one file, details in code page 852). The figures
// are our own and checked by hand: 12 500,00 − 1 500,00 + 2 420,00 =
// 13 420,00 and 13 420,00 − 80,50 = 13 339,50.
TEST_F(SouboryMT940, AFileLaidOutAsTheBanksDocumentationDescribesIsReadWithItsFigures)
{
    // Account 21 takes the number used in this file. Account 23 has the same number, but the
    // import is asked for book 21, so the file is read as kind 19.
    proved(datDb(), QStringLiteral("update HC03 set CISLOUCTU = '2000145399' where KOD = 21"));
    // Three lines without a tag precede the first :20: and must be passed over without an error
    // and without being joined to a tag.
    QByteArray obsah = Tagy({"GIBACZPX 0800", "940 N2", "12345678", ":20:0000000001", ":25:0800/0000002000145399", ":28:17/1",
                             ":60F:C260302CZK12500,00", ":61:2603020302D1500,00NMSC0000000000000001//1"});
    // Subfield 22 holds only zeros and gives the specific symbol 0, not an empty one. The account
    // keeps its zeros: 000000-0123456789 is stored as written.
    obsah += codepage::encode(u(":86:000?200000308?210000770011?2200000000?25Nájem?300100?31000000-0123456789?32Správa domů s.r.o.\r\n"),
                              codepage::CP852);
    // Subfield 20 is empty here, so this line has no constant symbol. The second statement opens
    // at 13420, the closing balance of the first.
    obsah += Tagy({":61:2603020302C2420,00NTRF", ":86:000?20?210002026001?32Alfa a.s.", ":62F:C260302CZK13420,00",
                   ":20:0000000002", ":25:0800/0000002000145399", ":28:18/1", ":60F:C260302CZK13420,00", ":61:2603030303D80,5NCHG"});
    // A fee line uses its subfields differently: 21 holds the rate and 22 the text of the
    // description, which is why the variable symbol is expected as 0.
    obsah += codepage::encode(u(":86:000?20POPLATKY FUNDS TRANSFER?21KURZ1,000?22Poplatek za vedení účtu\r\n"), codepage::CP852);
    obsah += Tagy({":62F:C260303CZK13339,50"});
    const bv::VysledekImportu v = Importuj(21, {Soubor(QStringLiteral("b24.sta"), obsah)});

    EXPECT_EQ(v.zpravy, QStringList{u("Byly načteny výpisy z účtu (2)")});
    EXPECT_EQ(Hlavy(), (QStringList{QStringLiteral("21|17|02.03.2026|210017|12500|2420|1500|13420|2|4|0"),
                                    QStringLiteral("21|18|03.03.2026|210018|13420|0|80.5|13339.5|1|4|0")}));
    // Line numbers start again at 1 in statement 18, although both statements come from one file.
    EXPECT_EQ(radky(datDb(), QStringLiteral("select VYPIS, RADEK, OBRAT, KURZ, VARSYM, KSYM, SPECSYM, NAZEVPUCTU, CISLOPUCTU, SMERP, "
                                            "POPIS from H044 order by VYPIS, RADEK")),
              (QStringList{u("17|1|-1500|1|770011|0308|0|Správa domů s.r.o.|000000-0123456789|0100|"),
                           u("17|2|2420|1|2026001|||Alfa a.s.|||"), u("18|1|-80.5|1|0|0000|||||Poplatek za vedení účtu")}));
}

// Files refused as a whole: the message names the file and its line,
// nothing of the file is written, the file stays for another try.
TEST_F(SouboryMT940, BadFilesAreRefusedNamingTheFileAndLineAndNothingIsWritten)
{
    const QStringList zacatek{":20:A", ":25:0800/123456789", ":28:9/1", ":60F:C150401CZK100,00"};
    QByteArray velky;
    struct Pripad {
        const char* popis;
        int kniha;
        QString soubor;
        QString duvod;
    } pripady[] = {
        {"cut before its closing balance", 21, Soubor(QStringLiteral("a.sta"), Tagy(zacatek + QStringList{":61:150401C5,00NTRF", ":86:000?21ABC1"})),
         u("řádek 6: soubor končí uprostřed výpisu 9")},
        {"letters in the amount", 21, Soubor(QStringLiteral("b.sta"), Tagy(zacatek + QStringList{":61:150401C5O,00NTRF", ":62F:C150401CZK100,00"})),
         u("řádek 5: částka transakce :61: \"5O\" není číslo")},
        {"garbage transaction", 21, Soubor(QStringLiteral("c.sta"), Tagy(zacatek + QStringList{":61:hello world", ":62F:C150401CZK100,00"})),
         u("řádek 5: transakce :61: nezačíná datem")},
        {"absurd amount", 21, Soubor(QStringLiteral("d.sta"), Tagy(zacatek + QStringList{":61:150401C99999999999999,00NTRF", ":62F:C150401CZK100,00"})),
         u("řádek 5: částka transakce :61: \"99999999999999,00\" je mimo rozsah")},
        {"unknown currency", 21, Soubor(QStringLiteral("e.sta"), Tagy({":20:A", ":25:0800/123456789", ":28:9/1", ":60F:C150401C$K100,00",
                                                                        ":62F:C150401CZK100,00"})),
         u("řádek 4: neznámá měna \"C$K\"")},
        {"turnovers against the balances", 21, Soubor(QStringLiteral("f.sta"), Tagy(zacatek + QStringList{":61:150401C5,00NTRF", ":62F:C150401CZK106,00"})),
         u("řádek 6: obraty výpisu 9 nesouhlasí se zůstatky: počáteční 100,00 + příjmy 5,00 - výdaje 0,00 nedává konečný 106,00")},
        {"account of no firm's account", 21, Soubor(QStringLiteral("g.sta"), Tagy({":20:A", ":25:0800/555", ":28:9/1", ":60F:C150401CZK1,00", ":62F:C150401CZK1,00"})),
         u("neobsahuje výpis účtu 123456789/0800 (řádek 2: 0800/555)")},
        {"a code page 852 file read as kind 19", 21, Soubor(QStringLiteral("h.sta"), codepage::encode(u(":20:ST\r\n:25:/PL61109010140000071219812874\r\n:28C:12\r\n"), codepage::CP852)),
         u("řádek 2: /PL61109010140000071219812874")},
        {"not UTF-8 in kind 21", 23, Soubor(QStringLiteral("i.sta"), ":20:A\r\n:25:2000145399\r\n:28:1/1\r\n:60F:C150401CZK1,00\r\n:61:150401C0,00NTRF\r\n:86:I\x04\x9A\xE8\r\n:62F:C150401CZK1,00\r\n"),
         u("řádek 6: text není v kódování UTF-8")},
        {"a missing file", 21, slozka.filePath(QStringLiteral("neni.sta")), u("neni.sta nelze otevřít")},
        {"a file of 50 MB", 21, Soubor(QStringLiteral("velky.sta"), {}), u("je příliš velký na výpis (50 MB, nejvýše 20 MB)")},
    };
    {
        // The table above has already created this file empty. It begins like a good statement, so
        // its size is the reason for the refusal, and the block closes it before the import runs.
        QFile f(slozka.filePath(QStringLiteral("velky.sta")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(Tagy(zacatek));
        ASSERT_TRUE(f.resize(50LL * 1024 * 1024));
    }
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        dotazy.texty.clear();
        const bv::VysledekImportu v = Importuj(c.kniha, {c.soubor});
        const QString vse = v.zpravy.join(QStringLiteral(" / "));
        EXPECT_TRUE(vse.contains(c.duvod)) << vse.toStdString();
        EXPECT_TRUE(vse.contains(QFileInfo(c.soubor).fileName())) << vse.toStdString();
        // Counted after each file against a database that starts without statements, so the first
        // case that leaves something behind is the one that fails.
        EXPECT_EQ(Zapsano(), 0);
        EXPECT_EQ(v.pocetVypisu, 0);
        // A missing file can't be kept, so it is left out. The name is wrapped in a QByteArray
        // because comparing two char pointers would compare addresses and not text.
        if (QByteArray(c.popis) != "a missing file") EXPECT_TRUE(QFile::exists(c.soubor));
    }
}

} // namespace mt940_test
