#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <array>
#include <set>
#include "okna.h"
#include "shell/formh01.h"
#include "shared/context/th002.h"

bool TFormU13::panelViditelny() { return FormH01 && !FormH01->panelInfo1()->isHidden(); }

namespace {

struct SeznamOkenTest : ::testing::Test {
    void SetUp() override
    {
        TH002 = TH002Rec();
        h01 = std::make_unique<TFormH01>();
        ASSERT_EQ(FormH01, h01.get());
    }
    void TearDown() override
    {
        h01.reset();
        EXPECT_EQ(PocetOken, 0);
        TH002 = TH002Rec();
    }
    // Opens a test window as a menu command would.
    TestOkno* otevri(int i)
    {
        okna[i] = new TestOkno(otevreno[i], QStringLiteral("Okno%1").arg(i), h01->plocha());
        otevreno[i] = true;
        RegistrujOkno(okna[i], QStringLiteral("Okno %1").arg(i));
        return okna[i];
    }
    QStringList polozkyOkna() const
    {
        QStringList r;
        for (QAction* a : h01->mnuOkno()->actions()) r << a->objectName() + "=" + a->text();
        return r;
    }
    QStringList nazvy() const
    {
        QStringList r;
        for (int i = 1; i <= PocetOken; ++i) r << SeznamOken[i].Nazev;
        return r;
    }
    // The ranks of the used positions are 1..PocetOken, each once; free positions have 0.
    void kontrolaPoradi() const
    {
        std::set<int> r;
        for (int i = 1; i <= PocetOken; ++i) r.insert(SeznamOken[i].Poradi);
        EXPECT_EQ(int(r.size()), PocetOken);
        if (!r.empty()) {
            EXPECT_EQ(*r.begin(), 1);
            EXPECT_EQ(*r.rbegin(), PocetOken);
        }
        for (int i = PocetOken + 1; i <= MaxOken; ++i) EXPECT_EQ(SeznamOken[i].Poradi, 0);
    }

    std::unique_ptr<TFormH01> h01;
    std::array<bool, 20> otevreno{};
    std::array<QPointer<TestOkno>, 20> okna{};
};

TEST_F(SeznamOkenTest, SixteenthWindowReleasesTheOneShownLeastRecently)
{
    for (int i = 1; i <= 15; ++i) otevri(i);
    EXPECT_EQ(PocetOken, 15);
    // Window 1 back in front: window 2 is now the one shown least recently.
    AktivujOkno(1);
    EXPECT_EQ(SeznamOken[2].Poradi, 15);
    kontrolaPoradi();

    otevri(16);
    EXPECT_EQ(PocetOken, 15);
    QStringList cekane{"Okno1"};
    for (int i = 3; i <= 16; ++i) cekane << QStringLiteral("Okno%1").arg(i);
    EXPECT_EQ(nazvy(), cekane);
    EXPECT_EQ(SeznamOken[15].Poradi, 1);
    EXPECT_EQ(SeznamOken[1].Poradi, 2);   // window 1 was in front before
    kontrolaPoradi();
    EXPECT_EQ(h01->plocha()->currentWidget(), okna[16].data());
    EXPECT_EQ(h01->windowTitle(), "Okno 16");
    EXPECT_EQ(h01->tlacitko(15)->text(), "Okno 16");
    EXPECT_EQ(h01->tlacitko(2)->text(), "Okno 3");

    // The released window goes once the current event is handled, without a
    // question; its removal finds it no longer listed and changes nothing.
    ASSERT_TRUE(okna[2]);
    EXPECT_TRUE(otevreno[2]);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(okna[2]);
    EXPECT_FALSE(otevreno[2]);
    EXPECT_EQ(nazvy(), cekane);
    EXPECT_EQ(SeznamOken[15].Poradi, 1);
    kontrolaPoradi();
}

TEST_F(SeznamOkenTest, AWindowReleasedForTheSixteenthOpensAfreshAtOnce)
{
    QPointer<TFormH32> prvni = OtevriOkno<TFormH32>("Adresář");
    EXPECT_EQ(OtevreneOkno<TFormH32>(), prvni.data());
    for (int i = 2; i <= 16; ++i) otevri(i);
    EXPECT_EQ(PoziceOkna("FormH32"), 0);     // released, its destruction still pending
    ASSERT_TRUE(prvni);
    EXPECT_EQ(OtevreneOkno<TFormH32>(), prvni.data());   // open until it is destroyed

    // Asked for again before the release is done: the released one goes at
    // once, and a fresh window is listed and open.
    TFormH32* druhe = OtevriOkno<TFormH32>("Adresář");
    EXPECT_FALSE(prvni);
    ASSERT_TRUE(druhe);
    EXPECT_EQ(OtevreneOkno<TFormH32>(), druhe);
    EXPECT_EQ(PoziceOkna("FormH32"), 15);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(OtevreneOkno<TFormH32>(), druhe);
    EXPECT_EQ(PoziceOkna("FormH32"), 15);
    EXPECT_EQ(PocetOken, 15);
    EXPECT_FALSE(okna[2]);                   // window 2 gave way to the fresh one
    kontrolaPoradi();
}

TEST_F(SeznamOkenTest, ActivationRanksAndHandlers)
{
    for (int i = 1; i <= 3; ++i) otevri(i);
    EXPECT_EQ(okna[3]->aktivace, 1);
    EXPECT_EQ(SeznamOken[1].Poradi, 3);
    EXPECT_EQ(SeznamOken[2].Poradi, 2);
    EXPECT_EQ(SeznamOken[3].Poradi, 1);

    AktivujOkno(1);
    EXPECT_EQ(SeznamOken[1].Poradi, 1);
    EXPECT_EQ(SeznamOken[2].Poradi, 3);
    EXPECT_EQ(SeznamOken[3].Poradi, 2);
    EXPECT_EQ(okna[1]->aktivace, 2);
    EXPECT_EQ(h01->plocha()->currentWidget(), okna[1].data());
    EXPECT_EQ(h01->windowTitle(), "Okno 1");

    // The window in front only stays there: its handler does not run again.
    KoleckoNaSipky = false;
    AktivujOkno(1);
    EXPECT_EQ(okna[1]->aktivace, 2);

    // Through the "Okno" menu and through the buttons.
    h01->mnuOkno()->actions().at(2)->trigger();
    EXPECT_EQ(SeznamOken[3].Poradi, 1);
    EXPECT_TRUE(KoleckoNaSipky);
    h01->tlacitko(2)->click();
    EXPECT_EQ(SeznamOken[2].Poradi, 1);
    EXPECT_EQ(h01->plocha()->currentWidget(), okna[2].data());
    kontrolaPoradi();

    // The front window's button is red and bold, the others plain.
    EXPECT_EQ(h01->tlacitko(2)->palette().color(QPalette::ButtonText), QColor(Qt::red));
    EXPECT_TRUE(h01->tlacitko(2)->font().bold());
    EXPECT_FALSE(h01->tlacitko(1)->font().bold());
    EXPECT_NE(h01->tlacitko(1)->palette().color(QPalette::ButtonText), QColor(Qt::red));

    // A window already listed is not listed twice.
    RegistrujOkno(okna[1], "Okno 1");
    EXPECT_EQ(PocetOken, 3);
    EXPECT_EQ(SeznamOken[1].Poradi, 1);
}

TEST_F(SeznamOkenTest, ClosingAWindowRenumbersTheMenuAndTheButtons)
{
    for (int i = 1; i <= 4; ++i) otevri(i);
    EXPECT_EQ(polozkyOkna(), QStringList({"mnuOkno01=Okno 1", "mnuOkno02=Okno 2", "mnuOkno03=Okno 3",
                                          "mnuOkno04=Okno 4", "mnuOknoX=", "mnuOknoY=Zobrazit panel oken",
                                          "mnuOknoZ=Zavřít všechna okna"}));
    const int predtim = okna[4]->aktivace;

    // Closing the window at position 2 of 4: 3 and 4 move up; the front window
    // stays in front and its handler runs again.
    delete okna[2].data();
    EXPECT_FALSE(otevreno[2]);
    EXPECT_EQ(polozkyOkna(), QStringList({"mnuOkno01=Okno 1", "mnuOkno02=Okno 3", "mnuOkno03=Okno 4", "mnuOknoX=",
                                          "mnuOknoY=Zobrazit panel oken", "mnuOknoZ=Zavřít všechna okna"}));
    EXPECT_EQ(h01->tlacitko(2)->text(), "Okno 3");
    EXPECT_EQ(h01->tlacitko(3)->text(), "Okno 4");
    EXPECT_FALSE(h01->tlacitko(4)->isVisibleTo(h01->panel1()));
    EXPECT_TRUE(h01->tlacitko(3)->isVisibleTo(h01->panel1()));
    EXPECT_EQ(SeznamOken[3].Poradi, 1);
    EXPECT_EQ(okna[4]->aktivace, predtim + 1);
    kontrolaPoradi();

    // The renumbered menu item still switches to its window.
    h01->mnuOkno()->actions().at(1)->trigger();
    EXPECT_EQ(h01->plocha()->currentWidget(), okna[3].data());

    // Closing the front window brings the one shown before it.
    const int pred3 = okna[4]->aktivace;
    delete okna[3].data();
    EXPECT_EQ(h01->plocha()->currentWidget(), okna[4].data());
    EXPECT_EQ(okna[4]->aktivace, pred3 + 1);
    EXPECT_EQ(h01->windowTitle(), "Okno 4");
    kontrolaPoradi();

    // Removing a window that is not listed changes nothing.
    QWidget cizi;
    cizi.setObjectName("Okno4x");
    OdeberOkno(&cizi);
    EXPECT_EQ(PocetOken, 2);

    // "Zavřít všechna okna" frees every window and clears their flags.
    h01->mnuOkno()->actions().last()->trigger();
    EXPECT_EQ(PocetOken, 0);
    EXPECT_FALSE(okna[1]);
    EXPECT_FALSE(otevreno[1]);
    EXPECT_FALSE(otevreno[4]);
    EXPECT_TRUE(h01->mnuOkno()->actions().isEmpty());
    EXPECT_EQ(h01->windowTitle(), "Korvantis");
    EXPECT_EQ(h01->plocha()->currentWidget()->objectName(), "prazdnaPlocha");
}

TEST_F(SeznamOkenTest, PanelTickFollowsThePersonnelBook)
{
    otevri(1);
    QAction* y = nullptr;
    for (QAction* a : h01->mnuOkno()->actions())
        if (a->objectName() == "mnuOknoY") y = a;
    ASSERT_TRUE(y);
    EXPECT_TRUE(y->isChecked());

    bool m11 = false;
    auto* personal = new TestOkno(m11, "FormM11", h01->plocha());
    m11 = true;
    RegistrujOkno(personal, "Personalistika");
    for (QAction* a : h01->mnuOkno()->actions())
        if (a->objectName() == "mnuOknoY") y = a;
    EXPECT_FALSE(y->isChecked());

    // The tick itself leaves the panel alone; a click on the item turns both.
    h01->UkazPanel1();
    EXPECT_FALSE(h01->panel1()->isHidden());
    h01->PanelOken(y);
    EXPECT_TRUE(y->isChecked());
    EXPECT_FALSE(h01->panel1()->isHidden());
    h01->PanelOken(y);
    EXPECT_FALSE(y->isChecked());
    EXPECT_TRUE(h01->panel1()->isHidden());
    delete personal;
    EXPECT_FALSE(m11);
}

TEST_F(SeznamOkenTest, LogoutHidesAndTheNextLoginShowsTheFrontWindow)
{
    otevri(1);
    otevri(2);
    SkryjOkna();
    EXPECT_EQ(h01->plocha()->currentWidget()->objectName(), "prazdnaPlocha");
    // Without the logout flag the window in front is only kept in front.
    AktivujHorniOkno();
    EXPECT_EQ(h01->plocha()->currentWidget()->objectName(), "prazdnaPlocha");
}

TEST_F(SeznamOkenTest, WindowsAndBooksOpenOnceAndBooksFollowTheirKeys)
{
    TFormH32* a1 = OtevriOkno<TFormH32>("Adresář");
    EXPECT_EQ(OtevreneOkno<TFormH32>(), a1);
    EXPECT_EQ(PoziceOkna("FormH32"), 1);

    TFormU13::vytvoreno = 0;
    QPointer<TFormU13> kniha = OtevriKnihu<TFormU13>("Faktury vystavené", "2024001");
    EXPECT_EQ(OtevreneOkno<TFormU13>(), kniha.data());
    EXPECT_EQ(PocetOken, 2);
    EXPECT_EQ(kniha->polohy, QStringList({"2024001||"}));
    EXPECT_TRUE(kniha->panelPriPolohovani);
    EXPECT_EQ(h01->panelInfo1()->text(), "Otvírám knihu: Faktury vystavené");
    EXPECT_TRUE(h01->panelInfo1()->isHidden());

    // Open again: brought to the front, not created; an empty key keeps the earlier one.
    EXPECT_EQ(OtevriOkno<TFormH32>("Adresář"), a1);
    EXPECT_EQ(PocetOken, 2);
    EXPECT_EQ(SeznamOken[PoziceOkna("FormH32")].Poradi, 1);
    EXPECT_EQ(OtevriKnihu<TFormU13>("Faktury vystavené", {}, "B", {}), kniha.data());
    EXPECT_EQ(TFormU13::vytvoreno, 1);
    EXPECT_EQ(kniha->polohy.last(), "2024001|B|");
    EXPECT_EQ(SeznamOken[PoziceOkna("FormU13")].Poradi, 1);

    // Closed by the user: the next command creates it afresh.
    delete kniha.data();
    EXPECT_FALSE(OtevreneOkno<TFormU13>());
    EXPECT_EQ(OtevreneOkno<TFormH32>(), a1);
    kniha = OtevriKnihu<TFormU13>("Faktury vystavené");
    EXPECT_EQ(TFormU13::vytvoreno, 2);
    EXPECT_EQ(kniha->polohy, QStringList({"||"}));
    EXPECT_EQ(OtevreneOkno<TFormU13>(), kniha.data());
}

TEST_F(SeznamOkenTest, TabletButtonsAreTallerAndCloser)
{
    const int top1 = h01->tlacitko(1)->y();
    EXPECT_EQ(h01->tlacitko(2)->y() - top1, 32);
    EXPECT_EQ(h01->tlacitko(1)->height(), 25);
    h01->NastavPanel1();   // not a tablet: unchanged
    EXPECT_EQ(h01->tlacitko(15)->y() - top1, 14 * 32);

    TH002.Tablet = 1;
    h01->NastavPanel1();
    EXPECT_EQ(h01->tlacitko(1)->y(), top1);
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(h01->tlacitko(i)->height(), 45);
    for (int i = 2; i <= 15; ++i) EXPECT_EQ(h01->tlacitko(i)->y(), h01->tlacitko(i - 1)->y() + 49);
}

TEST_F(SeznamOkenTest, CtrlEnterReachesTheModuleWindowShown)
{
    h01->show();
    otevri(1);
    otevri(2);
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier, "\r");
    QCoreApplication::sendEvent(okna[2], &k);
    EXPECT_EQ(okna[2]->znaky, QList<QChar>({QChar(10)}));
    EXPECT_TRUE(okna[1]->znaky.isEmpty());
    h01->hide();
}

} // namespace
