// Control and approval of received invoices in approval mode 2 as the users
// meet them: a new invoice starts with the two default approvers and mails
// each of them at the firm's SMTP server (the supplier's name escaped in the
// HTML); the first approval changes only its own step, the second approves
// the invoice; a rejection with its reason rejects it. A mail that cannot go
// is told to the writer and the invoice stays written. Outside mode 2 a user
// without a step and without the right to correct sets no flag.
#include "accounting/fakturyp/fakturyptest.h"
#include <QComboBox>
#include <QInputDialog>
#include <QMenu>
#include "accounting/fakturyp/schvalovanifp.h"
#include "books/provadecukonu.h"
#include "platform/netservers.h"
#include "platform/ui.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"

namespace schvalenifp {

using namespace fakturyptest;

class SchvaleniFPTest : public FakturyPTest {
protected:
    void SetUp() override
    {
        FakturyPTest::SetUp();
        db::Database& sys = DataModule1->pFIBDBSys;
        testsupport::proved(sys, u("insert into H011 (CU, UZIVATEL, STUPEN, EMAIL) values (11, 'Adam', '1', 'adam@firma.cz')"));
        testsupport::proved(sys, u("insert into H011 (CU, UZIVATEL, STUPEN, EMAIL) values (12, 'Bara', '1', 'bara@firma.cz')"));
        FormH02->NactiUzivatele();
        TU001.FPSchvalZp = 2;
        TU001.FPSchvalV1 = 11;
        TU001.FPSchvalV2 = 12;
        TU001.FPUctPoZap = 0;
    }
    void jako(int cu, const char* jmeno)
    {
        TH002.CU = cu;
        TH002.Uzivatel = u(jmeno);
        TH002.Stupen = u("1");
    }
    // A new invoice of "A & B" written; its number.
    QString faktura(const QString& smtpPort)
    {
        TH002.SMTP_host = u("127.0.0.1");
        TH002.SMTP_port = smtpPort;
        TH002.SMTP_mail = u("fakturace@firma.cz");
        EXPECT_TRUE(zacni()) << vse();
        // the default approvers are there from the start
        EXPECT_EQ(kniha->H046.RecordCount(), 2);
        napis("NAZEV", u("A & B"));
        napis("VARSYM", u("4711"));
        napis("TEXTFA", u("Služby"));
        radek(u("009"), u("500"));
        program->odpovedi().answer(ui::Yes);   // the supplier into the address book
        zapsat();
        return hodnota(u("select max(FAKTURA) from H021"));
    }
    void klikniSchvalit(bool zamitnout)
    {
        QPushButton* b = zamitnout ? kniha->btnZamitnout : kniha->btnSchvalit;
        ASSERT_TRUE(b->isVisible() && b->isEnabled());
        kniha->DBGrid1->setFocus();
        program->odpovedi().answer(ui::Yes);
        UzivatelskyProgram::klikni(b);
        zpracuj();
    }
};

QString bezQP(const QByteArray& eml)
{
    QByteArray b = eml;
    b.replace("=\r\n", "");
    return QString::fromUtf8(b);
}

TEST_F(SchvaleniFPTest, TwoControllersApproveOneRejectsAndEachGotTheMail)
{
    netservers::Server smtp(u("smtp"));
    jako(11, "Adam");
    const QString n = faktura(QString::number(smtp.port()));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(radky(u("select POR, JMENO, TYP, CUS, STAV from H046 where FAKTURA = :P1 order by POR"), {n}),
              (QStringList{u("1|Adam|1|11|0"), u("2|Bara|1|12|0")}));
    const QStringList maily = smtp.mails();
    ASSERT_EQ(maily.size(), 2) << vse();
    for (const QString& m : maily) {
        const QString t = bezQP(netservers::Server::read(m));
        EXPECT_TRUE(t.contains(u("dodavatel: A &amp; B<BR>"))) << t.toStdString();
        EXPECT_TRUE(t.contains(u("Subject: =?utf-8?B?") + QString::fromLatin1(u("Faktura ke schválení").toUtf8().toBase64())))
            << t.toStdString();
        // the body in the mail's code page: "Byla zapsána faktura č. "
        EXPECT_TRUE(t.contains(u("Byla zaps=E1na faktura =E8. ") + n + u("<BR>"))) << t.toStdString();
    }
    const QString adresy = bezQP(netservers::Server::read(maily[0])) + bezQP(netservers::Server::read(maily[1]));
    EXPECT_TRUE(adresy.contains(u("adam@firma.cz")) && adresy.contains(u("bara@firma.cz")));

    // Adam's "Zkontrolováno": his step only
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(klikniSchvalit(false));
    EXPECT_TRUE(zpravy().contains(u("Nastavit \"schváleno\" u faktury ") + n + u(" ?"))) << vse();
    EXPECT_TRUE(zpravy().contains(u("Příznak \"schváleno\" byl nastaven !"))) << vse();
    EXPECT_EQ(radky(u("select CUS, STAV, iif(DATZMENY is null, 0, 1) from H046 where FAKTURA = :P1 order by POR"), {n}),
              (QStringList{u("11|1|1"), u("12|0|0")}));
    EXPECT_EQ(hodnota(u("select coalesce(SCHVALIL, '') || '|' || coalesce(KONTROLA, '') from H021 where FAKTURA = :P1"), {n}), u("|"));
    EXPECT_EQ(radky(u("select TEXT, CU from H072 where FAKTURA = :P1 and TEXT = 'Zkontrolováno'"), {n}), QStringList{u("Zkontrolováno|11")});
    // Bara's: the invoice is approved
    jako(12, "Bara");
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(klikniSchvalit(false));
    EXPECT_EQ(hodnota(u("select SCHVALIL || '|' || KONTROLA from H021 where FAKTURA = :P1"), {n}), u("A|A"));
    // Bara rejects it after all, with her reason
    program->odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Zamítnutí faktury"));
            EXPECT_EQ(d->labelText(), u("Důvod zamítnutí"));
            d->setTextValue(u("Chybná cena"));
            d->accept();
        });
        ASSERT_NO_FATAL_FAILURE(klikniSchvalit(true));
    }
    EXPECT_TRUE(zpravy().contains(u("Byl nastaven příznak \"zamítnuto\" !"))) << vse();
    EXPECT_EQ(radky(u("select CUS, STAV, coalesce(POZNAMKA, '') from H046 where FAKTURA = :P1 order by POR"), {n}),
              (QStringList{u("11|1|"), u("12|2|Chybná cena")}));
    EXPECT_EQ(hodnota(u("select SCHVALIL || '|' || KONTROLA from H021 where FAKTURA = :P1"), {n}), u("Z|Z"));
    EXPECT_EQ(hodnota(u("select count(*) from H072 where FAKTURA = :P1 and TEXT = 'Zamítnul' and CU = 12"), {n}), u("1"));
}

TEST_F(SchvaleniFPTest, AMailThatCannotGoIsToldAndTheInvoiceStaysWritten)
{
    jako(11, "Adam");
    // a port nobody listens on
    const QString n = faktura(u("1"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(hodnota(u("select NAZEV from H021 where FAKTURA = :P1"), {n}), u("A & B"));
    EXPECT_TRUE(zpravy().contains(fp::TextNeodeslanychMailu({u("Adam"), u("Bara")}))) << vse();
}

TEST_F(SchvaleniFPTest, TheF8SelectionsMarkTheInvoicesWaiting)
{
    netservers::Server smtp(u("smtp"));
    jako(11, "Adam");
    const QString n = faktura(QString::number(smtp.port()));
    ASSERT_FALSE(n.isEmpty());
    emit kniha->MenuF8->aboutToShow();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Výběr faktur ke kontrole"));
            d->setTextValue(QString());
            d->accept();
        });
        kniha->mnuF8_Kontrola->trigger();
        zpracuj();
    }
    EXPECT_EQ(kniha->f5key, QStringList{n});
    // nothing controlled yet: none waits for approval
    program->odpovedi().clear();
    kniha->mnuF8_Schvaleni->trigger();
    zpracuj();
    EXPECT_TRUE(zpravy().contains(u("Nebyly nalezeny žádné faktury ke schválení !"))) << vse();
}

// In a correction a step's state is chosen from its three texts and written.
TEST_F(SchvaleniFPTest, AStepsStateIsChosenInTheCorrection)
{
    netservers::Server smtp(u("smtp"));
    jako(11, "Adam");
    const QString n = faktura(QString::number(smtp.port()));
    ASSERT_FALSE(n.isEmpty()) << vse();
    kniha->OpenDS1();
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(u("FAKTURA"), {n}));
    ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
    testsupport::zalozka(ramec()->PageControlA1, u("Schvalovatelé"));
    QTableView* g = ramec()->DBGridSchval;
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    EXPECT_TRUE(g->isColumnHidden(m->columnOf(u("POR"))));
    g->setFocus();
    g->setCurrentIndex(m->index(1, m->columnOf(u("STAVTEXT"))));
    zpracuj();
    QTest::keyClick(g, Qt::Key_F2);
    zpracuj();
    auto* c = g->findChild<QComboBox*>(u("VolbaStavuKroku"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count(), 3);
    c->setCurrentIndex(2);
    QTest::keyClick(c, Qt::Key_Return);
    zpracuj();
    if (kniha->H046.state() != MemTable::State::Browse) kniha->H046.Post();
    program->odpovedi().clear();
    zapsat();
    EXPECT_EQ(radky(u("select JMENO, STAV from H046 where FAKTURA = :P1 order by POR"), {n}),
              (QStringList{u("Adam|0"), u("Bara|2")}))
        << vse();
    EXPECT_FALSE(g->isColumnHidden(m->columnOf(u("POR"))));
}

// A controller and an approver: the controller's mail only, his approval
// makes the invoice controlled and waiting for the approver, who approves it.
TEST_F(SchvaleniFPTest, AControlledInvoiceWaitsForItsApprover)
{
    testsupport::proved(DataModule1->pFIBDBSys, u("update H011 set STUPEN = '2' where CU = 12"));
    FormH02->NactiUzivatele();
    netservers::Server smtp(u("smtp"));
    jako(11, "Adam");
    const QString n = faktura(QString::number(smtp.port()));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_EQ(radky(u("select JMENO, TYP from H046 where FAKTURA = :P1 order by POR"), {n}),
              (QStringList{u("Adam|1"), u("Bara|2")}));
    EXPECT_EQ(smtp.mails().size(), 1);
    testsupport::proved(data(), u("update H021 set FORMAUHR = 'P'"));
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(klikniSchvalit(false));
    EXPECT_EQ(hodnota(u("select coalesce(SCHVALIL, '') || '|' || KONTROLA from H021 where FAKTURA = :P1"), {n}), u("|A"));
    kniha->mnuF8_Schvaleni->trigger();
    zpracuj();
    EXPECT_EQ(kniha->f5key, QStringList{n}) << vse();
    jako(12, "Bara");
    TH002.Stupen = u("2");
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(klikniSchvalit(false));
    EXPECT_EQ(hodnota(u("select SCHVALIL from H021 where FAKTURA = :P1"), {n}), u("A"));
    EXPECT_EQ(hodnota(u("select count(*) from H072 where FAKTURA = :P1 and TEXT = 'Schváleno' and CU = 12"), {n}), u("1"));
}

// Outside mode 2 the head flag is the decision itself: a user with neither a
// step of his own nor the right to correct is refused and nothing is written.
TEST_F(SchvaleniFPTest, OutsideModeTwoOnlyAStepOrTheRightSetsTheFlag)
{
    testsupport::proved(data(), u("insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM) values (2026001, 1, 'Dodavatel', 1)"));
    testsupport::proved(data(), u("insert into H046 (ID, FAKTURA, POR, JMENO, TYP, CUS, STAV) values (1, 2026001, 1, 'Adam', 1, 11, 0)"));
    struct Pripad {
        int cu;
        bool pravo;
        bool zapsano;
    } pripady[] = {{13, false, false}, {11, false, true}, {13, true, true}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cu);
        testsupport::proved(data(), u("update H021 set SCHVALIL = null"));
        const int historie = hodnota(u("select count(*) from H072")).toInt();
        fp::ZadaniSchvaleni z;
        z.faktury = {2026001};
        z.cu = p.cu;
        z.rezim = 1;
        z.pravoF9 = p.pravo;
        db::Transaction t(data());
        TProvadecUkonu r(t);
        TUkonKnihy u1;
        u1.prace = [&](TTransakceKnihy& tt) { fp::ZapisSchvaleni(tt, z); };
        const TVysledekUkonu v = r.Proved(u1, u("H021"), u("2026001"));
        EXPECT_EQ(v.hotovo(), p.zapsano) << v.zprava.toStdString();
        EXPECT_EQ(hodnota(u("select coalesce(SCHVALIL, '') from H021")), p.zapsano ? u("A") : QString());
        EXPECT_EQ(hodnota(u("select count(*) from H072")).toInt(), historie + (p.zapsano ? 1 : 0));
        if (!p.zapsano) EXPECT_EQ(v.zprava, fp::TextBezOpravneni(2026001));
    }
}

} // namespace schvalenifp
