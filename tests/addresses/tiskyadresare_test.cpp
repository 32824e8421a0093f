// The address book's small rules of its prints, exports and commands: the
// types of the events overview, the refused entries, the post codes of the
// label file, the files of a data export and typed dates.
#include <gtest/gtest.h>
#include <QDate>
#include "addresses/exportyadresare.h"
#include "addresses/prikazyadresare.h"
#include "addresses/tiskyadresare.h"

namespace {
QString uTa(const char* t) { return QString::fromUtf8(t); }
}   // namespace

TEST(TiskyAdresare, TypesOfTheEventsOverview)
{
    const struct {
        const char* zadano;
        QStringList typy;
    } pripady[] = {
        {"a", {"A"}},
        {"'A','b'", {"A", "B"}},
        {" 'A' , 'B' ", {"A", "B"}},
        {"'A') or (1=1", {}},
        {"'A','B", {}},
        {"A,B", {}},
        {"''", {}},
        {"", {}},
    };
    for (const auto& p : pripady) EXPECT_EQ(tiskyadresare::TypyUdalosti(QString::fromUtf8(p.zadano)), p.typy) << p.zadano;
}

TEST(TiskyAdresare, EntriesOfTheEventsOverviewThatSelectNothingAreRefused)
{
    tiskyadresare::ZadaniUdalosti z;
    z.datum1 = QDate(2026, 1, 1);
    z.datum2 = QDate(2026, 12, 31);
    EXPECT_TRUE(tiskyadresare::ChybaZadaniUdalosti(z).isEmpty());
    auto obracene = z;
    std::swap(obracene.datum1, obracene.datum2);
    EXPECT_EQ(tiskyadresare::ChybaZadaniUdalosti(obracene), uTa("Chybně zadané datum !"));
    auto termin = z;
    termin.termin1 = QDate(2026, 5, 2);
    termin.termin2 = QDate(2026, 5, 1);
    EXPECT_EQ(tiskyadresare::ChybaZadaniUdalosti(termin), uTa("Chybně zadaný termín !"));
    auto bezData = z;
    bezData.datum1 = QDate();
    EXPECT_FALSE(tiskyadresare::ChybaZadaniUdalosti(bezData).isEmpty());
    auto typ = z;
    typ.typ = QStringLiteral("'A'; delete from H031");
    EXPECT_EQ(tiskyadresare::ChybaZadaniUdalosti(typ), uTa("Chybně zadaný typ události !"));
}

TEST(ExportyAdresare, PostCodesOfTheLabelFile)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"11000", "11000"}, {"7021", "07021"}, {"110 00", "00000"}, {"", "00000"}, {"PL-123", "00000"}, {"-5", "00000"},
    };
    for (const auto& [v, o] : pripady) EXPECT_EQ(exportyadresare::PscStitku(QLatin1String(v)), QLatin1String(o)) << v;
}

TEST(ExportyAdresare, TheThreeFilesOfADataExport)
{
    EXPECT_EQ(exportyadresare::SouboryExportu(QStringLiteral("/tmp/x/adresar.xml")),
              (QStringList{"/tmp/x/adresar_1.xml", "/tmp/x/adresar_2.xml", "/tmp/x/adresar_3.xml"}));
    EXPECT_EQ(exportyadresare::SouboryImportu(QStringLiteral("/tmp/x/adresar_1.xml")),
              (QStringList{"/tmp/x/adresar_1.xml", "/tmp/x/adresar_2.xml", "/tmp/x/adresar_3.xml"}));
    // a file cut short, a file of another table and a file without its end are refused
    exportyadresare::DataImportu d;
    QString chyba;
    const QByteArray firmy = "<DATAPACKET TABLE=\"H031\"><FIELDS><FIELD NAME=\"CISLO\"/><FIELD NAME=\"NAZEV\"/></FIELDS>"
                             "<ROWDATA><ROW CISLO=\"1\" NAZEV=\"Alfa\"/></ROWDATA><END ROWS=\"1\"/></DATAPACKET>";
    const QByteArray ucty = "<DATAPACKET TABLE=\"H032\"><FIELDS><FIELD NAME=\"CISLO\"/></FIELDS><ROWDATA/><END ROWS=\"0\"/></DATAPACKET>";
    const QByteArray kontakty = "<DATAPACKET TABLE=\"H033\"><FIELDS><FIELD NAME=\"CISLO\"/></FIELDS><ROWDATA/><END ROWS=\"0\"/></DATAPACKET>";
    EXPECT_TRUE(exportyadresare::NactiImport({firmy, ucty, kontakty}, d, chyba)) << chyba.toStdString();
    EXPECT_EQ(d.firmy.radky.size(), 1);
    EXPECT_FALSE(exportyadresare::NactiImport({firmy.left(80), ucty, kontakty}, d, chyba));
    EXPECT_FALSE(exportyadresare::NactiImport({ucty, ucty, kontakty}, d, chyba));
    QByteArray bezKonce = firmy;
    bezKonce.replace("<END ROWS=\"1\"/>", "");
    EXPECT_FALSE(exportyadresare::NactiImport({bezKonce, ucty, kontakty}, d, chyba));
    EXPECT_EQ(chyba, uTa("Soubor importu dat adresáře je poškozený nebo neúplný !"));
    EXPECT_TRUE(d.firmy.radky.isEmpty());
}

TEST(PrikazyAdresare, TypedDatesAndValues)
{
    const QDate dnes(2026, 12, 18);
    EXPECT_EQ(prikazyadresare::CtiDatum(QStringLiteral("01.03.2025"), dnes), QDate(2025, 3, 1));
    EXPECT_EQ(prikazyadresare::CtiDatum(QStringLiteral("29.2."), dnes), QDate());   // 2026 has no 29 February
    EXPECT_FALSE(prikazyadresare::CtiDatum(QStringLiteral("31.02."), dnes).isValid());
    EXPECT_FALSE(prikazyadresare::CtiDatum(QStringLiteral("dnes"), dnes).isValid());
    EXPECT_TRUE(prikazyadresare::ChybaHodnoty(QStringLiteral("SPLATNOST"), QStringLiteral("14")).isEmpty());
    EXPECT_FALSE(prikazyadresare::ChybaHodnoty(QStringLiteral("SPLATNOST"), QStringLiteral("abc")).isEmpty());
    EXPECT_FALSE(prikazyadresare::ChybaHodnoty(QStringLiteral("ZALOHAKC"), QStringLiteral("1x")).isEmpty());
    EXPECT_TRUE(prikazyadresare::ChybaHodnoty(QStringLiteral("VZTAH"), QStringLiteral("abc")).isEmpty());
    EXPECT_EQ(prikazyadresare::NazevProHledani(uTa("Žluťoučký kůň")), QStringLiteral("ZLUTOUCKY KUN"));
}
