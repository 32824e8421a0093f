// Reading a supplier's delimited price list into the import's work table:
// how many columns the first line gives, which lines make rows, how fields
// are split, unquoted and cut; the encodings of Czech files; files that are
// no price list; and the column mapping kept per user.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "platform/memtable/memtable.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "stock/ceniky/nacteniceniku.h"
#include "support/uzivatel.h"
#include "platform/programtime.h"

namespace cen = stock::ceniky;

namespace nacteni_test {

QString soubor(const QTemporaryDir& d, const QByteArray& obsah, const char* jmeno = "cenik.csv")
{
    const QString cesta = d.filePath(QLatin1String(jmeno));
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    return cesta;
}

// The rows of the work table as "Radek|A1|A2|…".
QStringList radky(MemTable& t)
{
    QStringList r;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList p;
        for (int i = 0; i < t.fieldCount(); ++i) p << t.field(i).AsString();
        r << p.join(QLatin1Char('|'));
    }
    return r;
}

TEST(NacteniCeniku, ColumnsRowsAndFieldsOfTheFile)
{
    struct Pripad {
        const char* nazev;
        QByteArray obsah;
        QStringList sloupce;
        QStringList ocekavane;
    };
    const QString sto = QString(100, QLatin1Char('x'));
    const std::vector<Pripad> pripady = {
        {"three fields give four columns; a longer line keeps four",
         "kod;nazev;cena\r\nA1;B1;10;x;y;z\r\n",
         {"A1", "A2", "A3", "A4"},
         {"1|kod|nazev|cena|", "2|A1|B1|10|x"}},
        {"a final semicolon of the first line opens no column",
         "kod;nazev;cena;\nA;B;C;D;E\n",
         {"A1", "A2", "A3", "A4"},
         {"1|kod|nazev|cena|", "2|A|B|C|D"}},
        {"lines of semicolons only and empty lines make no row; rows stay consecutive",
         "a;b\n;;;\n\nc;d\n;\ne;f\n",
         {"A1", "A2", "A3"},
         {"1|a|b|", "2|c|d|", "3|e|f|"}},
        {"a quoted text holding a semicolon is split there and loses both quotes",
         "\"x;y\";z\n",
         {"A1", "A2", "A3", "A4"},
         {"1|x|y|z|"}},
        {"quotes inside a quoted text stay; the text's closing quote goes",
         "\"ab;c\"\"d;ef\"\n",
         {"A1", "A2", "A3", "A4"},
         {"1|ab|c\"\"d|ef|"}},
        {"a field with quotes only at its end keeps them; a quoted field loses both",
         "ab\";\"g\";h\"i\n",
         {"A1", "A2", "A3", "A4"},
         {"1|ab\"|g|h\"i|"}},
        {"a field of 100 characters keeps 80",
         ("k;" + sto + "\n").toUtf8(),
         {"A1", "A2", "A3"},
         {"1|k|" + QString(80, QLatin1Char('x')) + "|"}},
        {"an empty first line gives one column",
         "\nabc;def\n",
         {"A1"},
         {"1|abc"}},
    };
    QTemporaryDir d;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        MemTable cen1;
        const cen::TNacteniCeniku v = cen::NactiSouborCeniku(soubor(d, p.obsah), cen1);
        ASSERT_EQ(v.stav, cen::TNacteniCeniku::Stav::Nacteno) << v.zprava.toStdString();
        EXPECT_EQ(cen::SloupceCeniku(cen1), p.sloupce);
        EXPECT_EQ(radky(cen1), p.ocekavane);
        EXPECT_EQ(v.radku, p.ocekavane.size());
    }
}

// Czech names read the same from a file in the Windows code page, in UTF-8
// with its mark and in UTF-16.
TEST(NacteniCeniku, CzechNamesInEveryEncodingOfTheFile)
{
    const QString radek = QStringLiteral("ŽLUŤOUČKÝ KŮŇ;Příliš;ďábelské ódy\n");
    QByteArray utf16("\xFF\xFE");
    for (QChar c : radek) {
        utf16.append(char(c.unicode() & 0xFF));
        utf16.append(char(c.unicode() >> 8));
    }
    const std::vector<std::pair<const char*, QByteArray>> soubory = {
        {"windows-1250", codepage::encode(radek, "windows-1250")},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + radek.toUtf8()},
        {"UTF-16", utf16},
    };
    QTemporaryDir d;
    for (const auto& [nazev, obsah] : soubory) {
        SCOPED_TRACE(nazev);
        MemTable cen1;
        ASSERT_EQ(cen::NactiSouborCeniku(soubor(d, obsah), cen1).stav, cen::TNacteniCeniku::Stav::Nacteno);
        EXPECT_EQ(radky(cen1), QStringList{QStringLiteral("1|ŽLUŤOUČKÝ KŮŇ|Příliš|ďábelské ódy|")});
    }
}

// What is no price list leaves the work table of the earlier file as it was:
// an empty file, a binary one, a missing one; a first line of millions of
// fields is refused, a 10 MB field of one line read and cut.
TEST(NacteniCeniku, FilesThatAreNoPriceListLeaveTheEarlierTable)
{
    QTemporaryDir d;
    MemTable cen1;
    ASSERT_EQ(cen::NactiSouborCeniku(soubor(d, "a;b\n", "dobry.csv"), cen1).stav, cen::TNacteniCeniku::Stav::Nacteno);
    const QStringList drive = radky(cen1);
    QByteArray binarni("PK\x03\x04", 4);
    binarni.append(QByteArray(2000, '\0'));
    struct Pripad {
        const char* nazev;
        QString cesta;
        cen::TNacteniCeniku::Stav stav;
        QString zprava;
    };
    const std::vector<Pripad> pripady = {
        {"empty", soubor(d, "", "prazdny.csv"), cen::TNacteniCeniku::Stav::Prazdny, {}},
        {"binary", soubor(d, binarni, "cenik.xlsx"), cen::TNacteniCeniku::Stav::Odmitnuto, QStringLiteral("Soubor není textový ceník !")},
        {"missing", d.filePath(QStringLiteral("neni.csv")), cen::TNacteniCeniku::Stav::Odmitnuto, QStringLiteral("Soubor ceníku nelze načíst !")},
        {"ten megabytes of fields", soubor(d, QByteArray(10 * 1024 * 1024, ';') + "a\n", "sloupce.csv"),
         cen::TNacteniCeniku::Stav::Odmitnuto, QStringLiteral("Soubor ceníku má příliš mnoho sloupců")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const cen::TNacteniCeniku v = cen::NactiSouborCeniku(p.cesta, cen1);
        EXPECT_EQ(v.stav, p.stav);
        EXPECT_TRUE(v.zprava.startsWith(p.zprava)) << v.zprava.toStdString();
        EXPECT_EQ(radky(cen1), drive);
    }
    const cen::TNacteniCeniku v = cen::NactiSouborCeniku(soubor(d, "kod;" + QByteArray(10 * 1024 * 1024, 'x') + "\n", "dlouhy.csv"), cen1);
    ASSERT_EQ(v.stav, cen::TNacteniCeniku::Stav::Nacteno);
    EXPECT_EQ(radky(cen1), QStringList{"1|kod|" + QString(80, QLatin1Char('x')) + "|"});
}

// A stored picker index beyond the list, or no number, gives the first
// entry; a date that is no date today; no coefficient "1".
TEST(NacteniCeniku, StoredValuesThatNoLongerFit)
{
    struct Pripad { const char* ulozeno; int pocet; int index; };
    for (const Pripad& p : {Pripad{"3", 5, 3}, Pripad{"5", 5, 0}, Pripad{"12", 4, 0}, Pripad{"x", 4, 0}, Pripad{"", 4, 0}, Pripad{"-1", 4, 0}}) {
        SCOPED_TRACE(p.ulozeno);
        EXPECT_EQ(cen::IndexZUlozeneho(QLatin1String(p.ulozeno), p.pocet), p.index);
    }
    EXPECT_EQ(cen::DatumZUlozeneho(QStringLiteral("03.02.2026")), QDate(2026, 2, 3));
    EXPECT_EQ(cen::DatumZUlozeneho(QStringLiteral("zítra")), programtime::today());
    EXPECT_EQ(cen::KoeficientZUlozeneho(QString()), QStringLiteral("1"));
    EXPECT_EQ(cen::KoeficientZUlozeneho(QStringLiteral("1,25")), QStringLiteral("1,25"));
}

// Each user gets the mapping back that they stored, and only that; the folder
// of the last file is everyone's.
TEST(NacteniCeniku, TheMappingIsKeptPerUser)
{
    testsupport::UzivatelskyProgram p;
    cen::UlozMapovani(5, {{QStringLiteral("IMPCENPAR1"), QStringLiteral("2")}, {QStringLiteral("IMPCENAKT3"), QStringLiteral("1,2")}});
    cen::UlozMapovani(6, {{QStringLiteral("IMPCENPAR1"), QStringLiteral("4")}});
    EXPECT_EQ(cen::NactiMapovani(5).value(QStringLiteral("IMPCENPAR1")), QStringLiteral("2"));
    EXPECT_EQ(cen::NactiMapovani(5).value(QStringLiteral("IMPCENAKT3")), QStringLiteral("1,2"));
    EXPECT_EQ(cen::NactiMapovani(6).value(QStringLiteral("IMPCENPAR1")), QStringLiteral("4"));
    EXPECT_FALSE(cen::NactiMapovani(6).contains(QStringLiteral("IMPCENAKT3")));
    EXPECT_TRUE(cen::NactiMapovani(7).isEmpty());
    cen::UlozSlozkuCeniku(QStringLiteral("/data/ceniky"));
    EXPECT_EQ(VratParam(0, QStringLiteral("IMPORTCEN1")), QStringLiteral("/data/ceniky"));
}

} // namespace nacteni_test
