// "Označit jako vyřízenou" of the book of orders issued as its user runs it:
// Ctrl+F8 over the list, the action, the answer; then the orders' settlement
// dates and history rows, and what the user was told.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QTableView>
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/qtprint.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_vyrizeni_okno_test {

using namespace cesta;

void objednavka(int64_t cislo)
{
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO) values (:P1, 1, '2026-03-02', 'Delta s.r.o.')"),
                        {QVariant::fromValue<qint64>(cislo)});
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, MNOZOBJ, MNOZDOD) values (:P1, 1, 1, 'SROUB', 10, 4)"),
                        {QVariant::fromValue<qint64>(cislo)});
}

// The action menu opened with Ctrl+F8 over the list, and its item run.
void vyrizeni(TFormS32* kniha)
{
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(kniha->MenuF8->isVisible());
    QAction* a = kniha->MenuF8->findChild<QAction*>(QStringLiteral("mnuF8A1"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->text(), u("Označit jako vyřízenou"));
    ASSERT_TRUE(a->isVisible() && a->isEnabled());
    kniha->MenuF8->close();
    a->trigger();
    zpracuj();
}

bool naRadek(TFormS32* kniha, int64_t cislo)
{
    return kniha->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cislo)});
}

QString vyrizena(int64_t cislo)
{
    return radky(u("select coalesce(cast(DATVYRIZ as varchar(10)), '-') from S043 where EVIDCIS = ") + QString::number(cislo))
        .value(0);
}
QStringList historie(int64_t cislo)
{
    return radky(u("select TEXT from S074 where EVIDCIS = ") + QString::number(cislo) + u(" order by ID"));
}

// The current order settled on the working date after the user's yes; a No
// leaves it open; asked again it is only told; two marked orders (one of
// them settled already) both get the date with one question.
TEST(VyrizeniObjednavkyVOkno, TheActionMenuSettlesTheCurrentOrTheMarkedOrders)
{
    UzivatelskyProgram p;
    for (int64_t c : {202600011, 202600012, 202600013}) objednavka(c);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* kniha = p.okno<TFormS32>();
    ASSERT_TRUE(kniha);
    ASSERT_EQ(kniha->pFIBDataSet1->RecordCount(), 3);
    const QDate den = TH002.DatumZapis;
    const QString dne = den.toString(QStringLiteral("dd.MM.yyyy"));
    const QString iso = den.toString(Qt::ISODate);
    const QString text = u("Objednávka označena jako vyřízená k datu - ") + dne;

    ASSERT_TRUE(naRadek(kniha, 202600011));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    ASSERT_NO_FATAL_FAILURE(vyrizeni(kniha));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu označit objednávku č.202600011 ke dni ") + dne + u(" jako vyřízenou ?")});
    EXPECT_EQ(vyrizena(202600011), u("-"));
    EXPECT_TRUE(historie(202600011).isEmpty());

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(vyrizeni(kniha));
    EXPECT_EQ(vyrizena(202600011), iso) << zpravy(p).toStdString();
    EXPECT_EQ(historie(202600011), QStringList{text});

    ASSERT_TRUE(naRadek(kniha, 202600011));
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(vyrizeni(kniha));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Objednávka již je vyřízena !")});
    EXPECT_EQ(historie(202600011), QStringList{text});

    // Two marked (Space): the settled one and an open one.
    for (int64_t c : {202600011, 202600013}) {
        ASSERT_TRUE(naRadek(kniha, c));
        kniha->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(kniha->f5key.size(), 2);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(vyrizeni(kniha));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Opravdu označit označené objednávky (2) ke dni ") + dne + u(" jako vyřízené ?")});
    EXPECT_EQ(vyrizena(202600013), iso);
    EXPECT_EQ(vyrizena(202600012), u("-"));
    EXPECT_EQ(historie(202600011), (QStringList{text, text}));
    EXPECT_EQ(historie(202600013), QStringList{text});
}

} // namespace objednavkyv_vyrizeni_okno_test
