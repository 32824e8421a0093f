// "Hromadná změna účtů" from the journal's action menu as the administrator
// works it: the 2016 reclassification proposed from an old firm's chart and
// written to the journal, the chart and the stock posting codes with the
// statement links rebuilt and the chart kept aside first; pairs typed by
// hand, one of them onto an account that already exists; and a journal row
// of a closed period refusing the whole change. The statements warn until
// the change is made.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "accounting/formu11.h"
#include "accounting/formu11_vykazy.h"
#include "accounting/formudm.h"
#include "platform/db/database.h"
#include "shared/context/datamodule1.h"
#include "shared/records/paramrow.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace uzivatel_zmena_uctu_test {

using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }

class ZmenaUctuTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> p;
    TU001Rec tu001;
    int rok = 0;
    int radek = 0;

    void SetUp() override
    {
        p = std::make_unique<UzivatelskyProgram>();
        tu001 = TU001;
        rok = TU001.Rok;
        TU001.Mes = 1;
        TU001.Obdobi = rok * 100 + 1;
        QDir(QDir(programFolder()).filePath(QStringLiteral("zal"))).removeRecursively();
        // an old firm's chart: the extraordinary costs and the changes of inventory of the layout before 2016
        ucet("582100", "Odpis pohledávky");
        ucet("610000", "Změny stavu zásob vlastní výroby");
        ucet("612300", "Změna stavu nedokončené výroby");
        testsupport::proved(data(), u("delete from HC01 where UCET = '583000'"));
        testsupport::proved(data(), u("update SC03 set UCETMD = '612300' where DP = '01' and SK = '30' and POR = 1"));
        zapis("582100", "311000", "1000", 3);
        zapis("311000", "582100", "250", 3);
        zapis("612300", "121000", "700", 3);
    }
    void TearDown() override
    {
        p.reset();
        TU001 = tu001;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    void ucet(const char* c, const char* nazev)
    {
        testsupport::proved(data(), u("insert into HC01 (UCET, NAZEVUCTU, TYP, SKUP) values (:P1, :P2, '1', 0)"), {u(c), u(nazev)});
    }
    void zapis(const char* md, const char* dal, const char* kc, int mesic)
    {
        testsupport::proved(data(), u("insert into H052 (ZDROJ, DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, POZNAMKA, KC, CU)"
                                      " values ('ID', 1, :P1, :P2, :P3, '01', :P4, :P5, 'Zápis', :P6, 1)"),
                            {++radek, QDate(rok, mesic, 10), rok * 100 + mesic, u(md), u(dal), QString::fromLatin1(kc)});
    }
    // The journal from its menu, F8's item chosen, the dialog worked by `krok`.
    void spust(const testsupport::ModalniSkript::Krok& krok)
    {
        if (!p->okno<TFormU11>()) ASSERT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
        TFormU11* k = p->okno<TFormU11>();
        ASSERT_TRUE(k);
        emit k->MenuF8->aboutToShow();
        ASSERT_TRUE(k->mnuZmenaUctu->isEnabled());
        testsupport::ModalniSkript m;
        m.pak(krok);
        k->mnuZmenaUctu->trigger();
        UzivatelskyProgram::zpracujUdalosti();
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    std::string vse() const { return p->odpovedi().texts().join('\n').toStdString(); }
    static QStringList mrizka(TFormUDM* d)
    {
        QStringList r;
        for (int i = 0; i < d->CRDBGrid1->rowCount(); ++i) {
            QStringList b;
            for (int s = 0; s < 4; ++s) b << (d->CRDBGrid1->item(i, s) ? d->CRDBGrid1->item(i, s)->text() : QString());
            r << b.join(QLatin1Char('|'));
        }
        return r;
    }
    // The journal's page "Účetní výkazy" computing the statements of March; the texts it said.
    QStringList vykazy()
    {
        if (!p->okno<TFormU11>()) EXPECT_TRUE(p->menu({u("Účetnictví"), u("Účetní deník")}));
        TFormU11* k = p->okno<TFormU11>();
        auto* stranky = k ? k->findChild<QTabWidget*>(QStringLiteral("PageControl1")) : nullptr;
        auto* strana = k ? k->findChild<TStrankaVykazu*>() : nullptr;
        EXPECT_TRUE(stranky && strana);
        if (!stranky || !strana) return {};
        stranky->setCurrentWidget(strana);
        UzivatelskyProgram::zpracujUdalosti();
        const QString obdobi = QString::number(rok * 100 + 3);
        for (QLineEdit* e : {strana->DBEditA91, strana->DBEditA92}) {
            UzivatelskyProgram::klikni(e);
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            UzivatelskyProgram::pis(obdobi);
        }
        p->odpovedi().clear();
        UzivatelskyProgram::klikni(strana->btnVypocetVyk);
        UzivatelskyProgram::zpracujUdalosti();
        const QStringList t = p->odpovedi().texts();
        stranky->setCurrentIndex(0);
        UzivatelskyProgram::zpracujUdalosti();
        return t;
    }
    QStringList zalohy() const
    {
        return QDir(QDir(programFolder()).filePath(QStringLiteral("zal"))).entryList({QStringLiteral("HC01_*.sql")}, QDir::Files);
    }
};

TEST_F(ZmenaUctuTest, TheReclassificationOf2016MovesJournalChartAndStockCodesAndRebuildsTheStatementLinks)
{
    // the statements warn while the change is not made; declined, they are not computed
    const QString varovani = u("Dosud nebyla provedena úprava účtů a výkazů 2016 !\rProveďte úpravu před výpočtem výkazů !!!\r"
                               "Pokračovat ve výpočtu výkazů ?");
    p->odpovedi().answer(ui::No);
    EXPECT_EQ(vykazy(), QStringList({varovani}));
    p->odpovedi().clear();
    p->odpovedi().answer(ui::Yes);   // "Opravdu přečíslovat účty (2) ?"
    spust([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDM*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Změna účtové osnovy 2016"));
        EXPECT_FALSE(d->btnZapis->isEnabled());
        EXPECT_TRUE(d->CheckBoxDenik->isChecked());
        EXPECT_FALSE(d->CheckBoxOsnova->isChecked());
        UzivatelskyProgram::klikni(d->btnNacti1);
        EXPECT_EQ(mrizka(d), QStringList({u("582100|Odpis pohledávky|549100|"),
                                          u("612300|Změna stavu nedokončené výroby|582300|")}));
        EXPECT_TRUE(d->CheckBoxOsnova->isChecked());
        EXPECT_TRUE(d->CheckBoxZasoby->isChecked());
        EXPECT_TRUE(d->CheckBoxVykazy->isChecked());
        ASSERT_TRUE(d->btnZapis->isEnabled());
        UzivatelskyProgram::klikni(d->btnZapis);
    });
    EXPECT_TRUE(p->odpovedi().saw(u("Změna účtů byla provedena !"))) << vse();
    EXPECT_EQ(radky(u("select UCETM, UCETD, KC from H052 order by RADEK")),
              QStringList({u("549100|311000|1000"), u("311000|549100|250"), u("582300|121000|700")}));
    EXPECT_EQ(radky(u("select UCET, NAZEVUCTU from HC01 where UCET in ('582100', '612300', '610000', '549100', '582300')"
                      " order by UCET")),
              QStringList({u("549100|Odpis pohledávky"), u("582300|Změna stavu nedokončené výroby")}));
    EXPECT_EQ(radky(u("select UCETMD from SC03 where DP = '01' and SK = '30' and POR = 1")), QStringList({u("582300")}));
    // the statement links of the 2016 layout: a cost row, the period's result, an asset and a liability
    EXPECT_EQ(radky(u("select UCET, coalesce(ROAK, 0), coalesce(ROPAK, ''), coalesce(ROS, ''), coalesce(ROPA, 0),"
                      " coalesce(ROPPA, ''), coalesce(VY, 0), coalesce(VYP, '') from HC01"
                      " where UCET in ('549100', '582300', '211000', '321000', '602000') order by UCET")),
              QStringList({u("211000|72|2|1|0||0|"), u("321000|0||1|129|1|0|"), u("549100|0||1|99|1|29|2"),
                           u("582300|0||1|99|1|7|2"), u("602000|0||1|99|1|1|1")}));
    // the chart as it was, kept aside: a script that puts the old accounts back
    const QStringList z = zalohy();
    ASSERT_EQ(z.size(), 1) << z.join(',').toStdString();
    QFile f(QDir(QDir(programFolder()).filePath(QStringLiteral("zal"))).filePath(z.front()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString zaloha = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(zaloha.startsWith(u("DELETE FROM HC01;"))) << zaloha.left(200).toStdString();
    EXPECT_TRUE(zaloha.contains(u("'582100', 'Odpis pohledávky'"))) << zaloha.left(400).toStdString();
    EXPECT_TRUE(zaloha.contains(u("'610000'")));
    // the change log names the pairs
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from H005 where ZMENA = 'TFormUDM.ZapisZmeny'"
                                           " and cast(SEZNAMZMEN as varchar(200)) = '582100>549100,612300>582300'")), 1);

    // the statements compute without the warning now
    EXPECT_FALSE(vykazy().contains(varovani));
    // made once, the proposal asks before going on: declined, nothing changes
    p->odpovedi().clear();
    p->odpovedi().answer(ui::No);
    spust([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDM*>(w);
        ASSERT_TRUE(d);
        UzivatelskyProgram::klikni(d->btnNacti1);
        EXPECT_EQ(mrizka(d), QStringList({u("|||")}));
        d->reject();
    });
    EXPECT_TRUE(p->odpovedi().saw(u("POZOR ! Změna účtů 2016 již byla provedena !\r(účty 610000, 620000, 680000 nebyly nalezeny)\r"
                                    "Pokračovat ve zpracování ?"))) << vse();
}

TEST_F(ZmenaUctuTest, PairsTypedByHandMergeIntoAnExistingAccountAndAClosedPeriodRefusesTheWhole)
{
    const auto napis = [](TFormUDM* d, int r, const char* stary, const char* novy) {
        d->CRDBGrid1->setCurrentCell(r, 0);
        d->CRDBGrid1->setFocus();
        UzivatelskyProgram::pis(QString::fromLatin1(stary));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(d->CRDBGrid1->currentColumn(), 2);
        UzivatelskyProgram::pis(QString::fromLatin1(novy));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
    };
    // a row of the old account in March, when March is closed
    TU001.Mes = 4;
    TU001.Obdobi = rok * 100 + 4;
    p->odpovedi().answer(ui::Yes);   // the duplicate
    p->odpovedi().answer(ui::Yes);   // the confirmation
    spust([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDM*>(w);
        ASSERT_TRUE(d);
        napis(d, 0, "5821", "5491");
        napis(d, 1, "6123", "549");
        EXPECT_EQ(mrizka(d), QStringList({u("582100|Odpis pohledávky|549100|"),
                                          u("612300|Změna stavu nedokončené výroby|549000|Manka a škody z provozní činnosti"),
                                          u("|||")}));
        UzivatelskyProgram::klikni(d->CheckBoxOsnova);
        UzivatelskyProgram::klikni(d->btnZapis);
        // refused: the dialog stays open with the pair marked red
        EXPECT_EQ(d->CRDBGrid1->item(1, 2)->foreground().color(), QColor(Qt::red));
        EXPECT_NE(d->CRDBGrid1->item(0, 2)->foreground().color(), QColor(Qt::red));
        d->reject();
    });
    EXPECT_TRUE(p->odpovedi().saw(u("Pro změnu účtové osnovy byly nalezeny duplicity (1)\rDuplicitní požadavky nebudou zpracovány !\r"
                                    "Pokračovat v zápisu změn ?"))) << vse();
    EXPECT_TRUE(p->odpovedi().saw(u("Účet 582100 má zápisy v uzavřeném období %1 - změna účtů není povolena !").arg(rok * 100 + 3)))
        << vse();
    EXPECT_EQ(radky(u("select UCETM, UCETD from H052 order by RADEK")),
              QStringList({u("582100|311000"), u("311000|582100"), u("612300|121000")}));
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from HC01 where UCET in ('582100', '612300')")), 2);
    EXPECT_TRUE(zalohy().isEmpty());

    // with March open the same pairs go through: the journal merges into the existing account, the chart keeps both
    TU001.Mes = 1;
    TU001.Obdobi = rok * 100 + 1;
    p->odpovedi().clear();
    p->odpovedi().answer(ui::Yes);
    p->odpovedi().answer(ui::Yes);
    spust([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDM*>(w);
        ASSERT_TRUE(d);
        napis(d, 0, "5821", "5491");
        napis(d, 1, "6123", "549");
        UzivatelskyProgram::klikni(d->CheckBoxOsnova);
        UzivatelskyProgram::klikni(d->btnZapis);
    });
    EXPECT_TRUE(p->odpovedi().saw(u("Změna účtů byla provedena !"))) << vse();
    EXPECT_EQ(radky(u("select UCETM, UCETD from H052 order by RADEK")),
              QStringList({u("549100|311000"), u("311000|549100"), u("549000|121000")}));
    EXPECT_EQ(radky(u("select UCET from HC01 where UCET in ('582100', '612300', '549100', '549000') order by UCET")),
              QStringList({u("549000"), u("549100"), u("612300")}));
    // no statement links asked for: the renamed account keeps its own
    EXPECT_EQ(testsupport::pocet(data(), u("select count(*) from HC01 where UCET = '549100' and VY is null")), 1);
    EXPECT_EQ(zalohy().size(), 1);
}

} // namespace uzivatel_zmena_uctu_test
