// Finding, sorting, filtering and marking rows of the sample book: the F3
// search and "Najdi další", the search panel, the filter dialog's selection
// query (run in the database on bound values), the marks, their files and
// the per-connection table of marked keys, "Zobrazit" and the book's keys.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QComboBox>
#include <QDateEdit>
#include "kniha.h"
#include "books/dotazf5.h"
#include "books/formhf3.h"
#include "books/formhf5.h"
#include "books/znacky.h"
#include "platform/codepage.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "support/modalni.h"
#include "support/qtprint.h"


namespace {

struct HledaniTest : KnihaTest {
    void SetUp() override
    {
        KnihaTest::SetUp();
        auto& d = inst.dm().pFIBDBData;
        // A date column: even numbers in 2024, odd ones in 2023, number 5 without a date.
        proved(d, "alter table KT01 add DATUM date");
        proved(d, "update KT01 set DATUM = iif(mod(CISLO, 2) = 0, date '2024-03-01', date '2023-06-15') + CISLO");
        proved(d, "update KT01 set DATUM = null where CISLO = 5");
        proved(d, "update KT01 set NAZEV = 'O''Brien' where CISLO = 20");
        auto& s = inst.dm().pFIBDBSys;
        proved(s, "insert into HCF3 (TABULKA, PORADI, NAZEV, POPIS) values ('KT01', 2, 'RADA;CISLO', 'Řada+číslo')");
        TH002.Kod = 0;
    }
    TFormKT01* kniha()
    {
        TFormKT01* k = otevri();
        k->pFIBDataSet1->FetchAll();
        return k;
    }
    // The conditions of the sample book's filter: kind 1 name, 2 name, 3 number, 5 date.
    static void podminky(TFormKT01* k)
    {
        k->f5poc = 4;
        const std::pair<int, const char*> p[] = {{1, "NAZEV"}, {2, "NAZEV"}, {3, "CISLO"}, {5, "DATUM"}};
        for (int i = 1; i <= 4; ++i) {
            k->f5par[i].Typ = p[i - 1].first;
            k->f5par[i].Nazev = QString::fromLatin1(p[i - 1].second);
            k->f5par[i].Popis = QString::fromLatin1(p[i - 1].second);
            k->f5par[i].Min.clear();
            k->f5par[i].Max.clear();
        }
    }
};

TEST_F(HledaniTest, F3LocatesByTheSearchFieldsAndNajdiDalsiGoesOn)
{
    TFormKT01* k = kniha();
    struct Pripad { int radek; const char* text; const char* klic; const char* stav; };
    const Pripad pripady[] = {
        {1, "*KA 07", "A++14", "<*KA 07> nalezeno"},          // a leading star: anywhere in the name
        {1, "POLOŽKA 09", "A++12", "<POLOŽKA 09> nalezeno"},  // the start of the name
        {1, "polo?ka 1*", "A++2", "<polo?ka 1*> nalezeno"},   // "?" one character, "*" any run
        {1, "POLOŽKA 07XYZ", "A++14", "<POLOŽKA 07XYZ> nalezeno"},   // shortened until a row is found
        {2, "B+3", "B++3", "<B+3> nalezeno"},                 // two words on a two-column field
        {2, "B", "B++1", "<B> nalezeno"},                     // one word: the first column alone
        {2, "B+99", nullptr, "<B+99> nenalezeno !!!"},        // two columns: no shortening
        {1, "*ZZZ", nullptr, "<*ZZZ> nenalezeno !!!"},        // a pattern is not shortened
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        k->pFIBDataSet1->setCurrent(5);
        const QString pred = k->klic1v();
        k->HledejF3(p.radek, QString::fromUtf8(p.text));
        EXPECT_EQ(k->klic1v(), p.klic ? QString::fromLatin1(p.klic) : pred);
        EXPECT_EQ(TextPanelu(6), QString::fromUtf8(p.stav));
    }
    EXPECT_TRUE(k->btnSF3->isEnabled());

    // "Najdi další" from a search for every name with "1": the next rows in the list's order.
    k->HledejF3(1, "*1");
    const QString prvni = k->klic1v();
    k->btnSF3Click();
    EXPECT_NE(k->klic1v(), prvni);
    EXPECT_TRUE(k->klic1v().startsWith("A++") || k->klic1v().startsWith("B++"));
    EXPECT_EQ(TextPanelu(6), "\"*1\" nalezeno");
    k->HledejF3(1, "*07");
    k->btnSF3Click();   // only one row holds 07
    EXPECT_EQ(TextPanelu(6), "\"*07\" nenalezeno !!!");
    EXPECT_EQ(k->klic1v(), "A++14");
}

TEST_F(HledaniTest, F3EndsSilentlyWhileTheListIsStillBeingLoaded)
{
    proved(inst.dm().pFIBDBData, "execute block as declare i integer = 100; begin"
                                 "  while (i < 1100) do begin"
                                 "    insert into KT01 (RADA, CISLO, NAZEV) values ('C', :i, 'Další ' || :i);"
                                 "    i = i + 1; end end");
    TFormKT01* k = otevri();
    ASSERT_FALSE(k->pFIBDataSet1->AllFetched());
    UkazPrubeh(QString());
    // A loader that does not finish: the search waits a while, then gives up without a word.
    k->pFIBDataSet1->nacita = true;
    k->HledejF3(1, "DALŠÍ 1099");
    k->pFIBDataSet1->nacita = false;
    EXPECT_EQ(TextPanelu(6), QString());
    EXPECT_EQ(k->klic1v(), "A++2");
    // Loaded, the same search finds its row.
    k->HledejF3(1, "DALŠÍ 1099");
    EXPECT_EQ(k->klic1v(), "C++1099");
}

TEST_F(HledaniTest, F3DialogShowsTheBooksSearchFieldsAndSearchesTheTypedRow)
{
    TFormKT01* k = kniha();
    ui::Responder r;
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHF3*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Label[1]->text(), "Název");
        EXPECT_EQ(d->Label[2]->text(), "Řada+číslo");
        EXPECT_FALSE(d->Edit[3]->isVisibleTo(d));   // two search fields, two rows
        // A text longer than 20 characters is searched by its first 20.
        testsupport::napisAOdesli(d->Edit[2], "a+12345678901234567890123");
    });
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHF3*>(w);
        testsupport::napisAOdesli(d->Edit[1], "*ka 04");
    });
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHF3*>(w);
        testsupport::pis(d->Edit[1], "POLOŽKA");
        QTest::keyClick(d->Edit[1], Qt::Key_Escape);   // 99: no search
    });
    QTest::keyClick(k->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(k->sf3text, "A+123456789012345678");
    QTest::keyClick(k->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(k->klic1v(), "B++17");
    QTest::keyClick(k->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(k->klic1v(), "B++17");
    EXPECT_EQ(k->sf3text, "*KA 04");

    // Searching while typing (the book setting): Esc keeps the row the typing reached.
    k->vyhledF3 = true;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHF3*>(w);
        testsupport::pis(d->Edit[1], "*ka 03");
        QTest::keyClick(d->Edit[1], Qt::Key_Escape);
    });
    QTest::keyClick(k->DBGrid1, Qt::Key_F3);
    EXPECT_EQ(k->klic1v(), "A++18");
    EXPECT_EQ(k->sf3text, "*KA 04");   // no new search
}

TEST_F(HledaniTest, SearchDialogRepeatsTheTypedSearchWhenTheListIsLoaded)
{
    QString popisy[16], pole[16];
    for (int i = 1; i <= 15; ++i) popisy[i] = i <= 4 ? QStringLiteral("Pole %1").arg(i) : QStringLiteral("X");
    popisy[2] = "Datum dokladu";
    pole[1] = "NAZEV";
    pole[3] = "VAREAN";
    TFormHF3 d(popisy, pole);
    // Four search fields: four rows, the other six hidden and the dialog shorter by them.
    int radku = 0;
    for (int i = 1; i <= 10; ++i) radku += d.Edit[i]->isVisibleTo(&d);
    EXPECT_EQ(radku, 4);
    QStringList hledano;
    d.hledejPriPsani = [&](const QString& p, const QString& t) { hledano << p + "=" + t; };
    testsupport::pis(d.Edit[1], "ab");
    EXPECT_EQ(hledano, QStringList({"NAZEV=A", "NAZEV=AB"}));
    // Barcode fields are not searched while typing.
    testsupport::pis(d.Edit[3], "123");
    EXPECT_EQ(hledano.size(), 2);
    // The end of the background load repeats the search of the row last entered.
    d.ii = 1;
    ZpravaOkna z(ZpravaNacteno);
    QCoreApplication::sendEvent(&d, &z);
    EXPECT_EQ(hledano.last(), "NAZEV=AB");
    EXPECT_EQ(hledano.size(), 3);
    // A date field takes only what a date can hold.
    testsupport::pis(d.Edit[2], "1x.2");
    EXPECT_EQ(d.Edit[2]->text(), "1.2");
}

TEST_F(HledaniTest, FilterDialogOffersTheStockSwitchesOnlyInTheirBooks)
{
    Volby.SkladoveDoplnky = true;
    const struct { const char* tabulka; bool kk1, kk2; const char* popis; } pripady[] = {
        {"S010", true, false, "PC*koef < prům.c."},
        {"S011", true, true, "Bezpohybové pol."},
        {"KT01", false, false, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        TFormHF5 d;
        d.tab1 = p.tabulka;
        d.NastavForm();
        EXPECT_EQ(d.CheckBoxKK1->isVisibleTo(&d), p.kk1);
        EXPECT_EQ(d.EditKK1->isVisibleTo(&d), p.kk1);
        EXPECT_EQ(d.CheckBoxKK2->isVisibleTo(&d), p.kk2);
        if (p.popis) {
            EXPECT_EQ(d.CheckBoxKK1->text(), QString::fromUtf8(p.popis));
        }
    }
    Volby.SkladoveDoplnky = false;
    TFormHF5 d;
    d.tab1 = "S010";
    d.NastavForm();
    EXPECT_FALSE(d.CheckBoxKK1->isVisibleTo(&d));
}

TEST_F(HledaniTest, SearchPanelFindsTextsNumbersAndDatesInTheDatabase)
{
    TFormKT01* k = kniha();
    ui::Responder r;
    QTest::keyClick(k->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(k->Panel_F1->isVisibleTo(k));
    ASSERT_TRUE(k->rbVyhledane->isVisibleTo(k));
    struct Pripad { const char* text; int nalezeno; };
    const Pripad pripady[] = {
        {"2024", 10},     // the year alone: every date of 2024
        {"4.2023", 0},    // month and year
        {"6.2023", 7},     // odd numbers up to 15, number 5 has no date
        {"30", 2},        // amounts 30.00 and 130.00 (a whole number in decimal columns with its point)
        {"položka 1", 10},
        {"o'brien", 1},   // an apostrophe is a value like any other
        {"TEXT DELŠÍ NEŽ KTERÝKOLI SLOUPEC TABULKY A JEŠTĚ MNOHEM DELŠÍ", 0},   // no column can take it: nothing
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        k->Edit_F1->setText(QString::fromUtf8(p.text));
        k->UkazPodleF();
        EXPECT_EQ(k->fxkey.size(), p.nalezeno);
        EXPECT_EQ(k->Edit_F2->text(), QString::number(p.nalezeno));
        EXPECT_TRUE(r.messages().empty());
        // Found rows are shown alone, filtered in the database.
        EXPECT_EQ(k->zobrazit(), p.nalezeno ? 2 : 0);
        EXPECT_EQ(k->pFIBDataSet1->RecordCount(), p.nalezeno ? p.nalezeno : 21 - 1);
    }
    k->Edit_F1->setText("30");
    k->UkazPodleF();
    EXPECT_EQ(k->fxkey, QStringList({"B++13", "B++3"}));
    k->btnDoF5key->click();
    EXPECT_FALSE(k->Panel_F1->isVisibleTo(k));
    EXPECT_EQ(k->f5key, QStringList({"B++13", "B++3"}));
    EXPECT_EQ(k->zobrazit(), 1);
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 2);
    // Shift+F5 shows all rows again, and again only the marked.
    QTest::keyClick(k->DBGrid1, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(k->zobrazit(), 0);
    EXPECT_EQ(k->pFIBDataSet1->RecordCount() + (k->pFIBDataSet1->AllFetched() ? 0 : 1000), 20);
    QTest::keyClick(k->DBGrid1, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 2);

    // "Konec" hides the panel and shows all rows again.
    QTest::keyClick(k->DBGrid1, Qt::Key_F3, Qt::ControlModifier);
    EXPECT_TRUE(k->Edit_F1->text().isEmpty());
    testsupport::napisAOdesli(k->Edit_F1, "2024");
    EXPECT_EQ(k->zobrazit(), 2);
    EXPECT_EQ(k->fxkey.size(), 10);
    k->btnKonecF->click();
    EXPECT_FALSE(k->Panel_F1->isVisibleTo(k));
    EXPECT_FALSE(k->rbVyhledane->isVisibleTo(k));
    EXPECT_EQ(k->zobrazit(), 0);
    EXPECT_TRUE(k->rbVsechny->isChecked());
}

TEST_F(HledaniTest, FilterConditionsSelectRowsInTheDatabase)
{
    TFormKT01* k = kniha();
    podminky(k);
    struct Pripad { int podminka; const char* min; const char* max; int radku; };
    const Pripad pripady[] = {
        {1, "ka 1", "", 10},                  // kind 1: containing
        {1, "položka 05,položka 06", "", 2},  // kind 1: a list of equal names
        {1, "o'b", "", 1},                    // an apostrophe is bound like any value
        {2, "POLOŽKA 0*", "", 8},             // kind 2: STARTING WITH (number 20 is O'Brien)
        {2, "*KA 1", "", 10},                 // kind 2: containing
        {2, "POLOŽKA 05", "", 1},             // kind 2: equal
        {2, "", "POLOŽKA 03", 3},             // kind 2: up to
        {3, "1,3,7", "", 3},                  // kind 3: IN
        {3, "5", "8", 4},                     // kind 3: between
        {3, "18", "", 3},                     // kind 3: from
        {4, "0", "", 1},                      // kind 5: no date
        {4, "01.01.2024", "", 10},              // kind 5: from a date
        {4, "", "01.01.2024", 9},               // kind 5: up to a date (number 5 has none)
    };
    ui::Responder r;
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.min) + "|" + p.max);
        for (int i = 1; i <= 4; ++i) k->f5par[i].Min = k->f5par[i].Max = QString();
        k->f5par[p.podminka].Min = QString::fromUtf8(p.min);
        k->f5par[p.podminka].Max = QString::fromUtf8(p.max);
        k->ProvedF5(12, false, false, QString());
        EXPECT_EQ(k->f5key.size(), p.radku);
        EXPECT_TRUE(r.messages().empty()) << r.texts().join("|").toStdString();
    }
    // The query names no typed value: they are all bound.
    TVstupF5 v;
    v.tabulka = "KT01";
    v.klice = "RADA,CISLO";
    v.podminky = k->f5par;
    v.pocet = 4;
    for (int i = 1; i <= 4; ++i) k->f5par[i].Min = k->f5par[i].Max = QString();
    k->f5par[1].Min = "x' or 1=1 --";
    const TDotazF5 d = SestavDotazF5(v);
    EXPECT_FALSE(d.sql.contains("1=1"));
    EXPECT_EQ(d.parametry.size(), 1u);

    // A number that is none: "Chybné zadání dotazu !" with the field and the
    // value, logged with the routine's name.
    for (int i = 1; i <= 4; ++i) k->f5par[i].Min = k->f5par[i].Max = QString();
    k->f5par[3].Min = "abc";
    k->ProvedF5(11, false, false, QString());
    EXPECT_TRUE(r.saw("Chybné zadání dotazu !\rPole „CISLO“: hodnota „abc“ není platné číslo.")) << r.texts().join("|").toStdString();
    EXPECT_FALSE(denik().filter("TFormH90.Dotaz1").isEmpty());
}

TEST_F(HledaniTest, MarkAllNoneAndTheInverseKeepToTheBooksConditions)
{
    TFormKT01* k = kniha();
    podminky(k);
    ui::Responder r;
    // "Přidat" with no condition marks every row of the table, also rows hidden by the basic filter.
    k->f5editW1 = "RADA = 'A'";
    k->ProvedF5(11, false, true, "RADA = 'A'");
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 10);
    EXPECT_EQ(k->f5key.size(), 20);
    // "Zrušit vše", then "Označit vše" with a fixed condition: typed conditions, the fixed one and the basic filter.
    k->ProvedF5(22, false, true, "RADA = 'A'");
    EXPECT_TRUE(k->f5key.isEmpty());
    k->f5editW2 = "CISLO > 10";
    k->f5par[2].Min = "POLOŽKA 0*";
    k->ProvedF5(21, false, true, "RADA = 'A'");
    EXPECT_EQ(k->f5key, QStringList({"A++12", "A++14", "A++16", "A++18"}));
    k->f5editW2.clear();
    k->f5par[2].Min.clear();
    k->ProvedF5(22, false, false, QString());
    EXPECT_EQ(k->pFIBDataSet1->RecordCount() >= 20 || !k->pFIBDataSet1->AllFetched(), true);

    // "Inverze označení" twice gives the marks it started from.
    k->f5par[3].Min = "1,2,3";
    k->ProvedF5(11, false, false, QString());
    const QStringList zacatek = k->f5key;
    ASSERT_EQ(zacatek.size(), 3);
    k->ProvedF5(23, false, false, QString());
    EXPECT_EQ(k->f5key.size(), 17);
    EXPECT_FALSE(k->f5key.contains("B++1"));
    k->ProvedF5(23, false, false, QString());
    EXPECT_EQ(k->f5key, zacatek);
    // "Vymazat" removes the rows of the conditions; nothing left says so.
    k->ProvedF5(13, false, false, QString());
    EXPECT_TRUE(k->f5key.isEmpty());
    EXPECT_TRUE(r.saw("Nebyl nalezen žádný záznam podle zadání !"));
    // "Zobrazit jen označené".
    k->ProvedF5(11, true, false, QString());
    EXPECT_EQ(k->zobrazit(), 1);
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 3);
}

TEST_F(HledaniTest, FilterDialogShowsTheConditionsAndUserButtons)
{
    TFormKT01* k = kniha();
    podminky(k);
    k->f5UzivBtn[2] = {"Jen řada B", "RADA = :RADA", {{"Rada", "B"}}};
    ui::Responder r;
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHF5*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), "Filtr - výběry dat");
        // Kinds 1, 2, 3, 5: four captions, seven edits.
        int popisu = 0, poli = 0;
        for (int i = 1; i <= 20; ++i) popisu += d->Label[i]->isVisibleTo(d);
        for (int i = 1; i <= 40; ++i) poli += d->Edit[i]->isVisibleTo(d);
        EXPECT_EQ(popisu, 4);
        EXPECT_EQ(poli, 7);
        EXPECT_FALSE(d->Button[7]->isVisibleTo(d));
        EXPECT_TRUE(d->Button[8]->isVisibleTo(d));
        EXPECT_EQ(d->Button[8]->text(), "Jen řada B");
        EXPECT_TRUE(d->EditSQL1->isEnabled());   // an administrator
        testsupport::pis(d->Edit[5], "1,3,7");
        d->Button[1]->click();   // "Přidat"
    });
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHF5*>(w);
        EXPECT_EQ(d->Edit[5]->text(), "1,3,7");   // the conditions are kept
        d->Button[8]->click();   // the user button
    });
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormHF5*>(w);
        EXPECT_FALSE(d->EditSQL1->isEnabled());   // not an administrator
        d->Edit[5]->clear();
        QTest::keyClick(d->Edit[1], Qt::Key_Escape);
    });
    QTest::keyClick(k->DBGrid1, Qt::Key_F5);
    EXPECT_EQ(k->f5key, QStringList({"B++1", "B++3", "B++7"}));
    QTest::keyClick(k->DBGrid1, Qt::Key_F5);
    EXPECT_TRUE(k->f5zak);
    EXPECT_EQ(k->f5editW1, "RADA = :RADA");
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 10);
    // "Označit vše" in a book with a fixed condition keeps to the basic filter, its value bound.
    k->f5editW2 = "CISLO > 0";
    k->f5par[3].Min.clear();
    k->ProvedF5(21, false, true, k->f5editW1);
    k->f5editW2.clear();
    EXPECT_EQ(k->f5key.size(), 10);
    EXPECT_TRUE(k->f5key.first().startsWith("B++"));
    TH002.Kod = 3;
    k->f5editSQL2 = "1=1";
    QTest::keyClick(k->DBGrid1, Qt::Key_F5);
    EXPECT_EQ(k->f5par[3].Min, "");   // taken over after Esc
}

TEST_F(HledaniTest, MarksFilesRoundTripAndBadFilesMarkWhatTheyCan)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "insert into KT01 (RADA, CISLO, NAZEV) values ('Č', 99, 'Česká')");
    QTemporaryDir dir;
    const QString soubor = dir.filePath("Znacky-KT01.zna");
    {
        TFormKT01* k = kniha();
        k->f5key = {"B++3", "Č++99", "A++10"};
        SeradZnacky(k->f5key);
        ui::Responder r;
        r.answerFile(soubor);
        k->ProvedF5(42, false, false, QString());
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("A++10\r\nB++3\r\n") + codepage::encode("Č++99", codepage::CP1250) + "\r\n");
        delete k;
    }
    TFormKT01* k = kniha();
    EXPECT_TRUE(k->f5key.isEmpty());
    ui::Responder r;
    r.answerFile(soubor);
    k->ProvedF5(43, false, false, QString());
    EXPECT_EQ(k->f5key, QStringList({"A++10", "B++3", "Č++99"}));

    // UTF-8, blank lines, keys that are gone or could be none: the rest are marked.
    QFile f(dir.filePath("jine.zna"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "A++2\n\n  B++5  \r\nA++77\nxyz\nA++abc\n" + QString("Č++99\n漢++1").toUtf8() + "\n");
    f.close();
    r.answerFile(f.fileName());
    k->ProvedF5(43, false, false, QString());
    EXPECT_EQ(k->f5key, QStringList({"A++2", "B++5", "Č++99"}));
    for (const auto& m : r.messages()) EXPECT_EQ(m.kind, ui::Kind::File) << m.text.toStdString();

    // A missing file, an unwritable place: the book says so and keeps its marks.
    r.answerFile(dir.filePath("neni.zna"));
    k->ProvedF5(43, false, false, QString());
    EXPECT_TRUE(r.saw("Nelze načíst soubor značek"));
    EXPECT_EQ(k->f5key.size(), 3);
    r.answerFile(dir.filePath("neni/slozka/x.zna"));
    k->ProvedF5(42, false, false, QString());
    EXPECT_TRUE(r.saw("Nelze uložit soubor značek"));
    EXPECT_EQ(denik().filter("TFormH90.btnF5Click").size(), 2);
}

TEST_F(HledaniTest, ManyMarkedRowsAreShownThroughTheTableOfMarkedKeys)
{
    proved(inst.dm().pFIBDBData, "execute block as declare i integer = 100; begin"
                                 "  while (i < 800) do begin"
                                 "    insert into KT01 (RADA, CISLO, NAZEV) values ('C', :i, 'Další ' || :i);"
                                 "    i = i + 1; end end");
    TFormKT01* k = kniha();
    podminky(k);
    ui::Responder r;
    k->f5par[3].Min = "150";
    k->f5par[3].Max = "749";
    k->ProvedF5(12, true, false, QString());
    ASSERT_EQ(k->f5key.size(), 600);
    EXPECT_EQ(k->zobrazit(), 1);
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 600);
    // A few marks: the same rows, by bound values.
    k->f5key = {"C++150", "C++151", "A++2"};
    k->RadioGroup1Click(1);
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    k->RadioGroup1Click(0);
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 720);
    EXPECT_TRUE(r.messages().empty());
    // Nothing marked: said, and all rows stay.
    k->f5key.clear();
    k->RadioGroup1Click(1);
    EXPECT_TRUE(r.saw("Nejsou označeny žádné položky"));
    EXPECT_EQ(k->zobrazit(), 0);
}

TEST_F(HledaniTest, MarkedKeysInTheDatabaseBelongToOneConnection)
{
    TFormKT01* k = kniha();
    k->f5key = {"A++2", "B++3"};
    k->ZnackyDoDatabaze();
    const QString podminka = k->podminkaOznacenych();
    EXPECT_EQ(pocet(podminka), 2);
    // Another program on the same database sees none of them.
    db::Database jina;
    jina.connect({}, data.path(), testsupport::dbUser(), testsupport::dbPassword());
    {
        db::Transaction t(jina);
        db::Query q(t, "select count(*) from KT01 where " + podminka);
        q.ExecQuery();
        EXPECT_EQ(q.field(0).AsInteger(), 0);
    }
    jina.disconnect();
    // Closing the book takes its keys away.
    delete k;
    EXPECT_EQ(pocet(podminka), 0);
}

TEST_F(HledaniTest, HotKeysMoveBetweenPagesAndRunTheCommands)
{
    TFormKT01* k = kniha();
    ui::Responder r;
    // Ctrl+F12 goes round the pages, Ctrl+Shift+F12 back.
    const int n = k->PageControl1->count();
    for (int i = 1; i <= n; ++i) {
        QTest::keyClick(k->DBGrid1, Qt::Key_F12, Qt::ControlModifier);
        EXPECT_EQ(k->PageControl1->currentIndex(), i % n);
    }
    QTest::keyClick(k->DBGrid1, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(k->PageControl1->currentIndex(), n - 1);
    // Esc from the detail page back to the list.
    k->PageControl1->setCurrentIndex(1);
    QTest::keyClick(k->EditNazev, Qt::Key_Escape);
    EXPECT_EQ(k->PageControl1->currentIndex(), 0);
    // F4 opens the menu of orders; its item sorts and keeps the row.
    k->HledejF3(2, "A+4");
    k->mnuF4_Click(2);
    EXPECT_EQ(k->Q1order, "NAZEV");
    EXPECT_EQ(k->f4naz, "Podle názvu");
    EXPECT_EQ(k->klic1v(), "A++4");
    // During an edit F3 does nothing on the detail page; Esc does not leave it.
    k->btnOpravitClick();
    ASSERT_TRUE(k->bF9);
    const QString sf3 = k->sf3text;
    EXPECT_FALSE(k->KlavesaKnihy(Qt::Key_F3, Qt::NoModifier));
    EXPECT_EQ(k->sf3text, sf3);
    const int stranka = k->PageControl1->currentIndex();
    EXPECT_FALSE(k->KlavesaKnihy(Qt::Key_Escape, Qt::NoModifier));
    EXPECT_EQ(k->PageControl1->currentIndex(), stranka);
    // Ctrl+Shift+End asks before it cancels the edit.
    r.answer(ui::No);
    EXPECT_TRUE(k->KlavesaKnihy(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(k->bF9);
    r.answer(ui::Yes);
    k->KlavesaKnihy(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(k->bF9);
    EXPECT_TRUE(r.saw("Opravdu zrušit zápis ?"));
}

TEST_F(HledaniTest, EntryDateLayoutsAndTheTabletLayout)
{
    TH002.DatumZapis = QDate(2024, 5, 1);
    TFormKT01* k = kniha();
    k->NastavAktivni();
    EXPECT_EQ(k->DateTimePicker1->date(), QDate(2024, 5, 1));
    EXPECT_TRUE(denik("02.05.2024").isEmpty());
    // Picking a date changes the entry date of every book and writes one change-log row.
    k->DateTimePicker1->setDate(QDate(2024, 5, 2));
    EXPECT_EQ(TH002.DatumZapis, QDate(2024, 5, 2));
    k->NastavAktivni();   // showing it again is no change
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select count(*) from H005 where ZMENA = 'FormH90.DatTimePicker1Change' and KLICE = '02.05.2024'");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 1);

    // Tab from the list goes to the variant's grid only when one is shown (none here).
    EXPECT_TRUE(!k->DBGrid2 || !k->DBGrid2->isVisibleTo(k));

    // Layout 2: the list left and the detail pages beside it; back to layout 1.
    k->NastavVzhled(2);
    ASSERT_TRUE(k->PageControlM1);
    EXPECT_TRUE(k->PageControlM1->isVisibleTo(k));
    EXPECT_EQ(k->vzhled, 2);
    k->NastavVzhled(1);
    EXPECT_FALSE(k->PageControlM1->isVisibleTo(k));

    // The tablet layout only for Tablet = 1.
    TH002.Tablet = 2;
    k->NastavTablet();
    EXPECT_TRUE(k->btnSF3->isVisibleTo(k));
    TH002.Tablet = 1;
    k->NastavTablet();
    EXPECT_FALSE(k->btnSF3->isVisibleTo(k));
    EXPECT_FALSE(k->btnCF10->isVisibleTo(k));
    EXPECT_TRUE(k->btnF5->isVisibleTo(k));
    EXPECT_TRUE(k->rbOznacene->isVisibleTo(k));
    EXPECT_EQ(k->btnF3->height(), 45);
    TH002.Tablet = 0;
}

TEST_F(HledaniTest, TreePanelOptionsKeysAndMoves)
{
    TFormKT01* k = kniha();
    k->UkazStrom();
    EXPECT_TRUE(k->PanelH32->isVisibleTo(k));
    EXPECT_FALSE(k->btnNovyUzel->isVisibleTo(k));
    k->ComboBoxStrom->addItems({"1 Podle skupin", "3 Podle dodavatelů", "x bez čísla"});
    k->ComboBoxStrom->setCurrentIndex(1);
    EXPECT_EQ(k->stromID, 3);
    k->ComboBoxStrom->setCurrentIndex(2);
    EXPECT_EQ(k->stromID, 0);

    auto* a = new QTreeWidgetItem(k->TreeView1, {"A"});
    auto* a1 = new QTreeWidgetItem(a, {"A1"});
    new QTreeWidgetItem(a, {"A2"});
    auto* b = new QTreeWidgetItem(k->TreeView1, {"B"});
    auto* b1 = new QTreeWidgetItem(b, {"B1"});
    // Arrows: Right expands, Left on a collapsed child collapses its parent.
    k->TreeView1->setCurrentItem(a);
    k->TreeView1KeyUp(Qt::Key_Right, Qt::NoModifier);
    EXPECT_TRUE(a->isExpanded());
    k->TreeView1->setCurrentItem(a1);
    k->TreeView1KeyUp(Qt::Key_Left, Qt::NoModifier);
    EXPECT_FALSE(a->isExpanded());

    // Drops: refused on the same sibling index, also in another branch. Shift+F9 edits the tree.
    k->KlavesaKnihy(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_TRUE(k->btnNovyUzel->isEnabled());
    k->startNode = a1;
    EXPECT_FALSE(k->TreeView1DragOver(b1));
    EXPECT_FALSE(k->TreeView1DragOver(nullptr));
    EXPECT_TRUE(k->TreeView1DragOver(b));
    k->TreeView1DragDrop(b);
    EXPECT_EQ(k->TreeView1->topLevelItem(1), a1);
    EXPECT_TRUE(k->btnUlozStrom->isEnabled());

    // The search option: the descendant's change event, and off again shows the whole list.
    int zmen = 0;
    k->TreeView1Change = [&](QTreeWidgetItem*) {
        ++zmen;
        k->f5editW3 = "RADA = 'A'";
        k->OpenDS1();
    };
    k->ZrusOpravyStromu();
    EXPECT_TRUE(k->CheckBoxVyhledavat->isChecked());
    EXPECT_EQ(zmen, 1);
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 10);
    k->CheckBoxVyhledavat->click();
    EXPECT_TRUE(k->f5editW3.isEmpty());
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 20);
    // "Zobrazit nezařazené" outside the item book only runs the change event.
    k->CheckBoxNezarazene->click();
    EXPECT_EQ(zmen, 2);
    k->SkryjStrom();
    EXPECT_FALSE(k->PanelH32->isVisibleTo(k));
    EXPECT_EQ(k->TreeView1->topLevelItemCount(), 0);
}

}   // namespace

TEST_F(HledaniTest, WhatTheFirstScreenDoesNotShowIsMadeWhenTheUserFirstReachesIt)
{
    TFormKT01* k = kniha();
    // The first screen: no search panel, tree, variant grid or busy panel yet.
    EXPECT_EQ(k->Panel_F1, nullptr);
    EXPECT_EQ(k->TreeView1, nullptr);
    EXPECT_EQ(k->DBGrid2, nullptr);
    EXPECT_EQ(k->InfoPanel, nullptr);
    k->SchovejPanelF();   // hiding what was never shown leaves it unmade
    k->SkryjStrom();
    EXPECT_TRUE(!k->Panel_F1 && !k->TreeView1);

    // Ctrl+F in the list: the search panel appears with the focus in its text.
    k->show();
    k->activateWindow();
    QTest::keyClick(k->DBGrid1, Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(k->Panel_F1, nullptr);
    EXPECT_TRUE(k->Panel_F1->isVisibleTo(k));
    k->btnKonecF->click();
    EXPECT_FALSE(k->Panel_F1->isVisibleTo(k));

    // The tree's button shows the tree beside the list, in the list's row.
    k->btnUkazStrom->click();
    ASSERT_NE(k->TreeView1, nullptr);
    EXPECT_TRUE(k->PanelH32->isVisibleTo(k));
    EXPECT_EQ(k->PanelH32->parentWidget(), k->DBGrid1->parentWidget());
    k->SkryjStrom();
    EXPECT_FALSE(k->PanelH32->isVisibleTo(k));
}
