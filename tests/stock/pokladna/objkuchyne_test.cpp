// The kitchen order of a restaurant's desk through the print hub, the report
// engine's text of the shipped template and the receipt printer's folder
// drop: what the ticket says, which lines it takes, and that only a ticket
// the printer took marks its lines as ordered.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/codepage.h"
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "shell/modulovyformy.h"
#include "stock/pokladna/objkuchyne.h"
#include "stock/pokladna/pokladna_fixture.h"
#include "stock/tisk/pokladna.h"

namespace {

using namespace pokladnatest;

class ObjKuchyne : public PokladnaTest {
protected:
    QTemporaryDir dir;
    QString slozka;
    MemTable S092{QStringLiteral("S092")};
    TDotazyOknem oknem;
    const QDateTime ted{QDate(2024, 3, 10), QTime(12, 5)};

    void SetUp() override
    {
        PokladnaTest::SetUp();
        PropojZarizeniSkladu(*u01);
        TH002.Nazev = QStringLiteral("Bistro U Lípy");
        // the kitchen's receipt printer picks its tickets up from a folder
        slozka = dir.filePath(QStringLiteral("kuchyne"));
        QDir().mkpath(slozka);
        TS002.TypProdPP = 95;
        TS002.ParagonName = slozka;
        S092.addField(QStringLiteral("RADEK"), MemFieldType::Integer);
        S092.addField(QStringLiteral("CISLO"), MemFieldType::String, 25);
        S092.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
        S092.addField(QStringLiteral("MJ"), MemFieldType::String, 3);
        S092.addField(QStringLiteral("MNOZ"), MemFieldType::Currency);
        S092.addField(QStringLiteral("DATZARDOV"), MemFieldType::DateTime);
        S092.Open();
        radek(1, "Gulášová polévka", 2, QDateTime(QDate(2024, 3, 10), QTime(11, 40)));
        radek(2, "Svíčková na smetaně", 3);
        radek(3, "Palačinky", 1);
        S092.setRecNo(1);
    }
    void TearDown() override
    {
        stock::NastavHlaseniZarizeni({});
        PokladnaTest::TearDown();
    }
    void radek(int n, const char* nazev, int mnoz, const QDateTime& objednano = {})
    {
        S092.Append();
        S092.FieldByName(QStringLiteral("RADEK")).setAsInteger(n);
        S092.FieldByName(QStringLiteral("NAZEV")).setAsString(QString::fromUtf8(nazev));
        S092.FieldByName(QStringLiteral("MJ")).setAsString(QStringLiteral("ks"));
        S092.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(mnoz));
        if (objednano.isValid()) S092.FieldByName(QStringLiteral("DATZARDOV")).setAsDateTime(objednano);
        S092.Post();
    }
    // The lines' marks by line number ("" not ordered).
    QStringList objednano()
    {
        QStringList out;
        for (S092.First(); !S092.Eof(); S092.Next()) {
            const MemField f = S092.FieldByName(QStringLiteral("DATZARDOV"));
            out << (f.isNull() ? QString() : f.AsDateTime().toString(QStringLiteral("hh:mm")));
        }
        return out;
    }
    // The tickets in the drop folder, each as text.
    QStringList listky() const
    {
        QStringList out;
        for (const QString& j : QDir(slozka).entryList(QDir::Files, QDir::Name)) {
            QFile f(QDir(slozka).filePath(j));
            if (f.open(QIODevice::ReadOnly)) out << codepage::decode(f.readAll(), codepage::CP1250);
        }
        return out;
    }
};

} // namespace

// The ticket of the lines not yet ordered: the firm, its title, the user and
// the time; the lines go out marked with that time, the cursor stays, and a
// second order right after finds nothing new.
TEST_F(ObjKuchyne, TheNewLinesGoToTheKitchenAndAreMarkedOnce)
{
    S092.setRecNo(2);
    EXPECT_EQ(stock::TiskObjKuchyne(S092, false, oknem, ted), stock::VysledekObjKuchyne::Vytisteno)
        << zpravy().join('|').toStdString();
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('|').toStdString();
    EXPECT_EQ(S092.RecNo(), 2);
    const QStringList l = listky();
    ASSERT_EQ(l.size(), 1);
    for (const char* cast : {"Bistro U Lípy", "Objednávka do kuchyně", "Pokladní Jana", "10.03.2024 12:05",
                             "Svíčková na smetaně", "Palačinky"})
        EXPECT_TRUE(l[0].contains(QString::fromUtf8(cast))) << cast << " in\n" << l[0].toStdString();
    EXPECT_FALSE(l[0].contains(QStringLiteral("Gulášová"))) << l[0].toStdString();
    EXPECT_EQ(objednano(), (QStringList{QStringLiteral("11:40"), QStringLiteral("12:05"), QStringLiteral("12:05")}));

    EXPECT_EQ(stock::TiskObjKuchyne(S092, false, oknem, ted.addSecs(60)), stock::VysledekObjKuchyne::NicNoveho);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Žádné nové položky - není co objednat !")});
    EXPECT_EQ(listky().size(), 1);

    // a line added since is the only one of the next ticket
    radek(4, "Pivo", 2);
    odpovedi.clear();
    EXPECT_EQ(stock::TiskObjKuchyne(S092, false, oknem, ted.addSecs(600)), stock::VysledekObjKuchyne::Vytisteno);
    const QStringList dalsi = listky();
    ASSERT_EQ(dalsi.size(), 2);
    const QString novy = dalsi.contains(l[0]) ? (dalsi[0] == l[0] ? dalsi[1] : dalsi[0]) : QString();
    EXPECT_TRUE(novy.contains(QStringLiteral("Pivo"))) << novy.toStdString();
    EXPECT_FALSE(novy.contains(QStringLiteral("Palačinky"))) << novy.toStdString();
}

// A printer that does not take the ticket leaves every line to be ordered
// again (they were marked before the print once); the failure is said by the
// device layer, and the next order with the printer back takes the same lines.
TEST_F(ObjKuchyne, ATicketThePrinterDidNotTakeLeavesTheLinesUnordered)
{
    struct Pripad {
        const char* nazev;
        int typProdPP;
        const char* slozka;
        const char* zprava;   // the beginning of what the device layer says
        const char* katalog;  // what the report catalogue's row of the ticket is changed to first
    };
    const Pripad pripady[] = {
        {"a drop folder that is gone", 95, "neni", "Složka ", nullptr},
        {"a connection that names no port", 5, "", "Připojení pokladní tiskárny 5 neurčuje port.", nullptr},
        {"a catalogue row whose template was lost", 95, "kuchyne", "Sestava TSKOBJK1 nedala žádný text k tisku.",
         "update or insert into HS07 (NAZEVSESTAVY, VARIANTA, PREDLOHA) values ('TSKOBJK1', '', null)"
         " matching (NAZEVSESTAVY, VARIANTA)"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        if (c.katalog) proved(dm.pFIBDBSys, QString::fromUtf8(c.katalog));
        odpovedi.clear();
        TS002.TypProdPP = int16_t(c.typProdPP);
        TS002.ParagonName = *c.slozka ? dir.filePath(QLatin1String(c.slozka)) : QString();
        EXPECT_EQ(stock::TiskObjKuchyne(S092, false, oknem, ted), stock::VysledekObjKuchyne::Nevytisteno);
        ASSERT_EQ(zpravy().size(), 1) << zpravy().join('|').toStdString();
        EXPECT_TRUE(zpravy()[0].startsWith(QString::fromUtf8(c.zprava))) << zpravy()[0].toStdString();
        EXPECT_EQ(objednano(), (QStringList{QStringLiteral("11:40"), QString(), QString()}));
    }

    odpovedi.clear();
    proved(dm.pFIBDBSys, QStringLiteral("delete from HS07 where NAZEVSESTAVY = 'TSKOBJK1'"));
    TS002.TypProdPP = 95;
    TS002.ParagonName = slozka;
    EXPECT_EQ(stock::TiskObjKuchyne(S092, false, oknem, ted), stock::VysledekObjKuchyne::Vytisteno)
        << zpravy().join('|').toStdString();
    EXPECT_EQ(objednano(), (QStringList{QStringLiteral("11:40"), QStringLiteral("12:05"), QStringLiteral("12:05")}));
}

// With the Ctrl key the template is opened instead: nothing is printed and
// nothing counts as ordered.
TEST_F(ObjKuchyne, TheTemplateRouteMarksNothing)
{
    QList<int> zpusoby;
    const auto tisk = [&](TiskovaUloha& u, int zpus) {
        zpusoby << zpus;
        EXPECT_EQ(u.parametry.value(0), QStringLiteral("TSKOBJK1"));
        return QString();
    };
    EXPECT_EQ(stock::TiskObjKuchyne(S092, true, oknem, ted, tisk), stock::VysledekObjKuchyne::Predloha);
    EXPECT_EQ(zpusoby, QList<int>{51});
    EXPECT_EQ(objednano(), (QStringList{QStringLiteral("11:40"), QString(), QString()}));
    EXPECT_TRUE(listky().isEmpty());
}
