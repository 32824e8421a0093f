// The code-list base window over the chart of accounts HC01 of a fresh firm
// database: the first list shown, the classification of a new account, saving
// every change in one transaction, the question about unsaved changes, and
// the refused edit without the right.
#include <QPushButton>
#include <QTableView>
#include "ciselnik.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"
#include "support/zaznamtisku.h"
#include <QInputDialog>

namespace {

struct CiselnikTest : OknoCiselniku {
    // The committed accounts as "UCET|NAZEVUCTU".
    QStringList ucty() { return testsupport::radky(datDb(), "select UCET, NAZEVUCTU from HC01 order by UCET"); }
    // Types the text into the column of the grid's current row.
    static void napis(TFormHC0* f, const char* pole, const QString& text)
    {
        const int col = f->model->columnOf(QLatin1String(pole));
        const int row = f->CRDBGrid1->currentIndex().row();
        const QModelIndex i = f->model->index(row, col);
        f->CRDBGrid1->setCurrentIndex(i);
        ASSERT_TRUE(f->model->setData(i, text)) << pole;
    }
    static QString pole(TFormHC0* f, const char* nazev) { return f->DatCis.FieldByName(QLatin1String(nazev)).AsString(); }
};

} // namespace

TEST_F(CiselnikTest, TheFirstActivationShowsTheChartOfAccounts)
{
    ui::Responder r;
    TFormHC0* f = otevri();
    EXPECT_EQ(f->Tabulka, "HC01");
    EXPECT_EQ(f->NazevTabulky, "Účtová osnova");
    EXPECT_EQ(f->trid1, "UCET");
    EXPECT_EQ(f->model->rowCount(), 2);
    EXPECT_EQ(f->TabControl1->count(), 2);
    EXPECT_FALSE(f->RezimOprav());
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

// Enter in the account of a new row fills the account to six digits and classifies it.
TEST_F(CiselnikTest, ANewAccountIsClassifiedByItsClassAndGroup)
{
    struct Pripad {
        const char* napsano;
        const char* ucet;
        const char *typ, *saldo, *dan, *strvyk, *zak, *ztyp, *skup;
    };
    const Pripad pripady[] = {
        {"31", "310000", "5", "1", "N", "N", "N", "0", "1"},
        {"604100", "604100", "2", "0", "A", "A", "A", "2", "0"},
        {"5610", "561000", "1", "0", "A", "A", "A", "3", "0"},
        {"58", "580000", "1", "0", "A", "A", "A", "5", "1"},
        {"66", "660000", "2", "0", "A", "A", "A", "4", "1"},
        {"681", "681000", "2", "0", "A", "A", "A", "6", "0"},
        {"343", "343000", "5", "0", "N", "N", "N", "0", "0"},
        {"701000", "701000", "7", "0", "N", "N", "N", "0", "0"},
        {"801000", "801000", "6", "0", "N", "N", "N", "0", "0"},
    };
    ui::Responder r;
    TFormHC0* f = otevri();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.napsano);
        QTest::keyClick(f->CRDBGrid1, Qt::Key_F9);
        ASSERT_TRUE(f->RezimOprav());
        QTest::keyClick(f->CRDBGrid1, Qt::Key_Insert);
        ASSERT_EQ(f->DatCis.state(), MemTable::State::Insert);
        // A new row starts with the chart's defaults.
        EXPECT_EQ(pole(f, "TYP"), "0");
        EXPECT_EQ(pole(f, "DAN"), "N");
        napis(f, "UCET", QString::fromLatin1(p.napsano));
        QTest::keyClick(f->CRDBGrid1, Qt::Key_Return);
        EXPECT_EQ(pole(f, "UCET"), p.ucet);
        EXPECT_EQ(pole(f, "TYP"), p.typ);
        EXPECT_EQ(pole(f, "SALDO"), p.saldo);
        EXPECT_EQ(pole(f, "DAN"), p.dan);
        EXPECT_EQ(pole(f, "STRVYK"), p.strvyk);
        EXPECT_EQ(pole(f, "ZAK"), p.zak);
        EXPECT_EQ(pole(f, "ZTYP"), p.ztyp);
        EXPECT_EQ(pole(f, "SKUP"), p.skup);
        // Enter moved on to the next column.
        EXPECT_EQ(f->model->fieldName(f->CRDBGrid1->currentIndex().column()), "NAZEVUCTU");
        f->btnUloz->click();
        EXPECT_FALSE(f->RezimOprav());
        EXPECT_TRUE(ucty().contains(QLatin1String(p.ucet) + "|")) << ucty().join(' ').toStdString();
        // The grid returned to the saved account.
        EXPECT_EQ(pole(f, "UCET"), p.ucet);
    }
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

// Every change of an edit is written at once or not at all.
TEST_F(CiselnikTest, TheChangesAreSavedInOneTransaction)
{
    struct Pripad {
        const char* nazev;
        const char* druhy;   // the account of the second new row
        QStringList ulozeno;
        bool chyba;
    };
    const QStringList puvodni = {"211000|Pokladna", "221000|Bankovní účty"};
    const Pripad pripady[] = {
        {"all rows good", "602000",
         {"211000|Pokladnička", "221000|Bankovní účty", "501000|Spotřeba", "602000|Tržby"}, false},
        {"a duplicate account", "501000", puvodni, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ui::Responder r;
        TFormHC0* f = otevri();
        f->btnOpravyClick();
        napis(f, "NAZEVUCTU", QStringLiteral("Pokladnička"));
        f->VlozRadek();
        napis(f, "UCET", "501000");
        napis(f, "NAZEVUCTU", QStringLiteral("Spotřeba"));
        f->VlozRadek();
        napis(f, "UCET", QLatin1String(p.druhy));
        napis(f, "NAZEVUCTU", QStringLiteral("Tržby"));
        // Nothing is in the database before the save.
        EXPECT_EQ(ucty(), puvodni);
        f->btnUlozClick();
        EXPECT_EQ(ucty(), p.ulozeno);
        EXPECT_EQ(r.saw("Nelze uložit změny"), p.chyba) << r.texts().join('\n').toStdString();
        EXPECT_FALSE(f->RezimOprav());
        EXPECT_EQ(f->model->rowCount(), p.ulozeno.size());
        delete f;
        proved(inst.dm().pFIBDBData, "delete from HC01 where UCET not in ('211000', '221000')");
        proved(inst.dm().pFIBDBData, "update HC01 set NAZEVUCTU = 'Pokladna' where UCET = '211000'");
    }
}

// Switching the list with unsaved edits asks; No leaves the table as it was.
TEST_F(CiselnikTest, SwitchingWithUnsavedEditsAsksWhetherToSave)
{
    struct Pripad {
        ui::Answer odpoved;
        QString nazev;   // of account 211000 afterwards
    };
    const Pripad pripady[] = {{ui::No, "Pokladna"}, {ui::Yes, "Hotovost"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.odpoved);
        ui::Responder r;
        r.answer(p.odpoved);
        TFormHC0* f = otevri();
        f->btnOpravyClick();
        napis(f, "NAZEVUCTU", QStringLiteral("Hotovost"));
        f->PrepniCis("HC01", QStringLiteral("Účtová osnova"), "UCET");
        ASSERT_EQ(r.texts(), QStringList({QStringLiteral("Uložit změny v tabulce Účtová osnova ?")}));
        EXPECT_EQ(ucty().first(), "211000|" + p.nazev);
        EXPECT_EQ(pole(f, "NAZEVUCTU"), p.nazev);
        EXPECT_FALSE(f->RezimOprav());
        // Without changes the switch asks nothing.
        r.clear();
        f->PrepniCis("HC01", QStringLiteral("Účtová osnova"), "UCET");
        EXPECT_TRUE(r.messages().empty());
        delete f;
        proved(inst.dm().pFIBDBData, "update HC01 set NAZEVUCTU = 'Pokladna' where UCET = '211000'");
    }
}

// A row without its account is not dropped: the user is told and the row stays.
TEST_F(CiselnikTest, ARowWithoutItsAccountStaysInEditWithAMessage)
{
    ui::Responder r;
    TFormHC0* f = otevri();
    f->btnOpravyClick();
    f->VlozRadek();
    napis(f, "NAZEVUCTU", QStringLiteral("Bez účtu"));
    f->btnUlozClick();
    EXPECT_EQ(r.texts(), QStringList({QStringLiteral("Není vyplněn povinný údaj UCET !")}));
    EXPECT_EQ(f->DatCis.state(), MemTable::State::Insert);
    EXPECT_TRUE(f->RezimOprav());
    napis(f, "UCET", "311000");
    f->btnUlozClick();
    EXPECT_TRUE(ucty().contains(QStringLiteral("311000|Bez účtu")));
}

// Without the right "F9" on the list neither edit mode nor the import starts.
TEST_F(CiselnikTest, EditAndImportNeedTheRight)
{
    proved(inst.dm().pFIBDBData, "insert into H012 (CU, TABULKA, KOD, PRAVO) values (3, 'HC01', 'F9', 'N')");
    nactiPrava();
    ui::Responder r;
    r.fallback = ui::Yes;
    TFormHC0* f = otevri();
    struct Pripad {
        const char* nazev;
        std::function<void()> akce;
    };
    const Pripad pripady[] = {
        {"F9", [f] { QTest::keyClick(f->CRDBGrid1, Qt::Key_F9); }},
        // Shift+F9 (not typed: the application would keep Shift held for the tests that follow).
        {"Import (SF9)", [f] { f->btnImport->click(); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        r.clear();
        p.akce();
        EXPECT_EQ(r.texts(), QStringList({QStringLiteral("Nemáte oprávnění pro opravy !")}));
        EXPECT_FALSE(f->RezimOprav());
        EXPECT_EQ(ucty().size(), 2);
    }
}

// Group accounts of the chart are drawn light green, the others plainly.
TEST_F(CiselnikTest, GroupAccountsAreDrawnLightGreen)
{
    proved(inst.dm().pFIBDBData, "update HC01 set SKUP = 1 where UCET = '211000'");
    ui::Responder r;
    TFormHC0* f = otevri();
    EXPECT_EQ(f->model->index(0, 0).data(Qt::BackgroundRole), QVariant(QColor(185, 255, 185)));
    EXPECT_FALSE(f->model->index(1, 0).data(Qt::BackgroundRole).isValid());
}

// F9 on an empty list offers one new row; Enter in the last column of the last
// row saves it and appends the next.
TEST_F(CiselnikTest, AnEmptyListGetsARowAndEnterAtTheEndAppendsOne)
{
    proved(inst.dm().pFIBDBData, "delete from HC05");   // the template's usual units
    ui::Responder r;
    TFormHC0* f = otevri();
    f->PrepniCis("HC05", QStringLiteral("Měrné jednotky"), "MJ");
    EXPECT_EQ(f->model->rowCount(), 0);
    f->btnOpravyClick();
    ASSERT_EQ(f->model->rowCount(), 1);
    EXPECT_EQ(f->DatCis.state(), MemTable::State::Insert);
    napis(f, "MJ", "ks");
    const int posledni = f->model->columnCount() - 1;
    f->CRDBGrid1->setCurrentIndex(f->model->index(0, posledni));
    QTest::keyClick(f->CRDBGrid1, Qt::Key_Return);
    EXPECT_EQ(f->DatCis.RecordCount(), 1);
    EXPECT_EQ(f->DatCis.state(), MemTable::State::Insert);
    EXPECT_EQ(f->model->rowCount(), 2);
    EXPECT_EQ(f->CRDBGrid1->currentIndex(), f->model->index(1, 0));
    f->btnUlozClick();
    EXPECT_EQ(f->DatCis.RecordCount(), 1);
    EXPECT_TRUE(r.messages().empty()) << r.texts().join('\n').toStdString();
}

// A list without a template loader is copied from the system database's table;
// the chart of accounts is loaded by its loader. Cancel changes nothing.
TEST_F(CiselnikTest, ImportReplacesTheRowsByTheTemplate)
{
    proved(inst.dm().pFIBDBSys, "delete from HC05");
    proved(inst.dm().pFIBDBSys, "insert into HC05 (MJ, NAZEVMJ, KOD) values ('ks', 'kus', 'H87')");
    proved(inst.dm().pFIBDBSys, "insert into HC05 (MJ, NAZEVMJ, KOD) values ('m', 'metr', 'MTR')");
    proved(inst.dm().pFIBDBData, "delete from HC05");
    proved(inst.dm().pFIBDBData, "insert into HC05 (MJ, NAZEVMJ) values ('kg', 'kilogram')");
    struct Pripad {
        ui::Answer odpoved;
        int radku;
    };
    for (const Pripad& p : {Pripad{ui::No, 1}, Pripad{ui::Yes, 2}}) {
        ui::Responder r;
        r.answer(p.odpoved);
        TFormHC0* f = otevri();
        f->PrepniCis("HC05", QStringLiteral("Měrné jednotky"), "MJ");
        f->btnImportClick();
        EXPECT_EQ(r.texts(), QStringList({QStringLiteral("Obsah číselníku bude smazán\ra bude naplněn dle vzoru")}));
        EXPECT_EQ(f->model->rowCount(), p.radku);
        EXPECT_EQ(f->Tabulka, "HC05");
        delete f;
    }
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select list(MJ || '=' || KOD, ',') from (select MJ, KOD from HC05 order by MJ)");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsString(), "ks=H87,m=MTR");
}

// Closing the window with unsaved edits asks as switching does.
TEST_F(CiselnikTest, ClosingWithUnsavedEditsAsks)
{
    ui::Responder r;
    r.answer(ui::Yes);
    TFormHC0* f = otevri();
    f->btnOpravyClick();
    napis(f, "NAZEVUCTU", QStringLiteral("Hotovost"));
    delete f;
    EXPECT_EQ(r.texts(), QStringList({QStringLiteral("Uložit změny v tabulce Účtová osnova ?")}));
    EXPECT_EQ(ucty().first(), QStringLiteral("211000|Hotovost"));
    EXPECT_FALSE(OtevreneOkno<TFormHC0>());
}

// The relation list HC04: a tab shows its kind, a new row takes it, and a row
// without its code is refused with a message.
TEST_F(CiselnikTest, TheTabsOfTheRelationListFilterAndFillTheKind)
{
    auto& d = inst.dm().pFIBDBData;
    proved(d, "insert into HC04 (ID, DRUH, KOD, NAZEV) values (1, 'VZTAH', 'OTEC', 'Otec')");
    proved(d, "insert into HC04 (ID, DRUH, KOD, NAZEV) values (2, 'STAV', 'SVOB', 'Svobodný')");
    proved(d, "insert into HC04 (ID, DRUH, KOD, NAZEV) values (3, 'STAV', 'ZEN', 'Ženatý')");
    ui::Responder r;
    TFormHC0* f = otevri();
    f->PrepniCis("HC04", QStringLiteral("Vztahy a stavy"), "ID");
    ASSERT_EQ(f->TabControl1->count(), 4);
    struct Pripad {
        int zalozka;
        int radku;
        const char* druh;
    };
    const Pripad pripady[] = {{0, 1, "VZTAH"}, {1, 2, "STAV"}, {2, 0, "ZKRAT"}, {3, 0, "TYPU"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.druh);
        f->TabControl1->setCurrentIndex(p.zalozka);
        EXPECT_EQ(f->model->rowCount(), p.radku);
        f->btnOpravyClick();
        f->VlozRadek();
        EXPECT_EQ(pole(f, "DRUH"), p.druh);
        // the list shows its code and name only: a name without the code
        napis(f, "NAZEV", QStringLiteral("Bez kódu %1").arg(p.zalozka));
        r.clear();
        EXPECT_FALSE(f->DatCis.Post());
        EXPECT_EQ(r.texts(), QStringList({QStringLiteral("Není vyplněn povinný údaj KOD !")}));
        f->btnZrusClick();
    }
}

// The payroll calendar refuses a month whose days do not add up.
TEST_F(CiselnikTest, ACalendarMonthMustAddUp)
{
    proved(inst.dm().pFIBDBData,
           "recreate table MC01 (ROK integer not null, MESIC integer not null, POCETDNU integer,"
           " POCETPRACDNU integer, POCETSVATKU integer, POCETVOLNYCHDNU integer,"
           " constraint PK_MC01 primary key (ROK, MESIC))");
    proved(inst.dm().pFIBDBData, "insert into MC01 values (2024, 4, 30, 21, 1, 8)");
    struct Pripad {
        int prac, svatky, volne;
        QString zprava;
    };
    const Pripad pripady[] = {
        {21, 1, 7, QStringLiteral("Pozor ! Součet dnů (29) je různý od celkového počtu dnů !")},
        {20, 2, 8, {}},
    };
    ui::Responder r;
    TFormHC0* f = otevri();
    f->PrepniCis("MC01", QStringLiteral("Kalendář"), "ROK;MESIC");
    f->btnOpravyClick();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.prac);
        r.clear();
        f->DatCis.Edit();
        f->DatCis.FieldByName("POCETPRACDNU").setAsInteger(p.prac);
        f->DatCis.FieldByName("POCETSVATKU").setAsInteger(p.svatky);
        f->DatCis.FieldByName("POCETVOLNYCHDNU").setAsInteger(p.volne);
        EXPECT_EQ(f->DatCis.Post(), p.zprava.isEmpty());
        EXPECT_EQ(r.texts(), p.zprava.isEmpty() ? QStringList() : QStringList({p.zprava}));
        EXPECT_EQ(f->DatCis.state() == MemTable::State::Edit, !p.zprava.isEmpty());
    }
    f->btnUlozClick();
    db::Transaction t(inst.dm().pFIBDBData);
    db::Query q(t, "select POCETPRACDNU, POCETSVATKU from MC01");
    q.ExecQuery();
    EXPECT_EQ(q.field(0).AsInteger(), 20);
    EXPECT_EQ(q.field(1).AsInteger(), 2);
}

// Search and filter by the search column; an empty filter shows every row again.
TEST_F(CiselnikTest, SearchAndFilterByTheSearchColumn)
{
    ui::Responder r;
    TFormHC0* f = otevri();
    EXPECT_TRUE(f->Hledej("22"));
    EXPECT_EQ(pole(f, "UCET"), "221000");
    EXPECT_FALSE(f->Hledej("999"));
    EXPECT_EQ(pole(f, "UCET"), "221000");
    struct Pripad {
        const char* hodnota;
        int radku;
    };
    for (const Pripad& p : {Pripad{"22", 1}, Pripad{"2", 2}, Pripad{"3", 0}, Pripad{"", 2}}) {
        SCOPED_TRACE(p.hodnota);
        f->Filtruj(QLatin1String(p.hodnota));
        EXPECT_EQ(f->model->rowCount(), p.radku);
        EXPECT_EQ(f->PocetVet1, p.radku);
    }
}

// The print button names the list's report template, with the tab on a list with tabs.
TEST_F(CiselnikTest, TheReportTemplateIsNamedByTheListAndTab)
{
    ui::Responder r;
    // The print goes to the preview with the list's rows and the firm's name.
    testsupport::ZaznamTisku spoustec;
    NastavSpoustecSestav(&spoustec);
    TH002.Nazev = QStringLiteral("Firma s.r.o.");
    TFormHC0* f = otevri();
    struct Pripad {
        const char* tab;
        const char* trid;
        int zalozka;
        const char* sablona;
    };
    const Pripad pripady[] = {
        {"HC01", "UCET", 0, "TCISHC011"}, {"HC01", "UCET", 1, "TCISHC012"}, {"HC05", "MJ", -1, "TCISHC05"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.sablona);
        f->PrepniCis(QLatin1String(p.tab), QLatin1String(p.tab), QLatin1String(p.trid));
        if (p.zalozka >= 0) f->TabControl1->setCurrentIndex(p.zalozka);
        QTest::keyClick(f->CRDBGrid1, Qt::Key_F6);
        EXPECT_EQ(f->SablonaTisku, p.sablona);
        ASSERT_FALSE(spoustec.behy.empty());
        EXPECT_EQ(spoustec.behy.back().first, 21);
        EXPECT_EQ(spoustec.behy.back().second.nazev, p.sablona);
        EXPECT_EQ(spoustec.behy.back().second.parametry, (QStringList{p.sablona, "Firma s.r.o."}));
        EXPECT_EQ(spoustec.behy.back().second.radky, &f->DatCis);
    }
    EXPECT_EQ(spoustec.behy.size(), 3u);
    NastavSpoustecSestav(nullptr);
}

// F5 asks for the start of the search column; Cancel shows every row again.
// F3 asks in the same way and moves to the row.
TEST_F(CiselnikTest, F5FiltersAndF3SearchesWithTheValueAskedFor)
{
    ui::Responder r;
    TFormHC0* f = otevri();
    testsupport::ModalniSkript s;
    QString titulek;
    auto zadej = [&titulek](const char* text) {
        return [&titulek, text](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(d, nullptr);
            titulek = d->windowTitle() + "|" + d->labelText();
            d->setTextValue(QLatin1String(text));
            d->accept();
        };
    };
    s.pak(zadej("22"));
    QTest::keyClick(f->CRDBGrid1, Qt::Key_F5);
    EXPECT_EQ(titulek, "Filtr podle \"UCET\"|Zadej UCET");
    EXPECT_EQ(f->model->rowCount(), 1);
    s.pak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    QTest::keyClick(f->CRDBGrid1, Qt::Key_F5);
    EXPECT_EQ(f->model->rowCount(), 2);
    s.pak(zadej("221"));
    QTest::keyClick(f->CRDBGrid1, Qt::Key_F3);
    EXPECT_EQ(titulek, QStringLiteral("Vyhledávání podle \"UCET\"|Zadej UCET"));
    EXPECT_EQ(pole(f, "UCET"), "221000");
}
