// The delivery data of an order issued: the statement for what is ticked,
// what the order and its history hold after a write, the dialog's boxes, and
// "Aktualizace údajů" as the user runs it from the book's action menu.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/objednavkyv/formsgi.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/udajeobjednavkyv.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_udaje_test {

using namespace cesta;
namespace objv = stock::objednavkyv;

struct Odpovedi : TDotazyUkonu {
    QStringList texty;
    bool Otazka(const QString& text, bool vychozi) override
    {
        texty << text;
        return vychozi;
    }
    void Oznameni(const QString& text) override { texty << text; }
};

void objednavka(int64_t cislo)
{
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, DATDODANI, CASDODANI, ZPUSDOPR, BP) "
                          "values (:P1, 1, '2026-03-02', 'Delta s.r.o.', '2026-03-20', '8:00', 'Kurýr', 'A')"),
                        {QVariant::fromValue<qint64>(cislo)});
}

QStringList hlava(int64_t cislo)
{
    return radky(u("select coalesce(cast(DATDODANI as varchar(10)), '-'), coalesce(CASDODANI, '-'), coalesce(ZPUSDOPR, '-'),"
                   " coalesce(cast(DATAVIZA as varchar(10)), '-'), BP from S043 where EVIDCIS = ") + QString::number(cislo));
}
QStringList historie(int64_t cislo)
{
    return radky(u("select TEXT, CU from S074 where EVIDCIS = ") + QString::number(cislo) + u(" order by ID"));
}

// The statement holds the ticked values only, and always marks the order unsent.
TEST(UdajeObjednavkyV, TheStatementHoldsTheTickedValues)
{
    struct Pripad { objv::ZmenyUdajuV z; QString sql; };
    auto z = [](bool a, bool b, bool c, bool d) {
        objv::ZmenyUdajuV r;
        r.datDodani = a;
        r.casDodani = b;
        r.zpusDopr = c;
        r.datAviza = d;
        return r;
    };
    for (const Pripad& p : {
             Pripad{z(true, false, false, false), u("update S043 set\n  DatDodani = :DatDodani,\n  BP = 'N'\n where EvidCis = :EvidCis")},
             Pripad{z(false, true, true, false),
                    u("update S043 set\n  CasDodani = :CasDodani,\n  ZpusDopr = :ZpusDopr,\n  BP = 'N'\n where EvidCis = :EvidCis")},
             Pripad{z(true, true, true, true),
                    u("update S043 set\n  DatDodani = :DatDodani,\n  CasDodani = :CasDodani,\n  ZpusDopr = :ZpusDopr,\n"
                      "  DatAviza = :DatAviza,\n  BP = 'N'\n where EvidCis = :EvidCis")}})
        EXPECT_EQ(objv::PrikazUdajuObjednavkyV(p.z), p.sql);
}

// Ticked values are written with a history row each and the order becomes
// unsent; nothing ticked writes nothing; a failing write leaves the order and
// its history as they were and says so.
TEST(UdajeObjednavkyV, WritingTheTickedValues)
{
    UzivatelskyProgram p;
    objednavka(202600001);
    const QStringList puvodni = hlava(202600001);
    ASSERT_EQ(puvodni, QStringList{u("2026-03-20|8:00|Kurýr|-|A")});

    std::optional<objv::UdajeObjednavkyV> u0 = objv::NactiUdajeObjednavkyV(202600001);
    ASSERT_TRUE(u0);
    EXPECT_EQ(u0->nazevDO, u("Delta s.r.o."));
    EXPECT_EQ(u0->datDodani, QDate(2026, 3, 20));
    EXPECT_FALSE(objv::NactiUdajeObjednavkyV(202600099));

    Odpovedi o;
    objv::UdajeObjednavkyV u1 = *u0;
    u1.datDodani = QDate(2026, 3, 25);
    u1.casDodani = u("10:30");   // changed, not ticked: stays
    EXPECT_FALSE(objv::ZapisUdajeObjednavkyV(u1, {}, o));
    EXPECT_EQ(hlava(202600001), puvodni);
    EXPECT_TRUE(historie(202600001).isEmpty());

    objv::ZmenyUdajuV z;
    z.datDodani = true;
    z.zpusDopr = true;
    z.datAviza = true;
    u1.zpusDopr = u("1AB 2345");
    u1.datAviza = QDate(2026, 3, 24);
    EXPECT_TRUE(objv::ZapisUdajeObjednavkyV(u1, z, o)) << o.texty.join(" / ").toStdString();
    EXPECT_TRUE(o.texty.isEmpty());
    EXPECT_EQ(hlava(202600001), QStringList{u("2026-03-25|8:00|1AB 2345|2026-03-24|N")});
    const QString cu = QString::number(TH002.CU);
    EXPECT_EQ(historie(202600001), (QStringList{u("Zapsán datum dodání: 25.03.2026|") + cu,
                                                u("Zapsán způsob dopravy (SPZ): 1AB 2345|") + cu,
                                                u("Zapsán datum odeslání avíza: 24.03.2026|") + cu}));

    // A time longer than the order keeps fails in the write: all of it is taken back.
    objv::UdajeObjednavkyV u2 = u1;
    u2.datDodani = QDate(2026, 4, 1);
    u2.casDodani = u("mezi desátou a dvanáctou");
    objv::ZmenyUdajuV z2;
    z2.datDodani = true;
    z2.casDodani = true;
    o.texty.clear();
    EXPECT_FALSE(objv::ZapisUdajeObjednavkyV(u2, z2, o));
    EXPECT_EQ(o.texty, QStringList{u("Při aktualizaci údajů objednávky došlo k chybě !")});
    EXPECT_EQ(hlava(202600001), QStringList{u("2026-03-25|8:00|1AB 2345|2026-03-24|N")});
    EXPECT_EQ(historie(202600001).size(), 3);
}

// Each box is ticked exactly while its edit differs from the stored value.
TEST(UdajeObjednavkyV, TheBoxesFollowTheEdits)
{
    UzivatelskyProgram p;
    objednavka(202600002);
    TFormSGI d;
    d.Napln(*objv::NactiUdajeObjednavkyV(202600002));
    EXPECT_EQ(d.DBEdit1->text(), u("202600002"));
    EXPECT_EQ(d.DBEdit2->text(), u("Delta s.r.o."));
    EXPECT_EQ(d.DBEdit3->text(), u("20.03.2026"));
    for (QCheckBox* c : {d.CheckBox1, d.CheckBox2, d.CheckBox3, d.CheckBox4}) EXPECT_FALSE(c->isChecked());
    d.DBEdit3->setText(u("21.03.2026"));
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.DBEdit3->setText(u("20.03.2026"));   // back to the stored text
    EXPECT_FALSE(d.CheckBox1->isChecked());
    d.DBEdit6->setText(u("01.04.2026"));
    EXPECT_TRUE(d.CheckBox4->isChecked());
    d.DBEdit4->setText(u("8:00"));
    EXPECT_FALSE(d.CheckBox2->isChecked());
    const objv::ZmenyUdajuV z = d.Zmeny();
    EXPECT_TRUE(!z.datDodani && !z.casDodani && !z.zpusDopr && z.datAviza);
    EXPECT_EQ(d.Udaje().datAviza, QDate(2026, 4, 1));
}

// "Aktualizace údajů" from the book's action menu, as its user runs it: the
// dialog over the current order, a new delivery date typed with commas and a
// vehicle, "Zapsat"; then the order and its history. "Konec" writes nothing.
TEST(UdajeObjednavkyV, TheUserUpdatesTheDeliveryDataFromTheBook)
{
    UzivatelskyProgram p;
    objednavka(202600003);
    EXPECT_TRUE(p.menu({u("Sklady"), u("Vystavené objednávky")}));
    zpracuj();
    auto* k = p.okno<TFormS32>();
    ASSERT_TRUE(k);
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 1);
    QAction* akce = k->MenuF8->findChild<QAction*>(QStringLiteral("mnuF8A19"));
    ASSERT_TRUE(akce);
    EXPECT_EQ(akce->text(), u("Aktualizace údajů"));

    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSGI*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->windowTitle(), u("Aktualizace stavu objednávek"));
            EXPECT_EQ(d->DBEdit1->text(), u("202600003"));
            d->DBEdit3->selectAll();
            QTest::keyClicks(d->DBEdit3, u("27,3,2026"));
            QTest::keyClick(d->DBEdit3, Qt::Key_Return);
            EXPECT_TRUE(d->CheckBox1->isChecked()) << d->DBEdit3->text().toStdString();
            d->DBEdit5->selectAll();
            QTest::keyClicks(d->DBEdit5, u("2AC 7788"));
            EXPECT_TRUE(d->CheckBox3->isChecked());
            EXPECT_FALSE(d->CheckBox2->isChecked());
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        akce->trigger();
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(hlava(202600003), QStringList{u("2026-03-27|8:00|2AC 7788|-|N")});
    const QString cu = QString::number(TH002.CU);
    EXPECT_EQ(historie(202600003), (QStringList{u("Zapsán datum dodání: 27.03.2026|") + cu,
                                                u("Zapsán způsob dopravy (SPZ): 2AC 7788|") + cu}));
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZPUSDOPR")).trimmed(), u("2AC 7788"));

    // "Konec" after a change: nothing written.
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSGI*>(w);
            ASSERT_TRUE(d);
            d->DBEdit6->setText(u("01.04.2026"));
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        akce->trigger();
        zpracuj();
    }
    EXPECT_EQ(hlava(202600003), QStringList{u("2026-03-27|8:00|2AC 7788|-|N")});
    EXPECT_EQ(historie(202600003).size(), 2);

    // A day the month does not have: said, nothing written; an apostrophe
    // in the transport is only a letter.
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSGI*>(w);
            ASSERT_TRUE(d);
            d->DBEdit6->setText(u("31.02.2026"));
            d->DBEdit5->setText(u("O'Neil"));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        akce->trigger();
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadané datum !")});
    EXPECT_EQ(hlava(202600003), QStringList{u("2026-03-27|8:00|2AC 7788|-|N")});
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSGI*>(w);
            ASSERT_TRUE(d);
            d->DBEdit5->setText(u("O'Neil"));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        akce->trigger();
        zpracuj();
    }
    EXPECT_EQ(hlava(202600003), QStringList{u("2026-03-27|8:00|O'Neil|-|N")});
    EXPECT_EQ(historie(202600003).size(), 3);
}

} // namespace objednavkyv_udaje_test
