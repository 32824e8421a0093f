// Invoice lines from a CSV file as the user takes them into an invoice being
// typed in "Účetnictví → Faktury vystavené": the line grid's "Import položek
// faktury z CSV souboru", the file chosen; the columns recognised by their
// Czech headings, the amounts computed by the invoice's own rules, the
// message counting the lines added; a file with a number that is none, or
// one far too large, adds nothing and says where.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include "support/fakturytest.h"
#include "accounting/faktury/csvradky.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "support/prostredi.h"

namespace uzivatelcsvradky {

class CsvRadkyTest : public fakturytest::FakturyTest {
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
    }
    QString soubor(const char* jmeno, const QByteArray& obsah)
    {
        const QString p = dir.filePath(QLatin1String(jmeno));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return p;
    }
    void nacti(const QString& cesta)
    {
        program->odpovedi().answerFile(cesta);
        ASSERT_TRUE(ramec()->mnuU224_A2->isEnabled());
        ramec()->mnuU224_A2->trigger();
        zpracuj();
    }
    QStringList radky()
    {
        QStringList r;
        MemTable& t = kniha()->U224;
        for (t.First(); !t.Eof(); t.Next())
            r << QStringList{t.FieldByName(QStringLiteral("NAZEV")).AsString(), t.FieldByName(QStringLiteral("POPIS")).AsString(),
                             t.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(2),
                             t.FieldByName(QStringLiteral("PCENA")).AsCurrency().toString(2),
                             t.FieldByName(QStringLiteral("KCBD")).AsCurrency().toString(2)}
                     .join('|');
        return r;
    }
};

TEST_F(CsvRadkyTest, TheFilesLinesJoinTheInvoiceWithTheirAmountsAndAreWrittenWithIt)
{
    ASSERT_TRUE(zacniNovou());
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    // headings with diacritics, ";" between fields, the program's own code page
    nacti(soubor("radky.csv", QStringLiteral("Číslo;Název;Množství;Cena\r\nA1;Šroub;2;120.50\r\nA2;Matice;3;10\r\n").toUtf8()));
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Byly načteny položky faktury (2)"))) << zpravy().join('\n').toStdString();
    EXPECT_EQ(radky(), (QStringList{"Šroub|Šroub|2.00|120.50|241.00", "Matice|Matice|3.00|10.00|30.00"}));
    // a per cent line and a quoted decimal comma; ", " between the fields
    program->odpovedi().clear();
    nacti(soubor("dalsi.csv", "Nazev,MJ,Mnozstvi,Cena\n\"Sleva\",%,10,1000\n\"Podlozka\",ks,\"1,5\",4\n"));
    EXPECT_TRUE(zpravy().contains(QStringLiteral("Byly načteny položky faktury (2)"))) << zpravy().join('\n').toStdString();
    const QStringList r = radky();
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[2], QStringLiteral("Sleva|Sleva|10.00|1000.00|100.00"));
    EXPECT_EQ(r[3], QStringLiteral("Podlozka|Podlozka|1.50|4.00|6.00"));
    zapsat();
    const QString n = testsupport::hodnota(data(), "select max(FAKTURA) from H023");
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_EQ(testsupport::orezaneRadky(data(), "select RADEK, CISLO, NAZEV, MNOZ, KCBD from H024 where FAKTURA = :P1 order by RADEK", {n}),
              (QStringList{"1|A1|Šroub|2|241", "2|A2|Matice|3|30", "3||Sleva|10|100", "4||Podlozka|1.5|6"}));
}

TEST_F(CsvRadkyTest, AFileWithANumberThatIsNoneOrFarTooLargeAddsNothing)
{
    ASSERT_TRUE(zacniNovou());
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Delta s.r.o."));
    const struct {
        const char* obsah;
        const char* zprava;
    } pripady[] = {
        {"Nazev;Cena\nA;10\nB;abc\n", "Řádek 3, sloupec \"Cena\": \"abc\" není platné číslo !"},
        {"Nazev;Mnozstvi;Cena\nA;1;10000000000000\n", "Řádek 2, sloupec \"Cena\": \"10000000000000\" není platné číslo !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obsah);
        program->odpovedi().clear();
        nacti(soubor("spatny.csv", p.obsah));
        EXPECT_TRUE(zpravy().join('\n').contains(QString::fromUtf8(p.zprava))) << zpravy().join('\n').toStdString();
        EXPECT_TRUE(radky().isEmpty()) << radky().join('\n').toStdString();
    }
    // a file that is not there
    program->odpovedi().clear();
    nacti(dir.filePath(QStringLiteral("neni.csv")));
    EXPECT_TRUE(zpravy().join('\n').contains(QStringLiteral("nelze načíst"))) << zpravy().join('\n').toStdString();
}

} // namespace uzivatelcsvradky
