// The received invoice's detail as its user works it from a fresh first
// start: the approval steps added by "Přidej - zkontroloval" and "Přidej -
// vedoucí" (each offering only the users of its level) and typed into the
// steps' grid, where Enter walks the columns and past the last row adds a
// step; the schedule's first instalment when its empty grid is entered; the
// detail's pages by Ctrl+F12, the register look-up by Shift+F7, Esc in the
// issue date of an entry without lines, the status "Načtena faktura" and the
// lines variant under the list laid out as the detail's lines.
#include "accounting/fakturyp/fakturyptest.h"
#include <QButtonGroup>
#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include "addresses/registr.h"
#include "addresses/registrmock.h"
#include "books/formc01.h"
#include "support/vyber.h"
#include "books/seznamknihy.h"
#include "platform/net.h"
#include "platform/ui.h"
#include "shared/dialogs/statusbar.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"

namespace detailfp {

using namespace fakturyptest;

// The titles of a grid's shown columns.
QStringList titulky(QTableView* g)
{
    QStringList t;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (!g->isColumnHidden(c)) t << g->model()->headerData(c, Qt::Horizontal).toString();
    return t;
}

class DetailFPTest : public FakturyPTest {
protected:
    // The head of a new invoice typed, with one line.
    void hlava(const char* dodavatel)
    {
        ASSERT_TRUE(zacni()) << vse();
        napis("NAZEV", u(dodavatel));
        napis("VARSYM", u("4711"));
        napis("TEXTFA", u("Služby"));
        radek(u("009"), u("500"));
        ASSERT_EQ(kniha->U222.RecordCount(), 1) << vse();
    }
    // Written without posting; the supplier joins the address book.
    QString zapisFakturu()
    {
        program->odpovedi().answer(ui::Yes);
        program->odpovedi().answer(ui::No);
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
};

TEST_F(DetailFPTest, ApprovalStepsArePickedByTheirButtonsAndTypedIntoTheGrid)
{
    // The users as the login copies them into the firm: two controllers, one approver.
    for (db::Database* d : {&DataModule1->pFIBDBSys, &data()}) {
        testsupport::proved(*d, u("insert into H011 (CU, UZIVATEL, STUPEN) values (11, 'Adam', '1')"));
        testsupport::proved(*d, u("insert into H011 (CU, UZIVATEL, STUPEN) values (12, 'Bára', '2')"));
        testsupport::proved(*d, u("insert into H011 (CU, UZIVATEL, STUPEN) values (13, 'Cyril', '1')"));
    }
    FormH02->NactiUzivatele();
    TU001.FPSchvalZp = 1;
    ASSERT_NO_FATAL_FAILURE(hlava("Dodavatel Kroky"));
    TFrameUF2* f = ramec();
    testsupport::zalozka(f->PageControlA1, u("Schvalovatelé"));
    EXPECT_EQ(kniha->H046.RecordCount(), 0);
    QStringList kontrolori, vedouci;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::zvolVeVyberu("UZIVATEL", u("Cyril"), &kontrolori));
        UzivatelskyProgram::klikni(f->btnPridejKontrola);
        zpracuj();
    }
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::zvolVeVyberu("UZIVATEL", u("Bára"), &vedouci));
        UzivatelskyProgram::klikni(f->btnPridejVedouci);
        zpracuj();
    }
    EXPECT_EQ(kontrolori, (QStringList{u("Adam"), u("Cyril")}));
    EXPECT_EQ(vedouci, QStringList{u("Bára")});
    ASSERT_EQ(kniha->H046.RecordCount(), 2) << vse();

    // Enter walks the last step's columns; past its last column a new step.
    QTableView* g = f->DBGridSchval;
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    const int jmeno = m->columnOf(u("JMENO"));
    ASSERT_GE(jmeno, 0);
    EXPECT_EQ(titulky(g), (QStringList{u("Jméno"), u("Typ"), u("Stav"), u("Důvod zamítnutí"), u("Změněno")}));
    g->setFocus();
    g->setCurrentIndex(m->index(1, jmeno));
    zpracuj();
    for (int i = 0; i < m->columnCount() && m->rowCount() < 3; ++i) {
        QTest::keyClick(UzivatelskyProgram::fokus(), Qt::Key_Return);
        zpracuj();
    }
    ASSERT_EQ(m->rowCount(), 3) << vse();
    EXPECT_EQ(g->currentIndex().row(), 2);
    // a name typed into the new step: the user of that name and his level
    g->setCurrentIndex(m->index(2, jmeno));
    zpracuj();
    UzivatelskyProgram::pis(u("Adam"));
    QTest::keyClick(UzivatelskyProgram::fokus(), Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(g->currentIndex().column(), jmeno + 1);
    // a name of nobody typed over a controller: the picker offers the controllers
    QStringList kdokoli;
    {
        g->setCurrentIndex(m->index(0, jmeno));
        zpracuj();
        UzivatelskyProgram::pis(u("Xaver"));
        testsupport::ModalniSkript s;
        s.pak(testsupport::zvolVeVyberu("UZIVATEL", u("Adam"), &kdokoli));
        QTest::keyClick(UzivatelskyProgram::fokus(), Qt::Key_Return);
        zpracuj();
    }
    EXPECT_EQ(kdokoli, (QStringList{u("Adam"), u("Cyril")}));
    const QString n = zapisFakturu();
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(radky(u("select POR, JMENO, TYP, CUS, STAV from H046 where FAKTURA = :P1 order by POR"), {n}),
              (QStringList{u("1|Adam|1|11|0"), u("2|Bára|2|12|0"), u("3|Adam|1|11|0")}))
        << vse();
}

TEST_F(DetailFPTest, AnEmptyScheduleGetsItsFirstInstalmentWhenEntered)
{
    ASSERT_NO_FATAL_FAILURE(hlava("Leasing Prvni"));
    TFrameUF2* f = ramec();
    testsupport::zalozka(f->PageControlA1, u("Splatnost"));
    UzivatelskyProgram::klikni(f->RadioGroupSplat1->button(1));
    zpracuj();
    // no amount of an instalment: entering the grid adds nothing
    UzivatelskyProgram::klikni(f->DBGridSplatky);
    zpracuj();
    EXPECT_EQ(f->DBGridSplatky->model()->rowCount(), 0);
    EXPECT_EQ(titulky(f->DBGridSplatky), (QStringList{u("Typ"), u("Splatnost"), u("Částka"), u("Jistina"), u("Úroky"),
                                                      u("Pojistné"), u("Měna"), u("Poznámka")}));
    napis("SP_CASTKA", u("2500"));
    napis("SP_MENA", u("CZK"));
    UzivatelskyProgram::klikni(f->DBGridSplatky);
    zpracuj();
    ASSERT_EQ(f->DBGridSplatky->model()->rowCount(), 1);
    EXPECT_EQ(kniha->H047.FieldByName(u("TYP")).AsInteger(), 2);
    EXPECT_EQ(kniha->H047.CastkaPole(u("CASTKA")), Currency::fromInt(2500));
    EXPECT_EQ(kniha->H047.CastkaPole(u("JISTINA")), Currency::fromInt(2500));
    // entered again with its row: no second one
    f->PageControlA1->setCurrentIndex(0);
    zpracuj();
    testsupport::zalozka(f->PageControlA1, u("Splatnost"));
    UzivatelskyProgram::klikni(f->DBGridSplatky);
    zpracuj();
    EXPECT_EQ(f->DBGridSplatky->model()->rowCount(), 1);
    // written with the invoice
    const QString n = zapisFakturu();
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(radky(u("select TYP, CASTKA, JISTINA, UROKY from H047 where FAKTURA = :P1"), {n}), QStringList{u("2|2500|2500|0")});
}

TEST_F(DetailFPTest, FrameKeysTurnPagesLookUpTheSupplierAndEscEndsAnEmptyEntry)
{
    netservers::Certificates tls;
    net::setCaFile(tls.ca());
    registrmock::Sluzba sluzba(tls);
    registr::NastavAdresy(sluzba.url("/ares"), {}, sluzba.url("/vies"));
    sluzba.odpovidej("{\"ico\":\"27082440\",\"dic\":\"CZ27082440\",\"obchodniJmeno\":\"Husa s.r.o.\","
                     "\"sidlo\":{\"nazevStatu\":\"Česká republika\",\"nazevObce\":\"Brno\",\"nazevUlice\":\"Husova\","
                     "\"cisloDomovni\":12,\"psc\":60200}}");
    ASSERT_TRUE(zacni()) << vse();
    TFrameUF2* f = ramec();
    // Esc in the issue date of an entry without lines ends it
    QLineEdit* datum = f->EditPole(u("DATVYST"));
    datum->setFocus();
    zpracuj();
    QTest::keyClick(datum, Qt::Key_Escape);
    zpracuj();
    EXPECT_FALSE(kniha->bF2);
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("0"));

    ASSERT_TRUE(zacni()) << vse();
    // Shift+F7 without an IČO
    program->odpovedi().clear();
    napis("NAZEV", u("Husa"));
    klavesa(Qt::Key_F7, Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(zpravy(), QStringList{u("Není zadáno IČO subjektu !")});
    // typed and still in its edit: taken first, then the register's data taken over
    QLineEdit* ico = f->EditPole(u("ICO"));
    ico->setFocus();
    zpracuj();
    UzivatelskyProgram::pis(u("27082440"));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* b = w->findChild<QPushButton*>(u("btnPrevzit"));
            ASSERT_TRUE(b && b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        klavesa(Qt::Key_F7, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_TRUE(sluzba.prijato(1).startsWith("GET /ares/ekonomicke-subjekty/27082440\n"));
    for (const auto& [pole, text] : std::vector<std::pair<const char*, const char*>>{
             {"NAZEV", "Husa s.r.o."}, {"NAZEV1", "Husa s.r.o."}, {"ULICE", "Husova 12"}, {"MISTO", "Brno"},
             {"PSC", "60200"}, {"ICO", "27082440"}, {"DIC", "CZ27082440"}})
        EXPECT_EQ(naObrazovce(pole), u(text)) << pole;
    // Ctrl+F12 the detail's pages on, Ctrl+Shift+F12 back round
    QTabWidget* stranky = f->PageControlA1;
    EXPECT_EQ(stranky->currentIndex(), 0);
    klavesa(Qt::Key_F12, Qt::ControlModifier);
    zpracuj();
    EXPECT_EQ(stranky->tabText(stranky->currentIndex()), u("Splatnost"));
    klavesa(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    klavesa(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    zpracuj();
    EXPECT_EQ(stranky->currentIndex(), stranky->count() - 1);
    EXPECT_EQ(kniha->PageControl1->currentIndex(), 1);
    // Alt+F2 starts nothing else in an entry
    klavesa(Qt::Key_F2, Qt::AltModifier);
    zpracuj();
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(naObrazovce("NAZEV"), u("Husa s.r.o."));
    // with a line, Esc in the issue date goes to the lines and the entry stays
    stranky->setCurrentIndex(0);
    napis("TEXTFA", u("Služby"));
    radek(u("009"), u("100"));
    datum->setFocus();
    zpracuj();
    QTest::keyClick(datum, Qt::Key_Escape);
    zpracuj();
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(kniha->U222.RecordCount(), 1);
    registr::NastavAdresy({}, {}, {});
    net::setCaFile(QString());
}

TEST_F(DetailFPTest, ABrowsedInvoiceIsToldAndItsLinesVariantIsLaidOutAsTheDetail)
{
    ASSERT_NO_FATAL_FAILURE(hlava("Dodavatel Varianta"));
    napis("ICO", u("27082440"));
    const QString n = zapisFakturu();
    ASSERT_FALSE(n.isEmpty()) << vse();
    kniha->PageControl1->setCurrentIndex(0);
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
    kniha->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_EQ(TextPanelu(6), u("Načtena faktura ") + n);
    // the register's extract of a browsed invoice's supplier: shown, not taken over
    {
        netservers::Certificates tls;
        net::setCaFile(tls.ca());
        registrmock::Sluzba sluzba(tls);
        registr::NastavAdresy(sluzba.url("/ares"), {}, sluzba.url("/vies"));
        sluzba.odpovidej("{\"ico\":\"27082440\",\"obchodniJmeno\":\"Husa s.r.o.\"}");
        bool prevzit = true;
        testsupport::ModalniSkript s;
        s.pak([&prevzit](QWidget* w) {
            auto* b = w->findChild<QPushButton*>(u("btnPrevzit"));
            ASSERT_TRUE(b);
            prevzit = b->isEnabled();
            static_cast<QDialog*>(w)->reject();
        });
        klavesa(Qt::Key_F7, Qt::ShiftModifier);
        zpracuj();
        EXPECT_FALSE(prevzit);
        EXPECT_EQ(sluzba.pocetPrijatych(), 1);
        EXPECT_EQ(hodnota(u("select NAZEV from H021 where FAKTURA = :P1"), {n}), u("Dodavatel Varianta"));
        registr::NastavAdresy({}, {}, {});
        net::setCaFile(QString());
    }
    // The lines under the list: quantities and prices only as the detail shows them.
    kniha->PageControl1->setCurrentIndex(0);
    zpracuj();
    for (const bool mnozstvi : {false, true}) {
        SCOPED_TRACE(mnozstvi);
        TU001.FPZapisMnoz = mnozstvi ? 1 : 0;
        kniha->TabControlH1->setCurrentIndex(2);
        zpracuj();
        kniha->TabControlH1->setCurrentIndex(1);
        zpracuj();
        QTest::qWait(300);
        zpracuj();
        QTableView* g = kniha->DBGrid2;
        ASSERT_TRUE(g);
        QStringList skryte, videt;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            (g->isColumnHidden(c) ? skryte : videt) << g->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(skryte, mnozstvi ? QStringList{} : (QStringList{u("Množství"), u("MJ"), u("Cena")}));
        EXPECT_TRUE(videt.contains(u("Základ")));
        EXPECT_EQ(g->model()->rowCount(), 1);
    }
}

} // namespace detailfp
