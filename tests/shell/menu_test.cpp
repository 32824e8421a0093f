#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTimer>
#include <QWheelEvent>
#include "okna.h"
#include "shell/formh01.h"
#include "shell/knihymodulu.h"
#include "shared/context/th002.h"

namespace {

struct MenuTest : ::testing::Test {
    void SetUp() override
    {
        TH002 = TH002Rec();
        Volby = InstallOptions();
        // The modules' windows are registered as at start-up, whatever ran before.
        RegistrujKnihyModulu();
        h01 = std::make_unique<TFormH01>();
    }
    void TearDown() override
    {
        h01.reset();
        Volby = InstallOptions();
        KoleckoNaSipky = false;
    }
    // Gives an item a command that records its runs.
    void prikaz(const QString& nazev)
    {
        h01->NastavPrikaz(nazev, [this, nazev] { spustene << nazev; });
    }
    bool viditelna(const QString& nazev) const
    {
        QAction* a = h01->polozkaMenu(nazev);
        return a && a->isVisible();
    }
    bool menuViditelne(const QString& nazev) const
    {
        QMenu* m = h01->hlavniMenu(nazev);
        return m && m->menuAction()->isVisible();
    }
    void klavesa(QWidget* w, int key, Qt::KeyboardModifiers mods, QEvent::Type typ = QEvent::KeyRelease)
    {
        QKeyEvent k(typ, key, mods);
        QApplication::sendEvent(w, &k);
    }

    std::unique_ptr<TFormH01> h01;
    QStringList spustene;
};

// Every item that carries a right, by group and code, as the rights routine
// addresses them.
struct Pravo {
    const char* skupina;
    int kod;
    const char* nazev;
};
const Pravo kPrava[] = {
    {"SOUB", 11, "mnuUzivatele"}, {"SOUB", 12, "mnuZmenaUziv"}, {"SOUB", 13, "mnuZmenaCislaPC"},
    {"SOUB", 21, "mnuFirmy"}, {"SOUB", 22, "mnuVolbaFirmy"}, {"SOUB", 23, "mnuArchivFirmy"},
    {"SOUB", 24, "mnuOtevriRok"}, {"SOUB", 25, "mnuStavFirmy"}, {"SOUB", 31, "mnuNastavParam"},
    {"SOUB", 32, "mnuKatSestav"}, {"SOUB", 33, "mnuNastavTisk"}, {"SOUB", 41, "mnuPrenosDat"},
    {"SOUB", 42, "mnuZalohaDat"}, {"SOUB", 43, "mnuUdrzbaDat"},
    {"CISL", 11, "mnuAdresar"}, {"CISL", 21, "mnuOrgFirmyUzly"}, {"CISL", 22, "mnuOrgFirmyKnihy"},
    {"CISL", 23, "mnuBUcty"}, {"CISL", 31, "mnuCSpol"}, {"CISL", 32, "mnuCVnitro"}, {"CISL", 41, "mnuCUcto"},
    {"CISL", 42, "mnuCSklady"}, {"CISL", 43, "mnuCVyroba"}, {"CISL", 44, "mnuCMzdy"}, {"CISL", 45, "mnuCMajetek"},
    {"CISL", 46, "mnuCKancl"}, {"CISL", 47, "mnuCReality"}, {"CISL", 48, "mnuCStravovani"}, {"CISL", 91, "mnuCObnov"},
    {"UCTO", 11, "mnuUcDenik"}, {"UCTO", 12, "mnuZav"}, {"UCTO", 13, "mnuPoh"}, {"UCTO", 14, "mnuPokl"},
    {"UCTO", 15, "mnuBanky"}, {"UCTO", 16, "mnuObDokl"}, {"UCTO", 17, "mnuPrik"}, {"UCTO", 21, "mnuDPH"},
    {"UCTO", 22, "mnuEET"}, {"UCTO", 23, "mnuUpominky"}, {"UCTO", 24, "mnuFinPlan"}, {"UCTO", 31, "mnuUzavUcObd"},
    {"UCTO", 91, "mnuParamU"},
    {"SKLA", 11, "mnuPohybZas"}, {"SKLA", 12, "mnuPoklProd"}, {"SKLA", 21, "mnuSklPol"}, {"SKLA", 22, "mnuSklKar"},
    {"SKLA", 23, "mnuSklDok"}, {"SKLA", 24, "mnuPoklDen"}, {"SKLA", 31, "mnuObjP"}, {"SKLA", 32, "mnuObjV"},
    {"SKLA", 33, "mnuCenNab"}, {"SKLA", 34, "mnuCenPop"}, {"SKLA", 35, "mnuCeniky"}, {"SKLA", 41, "mnuKnihaPPL"},
    {"SKLA", 42, "mnuKnihaRekl"}, {"SKLA", 43, "mnuKnihaPron"}, {"SKLA", 44, "mnuVrObaly"},
    {"SKLA", 45, "mnuInvSkladu"}, {"SKLA", 46, "mnuKnihaPrec"}, {"SKLA", 47, "mnuBazar"}, {"SKLA", 51, "mnuStatSkl"},
    {"SKLA", 61, "mnuMesUzavSkl"}, {"SKLA", 91, "mnuParamS"},
    {"VYRO", 11, "mnuKnihaZak"}, {"VYRO", 12, "mnuKusovnik"}, {"VYRO", 13, "mnuVyrPrik"},
    {"VYRO", 14, "mnuDenVyroba"}, {"VYRO", 91, "mnuParamV"},
    {"MZDY", 11, "mnuPracov"}, {"MZDY", 12, "mnuVypocetMezd"}, {"MZDY", 13, "mnuPorizeniMezd"},
    {"MZDY", 14, "mnuAbsence"}, {"MZDY", 15, "mnuDochazka"}, {"MZDY", 16, "mnuDovolene"},
    {"MZDY", 17, "mnuProhlidky"}, {"MZDY", 21, "mnuCSSZ"}, {"MZDY", 22, "mnuRVyucDane"}, {"MZDY", 51, "mnuUzavMzdy"},
    {"MZDY", 91, "mnuParamM"},
    {"MAJE", 11, "mnuIM"}, {"MAJE", 12, "mnuDM"}, {"MAJE", 91, "mnuParamI"},
    {"KANC", 11, "mnuPosta"}, {"KANC", 12, "mnuEmail"}, {"KANC", 21, "mnuKalendar"}, {"KANC", 22, "mnuUkoly"},
    {"KANC", 23, "mnuKnihaJizd"}, {"KANC", 24, "mnuPracCesty"}, {"KANC", 91, "mnuParamK"},
};

TEST_F(MenuTest, EveryMenuAndItemWithItsRight)
{
    QStringList menu;
    for (QAction* a : h01->menuBar()->actions()) menu << a->objectName() + "=" + a->text();
    EXPECT_EQ(menu, QStringList({"mnuSoubor=Správ&ce", "mnuCiselniky=&Číselníky", "mnuUcetnictvi=&Účetnictví",
                                 "mnuSklady=&Sklady", "mnuVyroba=&Výroba", "mnuMzdy=&Mzdy", "mnuMajetek=Maje&tek",
                                 "mnuEvidence=Evidence nájmů", "mnuStravovani=Str&avování", "mnuKancelar=&Kancelář",
                                 "mnuOkno=&Okno", "mnuNapoveda=Ná&pověda"}));
    EXPECT_EQ(h01->hlavniMenu("mnuSklady")->property("tag").toInt(), 400);

    int sPravem = 0;
    for (QAction* a : h01->polozkyMenu())
        if (a->property("pravo").toInt() > 0) ++sPravem;
    EXPECT_EQ(sPravem, int(std::size(kPrava)));
    for (const Pravo& p : kPrava) {
        QAction* a = h01->polozkaPodlePrava(p.skupina, p.kod);
        ASSERT_TRUE(a) << p.nazev;
        EXPECT_EQ(a->objectName(), p.nazev);
        EXPECT_EQ(a->property("skupina").toString(), p.skupina);
        EXPECT_EQ(a->property("kod").toInt(), p.kod);
        EXPECT_EQ(h01->polozkaMenu(p.nazev), a);
        // Only the items whose windows or routines exist run: the shell's own
        // commands, the accounting and stock code lists, the journal, the received and issued invoices, the stock settings, the
        // items and stock-card books, the cash books, the stock-movement window, the received and issued orders, the firms, the books'
        // number series, the accounting settings, the data backup, the supplier price lists, the payroll settings and
        // code lists, the personnel, absence, wage entry, wage calculation and attendance books, the medical checks and trainings, the payroll closing, the stock closing, the accounting closings, the stock inventories, the complaints book, the asset settings, code lists and both registers, the VAT window, the general VAT documents, the payment orders, the book-definitions editor, the production settings and code lists, the job order book, the bill-of-materials, production order and daily production books, the dispatch book, the stock cash journal, the opening of the next year, the reminder book, the financial plan, the stock statistics, the report catalogue, the shell's code lists and the firm network, the social-security filings, the users, the office settings, the annual tax settlements, the vehicle log book, the firm status.
        static const QStringList spustitelne{"mnuUzivatele", "mnuZmenaUziv", "mnuZmenaCislaPC", "mnuVolbaFirmy", "mnuArchivFirmy",
                                             "mnuCUcto",     "mnuCSklady",      "mnuCObnov",
                                             "mnuUcDenik",    "mnuAdresar",
                                             "mnuParamS",    "mnuSklPol",       "mnuSklKar",     "mnuPoh",
                                             "mnuBUcty",     "mnuPokl",         "mnuBanky",      "mnuPohybZas",
                                             "mnuPoklProd",  "mnuObjP",         "mnuSklDok",     "mnuFirmy",      "mnuKnihaPPL",
                                             "mnuOrgFirmyKnihy", "mnuParamU",   "mnuZalohaDat",  "mnuObjV",
                                              "mnuCeniky",    "mnuParamM",       "mnuCMzdy",      "mnuZav",
                                              "mnuEET",       "mnuPracov",       "mnuParamI",     "mnuCMajetek",
                                              "mnuIM",        "mnuDM",           "mnuDPH",          "mnuObDokl",       "mnuAbsence",
                                              "mnuPorizeniMezd", "mnuVypocetMezd", "mnuDochazka", "mnuProhlidky",
                                              "mnuUzavMzdy",  "mnuPrik",        "mnuMesUzavSkl", "mnuUzavUcObd", "mnuNastavParam",
                                              "mnuInvSkladu", "mnuKnihaPron", "mnuKnihaRekl", "mnuKnihaPrec", "mnuVrObaly", "mnuBazar", "mnuParamV",    "mnuCVyroba",      "mnuKnihaZak",
                                              "mnuKusovnik", "mnuVyrPrik",   "mnuDenVyroba", "mnuPoklDen",
                                              "mnuOtevriRok", "mnuUpominky", "mnuFinPlan",
                                              "mnuKatSestav", "mnuCSpol",    "mnuCVnitro",   "mnuCKancl",  "mnuOrgFirmyUzly",
                                              "mnuStatSkl",
                                              "mnuCSSZ",      "mnuRVyucDane",
                                              "mnuParamK",    "mnuKnihaJizd", "mnuPracCesty", "mnuEmail",
                                              "mnuPrenosDat",
                                              "mnuStavFirmy",
                                              "mnuUdrzbaDat"};
        EXPECT_EQ(a->isEnabled(), spustitelne.contains(p.nazev)) << p.nazev;
    }
    EXPECT_EQ(h01->polozkaPodlePrava(111)->objectName(), "mnuUzivatele");
    EXPECT_EQ(h01->polozkaPodlePrava(891)->objectName(), "mnuParamK");
    EXPECT_EQ(h01->polozkaPodlePrava("ucto", 13)->objectName(), "mnuPoh");   // group in any case
    EXPECT_FALSE(h01->polozkaPodlePrava("UCTO", 99));
    EXPECT_FALSE(h01->polozkaPodlePrava("XXXX", 11));
    EXPECT_FALSE(h01->NastavPravoPolozky("UCTO", 0, true));

    // Items without rights: the end of the program, the help menu, the hidden menus.
    EXPECT_TRUE(h01->polozkaMenu("mnuKonec")->isEnabled());
    EXPECT_EQ(h01->polozkaMenu("mnuKonec")->property("pravo").toInt(), 0);
    EXPECT_TRUE(h01->polozkaMenu("mnuHweb")->isEnabled());
    EXPECT_TRUE(h01->polozkaMenu("mnuDokum")->isEnabled());
    EXPECT_EQ(h01->polozkaMenu("mnuVS_AnyDesk")->text(), "Vzdálená správa - Anydesk");
    EXPECT_EQ(h01->hlavniMenu("mnuEvidence")->actions().size(), 9);
    EXPECT_EQ(h01->hlavniMenu("mnuStravovani")->actions().size(), 5);
    EXPECT_EQ(h01->hlavniMenu("mnuSoubor")->property("helpContext").toInt(), 2);
}

TEST_F(MenuTest, ARefusedRightDisablesItsItem)
{
    QAction* poh = h01->polozkaMenu("mnuPoh");
    QAction* prik = h01->polozkaMenu("mnuKalendar");

    // The window arrives: enabled unless a right refuses it.
    prikaz("mnuPoh");
    EXPECT_TRUE(poh->isEnabled());
    EXPECT_TRUE(h01->NastavPravoPolozky("UCTO", 13, false));
    EXPECT_FALSE(poh->isEnabled());
    EXPECT_FALSE(h01->SpustPolozku("mnuPoh"));
    poh->trigger();
    EXPECT_TRUE(spustene.isEmpty());
    h01->NastavPravoPolozky("UCTO", 13, true);
    EXPECT_TRUE(h01->SpustPolozku("mnuPoh"));
    EXPECT_EQ(spustene, QStringList({"mnuPoh"}));

    // An allowed item whose window does not exist yet stays disabled, whoever enables it.
    h01->NastavPravoPolozky("KANC", 21, true);
    EXPECT_FALSE(prik->isEnabled());
    prik->setEnabled(true);
    EXPECT_FALSE(prik->isEnabled());
    prikaz("mnuKalendar");
    EXPECT_TRUE(prik->isEnabled());

    // A refusal set on the item directly holds when the window arrives later.
    QAction* pokl = h01->polozkaMenu("mnuPokl");
    pokl->setEnabled(false);
    prikaz("mnuPokl");
    EXPECT_FALSE(pokl->isEnabled());
    h01->NastavPravoPolozky("UCTO", 14, true);
    EXPECT_TRUE(pokl->isEnabled());

    // A command taken away disables the item again.
    h01->NastavPrikaz("mnuKalendar", {});
    EXPECT_FALSE(prik->isEnabled());
}

TEST_F(MenuTest, VisibilityOfModuleMenusAndInstallationItems)
{
    for (const char* m : {"mnuSoubor", "mnuCiselniky", "mnuUcetnictvi", "mnuSklady", "mnuVyroba", "mnuMzdy",
                          "mnuMajetek", "mnuKancelar", "mnuOkno", "mnuNapoveda"})
        EXPECT_TRUE(menuViditelne(m)) << m;
    EXPECT_FALSE(menuViditelne("mnuEvidence"));
    EXPECT_FALSE(menuViditelne("mnuStravovani"));
    EXPECT_FALSE(viditelna("mnuCReality"));
    EXPECT_FALSE(viditelna("mnuCStravovani"));
    EXPECT_TRUE(viditelna("mnuCSklady"));
    EXPECT_FALSE(viditelna("mnuNastavStyl"));
    EXPECT_TRUE(viditelna("mnuParamC"));
    EXPECT_TRUE(viditelna("mnuNastavTisk"));

    // After the start-up: the options choose the payroll items, and the
    // separator above "Konec", "Nastavení parametrů" and "Nastavení tisku" go.
    Volby.ZobrazitDochazku = true;
    Volby.ZobrazitDovolene = false;
    h01->H01Start();
    EXPECT_TRUE(viditelna("mnuDochazka"));
    EXPECT_TRUE(viditelna("mnuProhlidky"));
    EXPECT_FALSE(viditelna("mnuDovolene"));
    EXPECT_FALSE(viditelna("mnuSepKonec"));
    EXPECT_FALSE(viditelna("mnuParamC"));
    EXPECT_FALSE(viditelna("mnuNastavTisk"));
    EXPECT_TRUE(viditelna("mnuKonec"));
    EXPECT_TRUE(h01->panel1()->isHidden());
    EXPECT_TRUE(h01->timerMeny()->isActive());
    EXPECT_EQ(h01->timerMeny()->interval(), 1000);
    EXPECT_EQ(h01->panelText(2), "Otvírám databázi...");

    Volby = InstallOptions();
    Volby.ZobrazitDovolene = true;
    h01->NastavPolozkyInstalace();
    EXPECT_FALSE(viditelna("mnuDochazka"));
    EXPECT_FALSE(viditelna("mnuProhlidky"));
    EXPECT_TRUE(viditelna("mnuDovolene"));

    // Hiding and showing an item keeps its right.
    prikaz("mnuDovolene");
    h01->NastavPravoPolozky("MZDY", 16, false);
    Volby.ZobrazitDovolene = false;
    h01->NastavPolozkyInstalace();
    Volby.ZobrazitDovolene = true;
    h01->NastavPolozkyInstalace();
    EXPECT_FALSE(h01->polozkaMenu("mnuDovolene")->isEnabled());
    h01->NastavPravoPolozky("MZDY", 16, true);
    EXPECT_TRUE(h01->polozkaMenu("mnuDovolene")->isEnabled());
}

TEST_F(MenuTest, CtrlAltShortcutsRunEnabledItemsAndTakeTheKey)
{
    prikaz("mnuZav");
    prikaz("mnuSklKar");
    bool otevreno = false;
    auto* okno = new TestOkno(otevreno, "FormX", h01->plocha());
    auto* pole = new QLineEdit(okno);
    RegistrujOkno(okno, "X");

    klavesa(pole, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    klavesa(pole, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(spustene, QStringList({"mnuZav", "mnuSklKar"}));

    // Refused: the key is taken and nothing opens.
    h01->NastavPravoPolozky("UCTO", 12, false);
    struct Sonda : QObject {
        int klavesy = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyRelease) ++klavesy;
            return false;
        }
    } sonda;
    pole->installEventFilter(&sonda);
    klavesa(pole, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(spustene.size(), 2);
    EXPECT_EQ(sonda.klavesy, 0);

    // Not exactly Ctrl+Alt, or a letter without an item: not a shortcut.
    klavesa(pole, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    klavesa(pole, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(spustene.size(), 2);
    EXPECT_EQ(sonda.klavesy, 2);
    // Ctrl+Shift+T without a phone-exchange host: taken, nothing opens.
    klavesa(pole, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sonda.klavesy, 2);
    EXPECT_EQ(PosledniKlavesaPustena, int(Qt::Key_T));
    pole->removeEventFilter(&sonda);
}

TEST_F(MenuTest, HotKeysOpenModuleWindows)
{
    prikaz("mnuPohybZas");
    h01->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(h01->HorkaKlavesa(106));
    EXPECT_EQ(spustene, QStringList({"mnuPohybZas"}));
    EXPECT_FALSE(h01->isMinimized());
    EXPECT_FALSE(h01->HorkaKlavesa(114));
    EXPECT_FALSE(h01->HorkaKlavesa(100));
    // A disabled item (the dispatch book without its right here): the message is taken, nothing runs.
    prikaz("mnuKnihaPPL");
    h01->polozkaMenu("mnuKnihaPPL")->setEnabled(false);
    EXPECT_TRUE(h01->HorkaKlavesa(113));
    EXPECT_EQ(spustene.size(), 1);
    h01->hide();
}

TEST_F(MenuTest, WheelBecomesArrowKeysOverModuleWindows)
{
    h01->show();
    bool otevreno = false;
    auto* okno = new TestOkno(otevreno, "FormX", h01->plocha());
    auto* pole = new QLineEdit(okno);
    RegistrujOkno(okno, "X");   // brings it to the front: the wheel turns into arrows
    EXPECT_TRUE(KoleckoNaSipky);
    h01->activateWindow();
    pole->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != pole) GTEST_SKIP() << "no keyboard focus on this platform";

    struct Sonda : QObject {
        QList<int> klavesy;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress) klavesy << static_cast<QKeyEvent*>(e)->key();
            if (e->type() == QEvent::Wheel) klavesy << -1;
            return false;
        }
    } sonda;
    pole->installEventFilter(&sonda);
    auto kolo = [&](int dy) {
        QWheelEvent w(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(pole, &w);
    };
    kolo(120);
    kolo(-240);
    EXPECT_EQ(sonda.klavesy, QList<int>({Qt::Key_Up, Qt::Key_Down, Qt::Key_Down}));
    EXPECT_EQ(PosledniKlavesaStisknuta, int(Qt::Key_Down));

    // With a preview open the wheel reaches the controls unchanged.
    sonda.klavesy.clear();
    NahledOtevren = true;
    kolo(120);
    NahledOtevren = false;
    KoleckoNaSipky = false;
    kolo(120);
    EXPECT_EQ(sonda.klavesy, QList<int>({-1, -1}));
    pole->removeEventFilter(&sonda);
    h01->hide();
}

} // namespace
