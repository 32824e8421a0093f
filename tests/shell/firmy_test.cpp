// The firm choice and the switch to another firm, on real databases, with the
// firm grid driven through its widgets.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>
#include "okna.h"
#include "support/prostredi.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "books/popisknihy.h"
#include "shared/records/parametry.h"
#include "shared/context/seznamoken.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "platform/ui.h"
#include "platform/programtime.h"

using testsupport::ModalniSkript;
using testsupport::Prostredi;
using testsupport::pis;
using testsupport::pocet;
using testsupport::proved;

namespace {

QTableWidget* mrizka(QWidget* w) { return w->findChild<QTableWidget*>(QStringLiteral("DBGrid")); }
QLineEdit* hledani(QWidget* w) { return w->findChild<QLineEdit*>(QStringLiteral("Edit1")); }

QStringList viditelneFirmy(QTableWidget* g)
{
    QStringList r;
    for (int i = 0; i < g->rowCount(); ++i)
        if (!g->isRowHidden(i)) r << g->item(i, 0)->text();
    return r;
}

QString aktualniFirma(QTableWidget* g) { return g->currentRow() < 0 ? QString() : g->item(g->currentRow(), 0)->text(); }

class Firmy : public ::testing::Test {
protected:
    void SetUp() override
    {
        TH002.CU = 3;
        TH002.Kod = 1;
        TH002.LanCisloPC = 1;
        TH002.Archiv = QString();
        p.pridejUzivatele(3, QStringLiteral("Čermák"), QStringLiteral("x"));
        // the firms' databases lie where their rows say
        proved(p.sysDb(), QStringLiteral("update H003 set DataDBName = :P1 where CisloFirmy = 0"), {p.firma0.path()});
        proved(p.sysDb(), QStringLiteral("update H003 set DataDBName = :P1 where CisloFirmy = 1"), {p.firma1.path()});
        TH002.DataDBName = p.firma0.path();
        // The issued invoices as their module will describe them, opened by a recorder.
        RegistrujPopisKnihy({.trida = QStringLiteral("TFormU13"),
                             .prikaz = QStringLiteral("mnuPoh"),
                             .titulek = QStringLiteral("Faktury vystavené"),
                             .otevri = [this](const QString& t, const QString&, const QString&,
                                              const QString&) { otevreneKnihy << t; }});
        p.inst.h01().ObnovPrikazyKnih();
    }
    void TearDown() override
    {
        OdeberPopisKnihy(QStringLiteral("TFormU13"));
        while (PocetOken > 0) delete SeznamOken[PocetOken].Okno.data();
    }
    // A module window of the firm open now.
    QPointer<TestOkno> otevriOkno()
    {
        auto* w = new TestOkno(otevreno_, QStringLiteral("FormU51"), PlochaOken());
        otevreno_ = true;
        RegistrujOkno(w, QStringLiteral("DPH"));
        return w;
    }
    void firma(int cislo, const QString& nazev, int rok, const QString& ico, int barva = 0)
    {
        proved(p.sysDb(), QStringLiteral("insert into H003 (CisloFirmy, Nazev, Rok, ICO, BarvaPanelu) values (:P1, :P2, :P3, :P4, :P5)"),
               {cislo, nazev, QString::number(rok), ico, barva});
    }

    Prostredi p;
    ui::Responder r;
    bool otevreno_ = false;
    QStringList otevreneKnihy;
};

} // namespace

TEST_F(Firmy, RefusedFirmLeavesTheOpenFirmAndItsWindowsAsTheyAre)
{
    proved(p.sysDb(), QStringLiteral("insert into H013 (CU, CisFir, Pravo) values (3, 1, 'N')"));
    QPointer<TestOkno> w = otevriOkno();
    EXPECT_FALSE(FormH02->PrepniFirmu(1, true, false));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("Do vybrané firmy nemáte přístup !")});
    EXPECT_EQ(TH002.CisloFirmy, 0);
    EXPECT_EQ(TH002.DataDBName, p.firma0.path());
    EXPECT_TRUE(w);
    EXPECT_EQ(PocetOken, 1);
    EXPECT_TRUE(VratParam(3, QStringLiteral("VYBERFIRF4")).isEmpty());   // nothing remembered
}

TEST_F(Firmy, SwitchClosesTheWindowsOpensTheFirmRemembersTheTicksAndReopensTheBooks)
{
    proved(p.sysDb(), QStringLiteral("insert into H006 (CU, KOD, TEXT) values (1, 'H023AOPEN', 'A01')"));
    QPointer<TestOkno> w = otevriOkno();
    {
        ModalniSkript s;
        s.pak([](QWidget* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("VOLBA FIRMY"));
            EXPECT_EQ(aktualniFirma(mrizka(d)), "0");   // the firm open now
            d->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
            pis(hledani(d), QStringLiteral("druhá"));
            EXPECT_EQ(viditelneFirmy(mrizka(d)), QStringList{"1"});
            QTest::keyClick(hledani(d), Qt::Key_Return);
        });
        FormH02->VolbaFirmy();
    }
    EXPECT_TRUE(r.texts().isEmpty()) << r.texts().join("|").toStdString();
    EXPECT_FALSE(w);   // the previous firm's window is closed
    EXPECT_EQ(PocetOken, 0);
    EXPECT_EQ(TH002.CisloFirmy, 1);
    EXPECT_EQ(TH002.DataDBName, p.firma1.path());
    EXPECT_EQ(p.inst.dm().pFIBDBData.connected(), true);
    EXPECT_EQ(TextPanelu(6), QStringLiteral("Databáze nastavena"));
    EXPECT_EQ(VratParam(3, QStringLiteral("VYBERFIRF4")), "1");
    EXPECT_EQ(VratParam(3, QStringLiteral("VYBERFIRF5")), "0");
    // the users are in the new firm's database; the workstation's books open again
    EXPECT_GT(pocet(p.datDb(), QStringLiteral("select count(*) from H011 where CU = 3")), 0);
    EXPECT_EQ(otevreneKnihy, QStringList{QStringLiteral("Faktury vystavené")});

    // The ticks come back at the next choice; Esc leaves everything as it is.
    {
        ModalniSkript s;
        s.pak([](QWidget* d) {
            EXPECT_TRUE(d->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
            EXPECT_FALSE(d->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->isChecked());
            QTest::keyClick(mrizka(d), Qt::Key_Escape);
        });
        FormH02->VolbaFirmy();
    }
    EXPECT_EQ(TH002.CisloFirmy, 1);
}

TEST_F(Firmy, UserZeroReopensNoBooksAfterTheSwitch)
{
    proved(p.sysDb(), QStringLiteral("insert into H006 (CU, KOD, TEXT) values (1, 'H023AOPEN', 'A01')"));
    TH002.CU = 0;
    TH002.Kod = 0;
    EXPECT_TRUE(FormH02->PrepniFirmu(1, false, true));
    EXPECT_EQ(TH002.CisloFirmy, 1);
    EXPECT_TRUE(otevreneKnihy.isEmpty());
    EXPECT_EQ(VratParam(0, QStringLiteral("VYBERFIRF5")), "1");
}

TEST_F(Firmy, GridSearchJumpsByNumberFiltersByTextAndHidesOldFirms)
{
    const int rok = programtime::today().year();
    firma(12, QStringLiteral("Dvanáctá a.s."), rok, QStringLiteral("55501234"), 0x00FF00);
    firma(13, QStringLiteral("Stará firma"), rok - 2, QStringLiteral("55509999"));
    firma(14, QStringLiteral("Loňská firma"), rok - 1, QStringLiteral("12121212"));
    ModalniSkript s;
    s.pak([rok](QWidget* d) {
        QTableWidget* g = mrizka(d);
        QLineEdit* e = hledani(d);
        auto* jenAktualni = d->findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
        const QStringList vse{"0", "1", "12", "13", "14"};
        EXPECT_EQ(viditelneFirmy(g), vse);
        // a number jumps to the firm without hiding the others
        pis(e, QStringLiteral("12"));
        EXPECT_EQ(viditelneFirmy(g), vse);
        EXPECT_EQ(aktualniFirma(g), "12");
        // a number past 999 or a text filters by name and registration number
        e->clear();
        pis(e, QStringLiteral("1212"));
        EXPECT_EQ(viditelneFirmy(g), QStringList{"14"});
        e->clear();
        pis(e, QStringLiteral("FIRMA"));
        EXPECT_EQ(viditelneFirmy(g), (QStringList{"1", "13", "14"}));   // "Druhá firma s.r.o." too
        EXPECT_EQ(aktualniFirma(g), "14");   // the current firm is still shown
        QTest::keyClick(e, Qt::Key_Down);   // the last stays current
        EXPECT_EQ(aktualniFirma(g), "14");
        QTest::keyClick(e, Qt::Key_Up);
        EXPECT_EQ(aktualniFirma(g), "13");
        QTest::keyClick(e, Qt::Key_Up);
        EXPECT_EQ(aktualniFirma(g), "1");
        QTest::keyClick(e, Qt::Key_Up);   // the first stays current
        EXPECT_EQ(aktualniFirma(g), "1");
        // only current firms: a current year more than a year back is hidden
        jenAktualni->setChecked(true);
        EXPECT_EQ(viditelneFirmy(g), (QStringList{"1", "14"}));
        e->clear();
        EXPECT_EQ(viditelneFirmy(g), (QStringList{"0", "1", "12", "14"}));
        jenAktualni->setChecked(false);
        EXPECT_EQ(viditelneFirmy(g), vse);
        // sorted by name in memory; the firm's colour in the number column
        d->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
        EXPECT_EQ(g->item(0, 1)->text(), QStringLiteral("!!! Zkušební data !!!"));
        EXPECT_EQ(g->item(1, 1)->text(), QStringLiteral("Druhá firma s.r.o."));
        EXPECT_EQ(g->item(2, 1)->text(), QStringLiteral("Dvanáctá a.s."));
        EXPECT_EQ(g->item(2, 0)->data(Qt::UserRole + 1).toInt(), 0x00FF00);
        // painted: the number cell in the firm's colour (stored as blue-green-red), or a
        // light blue without one; the other columns keep the grid's colours
        g->setCurrentCell(0, 1);
        d->resize(600, 400);
        g->viewport()->resize(560, 300);
        const QImage obr = g->viewport()->grab().toImage();
        auto barva = [&](int radek, int sloupec) {
            const QRect r = g->visualRect(g->model()->index(radek, sloupec));
            return obr.pixelColor(r.left() + 2, r.center().y());
        };
        EXPECT_EQ(barva(2, 0), QColor(0, 255, 0));
        EXPECT_EQ(barva(1, 0), QColor(177, 243, 243));
        EXPECT_EQ(barva(0, 0), QColor(177, 243, 243));   // also when selected
        EXPECT_NE(barva(1, 1), QColor(177, 243, 243));
        Q_UNUSED(rok);
        static_cast<QDialog*>(d)->reject();
    });
    FormH02->VolbaFirmy();
    EXPECT_EQ(TH002.CisloFirmy, 0);
}
