// The value picker and its routines: a value the list holds is accepted
// without a window, another one opens the picker on the nearest row, a
// cancelled forced pick restores the old value, comma lists are left alone,
// and typed search texts reach the database as bound values.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "shared/context/th002.h"
#include "support/pripojeni.h"
#include "support/modalni.h"

namespace {

using testsupport::proved;

// Gives each test a seeded database and an in-memory document row. A test sets the row's field
// with zadej, queues what the user does in the picker, calls the picker routine and then checks
// the status, the field and sometimes the database.
struct VyberTest : testsupport::PripojenaInstalace {
    // Plays the caller's document: the picker routines read the typed value from its current row
    // and write the chosen one back.
    MemTable doklad;

    void SetUp() override
    {
        PripojenaInstalace::SetUp();
        auto& d = datDb();
        // The gaps between the five keys matter to the tests below. No key starts with 15 and,
        // compared as text, 7 lies past 200, so those two values exercise different fallbacks of
        // the nearest-row search.
        proved(d, "delete from HC06");
        // Both places marked %1 are filled by the single arg call, so key 110 gets the description
        // "Druh 110", which later tests compare against.
        for (const char* k : {"000", "009", "100", "110", "200"})
            proved(d, QStringLiteral("insert into HC06 (TYPDPH, POPIS) values ('%1', 'Druh %1')").arg(QLatin1String(k)));
        proved(d, "delete from H031");
        int cislo = 1;
        // Each firm serves a query kind: two have abbreviations, Alfa has none but carries the
        // relation WWW, and all three names contain the letter "a", so a search for it matches
        // every row. The apostrophe in the first name tests quoting.
        struct { const char* nazev; const char* zkratka; const char* vztah; } firmy[] = {
            {"O'Brien a syn", "OBS", ""}, {"Alfa", "", "WWW"}, {"Beta", "XYZ", ""}};
        // These values are pasted into the SQL text, so apostrophes are doubled: O'Brien a syn is
        // sent as O''Brien a syn. The arg calls run one after another, so a name holding a percent
        // sign and a digit would be altered by a later call.
        for (const auto& f : firmy)
            proved(d, QStringLiteral("insert into H031 (CISLO, NAZEV, NAZEVASCII, ZKRATKA, VZTAH) values (%1, '%2', '%3', '%4', '%5')")
                          .arg(cislo++)
                          .arg(QString::fromUtf8(f.nazev).replace("'", "''"))
                          .arg(QString::fromUtf8(f.nazev).toUpper().replace("'", "''"))
                          .arg(QLatin1String(f.zkratka))
                          .arg(QLatin1String(f.vztah)));
        // The width of ten is part of a test: MarkedRowsAreTakenOverSortedAndCommaDelimited
        // expects a longer list of keys to be cut to it.
        doklad.addField("KOD", MemFieldType::String, 10);
        doklad.addField("NAZEV", MemFieldType::String, 40);
        doklad.Open();
    }
    void TearDown() override
    {
        // FormC01() is shared and its dataset stays open after a picker call, so it is closed
        // before the connection under it is dropped. The base tears down last.
        FormC01().pFIBDataSetC.Close();
        inst.dm().pFIBDBData.disconnect();
        PripojenaInstalace::TearDown();
    }
    // A stored row whose field `pole` holds `puvodni`, then edited to `zadano`.
    void zadej(const QString& pole, const QString& puvodni, const QString& zadano)
    {
        // The value is stored with Post before Edit, so the row has an old value that a cancelled
        // forced pick can restore. The row is left in edit state; callers that loop end each pass
        // with Cancel.
        doklad.Append();
        // A null string and an empty one differ here: null leaves the new row's field untouched,
        // while "" is stored as a value.
        if (!puvodni.isNull()) doklad.FieldByName(pole).setAsString(puvodni);
        doklad.Post();
        doklad.Edit();
        // A null zadano clears the field, which gives the tests an edited field with no value at
        // all.
        if (zadano.isNull()) doklad.FieldByName(pole).Clear();
        else doklad.FieldByName(pole).setAsString(zadano);
    }
};

// What the test expects of the picker and does in it: no window, a choice with Enter, or leaving
// through the btnKonec button.
enum class Okno { Zadne, Potvrdit, Zrusit };

// One call of VyberZCiselniku with its starting field, the user's reaction and the expected
// outcome. A null puvodni means the field had no value before the edit.
struct Pripad {
    const char* popis;
    const char* tname;
    const char* fname;
    const char* dotaz;
    const char* pole;
    const char* puvodni;
    const char* zadano;
    // Passed as the force argument. It decides whether an empty field is checked, and whether
    // cancelling brings back the old value or keeps the typed one.
    bool vynutit;
    Okno okno;
    const char* radekVOkne;   // key of the row the picker stands on when it shows
    // Statuses expected of the picker in these tests: 0 found without a window, 1 chosen in the
    // window, 2 cancelled, 3 the list is empty, 9 the field was not checked.
    int stav;
    const char* vysledek;     // the field's value afterwards
};

// The nearest row is found by text. "11" stops at 110, the first key that begins with it; no key
// begins with "15", so the next greater one, 200, is taken; "7" is greater than every key, so the
// last row, again 200, is used. A comma means a list of keys in KOD but is part of the name when
// firms are searched, hence the two comma cases.
const Pripad kPripady[] = {
    {"nine widened to 009", "HC06", "TYPDPH", "", "KOD", "100", "9", false, Okno::Zadne, "", 0, "009"},
    {"a known value is accepted", "HC06", "TYPDPH", "", "KOD", "", "110", false, Okno::Zadne, "", 0, "110"},
    {"a key past every row: the last row", "HC06", "TYPDPH", "", "KOD", "", "7", false, Okno::Potvrdit, "200", 1, "200"},
    {"an unknown value opens on the nearest row", "HC06", "TYPDPH", "", "KOD", "", "11", false, Okno::Potvrdit, "110", 1, "110"},
    {"past the last prefix: the next key", "HC06", "TYPDPH", "", "KOD", "", "15", false, Okno::Potvrdit, "200", 1, "200"},
    {"cancel with force restores the old value", "HC06", "TYPDPH", "", "KOD", "100", "7", true, Okno::Zrusit, "200", 2, "100"},
    {"cancel with force clears a field that had none", "HC06", "TYPDPH", "", "KOD", nullptr, "7", true, Okno::Zrusit, "200", 2, ""},
    {"cancel without force keeps the typed value", "HC06", "TYPDPH", "", "KOD", "100", "7", false, Okno::Zrusit, "200", 2, "7"},
    {"a comma list is left alone", "HC06", "TYPDPH", "", "KOD", "", "A,B", true, Okno::Zadne, "", 9, "A,B"},
    {"an empty field not forced", "HC06", "TYPDPH", "", "KOD", "100", "", false, Okno::Zadne, "", 9, ""},
    {"an empty forced field opens at the top", "HC06", "TYPDPH", "", "KOD", "", "", true, Okno::Potvrdit, "000", 1, "000"},
    {"a name with an apostrophe is found", "H031", "NAZEV", "#o'brien", "NAZEV", "", "O'Brien a syn", false, Okno::Zadne, "", 0,
     "O'Brien a syn"},
    {"a firm name with a comma is looked up", "H031", "NAZEV", "", "NAZEV", "", "Alfa, s.r.o.", false, Okno::Potvrdit, "Beta",
     1, "Beta"},
};

TEST_F(VyberTest, ChecksTheFieldAgainstTheList)
{
    for (const Pripad& p : kPripady) {
        SCOPED_TRACE(p.popis);
        // The null check keeps "no old value" apart from an empty old value on the way into zadej.
        zadej(p.pole, p.puvodni ? QString::fromUtf8(p.puvodni) : QString(), QString::fromUtf8(p.zadano));
        ui::Responder odpovedi;
        testsupport::ModalniSkript skript;
        QString radek;
        bool ukazano = false;
        // The step must be queued before the call, because VyberZCiselniku returns only once the
        // picker is closed. With no window expected nothing is queued, and ukazano stays false.
        if (p.okno != Okno::Zadne) {
            skript.pak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                // A failed ASSERT inside the lambda leaves the lambda only, not the test. ukazano
                // is therefore set after it, so the check behind the call fails as well.
                ASSERT_NE(c01, nullptr);
                ukazano = true;
                // Read before any key is sent, since this is the row the picker chose by itself
                // when it opened.
                radek = c01->pFIBDataSetC.FieldByName(p.fname).AsString();
                if (p.okno == Okno::Potvrdit) QTest::keyClick(c01->DBGridC, Qt::Key_Return);
                else c01->btnKonec->click();
            });
        }
        // 77 is not an expected status in any test, so a call that forgets to set stav shows up as
        // a mismatch.
        uint8_t stav = 77;
        VyberZCiselniku(doklad, p.pole, p.fname, p.tname, QString::fromUtf8(p.dotaz), p.vynutit, stav);
        EXPECT_EQ(stav, p.stav);
        EXPECT_EQ(ukazano, p.okno != Okno::Zadne);
        if (p.okno != Okno::Zadne) EXPECT_EQ(radek, QString::fromUtf8(p.radekVOkne));
        EXPECT_EQ(doklad.FieldByName(p.pole).AsString(), QString::fromUtf8(p.vysledek));
        // Ends the edit that zadej began, so that the next pass appends its row to a table that is
        // not being edited.
        doklad.Cancel();
    }
}

// After status 0 the shared form's dataset is still open on the matching row, which lets a caller
// read further columns, here POPIS, without a second query.
TEST_F(VyberTest, AFoundValueLeavesTheListOnItsRow)
{
    zadej("KOD", "", "100");
    uint8_t stav = 77;
    VyberZCiselniku(doklad, "KOD", "TYPDPH", "HC06", "", false, stav);
    // ASSERT rather than EXPECT: with another status the row checks below would say nothing about
    // a found value.
    ASSERT_EQ(stav, 0);
    EXPECT_EQ(FormC01().pFIBDataSetC.FieldByName("POPIS").AsString(), "Druh 100");
    EXPECT_EQ(FormC01().windowTitle(), "Druhy DPH");
}

TEST_F(VyberTest, MarkedRowsAreTakenOverSortedAndCommaDelimited)
{
    // "11" is no complete key, so the picker opens and rows can be marked.
    zadej("KOD", "", "11");
    ui::Responder odpovedi;
    // The answer has to be ready beforehand, because Enter with marked rows asks a question while
    // the picker is still running.
    odpovedi.answer(ui::Yes);
    testsupport::ModalniSkript skript;
    skript.pak([&](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_NE(c01, nullptr);
        // The rows are marked in the order 000, 200, 009, so a result in marking order would
        // differ from the sorted one expected below.
        c01->pFIBDataSetC.First();
        QTest::keyClick(c01->DBGridC, Qt::Key_Space);   // 000
        c01->pFIBDataSetC.Last();
        QTest::keyClick(c01->DBGridC, Qt::Key_Space);   // 200
        // Record numbers start at 1, so 2 is the second key, 009.
        c01->pFIBDataSetC.setRecNo(2);
        QTest::keyClick(c01->DBGridC, Qt::Key_Space);   // 009
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    });
    uint8_t stav = 77;
    VyberZCiselniku(doklad, "KOD", "TYPDPH", "HC06", "", false, stav);
    EXPECT_EQ(stav, 1);
    EXPECT_TRUE(odpovedi.saw("Převzít označené položky ?"));
    // Cut to the field's ten characters.
    EXPECT_EQ(doklad.FieldByName("KOD").AsString(), "000,009,20");
}

TEST_F(VyberTest, AnEmptyListGivesStatusThreeAndWarnsWhenForced)
{
    // Removes the rows SetUp inserted. No picker step is queued in this test: an empty list is
    // expected to end with a message, not a window.
    proved(inst.dm().pFIBDBData, "delete from HC06");
    zadej("KOD", "100", "9");
    ui::Responder odpovedi;
    uint8_t stav = 77;
    VyberZCiselniku(doklad, "KOD", "TYPDPH", "HC06", "", true, stav);
    EXPECT_EQ(stav, 3);
    // The message names the list the user has to fill.
    EXPECT_TRUE(odpovedi.saw("Číselník Druhy DPH je prázdný")) << odpovedi.texts().join(" | ").toStdString();
    // The call is forced, so the typed "9" gives way to the stored "100" although nothing was
    // chosen.
    EXPECT_EQ(doklad.FieldByName("KOD").AsString(), "100");
}

TEST_F(VyberTest, TypingMovesToTheNearestKeyAndShiftF3SearchesWithTheTextBound)
{
    zadej("NAZEV", "", "a");
    ui::Responder odpovedi;
    testsupport::ModalniSkript skript;
    QString poHledani, poDotazu;
    int radku = 0;
    skript.pak([&](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_NE(c01, nullptr);
        // The picker fills the search edit with the field's text when it opens
        // (DoplnAddsTheTypedItem checks this), so it is emptied before typing.
        c01->Edit1->clear();
        // Lower-case "bet" has to reach "Beta", so moving by typed text must ignore case. This
        // only moves the current row.
        testsupport::pis(c01->Edit1, "bet");
        poHledani = c01->pFIBDataSetC.FieldByName("NAZEV").AsString();
        c01->DBGridC->setFocus();
        // Shift+F3 changes what the search edit does: the text typed next is not used to move in
        // the list but is run as a query on Enter.
        QTest::keyClick(c01->DBGridC, Qt::Key_F3, Qt::ShiftModifier);
        testsupport::pis(c01->Edit1, "O'BR");
        QTest::keyClick(c01->Edit1, Qt::Key_Return);
        // Taken after the query. A count of 1 shows that the list itself was narrowed and the
        // apostrophe in "O'BR" did not break the statement.
        radku = c01->pFIBDataSetC.RecordCount();
        poDotazu = c01->pFIBDataSetC.FieldByName("NAZEV").AsString();
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    });
    uint8_t stav = 77;
    // A name search that matches two firms is always offered for choice.
    VyberZCiselniku(doklad, "NAZEV", "NAZEV", "H031", "#a", false, stav);
    EXPECT_EQ(poHledani, "Beta");
    EXPECT_EQ(radku, 1);
    EXPECT_EQ(poDotazu, "O'Brien a syn");
    EXPECT_EQ(stav, 1);
    EXPECT_EQ(doklad.FieldByName("NAZEV").AsString(), "O'Brien a syn");
}

// Unlike the picker, this lookup shows no window and accepts no nearest row: "111" gives status 4
// and an empty result even though 110 is close. A field without a value gives status 9.
TEST_F(VyberTest, NajdiVCiselnikuGivesAnotherColumnOfTheRow)
{
    struct { const char* hodnota; int stav; const char* vysledek; } pripady[] = {
        {"110", 0, "Druh 110"}, {"111", 4, ""}, {nullptr, 9, ""},
    };
    for (const auto& p : pripady) {
        zadej("KOD", "", p.hodnota ? QString::fromUtf8(p.hodnota) : QString());
        uint8_t stav = 77;
        // Starts as "x" so that the empty results expected for statuses 4 and 9 prove the routine
        // cleared the string.
        QString vysledek = "x";
        NajdiVCiselniku(doklad, "KOD", "TYPDPH", "POPIS", "SELECT TYPDPH,POPIS FROM HC06", stav, vysledek);
        EXPECT_EQ(stav, p.stav) << p.vysledek;
        EXPECT_EQ(vysledek, QString::fromUtf8(p.vysledek));
        doklad.Cancel();
    }
}

// Address-book query kinds: an unknown abbreviation becomes a name search;
// "@" leaves out the firms of relation WWW; a search that finds nothing falls
// back to the whole address book.
TEST_F(VyberTest, AddressBookQueryKinds)
{
    // "!xyz" matches Beta's abbreviation and "!alf" matches none, so it is searched as a name and
    // finds only Alfa; one hit needs no window. "#a" finds all three firms, "#@a" drops Alfa and
    // leaves two. "#nikdo" finds none, so all three are listed.
    struct {
        const char* dotaz;
        const char* zadano;
        int radku;      // rows of the list when the picker shows; 0 = no picker
        int stav;
        const char* vysledek;
    } pripady[] = {
        {"!xyz", "Beta", 0, 0, "Beta"},
        {"!alf", "Alfa", 0, 0, "Alfa"},
        {"#a", "a", 3, 1, "Alfa"},
        {"#@a", "a", 2, 1, "Beta"},
        {"#nikdo", "nikdo", 3, 1, "Alfa"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.dotaz);
        zadej("NAZEV", "", QString::fromUtf8(p.zadano));
        ui::Responder odpovedi;
        testsupport::ModalniSkript skript;
        int radku = 0;
        // The row count also serves as the flag for a window: 0 queues no step.
        if (p.radku) {
            skript.pak([&](QWidget* w) {
                auto* c01 = qobject_cast<TFormC01*>(w);
                ASSERT_NE(c01, nullptr);
                radku = c01->pFIBDataSetC.RecordCount();
                // Going to the first row makes the choice independent of where the picker opened.
                // The expected values rely on name order: Alfa first, or Beta when Alfa is left
                // out.
                c01->pFIBDataSetC.First();
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            });
        }
        uint8_t stav = 77;
        VyberZCiselniku(doklad, "NAZEV", "NAZEV", "H031", QString::fromUtf8(p.dotaz), false, stav);
        EXPECT_EQ(radku, p.radku);
        EXPECT_EQ(stav, p.stav);
        EXPECT_EQ(doklad.FieldByName("NAZEV").AsString(), QString::fromUtf8(p.vysledek));
        doklad.Cancel();
    }
}

// Captions and final queries by the list code; typed texts stay out of the SQL text.
TEST_F(VyberTest, C01InitPreparesTheListByItsCode)
{
    // The code may carry more than a table name: H015PP becomes table H015 with TYP bound to PP. A
    // leading "#" or "$" in dotaz marks a search text, so "$kol'o" for S010 is bound as KOL'O. A
    // complete select is kept as it is, and an unknown code such as XY99 gets a plain select and
    // itself as the caption.
    struct {
        const char* kod;
        const char* dotaz;
        const char* titulek;
        const char* sql;
        const char* param;   // NAME=value of the one bound parameter, or empty
        // Not the same as having a WHERE: H015PP and the plain V021 list both have one and still
        // expect false, while V021 with a search text expects true.
        bool filtr;
    } pripady[] = {
        {"HC06", "", "Druhy DPH", "SELECT TYPDPH,POPIS,S_1,NAROK FROM HC06", "", false},
        {"HC12", "", "Způsob dopravy", "SELECT * FROM HC12 where coalesce(CisDavky,0) >= 0", "", true},
        {"A021#", "select * from A021", "A021#", "select * from A021", "", false},
        {"XY99", "", "XY99", "SELECT * FROM XY99", "", false},
        {"H015PP", "", "Číselník knih", "SELECT KOD,NAZEVKNIHY,MENA,POCSTAV,POCSTAVV,UCET FROM H015 WHERE TYPKNIHY=:TYP",
         "TYP=PP", false},
        {"HS06P", "#1 2'", "Číselník obcí - podle PSČ", "SELECT PSC,MISTO,OKRES FROM HS06 WHERE PSC STARTING WITH :S", "S=1 2'",
         true},
        {"S010", "$kol'o", "Číselník skladových položek",
         "SELECT CISLO,NAZEV,POPIS,MJ,PCENA,PCENAD FROM S010 where (upper(Nazev collate PXW_CSY) starting :S)", "S=KOL'O", true},
        {"V021", "", "Číselník zakázek",
         "SELECT ZAKAZKA,NAZEV,NAZEVZAK,Stred,DATPRI,DATPRE FROM V021 WHERE (DATPRE IS NULL)", "", false},
        {"V021", "#stř'echa", "Číselník zakázek",
         "SELECT ZAKAZKA,NAZEV,NAZEVZAK,Stred,DATPRI,DATPRE FROM V021 WHERE (DATPRE IS NULL)"
         " AND (UPPER(NAZEV COLLATE PXW_CSY) CONTAINING :S) ORDER BY NAZEV, NAZEVZAK", "S=STŘ'ECHA", true},
        {"UC11", "#V", "Druh pohybu v peněžním deníku", "SELECT DP,ZNAK,NAZEVDP,DAN FROM UC11 WHERE ZNAK='V'", "", false},
        {"MC04", "", "Mzdové složky",
         "select DruhMzd,NazDrMz,ZpusVyp,Sazba,MJ,Koef,PrizPrebSaz,Sazba2,DruhMzd2 from MC04", "", false},
        {"IC05", "", "Zařazení IM do SKP",
         "SELECT ODPSKUP,PORCISLO,SKP,NAZEV FROM IC05 where Rok = 2008 order by OdpSkup,PorCislo", "", false},
    };
    TFormC01& c01 = FormC01();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        // Both inputs are set again in every pass, because C01Init replaces c01dotaz with the
        // finished SQL and the form is shared by all cases.
        c01.c01tname = QString::fromUtf8(p.kod);
        c01.c01dotaz = QString::fromUtf8(p.dotaz);
        c01.C01Init();
        EXPECT_EQ(c01.windowTitle(), QString::fromUtf8(p.titulek));
        EXPECT_EQ(c01.c01dotaz, QString::fromUtf8(p.sql));
        EXPECT_EQ(c01.c01where, p.filtr);
        QStringList param;
        // Writes the parameters out as NAME=value joined by semicolons. No parameter gives an
        // empty string, and an unexpected second one would make the comparison fail.
        for (auto it = c01.c01param.cbegin(); it != c01.c01param.cend(); ++it) param << it.key() + "=" + it.value().toString();
        EXPECT_EQ(param.join(";"), QString::fromUtf8(p.param));
    }
}

// "Opravy (F9)" makes the list editable only for a user who may correct its table.
TEST_F(VyberTest, OpravyNeedTheRightToCorrectTheList)
{
    // Null stands for a user with no entry for this table, who may correct it just as one with "A"
    // may; only "N" forbids it.
    struct { const char* pravo; bool smi; } pripady[] = {{nullptr, true}, {"A", true}, {"N", false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pravo ? p.pravo : "none");
        // Clears the entry left by the previous case; otherwise the case without an entry would
        // not be tested as such.
        proved(inst.dm().pFIBDBData, "delete from H012");
        // The template of rights (user 0 of the system database) lists the pair.
        proved(inst.dm().pFIBDBSys, "delete from H012 where CU = 0 and TABULKA = 'HC06'");
        proved(inst.dm().pFIBDBSys, "insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'HC06', 'F9', 'A')");
        // The user's own right goes into the data database under CU 3, whereas the template above
        // is in the system database under CU 0.
        if (p.pravo)
            proved(inst.dm().pFIBDBData,
                   QStringLiteral("insert into H012 (CU, TABULKA, KOD, PRAVO) values (3, 'HC06', 'F9', '%1')").arg(QLatin1String(p.pravo)));
        // The rights are loaded again after the rows have changed, the template first and then the
        // user's own, so that each case runs with its own rights.
        inst.h02().NactiVzorPrav();
        inst.h02().NactiPravaUziv();
        zadej("KOD", "", "11");
        ui::Responder odpovedi;
        testsupport::ModalniSkript skript;
        bool uloz = false, editace = false;
        skript.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c01, nullptr);
            // The button is enabled even for a user without the right. The refusal comes when F9
            // is pressed, as a message.
            EXPECT_TRUE(c01->btnF9->isEnabled());
            QTest::keyClick(c01->DBGridC, Qt::Key_F9);
            uloz = c01->btnUloz->isEnabled();
            // Edit triggers show whether the grid itself accepts typing, which is checked apart
            // from the save button.
            editace = c01->DBGridC->editTriggers() != QAbstractItemView::NoEditTriggers;
            c01->reject();
        });
        uint8_t stav = 77;
        VyberZCiselniku(doklad, "KOD", "TYPDPH", "HC06", "", false, stav);
        EXPECT_EQ(uloz, p.smi);
        EXPECT_EQ(editace, p.smi);
        EXPECT_EQ(odpovedi.saw("Nemáte oprávnění pro opravy !"), !p.smi);
        doklad.Cancel();
    }
}

QString popisHC06(db::Database& d, const char* typ)
{
    db::Transaction t(d);
    db::Query q(t, "select POPIS from HC06 where TYPDPH = :T");
    q.ParamByName("T").setString(QLatin1String(typ));
    q.ExecQuery();
    const QString popis = q.Eof() ? QStringLiteral("<none>") : q.FieldByName("POPIS").AsString();
    t.commit();
    return popis;
}

// Corrections (F9) are written by "Uložit", or on closing when the user says so.
TEST_F(VyberTest, CorrectionsAreSavedByUlozitOrOnClosingWhenConfirmed)
{
    // The three ways to leave the picker with a changed row: save and then choose, or close and
    // answer Yes or No to the question about saving.
    enum class Konec { Ulozit, ZavritAno, ZavritNe };
    struct { const char* popis; Konec konec; const char* vDatabazi; int stav; } pripady[] = {
        {"Uložit, then Enter", Konec::Ulozit, "Opraveno", 1},
        {"closing, Yes", Konec::ZavritAno, "Opraveno", 2},
        {"closing, No", Konec::ZavritNe, "Druh 110", 2},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Puts the description back before each case. Without it the "No" case would find
        // "Opraveno" left by the earlier ones.
        proved(inst.dm().pFIBDBData, "update HC06 set POPIS = 'Druh 110' where TYPDPH = '110'");
        zadej("KOD", "", "11");
        ui::Responder odpovedi;
        // Only the two closing cases prepare an answer; after "Uložit" nothing is unsaved and no
        // question is expected.
        if (p.konec == Konec::ZavritAno) odpovedi.answer(ui::Yes);
        if (p.konec == Konec::ZavritNe) odpovedi.answer(ui::No);
        testsupport::ModalniSkript skript;
        QString radekPoUlozeni;
        skript.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c01, nullptr);
            QTest::keyClick(c01->DBGridC, Qt::Key_F9);
            auto* model = c01->DBGridC->model();
            // Record numbers start at 1 and model rows at 0: the picker opens on 110, the fourth
            // key, so r is 3.
            const int r = c01->pFIBDataSetC.RecNo() - 1;
            int sloupec = -1;
            // The column is found by its title, because the order of columns in the grid depends
            // on the table's layout and not on the select.
            for (int i = 0; i < model->columnCount(); ++i)
                if (model->headerData(i, Qt::Horizontal).toString().compare("POPIS", Qt::CaseInsensitive) == 0) sloupec = i;
            ASSERT_GE(sloupec, 0);
            // The value is set through the grid's model, which works only after F9 has made the
            // list editable.
            EXPECT_TRUE(model->setData(model->index(r, sloupec), "Opraveno"));
            if (p.konec == Konec::Ulozit) {
                c01->btnUloz->click();
                EXPECT_FALSE(c01->btnUloz->isEnabled());
                // Saving must leave the list on the corrected row, since the Enter that follows
                // takes the current one.
                radekPoUlozeni = c01->pFIBDataSetC.FieldByName("TYPDPH").AsString();
                QTest::keyClick(c01->DBGridC, Qt::Key_Return);
            } else {
                c01->btnKonec->click();
            }
        });
        uint8_t stav = 77;
        VyberZCiselniku(doklad, "KOD", "TYPDPH", "HC06", "", false, stav);
        // Closing gives status 2 for both answers: writing the corrections and choosing a value
        // are separate outcomes.
        EXPECT_EQ(stav, p.stav);
        EXPECT_EQ(popisHC06(inst.dm().pFIBDBData, "110"), QString::fromUtf8(p.vDatabazi));
        EXPECT_EQ(odpovedi.saw("Uložit změny v číselníku ?"), p.konec != Konec::Ulozit);
        if (p.konec == Konec::Ulozit) EXPECT_EQ(radekPoUlozeni, "110");
        doklad.Cancel();
    }
}

// "Doplň (F8)" adds the search edit's text as a new item of the list of item names.
TEST_F(VyberTest, DoplnAddsTheTypedItem)
{
    // Recreated with a single NAZEV column, so the typed text alone makes a complete row.
    proved(inst.dm().pFIBDBData, "drop table SC05");   // the template's list replaced by the test's own
    proved(inst.dm().pFIBDBData, "create table SC05 (NAZEV varchar(60) not null primary key)");
    proved(inst.dm().pFIBDBData, "insert into SC05 values ('Kolo')");
    // Not in the list, which holds only "Kolo", so the picker opens and offers the text in its
    // search edit.
    zadej("NAZEV", "", "Řetěz");
    ui::Responder odpovedi;
    testsupport::ModalniSkript skript;
    QString poPridani;
    skript.pak([&](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_NE(c01, nullptr);
        EXPECT_EQ(c01->Edit1->text(), "Řetěz");
        ASSERT_TRUE(c01->btnF8->isEnabled());
        QTest::keyClick(c01->DBGridC, Qt::Key_F8);
        EXPECT_TRUE(c01->pridano);
        // F8 only prepares the new row in the list; "Uložit" writes it. Afterwards the list must
        // stand on the new item, so that Enter takes it.
        c01->btnUloz->click();
        poPridani = c01->pFIBDataSetC.FieldByName("NAZEV").AsString();
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    });
    uint8_t stav = 77;
    VyberZCiselniku(doklad, "NAZEV", "NAZEV", "SC05", "", false, stav);
    EXPECT_EQ(stav, 1);
    EXPECT_EQ(poPridani, "Řetěz");
    EXPECT_EQ(doklad.FieldByName("NAZEV").AsString(), "Řetěz");
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select count(*) as N from SC05 where NAZEV = :N");
    q.ParamByName("N").setString("Řetěz");
    q.ExecQuery();
    // A count of exactly 1, read in a separate transaction, shows that the item was committed and
    // added once.
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
    t.commit();
    // No message may have appeared on the way; on failure the texts and the form's errText are
    // printed to show the cause.
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("|").toStdString() << FormC01().errText.toStdString();
}

// The book series H015 lists its books of one type and cannot be corrected here;
// a key written back into an integer field goes in as text.
TEST_F(VyberTest, BookSeriesOfOneTypeWithoutCorrections)
{
    proved(inst.dm().pFIBDBData, "delete from H015");
    proved(inst.dm().pFIBDBData, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, AKTCISLO) values ('FV', 1, 'Faktury', 5)");
    proved(inst.dm().pFIBDBData, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, AKTCISLO) values ('FV', 3, 'Zálohy', 7)");
    proved(inst.dm().pFIBDBData, "insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, AKTCISLO) values ('PP', 2, 'Pokladna', 0)");
    // A separate table is needed because doklad has only text fields, while this test writes the
    // key into an integer field.
    MemTable knihy;
    knihy.addField("KNIHA", MemFieldType::Integer);
    knihy.Open();
    knihy.Append();
    // Book 2 exists, but its type is PP. It is therefore unknown in the FV list, and the picker
    // opens with the two FV books.
    knihy.FieldByName("KNIHA").setAsInteger(2);
    ui::Responder odpovedi;
    testsupport::ModalniSkript skript;
    int radku = 0;
    // Starts as true, so the expected false can only come from the button itself.
    bool f9 = true;
    skript.pak([&](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_NE(c01, nullptr);
        radku = c01->pFIBDataSetC.RecordCount();
        f9 = c01->btnF9->isEnabled();
        c01->pFIBDataSetC.Last();
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    });
    uint8_t stav = 77;
    VyberZCiselniku(knihy, "KNIHA", "KOD", "H015FV", "", false, stav);
    EXPECT_EQ(radku, 2);
    EXPECT_FALSE(f9);
    EXPECT_EQ(stav, 1);
    EXPECT_EQ(knihy.FieldByName("KNIHA").AsInteger(), 3);
    // AKTCISLO is not among the columns expected for H015PP in C01InitPreparesTheListByItsCode, so
    // the list for FV has to bring it along.
    EXPECT_EQ(FormC01().pFIBDataSetC.FieldByName("AKTCISLO").AsInteger(), 7);
}

// A caller's select with parameters of its own: they are bound when the list opens.
TEST_F(VyberTest, TheCallersParametersAreBound)
{
    // Splits the keys by NAROK: 100 and 200 get "A", while 000, 009 and 110 get "N". So 200 is
    // found at once under "A" but is unknown under "N", where the picker shows three rows.
    proved(inst.dm().pFIBDBData, "update HC06 set NAROK = iif(TYPDPH in ('100', '200'), 'A', 'N')");
    struct { const char* narok; const char* zadano; int stav; } pripady[] = {{"A", "200", 0}, {"N", "200", 2}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.narok);
        zadej("KOD", "", QString::fromUtf8(p.zadano));
        ui::Responder odpovedi;
        testsupport::ModalniSkript skript;
        int radku = 0;
        if (p.stav == 2) skript.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c01, nullptr);
            radku = c01->pFIBDataSetC.RecordCount();
            c01->reject();
        });
        uint8_t stav = 77;
        // The parameter is given as "narok" while the select says :NAROK, so the names must match
        // regardless of case.
        VyberZCiselniku(doklad, "KOD", "TYPDPH", "HC06", "SELECT TYPDPH,POPIS FROM HC06 WHERE NAROK = :NAROK", false, stav,
                        {{"narok", QString::fromUtf8(p.narok)}});
        EXPECT_EQ(stav, p.stav);
        if (p.stav == 2) EXPECT_EQ(radku, 3);
        doklad.Cancel();
    }
}

// The grid shows the table's column layout with its titles; a code with "#" shows every column.
TEST_F(VyberTest, ColumnsFollowTheLayoutOfTheTable)
{
    // Replaces the stored layout of HC06 with two columns in the opposite order to the select. S_1
    // and NAROK get no layout row, so they must not appear in the grid.
    proved(inst.dm().pFIBDBSys, "delete from HCD1 where TABULKA = 'HC06'");
    proved(inst.dm().pFIBDBSys, "insert into HCD1 (ID, CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                " values (90001, 0, 'HC06', 1, 'POPIS', 'Popis druhu', 210)");
    proved(inst.dm().pFIBDBSys, "insert into HCD1 (ID, CISLOPC, TABULKA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                                " values (90002, 0, 'HC06', 2, 'TYPDPH', 'Typ', 40)");
    // For "HC06#" the layout is ignored: all four columns come in the order of the select, with
    // field names as titles.
    struct { const char* kod; const char* titulky; } pripady[] = {
        {"HC06", "Popis druhu|Typ"},
        {"HC06#", "TYPDPH|POPIS|S_1|NAROK"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kod);
        zadej("KOD", "", "11");
        ui::Responder odpovedi;
        testsupport::ModalniSkript skript;
        QStringList titulky;
        skript.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c01, nullptr);
            auto* m = c01->DBGridC->model();
            for (int i = 0; i < m->columnCount(); ++i) titulky << m->headerData(i, Qt::Horizontal).toString();
            c01->reject();
        });
        uint8_t stav = 77;
        // The code with "#" is given its complete select; plain HC06 gets an empty query and
        // builds its own.
        VyberZCiselniku(doklad, "KOD", "TYPDPH", p.kod,
                        QString::fromUtf8(p.kod).endsWith('#') ? "SELECT TYPDPH,POPIS,S_1,NAROK FROM HC06" : "", false, stav);
        EXPECT_EQ(titulky.join("|"), QString::fromUtf8(p.titulky));
        doklad.Cancel();
    }
}

// While correcting, a number field takes only what it can read, and Enter from
// the last column saves the row, which "Uložit" then writes.
TEST_F(VyberTest, EditingFiltersKeysAndEnterSavesTheRow)
{
    // A table with one text and one number column. "A" is not a complete key, so the picker opens
    // on the row A1.
    proved(inst.dm().pFIBDBData, "create table KC99 (KOD varchar(3) not null primary key, SAZBA numeric(18,4))");
    proved(inst.dm().pFIBDBData, "insert into KC99 values ('A1', 1)");
    zadej("KOD", "", "A");
    ui::Responder odpovedi;
    testsupport::ModalniSkript skript;
    QString napsano;
    skript.pak([&](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_NE(c01, nullptr);
        c01->show();
        QTest::keyClick(c01->DBGridC, Qt::Key_F9);
        auto* m = c01->DBGridC->model();
        // With exactly two columns, SAZBA at index 1 is the last one, which the Enter step below
        // depends on.
        ASSERT_EQ(m->columnCount(), 2);
        const QModelIndex sazba = m->index(0, 1);
        c01->DBGridC->setCurrentIndex(sazba);
        c01->DBGridC->edit(sazba);
        // Takes the editor the view reports for the cell and falls back to the focused widget when
        // the view reports none.
        auto* editor = qobject_cast<QLineEdit*>(c01->DBGridC->indexWidget(sazba) ? c01->DBGridC->indexWidget(sazba)
                                                                                 : QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        editor->clear();
        testsupport::pis(editor, "12.59");
        // Delete is the editor's, not a key the number filter drops.
        QTest::keyClick(editor, Qt::Key_Left);
        // Built by hand because the event must carry the character 0x7f as its text. A filter that
        // looked only at the text would reject it as not part of a number. The cursor stands
        // before the 9, so Delete turns the five characters into "12.5".
        QKeyEvent smaz(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));   // as X11 sends it
        QApplication::sendEvent(editor, &smaz);
        napsano = editor->text();
        // Enter hands the value to the row and, from the last column, saves the row.
        QTest::keyClick(editor, Qt::Key_Return);
        // The cursor returns to the first column once the row is saved.
        EXPECT_EQ(c01->DBGridC->currentIndex().column(), 0);
        // Enter saved the row only within the list; this click writes it to the database. Closing
        // afterwards must therefore ask nothing.
        c01->btnUloz->click();
        c01->reject();
    });
    uint8_t stav = 77;
    VyberZCiselniku(doklad, "KOD", "KOD", "KC99", "", false, stav);
    // Only the length is compared, so the test does not depend on which decimal separator the
    // editor shows. The amount itself is checked in the database below.
    EXPECT_EQ(napsano.size(), 4);
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select SAZBA from KC99 where KOD = 'A1'");
    q.ExecQuery();
    EXPECT_EQ(q.FieldByName("SAZBA").AsCurrency(), Currency::fromDouble(12.5));
    t.commit();
    EXPECT_TRUE(odpovedi.texts().isEmpty()) << odpovedi.texts().join("|").toStdString();
}

// Places by name or by post code: the typed beginning is bound, Czech letters and apostrophes included.
TEST_F(VyberTest, PlacesByNameOrPostCode)
{
    proved(inst.dm().pFIBDBData, "delete from HS06");
    proved(inst.dm().pFIBDBData, "insert into HS06 (PSC, MISTO, OKRES) values ('60200', 'Brno', 'BM')");
    proved(inst.dm().pFIBDBData, "insert into HS06 (PSC, MISTO, OKRES) values ('37001', 'České Budějovice', 'CB')");
    proved(inst.dm().pFIBDBData, "insert into HS06 (PSC, MISTO, OKRES) values ('11000', 'L''Obec', 'PH')");
    // Each beginning matches exactly one place, and the typed value equals it in the column klic,
    // so status 0 comes without a window. "#čes" must find "České Budějovice", so letters with
    // accents have to match regardless of case.
    struct { const char* kod; const char* dotaz; const char* klic; const char* zadano; const char* misto; } pripady[] = {
        {"HS06N", "#čes", "MISTO", "České Budějovice", "České Budějovice"},
        {"HS06N", "#l'o", "MISTO", "L'Obec", "L'Obec"},
        {"HS06P", "#602", "PSC", "60200", "Brno"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.dotaz);
        zadej("NAZEV", "", QString::fromUtf8(p.zadano));
        ui::Responder odpovedi;
        testsupport::ModalniSkript skript;
        uint8_t stav = 77;
        // klic names the list column the field is compared with: MISTO for the list by name, PSC
        // for the one by post code.
        VyberZCiselniku(doklad, "NAZEV", p.klic, p.kod, QString::fromUtf8(p.dotaz), false, stav);
        EXPECT_EQ(stav, 0);
        EXPECT_EQ(FormC01().pFIBDataSetC.RecordCount(), 1);
        EXPECT_EQ(FormC01().pFIBDataSetC.FieldByName("MISTO").AsString(), QString::fromUtf8(p.misto));
        doklad.Cancel();
    }
}

// An account number starts the picker without its trailing zeros; group accounts are not offered.
TEST_F(VyberTest, AnAccountStartsAtItsSignificantDigits)
{
    proved(inst.dm().pFIBDBData, "delete from HC01");
    // Account 311 is marked as a group, so four of the five rows are offered.
    struct { const char* ucet; int skup; } ucty[] = {{"211000", 0}, {"311", 1}, {"311100", 0}, {"311200", 0}, {"321000", 0}};
    for (const auto& u : ucty)
        proved(inst.dm().pFIBDBData, QStringLiteral("insert into HC01 (UCET, NAZEVUCTU, SKUP) values ('%1', 'Účet %1', %2)")
                                         .arg(QLatin1String(u.ucet)).arg(u.skup));
    // "311000" is searched as 311 and stops at 311100, because the group account 311 itself is not
    // in the list. "320000" is searched as 32 and reaches 321000. "31" has no trailing zeros and
    // is used as typed.
    struct { const char* zadano; const char* radek; } pripady[] = {{"311000", "311100"}, {"320000", "321000"}, {"31", "311100"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zadano);
        zadej("KOD", "", QString::fromUtf8(p.zadano));
        ui::Responder odpovedi;
        testsupport::ModalniSkript skript;
        QString radek;
        int radku = 0;
        skript.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_NE(c01, nullptr);
            radek = c01->pFIBDataSetC.FieldByName("UCET").AsString();
            radku = c01->pFIBDataSetC.RecordCount();
            c01->reject();
        });
        uint8_t stav = 77;
        VyberZCiselniku(doklad, "KOD", "UCET", "HC01", "", false, stav);
        EXPECT_EQ(stav, 2);
        EXPECT_EQ(radek, QString::fromUtf8(p.radek));
        EXPECT_EQ(radku, 4);
        // Dropping the zeros affects only the search: after an unforced cancel the field still
        // holds the number as typed.
        EXPECT_EQ(doklad.FieldByName("KOD").AsString(), QString::fromUtf8(p.zadano));
        doklad.Cancel();
    }
}

} // namespace
