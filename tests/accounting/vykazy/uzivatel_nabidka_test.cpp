// The statements page worked as a bookkeeper works it on a fresh installation:
// last year's values typed after F9, the rows of the computed statements
// edited and summed from their menu, the correction in thousands through its
// dialog, the tables behind the figures, the accounts under the balance sheet,
// another order of the rows and the portal offered after the return is saved.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest/QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/vykazy/doklady.h"
#include "accounting/formudl.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "support/modalni.h"
#include "support/pripojeni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace {

using testsupport::UzivatelskyProgram;

class ZachyceniAdresy : public QObject {
    Q_OBJECT
public:
    QList<QUrl> adresy;
public slots:
    void otevri(const QUrl& u) { adresy << u; }
};

// The grid row showing statement row `radek`, -1 when not shown.
int radekVMrizce(QTableWidget* g, int radek)
{
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == QString::number(radek)) return r;
    return -1;
}

QString bunkaRadku(QTableWidget* g, int radek, int sloupec)
{
    const int r = radekVMrizce(g, radek);
    // The thousands are grouped by a no-break space, as the program shows money.
    return r < 0 ? QStringLiteral("missing") : g->item(r, sloupec)->text().replace(QChar(0x00A0), QLatin1Char(' '));
}

// The document of one line 221000 with the whole amount: a journal row of
// this month, so that the statements have turnovers to compute.
void zapisDoklad(QWidget* okno)
{
    vykazytest::zapisDoklad(okno, {{QStringLiteral("221000"), QStringLiteral("Tržba na účet"), QStringLiteral("1500,40")}});
}

// The journal window with its statements page in view, with the document
// above typed first when asked.
TStrankaVykazu* stranka(UzivatelskyProgram& program, bool sDokladem = false)
{
    TFormU11* okno = nullptr;
    vykazytest::otevriDenik(program, okno);
    if (!okno) return nullptr;
    if (sDokladem) {
        zapisDoklad(okno);
        if (testsupport::orezaneRadky(DataModule1->pFIBDBData, "select UCETM, UCETD, cast(KC as numeric(18,2)) from H052") !=
            QStringList{QStringLiteral("221000|602000|1500.4")})
            return nullptr;
        program.odpovedi().clear();
    }
    testsupport::zalozka(okno->findChild<QTabWidget*>(QStringLiteral("PageControl1")), QStringLiteral("Účetní výkazy"));
    UzivatelskyProgram::zpracujUdalosti();
    return okno->findChild<TStrankaVykazu*>();
}

// The whole statements of the year computed ("Výpočet"), whatever it reports answered.
void spocti(UzivatelskyProgram& program, TStrankaVykazu* s)
{
    const int rok = programtime::today().year();
    testsupport::prepis(s->DBEditA91, QString::number(rok * 100 + 1));
    testsupport::prepis(s->DBEditA92, QString::number(rok * 100 + 13));
    if (s->CheckBoxA92->isChecked()) QTest::mouseClick(s->CheckBoxA92, Qt::LeftButton);
    QTest::mouseClick(s->btnVypocetVyk, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    program.odpovedi().clear();
}

// A right click into the grid's rows opens its menu; the item is chosen with the keys.
void otevriMenu(QTableWidget* g)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), g->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(g->viewport(), &e);
    UzivatelskyProgram::zpracujUdalosti();
}

void zavriMenu(QTableWidget* g, QMenu* menu)
{
    QTest::keyClick(menu, Qt::Key_Escape);
    UzivatelskyProgram::zpracujUdalosti();
    QApplication::setActiveWindow(g->window());
}

void zMenu(QTableWidget* g, QMenu* menu, QAction* akce)
{
    otevriMenu(g);
    ASSERT_TRUE(menu->isVisible());
    ASSERT_TRUE(akce->isEnabled());
    menu->setActiveAction(akce);
    QTest::keyClick(menu, Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    QApplication::setActiveWindow(g->window());
}

void klikniZalozku(QTabBar* t, int i)
{
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i).center());
    UzivatelskyProgram::zpracujUdalosti();
}

}  // namespace

TEST(UzivatelVykazyNabidka, LastYearsValuesAreTypedAfterF9AndWrittenOrCancelled)
{
    UzivatelskyProgram program;
    TStrankaVykazu* s = stranka(program);
    ASSERT_TRUE(s);
    db::Database& d = DataModule1->pFIBDBData;
    testsupport::zalozka(s->PageControlA91, QStringLiteral("Minulé roky"));
    QTableWidget* g = s->CRDBGridA93;
    // The grid shows the abridged rows by default: C.IV. money, the next shown row is D.
    const int penize = 71;
    ASSERT_GE(radekVMrizce(g, penize), 0);
    UzivatelskyProgram::klikni(g);
    g->setCurrentCell(radekVMrizce(g, penize), 0);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(s->opravujeMinule());
    EXPECT_TRUE(s->btnZapsatMR->isVisible());
    EXPECT_FALSE(s->btnNulujMR1->isEnabled());
    EXPECT_EQ(g->currentColumn(), 3);   // last year's crowns
    EXPECT_EQ(g->currentRow(), radekVMrizce(g, penize));

    // Slips are refused with a message; the cell keeps its value and the row stays.
    struct Preklep { const char* text; const char* zprava; };
    for (const Preklep& p : {Preklep{"abc", "Chybně zadaná hodnota !"}, Preklep{"99999999999999", "Hodnota je mimo povolený rozsah !"}}) {
        UzivatelskyProgram::pis(QString::fromUtf8(p.text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(program.odpovedi().texts(), QStringList{QString::fromUtf8(p.zprava)}) << p.text;
        EXPECT_EQ(bunkaRadku(g, penize, 3), QStringLiteral("0,00")) << p.text;
        EXPECT_EQ(g->currentRow(), radekVMrizce(g, penize)) << p.text;
        program.odpovedi().clear();
    }
    UzivatelskyProgram::pis(QStringLiteral("1 500,40"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(bunkaRadku(g, penize, 3), QStringLiteral("1 500,40"));
    EXPECT_EQ(g->currentRow(), radekVMrizce(g, penize) + 1);   // Enter moved on

    // The other statement waits until the edit is finished.
    klikniZalozku(s->TabControlA93, 1);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Dokončete opravy zadání minulých let !")});
    EXPECT_EQ(s->TabControlA93->currentIndex(), 0);
    program.odpovedi().clear();
    // Nothing is in the database before the write.
    EXPECT_EQ(testsupport::orezaneRadky(d, "select MR1 from UC10 where TYP = 1 and RADEK = 71"), QStringList{"0"});

    UzivatelskyProgram::klikni(g);
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(s->opravujeMinule());
    EXPECT_FALSE(s->btnZapsatMR->isVisible());
    EXPECT_EQ(testsupport::orezaneRadky(d, "select MR1 from UC10 where TYP = 1 and RADEK = 71"), QStringList{"1500.4"});

    // Typed and then cancelled with Esc: nothing is written.
    g->setCurrentCell(radekVMrizce(g, penize), 0);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    ASSERT_TRUE(s->opravujeMinule());
    UzivatelskyProgram::pis(QStringLiteral("7"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(s->opravujeMinule());
    EXPECT_EQ(bunkaRadku(g, penize, 3), QStringLiteral("1 500,40"));
    EXPECT_EQ(testsupport::orezaneRadky(d, "select MR1 from UC10 where TYP = 1 and RADEK = 71"), QStringList{"1500.4"});
    klikniZalozku(s->TabControlA93, 1);
    EXPECT_EQ(s->TabControlA93->currentIndex(), 1);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty());

    // The window's own correction button starts the same typing, on this sub-page only.
    auto* okno = program.h01().findChild<TFormU11*>(QStringLiteral("FormU11"));
    ASSERT_TRUE(okno->btnOpravit->isEnabled());
    QTest::mouseClick(okno->btnOpravit, Qt::LeftButton);
    EXPECT_TRUE(s->opravujeMinule());
    QTest::mouseClick(s->btnZrusitMR, Qt::LeftButton);
    EXPECT_FALSE(s->opravujeMinule());
    testsupport::zalozka(s->PageControlA91, QStringLiteral("Rozvaha"));
    EXPECT_FALSE(okno->btnOpravit->isEnabled());
}

TEST(UzivatelVykazyNabidka, TypedRowsAreSummedAndTheChosenRowCorrectedThroughTheDialog)
{
    UzivatelskyProgram program;
    TStrankaVykazu* s = stranka(program, true);
    ASSERT_TRUE(s) << program.odpovedi().texts().join(" | ").toStdString();
    if (!s->CheckBoxA91->isChecked()) QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);   // in thousands
    spocti(program, s);
    testsupport::zalozka(s->PageControlA91, QStringLiteral("Rozvaha"));
    QTableWidget* g = s->CRDBGridA91;
    // The bank account 221000 is linked to C.IV.2. money on accounts; its
    // 1 500.40 is 2 thousand (1.5004 rounded half away from zero), and so is
    // the assets total 1 it is summed into through C.IV. and C.
    const int banka = 73;
    ASSERT_GE(radekVMrizce(g, banka), 0);
    ASSERT_GE(radekVMrizce(g, 1), 0);
    EXPECT_EQ(bunkaRadku(g, banka, 3), QStringLiteral("2,00"));
    EXPECT_EQ(bunkaRadku(g, 1, 3), QStringLiteral("2,00"));

    // The menu offers editing; once on, it offers browsing back.
    otevriMenu(g);
    EXPECT_EQ(s->mnuVykEdit->text(), QStringLiteral("Povolit zadání změn"));
    zavriMenu(g, s->PopupMenuVyk);
    zMenu(g, s->PopupMenuVyk, s->mnuVykEdit);
    otevriMenu(g);
    EXPECT_EQ(s->mnuVykEdit->text(), QStringLiteral("Přepnout na prohlížení"));
    zavriMenu(g, s->PopupMenuVyk);

    // 12 thousand typed into column 1 of the bank row in place of the computed 2,
    // the sums computed again up to the assets total; a letter is refused.
    UzivatelskyProgram::klikni(g);
    g->setCurrentCell(radekVMrizce(g, banka), 3);
    UzivatelskyProgram::pis(QStringLiteral("x"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Chybně zadaná hodnota !")});
    program.odpovedi().clear();
    g->setCurrentCell(radekVMrizce(g, banka), 3);
    UzivatelskyProgram::pis(QStringLiteral("12"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(bunkaRadku(g, banka, 3), QStringLiteral("12,00"));
    EXPECT_EQ(bunkaRadku(g, 1, 3), QStringLiteral("2,00"));   // not summed yet
    zMenu(g, s->PopupMenuVyk, s->mnuVykSum);
    EXPECT_EQ(bunkaRadku(g, 1, 3), QStringLiteral("12,00"));
    EXPECT_EQ(bunkaRadku(g, banka, 3), QStringLiteral("12,00"));

    // The assets total in the net column typed 12 above the liabilities (the
    // year's result 1 500.40 makes them 2 thousand).
    g->setCurrentCell(radekVMrizce(g, 1), 5);
    UzivatelskyProgram::pis(QStringLiteral("14"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zMenu(g, s->PopupMenuVyk, s->mnuVykEdit);   // back to browsing

    // A sum row cannot take the correction; the bank row can.
    g->setCurrentCell(radekVMrizce(g, 1), 0);
    zMenu(g, s->PopupMenuVyk, s->mnuVykRadekKor);
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Řádek 1 je nápočtový !\rPro korekci vyberte jiný řádek !")});
    EXPECT_EQ(s->aktivaRadek(), 0);
    program.odpovedi().clear();
    g->setCurrentCell(radekVMrizce(g, banka), 0);
    zMenu(g, s->PopupMenuVyk, s->mnuVykRadekKor);
    EXPECT_TRUE(program.odpovedi().texts().isEmpty());
    EXPECT_EQ(s->aktivaRadek(), banka);

    // The correction goes through the dialog: 12 taken off the bank row.
    {
        testsupport::ModalniSkript skript;
        skript.pak([banka](QWidget* w) {
            auto* dlg = qobject_cast<TFormUDL*>(w);
            ASSERT_TRUE(dlg);
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Korekce aktiv a pasiv rozvahy"));
            EXPECT_EQ(dlg->DBEditAktivaRadek->text(), QString::number(banka));
            EXPECT_EQ(dlg->DBEditPasivaRadek->text(), QStringLiteral("0"));
            EXPECT_TRUE(dlg->DBEditAktivaT->isReadOnly());
            testsupport::prepis(dlg->DBEditAktivaKorekce, QStringLiteral("-12"));
            QTest::mouseClick(dlg->btnKorekce, Qt::LeftButton);
        });
        QTest::mouseClick(s->btnKorVyp, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Korekce včetně nápočtu hodnot byla provedena !")});
    EXPECT_EQ(bunkaRadku(g, banka, 3), QStringLiteral("0,00"));
    EXPECT_EQ(bunkaRadku(g, 1, 3), QStringLiteral("0,00"));
    program.odpovedi().clear();

    // "Konec" leaves the rows as they are.
    g->setCurrentCell(radekVMrizce(g, banka), 0);
    zMenu(g, s->PopupMenuVyk, s->mnuVykEdit);
    g->setCurrentCell(radekVMrizce(g, 1), 5);
    UzivatelskyProgram::pis(QStringLiteral("5"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* dlg = qobject_cast<TFormUDL*>(w);
            ASSERT_TRUE(dlg);
            testsupport::prepis(dlg->DBEditAktivaKorekce, QStringLiteral("3"));
            QTest::mouseClick(dlg->btnKonec, Qt::LeftButton);
        });
        QTest::mouseClick(s->btnKorVyp, Qt::LeftButton);
    }
    EXPECT_TRUE(program.odpovedi().texts().isEmpty()) << program.odpovedi().texts().join(" | ").toStdString();
    EXPECT_EQ(bunkaRadku(g, banka, 3), QStringLiteral("0,00"));
    // A letter in the amount is refused and nothing changes.
    {
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* dlg = qobject_cast<TFormUDL*>(w);
            ASSERT_TRUE(dlg);
            testsupport::prepis(dlg->DBEditAktivaKorekce, QStringLiteral("3x"));
            QTest::mouseClick(dlg->btnKorekce, Qt::LeftButton);
        });
        QTest::mouseClick(s->btnKorVyp, Qt::LeftButton);
    }
    EXPECT_EQ(program.odpovedi().texts(), QStringList{QStringLiteral("Chybně zadaná hodnota !")});
    EXPECT_EQ(bunkaRadku(g, banka, 3), QStringLiteral("0,00"));

    // The correction changed thousands only: the crowns stay as computed.
    QTest::mouseClick(s->CheckBoxA91, Qt::LeftButton);
    EXPECT_EQ(bunkaRadku(g, banka, 3), QStringLiteral("1 500,40"));
    EXPECT_EQ(bunkaRadku(g, 1, 3), QStringLiteral("1 500,40"));
}

TEST(UzivatelVykazyNabidka, TablesBehindTheFiguresAccountsUnderTheBalanceSheetAndTheOrderOfRows)
{
    UzivatelskyProgram program;
    TStrankaVykazu* s = stranka(program, true);
    ASSERT_TRUE(s) << program.odpovedi().texts().join(" | ").toStdString();
    spocti(program, s);

    // The row-contents grid shows the table chosen from its menu.
    const auto sloupec0 = [&] {
        QStringList t;
        for (int r = 0; r < s->GridA95->rowCount(); ++r) t << s->GridA95->item(r, 0)->text();
        return t;
    };
    testsupport::zalozka(s->PageControlA91, QStringLiteral("Kontrolní sestavy"));
    testsupport::zalozka(s->PageControlA92, QStringLiteral("Náplň řádků výkazu"));
    EXPECT_FALSE(s->mnu_U151->isEnabled());
    zMenu(s->GridA95, s->PopupMenuA95, s->mnu_U180);
    EXPECT_EQ(s->GridA95->horizontalHeaderItem(8)->text(), QStringLiteral("Zůstatek MD"));
    EXPECT_EQ(sloupec0(), (QStringList{"221000", "602000"}));
    zMenu(s->GridA95, s->PopupMenuA95, s->mnu_DatA93);
    EXPECT_EQ(sloupec0(), (QStringList{"221000", "602000"}));
    EXPECT_EQ(s->GridA95->item(0, 4)->text().replace(QChar(0x00A0), QLatin1Char(' ')), QStringLiteral("1 500,40"));
    // The code-list errors: none, both accounts have their statement rows.
    zMenu(s->GridA95, s->PopupMenuA95, s->mnu_DatA94);
    EXPECT_EQ(s->GridA95->horizontalHeaderItem(1)->text(), QStringLiteral("Kód"));
    EXPECT_EQ(s->GridA95->rowCount(), 0);
    zMenu(s->GridA95, s->PopupMenuA95, s->mnu_HC01);
    EXPECT_EQ(s->GridA95->horizontalHeaderItem(1)->text(), QStringLiteral("ROAK"));
    const int bankaVOsnove = sloupec0().indexOf(QStringLiteral("221000"));
    ASSERT_GE(bankaVOsnove, 0);
    EXPECT_EQ(s->GridA95->item(bankaVOsnove, 1)->text(), QStringLiteral("73"));
    zMenu(s->GridA95, s->PopupMenuA95, s->mnu_DatA91);
    EXPECT_EQ(s->GridA95->rowCount(), int(s->vysledek().rozvaha.radky.size()));

    // The account totals under the balance sheet: all of them, or the
    // accounts of the current row (the bank row's gross is 221000, nothing
    // corrects it; goodwill has no account in a fresh chart); the two boxes
    // exclude each other.
    testsupport::zalozka(s->PageControlA91, QStringLiteral("Rozvaha"));
    QTableWidget* g = s->CRDBGridA91;
    const auto ucty = [&] {
        QStringList t;
        for (int r = 0; r < s->CRDBGridA91A->rowCount(); ++r) t << s->CRDBGridA91A->item(r, 0)->text();
        return t;
    };
    EXPECT_EQ(ucty(), (QStringList{"221000", "602000"}));
    g->setCurrentCell(radekVMrizce(g, 73), 0);
    QTest::mouseClick(s->CheckBoxA911, Qt::LeftButton);
    EXPECT_EQ(ucty(), QStringList{"221000"});
    g->setCurrentCell(radekVMrizce(g, 9), 0);
    EXPECT_EQ(s->CRDBGridA91A->rowCount(), 0);
    g->setCurrentCell(radekVMrizce(g, 73), 0);
    QTest::mouseClick(s->CheckBoxA912, Qt::LeftButton);
    EXPECT_FALSE(s->CheckBoxA911->isChecked());
    EXPECT_EQ(s->CRDBGridA91A->rowCount(), 0);
    QTest::mouseClick(s->CheckBoxA912, Qt::LeftButton);
    EXPECT_EQ(ucty(), (QStringList{"221000", "602000"}));

    // A click on a heading orders by that column, a second reverses, a third
    // returns to the print order.
    const QString prvni = g->item(0, 0)->text();
    int nejvyssi = 0;
    for (int r = 0; r < g->rowCount(); ++r) nejvyssi = std::max(nejvyssi, g->item(r, 0)->text().toInt());
    QHeaderView* h = g->horizontalHeader();
    const QPoint radekHlavicky(h->sectionViewportPosition(0) + 5, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, radekHlavicky);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("1"));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, radekHlavicky);
    EXPECT_EQ(g->item(0, 0)->text(), QString::number(nejvyssi));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, radekHlavicky);
    EXPECT_EQ(g->item(0, 0)->text(), prvni);
}

TEST(UzivatelVykazyNabidka, TheSavedReturnOffersThePortalsUploadPage)
{
    UzivatelskyProgram program;
    // The tax office the return goes to, as the bookkeeper sets it first.
    ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(program, {{"KODFU", "451"}}));
    TStrankaVykazu* s = stranka(program, true);
    ASSERT_TRUE(s) << program.odpovedi().texts().join(" | ").toStdString();
    spocti(program, s);
    ZachyceniAdresy prohlizec;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &prohlizec, "otevri");
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("dppo.xml"));
    const QString otazka = QStringLiteral("Byl zapsán soubor ") + soubor +
                           QStringLiteral("\rPokračujte ve zpracování souboru na adisepo.financnisprava.cz"
                                          "\rOtevřít portál adisepo v prohlížeči ?");
    // Declined: the file is there, no page opens.
    program.odpovedi().answerFile(soubor);
    program.odpovedi().answer(ui::No);
    QTest::mouseClick(s->btnVystupDat, Qt::LeftButton);
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{QStringLiteral("Výstup dat výkazů do XML souboru pro EPO"), otazka}));
    EXPECT_TRUE(QFile::exists(soubor));
    EXPECT_TRUE(prohlizec.adresy.isEmpty());
    // Accepted: the portal's page for loading a filing.
    program.odpovedi().clear();
    program.odpovedi().answerFile(soubor);
    program.odpovedi().answer(ui::Yes);
    QTest::mouseClick(s->btnVystupDat, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(program.odpovedi().texts(), (QStringList{QStringLiteral("Výstup dat výkazů do XML souboru pro EPO"), otazka}));
    ASSERT_EQ(prohlizec.adresy.size(), 1);
    EXPECT_EQ(prohlizec.adresy[0].toString(), QStringLiteral("https://adisepo.financnisprava.cz/pmd/epo/formulare?nacteni=1"));
}

#include "uzivatel_nabidka_test.moc"
