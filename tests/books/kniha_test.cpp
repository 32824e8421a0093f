// The book window base proved with a small book of its own: a test table of
// the firm database with two key columns, its definition rows in the system
// database and a descendant that fills in the document operations.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include "kniha.h"
#include "books/formh90.h"
#include "books/nactitabulku.h"
#include "books/sloupce.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/context/prava.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/datamodule1.h"
#include "shell/formh01.h"
#include "shared/context/seznamoken.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/soubory.h"

namespace {

TEST_F(KnihaTest, OpeningAndClosingAreLoggedAndTheSortOrderIsKept)
{
    TFormKT01* k = otevri();
    EXPECT_EQ(k->nazevKnihy2, "Testovací kniha");
    EXPECT_EQ(k->TabPohl.str(), "KT01");
    EXPECT_EQ(k->TabKeyF, "RADA;CISLO");
    EXPECT_EQ(k->pklic, 2);
    EXPECT_EQ(k->f3pocet, 1);
    EXPECT_EQ(k->f5poc, 1);
    EXPECT_EQ(k->f4por, 1);
    EXPECT_EQ(k->Q1order, "RADA,CISLO");
    EXPECT_EQ(k->DataSource1->columnCount(), 4);
    EXPECT_EQ(k->pFIBDataSet1->FieldText("RADA"), "A");
    EXPECT_EQ(k->pFIBDataSet1->FieldText("CISLO"), "2");
    // The opening's row follows the first screen: the window's events paint
    // it, and the row is written right after.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(denik(), QStringList({"OPEN|Otevření knihy"}));

    // Sort by the second order of the menu, then close.
    k->MenuF4->actions().at(1)->trigger();
    EXPECT_EQ(k->klic1v(), "A++2");   // the row stays current
    k->pFIBDataSet1->First();
    EXPECT_EQ(k->pFIBDataSet1->FieldText("NAZEV"), "Položka 01");
    delete k;
    EXPECT_FALSE(OtevreneOkno<TFormKT01>());
    EXPECT_EQ(denik(), QStringList({"OPEN|Otevření knihy", "CLOSE|Zavření knihy"}));
    EXPECT_EQ(settings::read("\\Software\\Korvantis\\Kniha_KT01", "F4_poradi").toString(), "2");

    k = otevri();
    EXPECT_EQ(k->f4por, 2);
    EXPECT_EQ(k->Q1order, "NAZEV");
    EXPECT_EQ(k->pFIBDataSet1->FieldText("NAZEV"), "Položka 01");
}

TEST_F(KnihaTest, TheOpeningWritesNothingBeforeItsFirstScreenAndAnEarlyCloseLogsBoth)
{
    // The window made, its list on the grid: no commit has waited for the disk yet.
    TFormKT01* k = VytvorKnihu<TFormKT01>(nullptr);
    EXPECT_GT(k->DataSource1->rowCount(), 0);
    EXPECT_TRUE(denik().isEmpty());
    // Closed before its events ran: the opening's row goes with the closing's,
    // and the book's marks with them.
    proved(inst.dm().pFIBDBData, "insert into ZNACKY (TABULKA, DRUH, KLIC, KLIC1) values ('KT01', 'Z', 'A++2', 'A')");
    delete k;
    QStringList radky = denik();
    radky.sort();
    EXPECT_EQ(radky, QStringList({"CLOSE|Zavření knihy", "OPEN|Otevření knihy"}));
    QApplication::processEvents();
    EXPECT_EQ(denik().size(), 2);
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select count(*) from ZNACKY where TABULKA = 'KT01'");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 0);
}

TEST_F(KnihaTest, NewEntryNeedsTheRightAndCommitsTheDocumentWithItsLogRow)
{
    odepri("F2");
    TFormKT01* k = otevri();
    {
        ui::Responder r;
        k->btnNova->click();
        EXPECT_EQ(r.texts(), QStringList({"Nemáte oprávnění pro zápis !"}));
        EXPECT_FALSE(k->bF2);
        EXPECT_EQ(k->PageControl1->currentIndex(), 0);
    }
    proved(inst.dm().pFIBDBData, "delete from H012 where CU = 3");
    nactiPrava();

    // A write whose ZapisData fails leaves neither the document nor the log row.
    k->btnNova->click();
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(k->PageControl1->currentIndex(), 1);
    EXPECT_EQ(k->PageControl1->tabText(1), "Zápis");
    EXPECT_FALSE(k->btnNova->isEnabled());
    EXPECT_TRUE(k->btnZapsat->isEnabled());
    EXPECT_EQ(k->btnZrusit->text(), "Zrušit zápis");
    k->EditCislo->setText("77");
    k->EditNazev->setText("Nový doklad");
    k->selhat = true;
    {
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_EQ(r.texts(), QStringList({"Doklad nelze zapsat !"}));
    }
    EXPECT_EQ(pocet("CISLO = 77"), 0);
    EXPECT_TRUE(denik().filter("Nová položka").isEmpty());
    // A failed write keeps the document open with what was typed.
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(k->PageControl1->currentIndex(), 1);
    EXPECT_EQ(k->EditNazev->text(), "Nový doklad");
    EXPECT_TRUE(k->btnZapsat->isEnabled());
    // Cancelled, the window is back on the list.
    k->btnZrusit->click();
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(k->PageControl1->currentIndex(), 0);

    // A check that fails keeps the document open.
    k->btnNova->click();
    {
        ui::Responder r;
        k->btnZapsat->click();
        EXPECT_EQ(r.texts(), QStringList({"Chybí číslo"}));
    }
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(k->btnZapsat->isEnabled());

    // A good write commits both and returns to the list at the written row.
    k->selhat = false;
    k->EditCislo->setText("77");
    k->EditNazev->setText("Nový doklad");
    k->seznamZmen << "NAZEV: Nový doklad";
    const int pred = k->PocetVet1;
    k->btnZapsat->click();
    EXPECT_EQ(pocet("RADA = 'C' and CISLO = 77"), 1);
    EXPECT_EQ(denik().filter("Nová položka").size(), 1);
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(k->stavKnihy.str(), "Prohlížení");
    EXPECT_EQ(k->PageControl1->currentIndex(), 0);
    EXPECT_EQ(k->PocetVet1, pred + 1);
    EXPECT_EQ(k->klic1v(), "C++77");
    EXPECT_EQ(k->btnZrusit->text(), "Zrušit položku");
    EXPECT_GE(k->prohlizeni, 2);
}

TEST_F(KnihaTest, EntryKeepsTheUserOnTheDetailAndDeleteMovesToTheNextRow)
{
    TFormKT01* k = otevri();
    k->pFIBDataSet1->setCurrent(3);   // A 8
    ASSERT_EQ(k->klic1v(), "A++8");
    k->btnOpravitClick();
    ASSERT_TRUE(k->bF9);
    EXPECT_EQ(k->EditNazev->text(), "Položka 13");
    {
        ui::Responder r;
        k->PageControl1->setCurrentIndex(2);
        EXPECT_EQ(r.texts(), QStringList({"Musíte dokončit opravu !"}));
        EXPECT_EQ(k->PageControl1->currentIndex(), 1);
        k->btnZavritClick();
        EXPECT_EQ(r.texts().last(), "V knize Testovací kniha probíhá zápis - ukončete !");
        EXPECT_TRUE(OtevreneOkno<TFormKT01>());
    }
    // The list page itself may be looked at.
    k->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(k->PageControl1->currentIndex(), 0);
    k->PageControl1->setCurrentIndex(1);

    // The edit is written as a correction.
    k->EditNazev->setText("Opraveno");
    k->btnZapsat->click();
    EXPECT_EQ(denik("A++8"), QStringList({"A++8|Oprava položky"}));
    EXPECT_EQ(k->klic1v(), "A++8");
    EXPECT_EQ(k->pFIBDataSet1->FieldText("NAZEV"), "Opraveno");

    // Delete asks, logs and leaves the list on the next row.
    {
        ui::Responder r;
        r.answer(ui::No);
        k->btnZrusit->click();
        EXPECT_EQ(r.texts(), QStringList({"Zrušit položku ?"}));
    }
    EXPECT_EQ(pocet("RADA = 'A' and CISLO = 8"), 1);
    {
        ui::Responder r;
        r.answer(ui::Yes);
        k->btnZrusit->click();
    }
    EXPECT_EQ(pocet("RADA = 'A' and CISLO = 8"), 0);
    EXPECT_EQ(denik("A++8").last(), "A++8|Výmaz položky");
    EXPECT_EQ(k->klic1v(), "A++10");

    // The last row: the list goes back to the new last row.
    k->pFIBDataSet1->FetchAll();
    k->pFIBDataSet1->setCurrent(k->pFIBDataSet1->RecordCount() - 1);
    ASSERT_EQ(k->klic1v(), "B++19");
    {
        ui::Responder r;
        r.answer(ui::Yes);
        k->btnZrusit->click();
    }
    EXPECT_EQ(k->klic1v(), "B++17");

    // Without the right nothing is asked.
    odepri("FX");
    {
        ui::Responder r;
        k->btnZrusit->click();
        EXPECT_EQ(r.texts(), QStringList({"Nemáte oprávnění pro zrušení (storno) !"}));
    }
}

TEST_F(KnihaTest, MarksSurviveAResortAndATwoKeyRowIsFoundAfterReopening)
{
    TFormKT01* k = otevri();
    k->pFIBDataSet1->setCurrent(0);
    k->OznacVetu();                     // A 2, moves to A 4
    EXPECT_EQ(k->klic1v(), "A++4");
    k->pFIBDataSet1->setCurrent(12);    // B 5
    k->OznacVetu();
    EXPECT_EQ(k->f5key, QStringList({"A++2", "B++5"}));
    EXPECT_EQ(k->seznamKlicu('\''), "A++2,B++5");

    // Re-sort by the name column: marks stay and follow their rows.
    k->DBGrid1TitleClick(2, false);
    EXPECT_EQ(k->Q1order, "NAZEV");
    EXPECT_EQ(k->f5key, QStringList({"A++2", "B++5"}));
    int oznacenych = 0;
    for (int r = 0; r < k->pFIBDataSet1->RecordCount(); ++r)
        if (k->DataSource1->oznacena(r)) {
            ++oznacenych;
            EXPECT_TRUE(k->klicRadku(r) == "A++2" || k->klicRadku(r) == "B++5");
        }
    EXPECT_EQ(oznacenych, 2);
    // Marking the same row again unmarks it.
    ASSERT_TRUE(k->pFIBDataSet1->Locate("RADA;CISLO", {"b", "5"}));
    k->OznacVetu();
    EXPECT_EQ(k->f5key, QStringList({"A++2"}));

    // Shift on a second title appends it to the order.
    k->DBGrid1TitleClick(0, true);
    EXPECT_EQ(k->Q1order, "NAZEV,RADA");

    // Remember B 15 and find it again in a new window.
    ASSERT_TRUE(k->pFIBDataSet1->Locate("RADA;CISLO", {"B", "15"}));
    k->UlozKlice();
    EXPECT_EQ(k->klic123(), "B++15");
    delete k;
    k = OtevriKnihu<TFormKT01>(QStringLiteral("Testovací kniha"), "B", "15");
    EXPECT_EQ(k->klic1v(), "B++15");
    EXPECT_TRUE(k->JsouKlice());

    // seznamKlicu quotes only what needs it.
    k->f5key = QStringList({"10025", "A 1", "O'B"});
    EXPECT_EQ(k->seznamKlicu('\''), "10025,'A 1','O''B'");
}

TEST_F(KnihaTest, UserConditionFiltersTheListUnlessItBeginsWithHash)
{
    struct Pripad { const char* podminka; int radku; };
    for (const Pripad& p : {Pripad{"RADA = 'A'", 10}, Pripad{"#RADA = 'A'", 20}}) {
        SCOPED_TRACE(p.podminka);
        proved(inst.dm().pFIBDBData, "delete from H019");
        proved(inst.dm().pFIBDBData, QStringLiteral("insert into H019 (CU, TABULKA, PODMINKA) values (3, 'KT01', '%1')")
                                         .arg(QString::fromUtf8(p.podminka).replace("'", "''")));
        TFormKT01* k = otevri();
        k->pFIBDataSet1->FetchAll();
        EXPECT_EQ(k->pFIBDataSet1->RecordCount(), p.radku);
        delete k;
    }
    // Another user's condition does not reach this user.
    TH002.CU = 4;
    TFormKT01* k = otevri();
    k->pFIBDataSet1->FetchAll();
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 20);
}

TEST_F(KnihaTest, TheBackgroundLoaderFetchesTheRestAndTellsTheDialog)
{
    proved(inst.dm().pFIBDBData,
           "execute block as declare i integer = 100; begin"
           "  while (i < 5100) do begin insert into KT01 (RADA, CISLO, NAZEV) values ('D', :i, 'x'); i = i + 1; end end");
    TFormKT01* k = otevri();
    ASSERT_FALSE(k->pFIBDataSet1->AllFetched());
    ASSERT_LT(k->pFIBDataSet1->RecordCount(), 5020);

    struct Dialog : QObject {
        int zpravy = 0;
        bool event(QEvent* e) override
        {
            if (e->type() == ZpravaOkna::typ() && static_cast<ZpravaOkna*>(e)->cislo == 2027) ++zpravy;
            return QObject::event(e);
        }
    } dialog;
    k->NactiVse1();
    k->f3handle = &dialog;
    EXPECT_EQ(TextPanelu(6), "Načítám data...");
    QElapsedTimer t;
    t.start();
    while ((NacitaniBezi() || dialog.zpravy == 0) && t.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_FALSE(NacitaniBezi());
    EXPECT_EQ(dialog.zpravy, 1);
    EXPECT_EQ(TextPanelu(6), "Načteno vše");
    EXPECT_TRUE(k->pFIBDataSet1->AllFetched());
    EXPECT_EQ(k->pFIBDataSet1->RecordCount(), 5020);
    QCoreApplication::processEvents();
    EXPECT_EQ(k->DataSource1->rowCount(), 5020);

    // A refresh asked for during the fetch waits for the loader and reopens the list.
    k->NactiVse1();
    k->btnObnovitClick();
    EXPECT_TRUE(k->pFIBDataSet1->Active());
    EXPECT_FALSE(k->pFIBDataSet1->nacita.load());
    t.restart();
    while (NacitaniBezi() && t.elapsed() < 5000) QThread::msleep(5);
    QCoreApplication::processEvents();
    dialog.zpravy = 1;

    // An already complete list: the message reaches no dialog that is not there yet.
    k->pFIBDataSet1->FetchAll();
    k->f3handle = nullptr;
    k->NactiVse1();
    t.restart();
    while (NacitaniBezi() && t.elapsed() < 5000) QThread::msleep(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.zpravy, 1);
}

TEST_F(KnihaTest, ColumnLayoutsPerWorkstation)
{
    PPIObrazovky = 96;
    TSloupce s;
    ColumnsInit(s, "KT01", {}, {}, 1, "CISLO;NAZEV");
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[1].field, "CISLO");
    EXPECT_EQ(s[1].width, 60);
    EXPECT_NE(s[0].titleColor, s[1].titleColor);   // RADA not in the order, CISLO is
    EXPECT_EQ(s[1].titleColor, s[2].titleColor);

    // Stored widths become this workstation's own copy; the shared layout stays.
    s[1].width = 120;
    {
        ui::Responder r;
        ColumnsSave1(s, "KT01", {}, {}, 1, 10, 12);
        EXPECT_EQ(r.texts(), QStringList({"Nastavení tabulky bylo uloženo !"}));
    }
    auto sirka = [&](int pc, const char* pole) {
        db::Transaction t(inst.dm().pFIBDBSys);
        db::Query q(t, "select WIDTH from HCD1 where TABULKA = 'KT01' and CISLOPC = :PC and FIELDNAME = :F");
        q.ParamByName("PC").setInteger(pc);
        q.ParamByName("F").setString(pole);
        q.ExecQuery();
        return q.Eof() ? -1 : q.field(0).AsInteger();
    };
    EXPECT_EQ(sirka(2, "CISLO"), 100);
    EXPECT_EQ(sirka(0, "CISLO"), 60);

    SirkaPodlePisma(s, 10, 12);
    EXPECT_EQ(s[1].width, 144);

    // A whole new layout of three columns, numbered 10, 20, 30.
    s.pop_back();
    {
        ui::Responder r;
        ColumnsSave2(s, "KT01", {}, {}, 1);
    }
    db::Transaction t(inst.dm().pFIBDBSys);
    db::Query q(t, "select list(PORADI, ',') from (select PORADI from HCD1 where TABULKA = 'KT01' and CISLOPC = 2 order by PORADI)");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsString(), "10,20,30");
    TSloupce s2;
    ColumnsInit(s2, "KT01", {}, {}, 1, {});
    EXPECT_EQ(s2.size(), 3u);

    // On a 120 dpi screen a stored 96 is shown as 120.
    proved(inst.dm().pFIBDBSys, "update HCD1 set WIDTH = 96 where TABULKA = 'KT01' and CISLOPC = 2");
    PPIObrazovky = 120;
    ColumnsInit(s2, "KT01", {}, {}, 1, {});
    EXPECT_EQ(s2[0].width, 120);
    PPIObrazovky = 96;
}

}   // namespace

namespace {

TEST_F(KnihaTest, RepeatedEntryConfirmationAndCancelling)
{
    TFormKT01* k = otevri();
    k->opakujF2 = true;

    // Repeated entry opens the next document after a write ...
    k->btnNova->click();
    k->EditCislo->setText("81");
    k->btnZapsat->click();
    EXPECT_TRUE(k->bF2);
    EXPECT_TRUE(k->btnZapsat->isEnabled());
    EXPECT_TRUE(k->EditCislo->text().isEmpty());
    // ... unless Shift was held when the entry began.
    k->f2shift = true;
    k->EditCislo->setText("82");
    k->btnZapsat->click();
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(pocet("RADA = 'C'"), 2);
    k->opakujF2 = false;

    // Ctrl+Enter asks first; No keeps the document open and the next write checks again.
    k->btnNova->click();
    k->EditCislo->setText("83");
    {
        ui::Responder r;
        r.answer(ui::No);
        QChar c(10);
        k->FormKeyPress(c);
        EXPECT_EQ(r.texts(), QStringList({"Opravdu zapsat změny ?"}));
        EXPECT_TRUE(k->bF2);
        EXPECT_FALSE(k->bylaKontrolaPredZap);
    }
    {
        ui::Responder r;
        r.answer(ui::Yes);
        QChar c(10);
        k->FormKeyPress(c);
    }
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(pocet("RADA = 'C' and CISLO = 83"), 1);

    // Cancelling an edit keeps its work file as ".bak"; cancelling a new entry leaves it.
    QDir().mkpath(QFileInfo(k->autoSaveFName).path());
    ASSERT_TRUE(k->autoSaveFName.endsWith("/KT01_as1.dat"));
    const QString bak = QFileInfo(k->autoSaveFName).path() + "/KT01_as1.bak";
    ASSERT_TRUE(testsupport::zapisSoubor(k->autoSaveFName, "nový"));
    k->btnNova->click();
    k->btnZrusit->click();
    EXPECT_TRUE(QFile::exists(k->autoSaveFName));
    EXPECT_FALSE(QFile::exists(bak));
    ASSERT_TRUE(testsupport::zapisSoubor(bak, "starý"));
    k->btnOpravit->click();
    k->btnZrusit->click();
    EXPECT_FALSE(QFile::exists(k->autoSaveFName));
    ASSERT_TRUE(QFile::exists(bak));
    EXPECT_EQ(testsupport::obsahSouboru(bak), QByteArray("nový"));
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(k->btnZrusit->text(), "Zrušit položku");
}

TEST_F(KnihaTest, ActivationRefreshesOnlyWhenComingBackFromAnotherWindow)
{
    TFormKT01* k = otevri();
    k->FormActivate(nullptr);   // the first activation
    EXPECT_EQ(TH002.Tabulka1.str(), "KT01");
    proved(inst.dm().pFIBDBData, "insert into KT01 (RADA, CISLO, NAZEV) values ('A', 1, 'Nová')");
    const qint64 otevreno = k->TimeLastRefresh;
    QThread::msleep(5);
    k->FormActivate(nullptr);   // the same book was the last active one: no refresh
    EXPECT_EQ(k->TimeLastRefresh, otevreno);
    TH002.Tabulka1 = "H031";
    k->FormActivate(nullptr);
    EXPECT_GT(k->TimeLastRefresh, otevreno);
    EXPECT_EQ(TextPanelu(6), "Aktivace KT01");
    k->pFIBDataSet1->First();
    EXPECT_EQ(k->klic1v(), "A++1");
}

}   // namespace

namespace {

TEST(DataSetInit, WholeTableOrderedByItsKeys)
{
    struct Pripad { const char* tabulka; const char* klice; const char* select; const char* klic; };
    const Pripad pripady[] = {
        {"HC04", "KOD", "SELECT * FROM HC04\n ORDER BY KOD", "ID"},
        {"H031", "CISLO", "SELECT * FROM H031\n ORDER BY CISLO", "CISLO"},
        {"KT01", "A;B", "SELECT * FROM KT01\n ORDER BY A,B", "A;B"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        TSeznamKnihy ds;
        DataSetInit(ds, p.tabulka, p.klice);
        EXPECT_EQ(ds.SelectSQL.join("\n"), p.select);
        EXPECT_EQ(ds.UpdateTableName, p.tabulka);
        EXPECT_EQ(ds.KeyFields, p.klic);
    }
}

}   // namespace

namespace {

TEST_F(KnihaTest, SettingsMessageReadsFontSizeAndRefreshSwitch)
{
    TFormKT01* k = otevri();
    EXPECT_EQ(k->fontSize1, 10);
    struct Pripad { const char* hodnota; int velikost; int sirka; };
    int pred = 10;
    for (const Pripad& p : {Pripad{"12", 12, 72}, Pripad{"25", 10, 60}, Pripad{"8", 8, 48}, Pripad{"abc", 10, 60}}) {
        SCOPED_TRACE(p.hodnota);
        ZapisParam(2, "KT01FSIZE1", p.hodnota);
        ZpravaOkna z(2025, 0);
        QCoreApplication::sendEvent(k, &z);
        EXPECT_EQ(k->fontSize1, p.velikost);
        EXPECT_EQ(k->DataSource1->sloupce()[0].width, p.sirka) << "from " << pred;
        pred = p.velikost;
    }
    // "A" under the shared owner switches the refresh on activation off; "a" does not.
    for (const char* hodnota : {"a", "A"}) {
        ZapisParam(0, "KT01NOREFR", hodnota);
        ZpravaOkna z(2025, 0);
        QCoreApplication::sendEvent(k, &z);
        EXPECT_EQ(k->vypniObnov, QString(hodnota) == "A");
    }
    // Parameter 1 refreshes the list.
    proved(inst.dm().pFIBDBData, "insert into KT01 (RADA, CISLO, NAZEV) values ('A', 1, 'Nová')");
    ZpravaOkna z(2025, 1);
    QCoreApplication::sendEvent(k, &z);
    k->pFIBDataSet1->First();
    EXPECT_EQ(k->klic1v(), "A++1");
}

}   // namespace

