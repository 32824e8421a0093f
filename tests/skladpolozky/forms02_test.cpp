// The item entry: the checks before an item is written, the write of the row
// and of its barcode variants, the stock card of a new item by its group's
// warehouses and the sync of its cards, the item in the next year's database;
// and the entry dialog as the other windows open it, answered through its
// widgets.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QtTest/QTest>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/polozky/sluzbapolozek.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// The program of a firm with the accounting groups 30 (no warehouse list),
// 40 (warehouse 2), 50 (warehouses "1,2"), the units ks and m, the warehouses
// 1 and 2 and one stored item A1 with its card in warehouse 1.
struct PolozkyF02 : ::testing::Test {
    UzivatelskyProgram program;
    db::Database& data() { return DataModule1->pFIBDBData; }
    void proved(const QString& sql) { testsupport::proved(data(), sql); }
    // The rows as one text "a|b;c|d", readable in a failure.
    std::string r(const QString& sql) { return testsupport::orezaneRadky(data(), sql).join(QLatin1Char(';')).toStdString(); }
    static std::string txt(const QStringList& texty) { return texty.join(QLatin1Char(';')).toStdString(); }

    void SetUp() override
    {
        for (const char* s : {"insert into SC01 (SK, NAZEV, SKLADY) values ('30', 'Zboží', '')",
                              "insert into SC01 (SK, NAZEV, SKLADY) values ('40', 'Materiál', '2')",
                              "insert into SC01 (SK, NAZEV, SKLADY) values ('50', 'Obaly', '1,2')",
                              "insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kusy')",
                              "insert into HC05 (MJ, NAZEVMJ) values ('m', 'metry')",
                              "insert into SC04 (SKLAD, NAZEV) values (1, 'Hlavní')",
                              "insert into SC04 (SKLAD, NAZEV) values (2, 'Prodejna')",
                              "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, CENA, PCENA, PCENAD)"
                              " values ('A1', 'Hřebík', 'Hřebík 80 mm', 'ks', '1', '30', 7, 10, 12.1)",
                              "insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (1, 'A1', 'Staré', 'ks')"})
            proved(QString::fromUtf8(s));
        for (const char* k : {"SC01", "HC05", "SC04"}) ObnovCis(QLatin1String(k));
        program.odpovedi().clear();
    }

    // A new item row as the editor holds it: every column of S010.
    void novyRadek(MemTable& t, const QString& cislo, const QString& sk = QStringLiteral("30"),
                   const QString& mj = QStringLiteral("ks"), const QString& druh = QStringLiteral("1"))
    {
        ASSERT_TRUE(NaplnFieldDefs(t, QStringLiteral("S010")));
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        t.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("Šroub"));
        t.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("Šroub M8 žárově zinkovaný"));
        t.FieldByName(QStringLiteral("SK")).setAsString(sk);
        t.FieldByName(QStringLiteral("MJ")).setAsString(mj);
        t.FieldByName(QStringLiteral("DRUH")).setAsString(druh);
        t.FieldByName(QStringLiteral("CENA")).setAsCurrency(Currency::fromInt(3));
        t.FieldByName(QStringLiteral("PCENA")).setAsCurrency(Currency::fromInt(5));
        t.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(*Currency::parse(QStringLiteral("6.05")));
    }
};

} // namespace

// Each refusal names what is wrong and the item cannot be written; a sound
// row passes. A number too long for the column or in lower case is refused
// too, before anything reaches the database.
TEST_F(PolozkyF02, TheChecksRefuseTheFirstFaultWithItsMessage)
{
    struct Pripad {
        const char *cislo, *sk, *mj, *druh, *zprava;
    };
    const Pripad pripady[] = {
        {"  ", "30", "ks", "1", "Není zadáno číslo položky !\rPoložku nelze zapsat !"},
        {"Sroub8", "30", "ks", "1", "Číslo položky (Sroub8) obsahuje malá písmena !\rPoložku nelze zapsat !"},
        {"S8", "99", "ks", "1", "Účetní skupina zásob (99) nenalezena v číselníku !\rPoložku nelze zapsat !"},
        {"S8", "#", "ks", "1", "Účetní skupina zásob (#) nenalezena v číselníku !\rPoložku nelze zapsat !"},
        {"S8", "30", "kg", "1", "Měrná jednotka (kg) nenalezena v číselníku !\rPoložku nelze zapsat !"},
        {"S8", "30", "ks", " ", "Není zadán druh položky !\rPoložku nelze zapsat !"},
        {"ABCDEFGHIJKLMNO", "40", "m", "1", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        MemTable t(QStringLiteral("S010"));
        novyRadek(t, QString::fromUtf8(p.cislo), QString::fromUtf8(p.sk), QString::fromUtf8(p.mj), QString::fromUtf8(p.druh));
        program.odpovedi().clear();
        EXPECT_EQ(stock::KontrolaPolozky(t), p.zprava == nullptr);
        EXPECT_EQ(txt(program.odpovedi().texts()), p.zprava ? std::string(p.zprava) : std::string());
    }
}

// The row goes in by its columns and back by its key; a correction of an item
// that is gone raises instead of writing nothing. The variants replace the
// item's rows in their order, numbered from 1.
TEST_F(PolozkyF02, TheItemAndItsVariantsAreWrittenByTheirColumns)
{
    MemTable t(QStringLiteral("S010"));
    novyRadek(t, QStringLiteral("S8"));
    db::Transaction tr(data());
    db::TransactionGuard g(tr);
    stock::ZapisPolozku(tr, t, true);
    t.FieldByName(QStringLiteral("POPIS")).setAsString(QStringLiteral("Šroub M8 nerez"));
    stock::ZapisPolozku(tr, t, false);
    t.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("NENI"));
    EXPECT_THROW(stock::ZapisPolozku(tr, t, false), std::exception);

    proved("insert into S112 (ID, CISLO, POR, CARKOD) values (gen_id(S112_ID, 1), 'S8', 1, 'STARY')");
    MemTable v(QStringLiteral("S112"));
    ASSERT_TRUE(NaplnFieldDefs(v, QStringLiteral("S112")));
    v.Open();
    for (const char* ck : {"8590000000019", "8590000000026"}) {
        v.Append();
        v.FieldByName(QStringLiteral("CARKOD")).setAsString(QLatin1String(ck));
        v.FieldByName(QStringLiteral("POR")).setAsInteger(7);
        v.Post();
    }
    v.Append();   // a row still being typed goes with the others
    v.FieldByName(QStringLiteral("CARKOD")).setAsString(QStringLiteral("8590000000033"));
    stock::ZapisVarianty(tr, QStringLiteral("S8"), v);
    g.commit();
    EXPECT_EQ(r("select CISLO, NAZEV, POPIS, MJ, SK, DRUH, CENA, PCENA, PCENAD from S010 where CISLO = 'S8'"),
              "S8|Šroub|Šroub M8 nerez|ks|30|1|3|5|6.05");
    EXPECT_EQ(r("select CISLO, POR, CARKOD from S112 order by POR"), "S8|1|8590000000019;S8|2|8590000000026;S8|3|8590000000033");
}

// The card of a new item goes where its group's warehouse list says: an empty
// list the caller's warehouse, one number that warehouse, several none; every
// card of the item then takes its texts and, with Sync on, its prices.
TEST_F(PolozkyF02, TheNewCardFollowsTheGroupsWarehousesAndTheCardsAreSynced)
{
    struct Pripad {
        const char* sk;
        int sklad, vlozena;
        const char* karty;
    };
    const char* jen1 = "1|A1|Hřebík|Hřebík 80 mm|ks|10";
    const char* oba = "1|A1|Hřebík|Hřebík 80 mm|ks|10;2|A1|Hřebík|Hřebík 80 mm|ks|10";
    const Pripad pripady[] = {{"30", 2, 2, oba}, {"40", 1, 2, oba}, {"50", 2, 0, jen1}, {"30", 0, 0, jen1}, {"30", 1, 0, jen1}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.sk) + " " + std::to_string(p.sklad));
        proved("delete from S011 where SKLAD = 2");
        proved("update S011 set NAZEV = 'Staré', PCENA = 0");
        proved(QStringLiteral("update S010 set SK = '%1' where CISLO = 'A1'").arg(QLatin1String(p.sk)));
        db::Transaction tr(data());
        db::TransactionGuard g(tr);
        stock::KartaPolozky k;
        ASSERT_TRUE(stock::NactiKartuPolozky(tr, QStringLiteral("A1"), k));
        EXPECT_EQ(stock::ZalozKartu(tr, k, p.sklad), p.vlozena);
        g.commit();
        EXPECT_EQ(r("select SKLAD, CISLO, NAZEV, POPIS, MJ, PCENA from S011 order by SKLAD"), p.karty);
    }
}

// The next year takes an item it does not know with every column once; an
// item it knows stays as it is there.
TEST_F(PolozkyF02, TheNextYearTakesTheItemOnce)
{
    testsupport::TempDatabase dalsi(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    testsupport::proved(d2, QStringLiteral("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('A1', 'Hřebík 2025', 'ks', '1')"));
    for (const char* cislo : {"S8", "S8", "A1"}) {
        MemTable t(QStringLiteral("S010"));
        novyRadek(t, QLatin1String(cislo));
        db::Transaction tr(d2);
        db::TransactionGuard g(tr);
        stock::ZapisPolDalsiRok(tr, t);
        g.commit();
    }
    EXPECT_EQ(txt(testsupport::orezaneRadky(d2, QStringLiteral("select CISLO, NAZEV, POPIS, SK, PCENAD from S010 order by CISLO"))),
              "A1|Hřebík 2025|||0;S8|Šroub|Šroub M8 žárově zinkovaný|30|6.05");
    d2.disconnect();
}

// A correction or view of an item that is not there says so and the dialog
// never shows; the number given is forgotten as after "Zrušit".
TEST_F(PolozkyF02, AnItemToShowThatIsNotThereIsReported)
{
    for (quint8 zpusob : {quint8(2), quint8(3)}) {
        program.odpovedi().clear();
        EXPECT_EQ(FormS01->ZapisSklPol(zpusob, QStringLiteral("x9"), QString(), 1, 0, QString(), QString()), 2);
        EXPECT_EQ(txt(program.odpovedi().texts()), "Položka číslo X9 nenalezena !");
        EXPECT_TRUE(FormS01->SklPolCislo.isEmpty());
        EXPECT_EQ(FormS01->SklPolZpusob, 0);
    }
}
