// The item entry: the checks before an item is written, the write of the row
// and of its barcode variants, the stock card of a new item by its group's
// warehouses and the sync of its cards, the item in the next year's database;
// and the entry dialog as the other windows open it, answered through its
// widgets.
#include <gtest/gtest.h>
#include <QPushButton>
#include <QScreen>
#include <QtTest/QTest>
#include "books/dotazyoknem.h"
#include "books/formc01.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/tu001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "stock/forms01.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "stock/polozky/sluzbapolozek.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;

// The program of a firm with the accounting groups 30 (no warehouse list),
// 40 (warehouse 2), 50 (warehouses "1,2"), the units ks and m, the warehouses
// 1 and 2, a few item names and one stored item A1 with its card in
// warehouse 1.
struct PolozkyF02 : ::testing::Test {
    UzivatelskyProgram program;
    db::Database& data() { return DataModule1->pFIBDBData; }
    void proved(const QString& sql) { testsupport::proved(data(), sql); }
    // The rows as one text "a|b;c|d", readable in a failure.
    std::string r(const QString& sql) { return testsupport::orezaneRadky(data(), sql).join(QLatin1Char(';')).toStdString(); }
    static std::string txt(const QStringList& texty) { return texty.join(QLatin1Char(';')).toStdString(); }

    void SetUp() override
    {
        for (const char* s : {"update or insert into SC01 (SK, NAZEV, SKLADY) values ('30', 'Zboží', '') matching (SK)",
                              "insert into SC01 (SK, NAZEV, SKLADY) values ('40', 'Materiál', '2')",
                              "insert into SC01 (SK, NAZEV, SKLADY) values ('50', 'Obaly', '1,2')",
                              "update or insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kusy') matching (MJ)",
                              "update or insert into HC05 (MJ, NAZEVMJ) values ('m', 'metry') matching (MJ)",
                              "update or insert into SC04 (SKLAD, NAZEV) values (1, 'Hlavní') matching (SKLAD)",
                              "insert into SC04 (SKLAD, NAZEV) values (2, 'Prodejna')",
                              "insert into SC05 (NAZEV) values ('Šroub')", "insert into SC05 (NAZEV) values ('Jiný')",
                              "insert into SC05 (NAZEV) values ('Vadný')",
                              "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, CENA, PCENA, PCENAD)"
                              " values ('A1', 'Hřebík', 'Hřebík 80 mm', 'ks', '1', '30', 7, 10, 12.1)",
                              "insert into S011 (SKLAD, CISLO, NAZEV, MJ) values (1, 'A1', 'Staré', 'ks')"})
            proved(QString::fromUtf8(s));
        for (const char* k : {"SC01", "HC05", "SC04", "SC05"}) ObnovCis(QLatin1String(k));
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

// Each refusal names what is wrong and the item cannot be written (the
// caller shows it: the dialog's own test below); a sound row passes. A number too long for the column or in lower case is refused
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
        {"S8", "30", "bx", "1", "Měrná jednotka (bx) nenalezena v číselníku !\rPoložku nelze zapsat !"},
        {"S8", "30", "ks", " ", "Není zadán druh položky !\rPoložku nelze zapsat !"},
        {"ABCDEFGHIJKLMNO", "40", "m", "1", nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        MemTable t(QStringLiteral("S010"));
        novyRadek(t, QString::fromUtf8(p.cislo), QString::fromUtf8(p.sk), QString::fromUtf8(p.mj), QString::fromUtf8(p.druh));
        program.odpovedi().clear();
        EXPECT_EQ(stock::KontrolaPolozky(t).toStdString(), p.zprava ? std::string(p.zprava) : std::string());
        EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << "the caller shows the refusal";
    }
}

// The row goes in by its columns and back by its key; a correction of an item
// that is gone raises instead of writing nothing. The variants replace the
// item's rows in their order, numbered from 1, the alternative items theirs.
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
    // The alternative items go with the item; a row that names no item is not kept.
    proved("insert into S012 (CISLO, POLOZKA, TYP) values ('S8', 'STARA', '1')");
    MemTable a(QStringLiteral("P012"));
    ASSERT_TRUE(NaplnFieldDefs(a, QStringLiteral("S012")));
    a.Open();
    for (const char* polozka : {"A1", " "}) {
        a.Append();
        a.FieldByName(QStringLiteral("POLOZKA")).setAsString(QLatin1String(polozka));
        a.FieldByName(QStringLiteral("TYP")).setAsString(QStringLiteral("5"));
        a.Post();
    }
    stock::ZapisAlternativni(tr, QStringLiteral("S8"), a);
    g.commit();
    EXPECT_EQ(r("select CISLO, POLOZKA, TYP from S012"), "S8|A1|5");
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

namespace {

// The entry dialog as the other windows open it, worked through its widgets.
struct OknoZapisu : PolozkyF02 {
    TS001Rec puvodniTS001;
    void SetUp() override
    {
        PolozkyF02::SetUp();
        puvodniTS001 = TS001;
    }
    void TearDown() override { TS001 = puvodniTS001; }

    // ZapisSklPol with the dialog handed to `krok`; its result.
    // Dialogs the entry opens in turn go to the steps `dalsi`.
    int zapis(quint8 zpusob, const QString& cislo, int sklad, const std::function<void(TFormS02&)>& krok,
              const std::vector<testsupport::ModalniSkript::Krok>& dalsi = {})
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Zápis položky"));
            krok(*d);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        for (const auto& k : dalsi) s.pak(k);
        return FormS01->ZapisSklPol(zpusob, cislo, QString(), sklad, 0, QString(), QString());
    }
    // Clicks into the column's edit, replaces its text and leaves it with Tab.
    static void napis(TFormS02& d, const char* sloupec, const QString& text)
    {
        QLineEdit* e = d.FrameSF1->pole(QLatin1String(sloupec));
        ASSERT_TRUE(e) << sloupec;
        UzivatelskyProgram::klikni(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::zpracujUdalosti();
    }
    static void zapsat(TFormS02& d)
    {
        EXPECT_TRUE(d.btnZapsat->isEnabled());
        QTest::mouseClick(d.btnZapsat, Qt::LeftButton);
    }
    int pocetPolozek() { return testsupport::pocet(data(), QStringLiteral("select count(*) from S010")); }
    std::string denik() { return r("select KLICE, ZMENA from H005 where TABULKA = 'S010' order by DAT_ZAPIS"); }
};

} // namespace

// A new item typed in mode 1 and one handed in by a document line in mode 4
// are written with their card where their group says, logged as "nová
// položka"; the caller reads the number back.
TEST_F(OknoZapisu, ANewItemIsWrittenWithItsCard)
{
    struct Pripad {
        quint8 zpusob;
        const char *cislo, *sk;
        int sklad;
        const char* karty;
    };
    const Pripad pripady[] = {{1, "S8", "30", 1, "1|S8|Šroub|M8 pozink|ks"},
                              {1, "S9", "40", 1, "2|S9|Šroub|M8 pozink|ks"},
                              {1, "S10", "50", 1, ""},
                              {4, "L4", nullptr, 2, "2|L4|Lišta|Lišta dubová|m"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        program.odpovedi().clear();
        UkazPrubeh(QString());
        // A document line hands in its texts for mode 4.
        const bool radek = p.zpusob == 4;
        FormS01->SklPolNazev = radek ? QStringLiteral("Lišta") : QString();
        FormS01->SklPolPopis = radek ? QStringLiteral("Lišta dubová") : QString();
        FormS01->SklPolMJ = radek ? QStringLiteral("m") : QString();
        if (radek) program.odpovedi().answer(ui::Yes);
        const int v = zapis(p.zpusob, p.zpusob == 4 ? QLatin1String(p.cislo) : QString(), p.sklad, [&](TFormS02& d) {
            EXPECT_EQ(d.btnZapsat->text(), QStringLiteral("Zapsat novou"));
            EXPECT_EQ(d.btnZrusit->text(), QStringLiteral("Zrušit zápis"));
            EXPECT_FALSE(d.btnOpravit->isVisible());
            if (p.zpusob == 1) {
                napis(d, "CISLO", QLatin1String(p.cislo));
                napis(d, "NAZEV", QStringLiteral("Šroub"));
                napis(d, "POPIS", QStringLiteral("M8 pozink"));
                napis(d, "SK", QLatin1String(p.sk));
                zapsat(d);
            } else {
                // Ctrl+Enter in an edit asks, then writes as "Zapsat" does.
                QTest::keyClick(d.FrameSF1->pole(QStringLiteral("NAZEV")), Qt::Key_Return, Qt::ControlModifier);
            }
        });
        EXPECT_EQ(v, 1);
        EXPECT_EQ(txt(program.odpovedi().texts()), radek ? "Opravdu zapsat položku ?" : "");
        EXPECT_EQ(FormS01->SklPolCislo, QLatin1String(p.cislo));
        EXPECT_EQ(TextPanelu(6), QStringLiteral("Zapsána nová položka"));
        EXPECT_EQ(r(QStringLiteral("select CISLO from S010 where CISLO = '%1'").arg(QLatin1String(p.cislo))), p.cislo);
        EXPECT_EQ(r(QStringLiteral("select SKLAD, CISLO, NAZEV, POPIS, MJ from S011 where CISLO = '%1'").arg(QLatin1String(p.cislo))),
                  p.karty);
        EXPECT_EQ(r(QStringLiteral("select ZMENA from H005 where TABULKA = 'S010' and KLICE = '%1'").arg(QLatin1String(p.cislo))),
                  "nová položka");
    }
}

// The card the entry makes for a new item is valued at the item's purchase
// price, as a card the stock triggers make from the item is: its last average
// price is the item's price, so that a card without movements is not at 0.
TEST_F(OknoZapisu, TheNewItemsCardTakesTheItemsPriceAsItsAveragePrice)
{
    const int v = zapis(1, QString(), 1, [&](TFormS02& d) {
        napis(d, "CISLO", QStringLiteral("S8"));
        napis(d, "NAZEV", QStringLiteral("Šroub"));
        napis(d, "SK", QStringLiteral("30"));
        napis(d, "CENA", QStringLiteral("7,25"));
        zapsat(d);
    });
    EXPECT_EQ(v, 1);
    EXPECT_EQ(r("select CENA from S010 where CISLO = 'S8'"), "7.25");
    EXPECT_EQ(r("select SKLAD, CENA, POSLPRUMC from S011 where CISLO = 'S8'"), "1|7.25|7.25");
}

// Mode 1 with the number of a stored item: its card in the caller's
// warehouse is offered; Yes writes only that card (and the stored texts go
// to all its cards), No writes nothing and says the number exists (93).
TEST_F(OknoZapisu, AnExistingNumberOffersItsCardOnly)
{
    for (const ui::Answer odpoved : {ui::No, ui::Yes}) {
        program.odpovedi().clear();
        program.odpovedi().answer(odpoved);
        const int pocet = pocetPolozek();
        const int v = zapis(1, QString(), 2, [&](TFormS02& d) {
            napis(d, "CISLO", QStringLiteral("A1"));
            napis(d, "NAZEV", QStringLiteral("Jiný"));
            zapsat(d);
        });
        EXPECT_EQ(txt(program.odpovedi().texts()),
                  "Položka číslo A1 již existuje !\r>Hřebík Hřebík 80 mm<;Chcete založit skladovou kartu ?");
        EXPECT_EQ(pocetPolozek(), pocet);
        EXPECT_EQ(r("select NAZEV from S010 where CISLO = 'A1'"), "Hřebík");
        if (odpoved == ui::No) {
            EXPECT_EQ(v, 93);
            EXPECT_EQ(r("select SKLAD, NAZEV from S011 where CISLO = 'A1' order by SKLAD"), "1|Staré");
        } else {
            EXPECT_EQ(v, 1);
            EXPECT_EQ(r("select SKLAD, NAZEV, POPIS, PCENA from S011 where CISLO = 'A1' order by SKLAD"),
                      "1|Hřebík|Hřebík 80 mm|10;2|Hřebík|Hřebík 80 mm|10");
        }
    }
}

// Each refusal keeps the dialog open with nothing written; "Zrušit" then
// ends the entry (2). A number handed in too long is refused, not cut.
TEST_F(OknoZapisu, RefusalsWriteNothing)
{
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('Z9', 'Stará skupina', 'ks', '1', '99')");
    proved("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('Y9', 'Stará jednotka', 'bx', '1', '30')");
    struct Pripad {
        const char *vzor, *cisloN, *cislo, *zpravy;
    };
    const Pripad pripady[] = {
        {"", "", nullptr, "Není zadáno číslo položky !\rPoložku nelze zapsat !"},
        {"Z9", "", "Z10", "Účetní skupina zásob (99) nenalezena v číselníku !\rPoložku nelze zapsat !"},
        {"Y9", "", "Y10", "Měrná jednotka (bx) nenalezena v číselníku !\rPoložku nelze zapsat !"},
        {"", "ABCDEFGHIJKLMNOP", nullptr,
         "Číslo položky (ABCDEFGHIJKLMNOP) je delší než 15 znaků !\rPoložku nelze zapsat !;"
         "Není zadáno číslo položky !\rPoložku nelze zapsat !"},
    };
    const int pocet = pocetPolozek();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zpravy);
        program.odpovedi().clear();
        FormS01->SklPolCisloN = QString::fromUtf8(p.cisloN);
        const int v = zapis(1, QLatin1String(p.vzor), 1, [&](TFormS02& d) {
            if (p.cislo) napis(d, "CISLO", QLatin1String(p.cislo));
            zapsat(d);
            EXPECT_TRUE(d.isVisible());
            QTest::mouseClick(d.btnZrusit, Qt::LeftButton);
        });
        EXPECT_EQ(v, 2);
        EXPECT_EQ(txt(program.odpovedi().texts()), p.zpravy);
        EXPECT_TRUE(FormS01->SklPolCislo.isEmpty());
    }
    EXPECT_EQ(pocetPolozek(), pocet);
    EXPECT_EQ(r("select count(*) from S011"), "1");
    EXPECT_EQ(denik(), "");
}

// Shown in mode 3 nothing can be written; F9 starts the correction, whose
// write is logged as "oprava položky" and carried to the item's cards.
TEST_F(OknoZapisu, ViewModeWritesOnlyAfterF9)
{
    const int v = zapis(3, QStringLiteral("a1"), 0, [&](TFormS02& d) {
        EXPECT_FALSE(d.btnZapsat->isEnabled());
        EXPECT_EQ(d.btnZrusit->text(), QStringLiteral("Konec (Esc)"));
        QTest::keyClick(d.FrameSF1->pole(QStringLiteral("POPIS")), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.FrameSF1->pole(QStringLiteral("POPIS")), Qt::Key_F9);
        EXPECT_FALSE(d.btnOpravit->isEnabled());
        EXPECT_EQ(d.btnZrusit->text(), QStringLiteral("Zrušit opravu"));
        napis(d, "POPIS", QStringLiteral("Hřebík 90 mm"));
        zapsat(d);
    });
    EXPECT_EQ(v, 1);
    EXPECT_EQ(txt(program.odpovedi().texts()), "");
    EXPECT_EQ(r("select POPIS from S010 where CISLO = 'A1'"), "Hřebík 90 mm");
    EXPECT_EQ(r("select SKLAD, NAZEV, POPIS from S011 where CISLO = 'A1'"), "1|Hřebík|Hřebík 90 mm");
    EXPECT_EQ(denik(), "A1|oprava položky");
    // Esc while the item is only shown ends the dialog.
    EXPECT_EQ(zapis(3, QStringLiteral("A1"), 0, [](TFormS02& d) {
                  QTest::keyClick(d.FrameSF1->pole(QStringLiteral("NAZEV")), Qt::Key_Escape);
                  EXPECT_FALSE(d.isVisible());
              }),
              2);
}

// In an archive year a new item goes into the next year's database too, both
// committed as one; when the next year refuses it, neither year has it.
TEST_F(OknoZapisu, TheArchiveYearWritesTheNextYearOrNeither)
{
    testsupport::TempDatabase dalsi(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    testsupport::proved(DataModule1->pFIBDBSys, QStringLiteral("update H003 set ROK = :P1 where CISLOFIRMY = :P2"),
                        QVariantList{QString::number(TU001.Rok + 1), TH002.CisloFirmy});
    // The next year refuses one name, as a damaged or stricter database would.
    testsupport::proved(d2, QStringLiteral("alter table S010 add constraint S010_ZKOUSKA check (NAZEV <> 'Vadný')"));
    // The main window's minute timer reads the holidays' list when it first
    // ticks, and its loading notice stays on the status panel; read it now, so
    // that a slow run cannot have that first reading land inside the write.
    NactiSvatky();
    for (const char* nazev : {"Šroub", "Vadný"}) {
        SCOPED_TRACE(nazev);
        program.odpovedi().clear();
        UkazPrubeh(QString());
        const bool vadny = QLatin1String(nazev) == QLatin1String("Vadný");
        const QString cislo = vadny ? QStringLiteral("V1") : QStringLiteral("S8");
        const int v = zapis(1, QString(), 1, [&](TFormS02& d) {
            napis(d, "CISLO", cislo);
            napis(d, "NAZEV", QString::fromUtf8(nazev));
            zapsat(d);
        });
        const QString kde = QStringLiteral("select CISLO, NAZEV from S010 where CISLO = '%1'").arg(cislo);
        if (!vadny) {
            EXPECT_EQ(v, 1);
            EXPECT_EQ(r(kde), "S8|Šroub");
            EXPECT_EQ(txt(testsupport::orezaneRadky(d2, kde)), "S8|Šroub");
            continue;
        }
        EXPECT_EQ(v, 92);
        EXPECT_EQ(txt(program.odpovedi().texts()), "Nelze zapsat položku v dalším roce !;Položku V1 se nepodařilo zapsat !");
        EXPECT_EQ(r(kde), "");
        EXPECT_EQ(txt(testsupport::orezaneRadky(d2, kde)), "");
        EXPECT_EQ(r("select count(*) from S011 where CISLO = 'V1'"), "0");
        EXPECT_EQ(TextPanelu(6), QString());
        // Both rows may carry the same instant: compared without their order.
        QStringList zmeny = QString::fromStdString(r("select ZMENA from H005 where TABULKA = 'S010' and coalesce(KLICE, '') = ''")).split(u';');
        zmeny.sort();
        EXPECT_EQ(zmeny, QStringList({"TFormS02.ZapisPolDalsiRok", "TFormS02.btnZapsatClick"}));
    }
    d2.disconnect();
}

// Under the tyre-trade option the duplicate barcode, the duplicate size and a
// low average price are asked about (any answer but Yes stops the write), a
// duplicate URL is only said; the tyre boxes and label fill the Info columns,
// a wheel takes its catalogue code. Without the option nothing is asked.
TEST_F(PolozkyF02, TheTyreChecksAskAndDeriveTheTyreFields)
{
    proved("update S010 set CARKOD = '8590000000019', URL1 = 'HREBIK-80' where CISLO = 'A1'");
    const char* carKod = "Položka se zadaným čárovým kódem již existuje:\rA1 - Hřebík Hřebík 80 mm\rPokračovat v zápisu položky ?";
    const char* rozmer = "Položka se zadaným rozměrem a popisem již existuje:\rA1 - Hřebík Hřebík 80 mm\rPokračovat v zápisu položky ?";
    const char* url = "POZOR ! Duplicita položky podle URL !";
    const char* prumer = "Průměrná cena položky 80,5 je menší než 90%\rposlední nákupní ceny 100 !\rPokračovat v zápisu položky ?";
    struct Pripad {
        bool pneu;
        const char* stat1;
        std::vector<ui::Answer> odpovedi;
        bool vysledek;
        std::vector<const char*> zpravy;
        const char* info;   // ANAL|INFO7|INFO8|INFO9|INFOB|INFOL|INFOM after a passed check
    };
    const Pripad pripady[] = {
        {true, "OL", {ui::No}, false, {carKod}, nullptr},
        {true, "OL", {ui::Yes, ui::Cancel}, false, {carKod, rozmer}, nullptr},
        {true, "OL", {ui::Yes, ui::Yes, ui::No}, false, {carKod, rozmer, url, prumer}, nullptr},
        {true, "OL", {ui::Yes, ui::Yes, ui::Yes}, true, {carKod, rozmer, url, prumer}, "AKCE|XL|CBB72||A|N|A"},
        {true, "DI", {ui::Yes, ui::Yes, ui::Yes}, true, {carKod, rozmer, url, prumer}, "AKCE|XL|ALC-17||A|N|A"},
        {false, "OL", {}, true, {}, "||||||"},
    };
    stock::ZnakyPneu znaky;
    znaky.xl = znaky.pmsf = znaky.led = true;
    znaky.trida1 = QStringLiteral("C");
    znaky.trida2 = znaky.hluk = QStringLiteral("B");
    znaky.hlukDB = QStringLiteral("72");
    znaky.alcar = QStringLiteral("ALC-17");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.stat1) + (p.pneu ? " pneu" : ""));
        Volby.ObchodPneu = p.pneu;
        MemTable t(QStringLiteral("S010"));
        novyRadek(t, QStringLiteral("P1"));
        for (auto [pole, hodnota] : {std::pair{"CARKOD", "8590000000019"}, {"NAZEV", "hřebík"}, {"POPIS", "hřebík 80 mm"},
                                     {"POZNAMKA1", "Akce léto"}, {"URL1", "HREBIK-80"}, {"STAT1", p.stat1}})
            t.FieldByName(QLatin1String(pole)).setAsString(QString::fromUtf8(hodnota));
        t.FieldByName(QStringLiteral("CENA")).setAsCurrency(Currency::fromInt(100));
        t.FieldByName(QStringLiteral("PRUMCENA1")).setAsCurrency(*Currency::parse(QStringLiteral("80.5")));
        program.odpovedi().clear();
        for (ui::Answer a : p.odpovedi) program.odpovedi().answer(a);
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        TDotazyOknem oknem;
        EXPECT_EQ(stock::KontrolaPneu(tr, t, znaky, oknem), p.vysledek);
        QStringList ocekavane;
        for (const char* z : p.zpravy) ocekavane << QString::fromUtf8(z);
        EXPECT_EQ(txt(program.odpovedi().texts()), txt(ocekavane));
        if (p.info) {
            QStringList info;
            for (const char* n : {"ANAL", "INFO7", "INFO8", "INFO9", "INFOB", "INFOL", "INFOM"})
                info << t.FieldByName(QLatin1String(n)).AsString();
            EXPECT_EQ(info.join(QLatin1Char('|')).toStdString(), p.info);
        }
    }

    // A run without a user: every question is answered No (its default), the
    // texts stay with the answerer and nothing is shown.
    struct BezObsluhy {
        const char *carKod, *nazev;
        bool vysledek;
        std::vector<const char*> texty;
    };
    const BezObsluhy bezObsluhy[] = {
        {"8590000000019", "hřebík", false, {carKod}},
        {"", "matice", true, {url}},
    };
    Volby.ObchodPneu = true;
    for (const BezObsluhy& p : bezObsluhy) {
        SCOPED_TRACE(p.nazev);
        MemTable t(QStringLiteral("S010"));
        novyRadek(t, QStringLiteral("P1"));
        for (auto [pole, hodnota] : {std::pair{"CARKOD", p.carKod}, {"NAZEV", p.nazev}, {"POPIS", "hřebík 80 mm"},
                                     {"URL1", "HREBIK-80"}, {"STAT1", "OL"}})
            t.FieldByName(QLatin1String(pole)).setAsString(QString::fromUtf8(hodnota));
        t.FieldByName(QStringLiteral("PRUMCENA1")).setAsCurrency(Currency::fromInt(3));   // the price asks nothing
        program.odpovedi().clear();
        db::Transaction tr(data(), db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        TDotazyBezObsluhy dotazy;
        EXPECT_EQ(stock::KontrolaPneu(tr, t, znaky, dotazy), p.vysledek);
        QStringList ocekavane;
        for (const char* z : p.texty) ocekavane << QString::fromUtf8(z);
        EXPECT_EQ(txt(dotazy.texty), txt(ocekavane));
        EXPECT_TRUE(program.odpovedi().texts().isEmpty());
    }
    Volby.ObchodPneu = false;
}

// The dialog opens at the size this workstation left it, raised to its least
// size and cut to the screen; closing keeps the size. A correction has its
// own captions and no F9 button.
TEST_F(OknoZapisu, TheSizeIsKeptPerWorkstation)
{
    const QRect plocha = QApplication::primaryScreen()->availableGeometry();
    const auto ocekavana = [&](int v, int s) {
        return QSize(std::max(TFormS02::MinSirka, std::min(s, plocha.width())), std::max(TFormS02::MinVyska, std::min(v, plocha.height())));
    };
    struct Pripad {
        const char *vyska, *sirka;
        QSize velikost;
    };
    const Pripad pripady[] = {{"100", "100", ocekavana(TFormS02::MinVyska, TFormS02::MinSirka)},
                              {"99999", "99999", ocekavana(99999, 99999)},
                              {"", "x", ocekavana(TFormS02::MinVyska, TFormS02::MinSirka)}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vyska);
        ZapisParam(TH002.LanCisloPC, QStringLiteral("S02HEIGHT"), QLatin1String(p.vyska));
        ZapisParam(TH002.LanCisloPC, QStringLiteral("S02WIDTH"), QLatin1String(p.sirka));
        EXPECT_EQ(zapis(2, QStringLiteral("A1"), 0, [&](TFormS02& d) {
                      EXPECT_EQ(d.size(), p.velikost);
                      EXPECT_EQ(d.btnZapsat->text(), QStringLiteral("Zapsat opravenou"));
                      EXPECT_EQ(d.btnZrusit->text(), QStringLiteral("Zrušit opravu"));
                      EXPECT_FALSE(d.btnOpravit->isVisible());
                      d.resize(TFormS02::MinSirka + 10, TFormS02::MinVyska + 20);
                      QTest::mouseClick(d.btnZrusit, Qt::LeftButton);
                  }),
                  2);
        EXPECT_EQ(VratParam(TH002.LanCisloPC, QStringLiteral("S02HEIGHT")), QString::number(TFormS02::MinVyska + 20));
        EXPECT_EQ(VratParam(TH002.LanCisloPC, QStringLiteral("S02WIDTH")), QString::number(TFormS02::MinSirka + 10));
    }
    EXPECT_EQ(denik(), "");
}

// An item table that cannot be read ends the entry with 91 after its report.
TEST_F(OknoZapisu, AnUnreadableItemTableEndsWith91)
{
    db::Database& d = data();
    const QString server = d.server(), cesta = d.path(), uzivatel = d.user();
    d.disconnect();
    const int v = FormS01->ZapisSklPol(1, QString(), QString(), 1, 0, QString(), QString());
    d.connect(server, cesta, uzivatel, testsupport::dbPassword());
    EXPECT_EQ(v, 91);
    ASSERT_FALSE(program.odpovedi().texts().isEmpty());
    EXPECT_EQ(program.odpovedi().texts().last(), QStringLiteral("Nelze otevřít tabulku položek S010 !"));
    EXPECT_EQ(FormS01->SklPolZpusob, 0);
}

// Without a default warehouse the new card's warehouse is confirmed in the
// warehouse list; leaving the list writes the item without a card.
TEST_F(OknoZapisu, WithoutADefaultWarehouseTheCardsWarehouseIsPicked)
{
    TS001.SkladNP = 0;
    for (const bool vybrat : {true, false}) {
        SCOPED_TRACE(vybrat);
        const QString cislo = vybrat ? QStringLiteral("W1") : QStringLiteral("W2");
        const int v = zapis(
            1, QString(), 0,
            [&](TFormS02& d) {
                napis(d, "CISLO", cislo);
                napis(d, "NAZEV", QStringLiteral("Šroub"));
                zapsat(d);
            },
            {[&](QWidget* w) {
                auto* c = qobject_cast<TFormC01*>(w);
                ASSERT_TRUE(c);
                if (!vybrat) return c->btnKonec->click();
                QTest::keyClick(c->DBGridC, Qt::Key_Down);
                EXPECT_EQ(c->pFIBDataSetC.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 2);
                QTest::keyClick(c->DBGridC, Qt::Key_Return);
            }});
        EXPECT_EQ(v, 1);
        EXPECT_EQ(r(QStringLiteral("select CISLO from S010 where CISLO = '%1'").arg(cislo)), cislo.toStdString());
        EXPECT_EQ(r(QStringLiteral("select SKLAD from S011 where CISLO = '%1'").arg(cislo)), vybrat ? "2" : "");
    }
}
