// A stock document saved unfinished and read back: the rows that go into the
// files, every serial number whatever the grid shows, a file of an older
// field list read by field name, and files that are no saved document.
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "stock/doklady/koncept.h"

namespace {

using namespace stock::doklady;

void definuj(PametDokladu& p, bool novySloupec)
{
    p.S091.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt);
    p.S091.addField(QStringLiteral("NAZEVDO"), MemFieldType::String, 40);
    if (novySloupec) p.S091.addField(QStringLiteral("ZAKAZKA2"), MemFieldType::String, 10);
    p.S092.addField(QStringLiteral("RADEK"), MemFieldType::Integer);
    p.S092.addField(QStringLiteral("CISLO"), MemFieldType::String, 15);
    p.S092.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
    p.S096.addField(QStringLiteral("RADEVCIS"), MemFieldType::Integer);
    p.S096.addField(QStringLiteral("EVCISLO"), MemFieldType::String, 30);
    for (MemTable* t : {&p.S091, &p.S092, &p.S096}) t->Open();
}

void radek(MemTable& t, std::initializer_list<std::pair<const char*, QString>> pole, bool post = true)
{
    t.Append();
    for (const auto& [n, v] : pole) t.FieldByName(QLatin1String(n)).setAsString(v);
    if (post) t.Post();
}

QStringList obsah(MemTable& t)
{
    QStringList out;
    const bool f = t.filtered();
    t.setFiltered(false);
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList r;
        for (int i = 0; i < t.fieldCount(); ++i) r << t.field(i).AsString();
        out << r.join(QLatin1Char('|'));
    }
    t.setFiltered(f);
    return out;
}

TEST(KonceptDokladu, TheSavedDocumentKeepsEveryLinesSerialsDropsTheEmptyLineAndLoadsIntoANewerFieldList)
{
    QTemporaryDir dir;
    PametDokladu p;
    definuj(p, false);
    radek(p.S091, {{"DOKLAD", QStringLiteral("2026000015")}, {"NAZEVDO", QStringLiteral("Novák")}});
    radek(p.S092, {{"RADEK", QStringLiteral("1")}, {"CISLO", QStringLiteral("A1")}, {"MNOZ", QStringLiteral("2")}});
    radek(p.S092, {{"RADEK", QStringLiteral("2")}, {"CISLO", QStringLiteral("B2")}, {"MNOZ", QStringLiteral("1")}});
    radek(p.S096, {{"RADEVCIS", QStringLiteral("1")}, {"EVCISLO", QStringLiteral("SN-1")}});
    radek(p.S096, {{"RADEVCIS", QStringLiteral("2")}, {"EVCISLO", QStringLiteral("SN-2")}});
    // the grid shows the serials of the second line only
    p.S096.setFilter([](const MemTable& t) { return t.FieldByName(QStringLiteral("RADEVCIS")).AsInteger() == 2; });
    // a serial being typed without its number, and the line being entered without its item
    radek(p.S096, {{"RADEVCIS", QStringLiteral("2")}, {"EVCISLO", QStringLiteral("  ")}}, false);
    radek(p.S092, {{"RADEK", QStringLiteral("3")}}, false);

    ASSERT_TRUE(PlatnyNazevKonceptu(QStringLiteral("test")));
    const QString soubor = SouborKonceptu(dir.path(), QStringLiteral("test"));
    QString chyba;
    ASSERT_TRUE(UlozKoncept(p, soubor, chyba)) << chyba.toStdString();
    for (const char* k : {"test.091", "test.092", "test.096"}) EXPECT_TRUE(QFile::exists(dir.filePath(QLatin1String(k)))) << k;

    PametDokladu n;
    definuj(n, true);
    radek(n.S092, {{"RADEK", QStringLiteral("9")}, {"CISLO", QStringLiteral("X")}});
    ASSERT_TRUE(NactiKoncept(n, soubor, chyba)) << chyba.toStdString();
    EXPECT_EQ(obsah(n.S091), QStringList{QStringLiteral("2026000015|Novák|")});
    EXPECT_EQ(obsah(n.S092), (QStringList{QStringLiteral("1|A1|2"), QStringLiteral("2|B2|1")}));
    EXPECT_EQ(obsah(n.S096), (QStringList{QStringLiteral("1|SN-1"), QStringLiteral("2|SN-2")}));
}

TEST(KonceptDokladu, AFileThatIsNoSavedDocumentIsReportedAndTheDocumentInMemoryStays)
{
    QTemporaryDir dir;
    PametDokladu p;
    definuj(p, false);
    radek(p.S091, {{"DOKLAD", QStringLiteral("7")}});
    radek(p.S092, {{"RADEK", QStringLiteral("1")}, {"CISLO", QStringLiteral("A1")}});
    const QString soubor = SouborKonceptu(dir.path(), QStringLiteral("dobry"));
    QString chyba;
    ASSERT_TRUE(UlozKoncept(p, soubor, chyba));

    struct Pripad {
        const char* nazev;
        const char* soubor;   // the file spoiled
        QByteArray obsah;     // empty: cut to half
    };
    const Pripad pripady[] = {
        {"the head cut short", "dobry.091", {}},
        {"the lines cut short", "dobry.092", {}},
        {"a foreign head", "dobry.091", QByteArray("DOKLAD;NAZEVDO\n1;x\n")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ASSERT_TRUE(UlozKoncept(p, soubor, chyba));
        QFile f(dir.filePath(QLatin1String(c.soubor)));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray cely = f.readAll();
        f.resize(0);
        f.seek(0);
        f.write(c.obsah.isEmpty() ? cely.left(cely.size() / 2) : c.obsah);
        f.close();
        PametDokladu n;
        definuj(n, false);
        radek(n.S091, {{"DOKLAD", QStringLiteral("99")}});
        EXPECT_FALSE(NactiKoncept(n, soubor, chyba));
        EXPECT_EQ(chyba, QStringLiteral("Chyba při načítání souboru: ") + dir.filePath(QLatin1String(c.soubor)));
        EXPECT_EQ(obsah(n.S091), QStringList{QStringLiteral("99|")});
        EXPECT_TRUE(obsah(n.S092).isEmpty());
    }
    // a missing head is no document either
    PametDokladu n;
    definuj(n, false);
    EXPECT_FALSE(NactiKoncept(n, SouborKonceptu(dir.path(), QStringLiteral("neni")), chyba));
}

TEST(KonceptDokladu, ANameTypedForASavedDocumentNamesAFileInTheWorkFolderOnly)
{
    const struct {
        const char* nazev;
        bool platny;
    } pripady[] = {
        {"test", true},          {"doklad-2026000015", true}, {"", false},       {"   ", false},
        {"../test", false},      {"a/b", false},              {"a\\b", false},   {"C:test", false},
        {"..", false},           {"a*b", false},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(PlatnyNazevKonceptu(QString::fromUtf8(c.nazev)), c.platny) << c.nazev;
    EXPECT_FALSE(PlatnyNazevKonceptu(QString(61, QLatin1Char('a'))));
    EXPECT_EQ(SouborCastiKonceptu(QStringLiteral("/w/test.091"), QStringLiteral(".096")), QStringLiteral("/w/test.096"));
}

} // namespace

namespace {

// A seller's receipt kept in a work file by a field list without a newer
// column comes back into the newer one by field name; a file that is no
// saved table leaves the table as it was; the window's own copies never post
// the row being entered.
TEST(KonceptDokladu, ASellersWorkFileLoadsByFieldNameAndTheCopiesLeaveTheRowBeingEntered)
{
    QTemporaryDir dir;
    PametDokladu stara, nova;
    definuj(stara, false);
    definuj(nova, true);
    radek(stara.S091, {{"DOKLAD", QStringLiteral("12")}, {"NAZEVDO", QStringLiteral("Kantýna")}});
    const QString soubor = dir.filePath(QStringLiteral("s091pp_3.dat"));
    QString chyba;
    ASSERT_TRUE(UlozTabulkuKonceptu(stara.S091, soubor, chyba)) << chyba.toStdString();
    ASSERT_TRUE(NactiTabulkuKonceptu(nova.S091, soubor, chyba)) << chyba.toStdString();
    EXPECT_EQ(obsah(nova.S091), QStringList{QStringLiteral("12|Kantýna|")});

    QFile cizi(dir.filePath(QStringLiteral("cizi.dat")));
    ASSERT_TRUE(cizi.open(QIODevice::WriteOnly));
    cizi.write("Vydejka;Cislo\n15;OBED\n");
    cizi.close();
    EXPECT_FALSE(NactiTabulkuKonceptu(nova.S091, cizi.fileName(), chyba));
    EXPECT_EQ(chyba, QStringLiteral("Chyba při načítání souboru: ") + cizi.fileName());
    EXPECT_EQ(obsah(nova.S091), QStringList{QStringLiteral("12|Kantýna|")});

    // the copy: the line being typed is neither posted nor lost
    radek(stara.S092, {{"RADEK", QStringLiteral("1")}, {"CISLO", QStringLiteral("OBED")}});
    radek(stara.S092, {{"RADEK", QStringLiteral("2")}, {"CISLO", QStringLiteral("KAV")}}, false);
    const QString kopie = dir.filePath(QStringLiteral("doklad8.091"));
    ASSERT_TRUE(UlozKopiiKonceptu(stara, kopie, chyba)) << chyba.toStdString();
    EXPECT_EQ(stara.S092.state(), MemTable::State::Insert) << "the entry goes on";
    EXPECT_EQ(stara.S092.FieldByName(QStringLiteral("CISLO")).AsString(), QStringLiteral("KAV"));
    PametDokladu zpet;
    definuj(zpet, false);
    ASSERT_TRUE(NactiKoncept(zpet, kopie, chyba)) << chyba.toStdString();
    EXPECT_EQ(obsah(zpet.S092), QStringList{QStringLiteral("1|OBED|")});
    // a copy into a folder that cannot be written says so
    EXPECT_FALSE(UlozKopiiKonceptu(stara, QStringLiteral("/proc/doklad8.091"), chyba));
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Chyba při zápisu souboru: "))) << chyba.toStdString();
}

// The user's folder of saved documents lies inside the work folder, one per user.
TEST(KonceptDokladu, EachUserKeepsTheSavedDocumentsInAFolderOfTheirOwn)
{
    QTemporaryDir dir;
    const QString a = SlozkaKonceptu(dir.path(), 1), b = SlozkaKonceptu(dir.path(), 2);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(dir.path()));
    EXPECT_TRUE(QFileInfo(a).isDir());
    EXPECT_TRUE(SlozkaKonceptu(QString(), 1).isEmpty());
    EXPECT_TRUE(SlozkaKonceptu(QStringLiteral("/proc/self"), 1).isEmpty()) << "a folder that cannot be made";
}

} // namespace
