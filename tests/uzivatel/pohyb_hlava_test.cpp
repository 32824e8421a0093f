// The head of a stock document as a user types it: "Sklady → Pohyb zásob",
// the movement type, the date and the VAT date typed into their edits with
// Enter, a wrong date and letters refused, the note on F8, and a correction
// of a written delivery-note sale that may not become production.
#include <gtest/gtest.h>
#include <QInputDialog>
#include <QLineEdit>
#include <QTabWidget>
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/text/dates.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_hlava_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QString hlava(TFormS21* o, const char* pole)
{
    return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

QDate datum(TFormS21* o, const char* pole)
{
    const MemField f = o->pamet.S091.FieldByName(QLatin1String(pole));
    return f.isNull() ? QDate() : f.AsDate();
}

QString d(const QDate& x) { return x.toString(QStringLiteral("dd.MM.yyyy")); }

TEST(UzivatelPohybHlava, TheUserTypesTheTypeAndTheDatesAndTheHeadFollows)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // A cash receipt: its book and payment form, due on its date.
    napis(o->pole.value(QStringLiteral("DP")), u("56"));
    EXPECT_EQ(hlava(o, "DP"), QStringLiteral("56"));
    EXPECT_EQ(o->stav.S003.DanDokl.str(), QStringLiteral("2"));
    EXPECT_EQ(edit(o, "Edit2N")->text(), u("Prodej za hotové"));
    EXPECT_EQ(hlava(o, "KNIHAFA"), QString::number(TS002.KnihaProd));
    EXPECT_EQ(hlava(o, "FORMAUHR"), TS002.ForUhrH.str());
    EXPECT_EQ(datum(o, "DATSPLAT"), datum(o, "DATUM"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();

    // A new date: the VAT date and its period follow.
    const QDate den(TS001.Rok, 3, 20);
    napis(o->pole.value(QStringLiteral("DATUM")), d(den));
    EXPECT_EQ(datum(o, "DATUM"), den);
    EXPECT_EQ(datum(o, "DATDPH"), den);
    EXPECT_EQ(hlava(o, "OBDOBIDPH"), QString::number(TS001.Rok * 100 + 3));

    // 31 February is no date: Tab does not leave it and says so; leaving by a
    // click gives the message and the date back.
    napis(o->pole.value(QStringLiteral("DATUM")), u("31.2.") + QString::number(TS001.Rok), Qt::Key_Tab);
    EXPECT_EQ(UzivatelskyProgram::fokus(), o->pole.value(QStringLiteral("DATUM")));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybné zadání datumu !")});
    p.odpovedi().clear();
    klikni(o->pole.value(QStringLiteral("SKLAD")));
    EXPECT_EQ(datum(o, "DATUM"), den);
    EXPECT_EQ(o->pole.value(QStringLiteral("DATUM"))->text(), d(den));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybné zadání datumu !")});
    p.odpovedi().clear();

    // On the invoice tab, the VAT date 15 days before says nothing, 16 days warn.
    o->PageControl1->setCurrentIndex(3);
    zpracuj();
    napis(o->pole.value(QStringLiteral("DATDPH")), d(den.addDays(-15)));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    napis(o->pole.value(QStringLiteral("DATDPH")), d(den.addDays(-16)));
    EXPECT_EQ(p.odpovedi().texts(),
              QStringList{u("Rozdíl mezi datem vystavení a datem uskutečnění\rzdanitelného plnění je více než 15 dní !")});
    EXPECT_EQ(datum(o, "DATDPH"), den.addDays(-16));
    EXPECT_EQ(hlava(o, "OBDOBIDPH"), QString::number(VratObdobiDPH(den.addDays(-16))));
    p.odpovedi().clear();

    // Enter in the invoice tab's country goes on to the next page.
    QLineEdit* zeme = edit(o, "DBEdit66");
    ASSERT_TRUE(zeme);
    napis(zeme, u("CZ"));
    EXPECT_EQ(o->PageControl1->currentIndex(), 4);
    EXPECT_EQ(hlava(o, "ZEME"), u("CZ"));

    // F8 in a head edit: the document's note.
    o->PageControl1->setCurrentIndex(0);
    testsupport::ModalniSkript poznamka;
    poznamka.pak([](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->windowTitle(), u("Zadání poznámky"));
        dlg->setTextValue(u("Doveźt zítra"));
        dlg->accept();
    });
    klikni(o->pole.value(QStringLiteral("SKLAD")));
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    EXPECT_EQ(hlava(o, "POZNAMKA"), u("Doveźt zítra"));
}

TEST(UzivatelPohybHlava, ACorrectedDeliveryNoteSaleMayNotBecomeProduction)
{
    UzivatelskyProgram p;
    // A sale on a delivery note written earlier.
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        db::Query q(tr);
        q.setSql(u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, MENA, KURZ)"
                   " values (321, '52', 'PR', :DATUM, :NAZEVDO, 'CZK', 1)"));
        q.ParamByName(QStringLiteral("DATUM")).setDate(TS001.Datum0101);
        q.ParamByName(QStringLiteral("NAZEVDO")).setString(u("Jan Novák"));
        q.ExecQuery();
        tr.commit();
    }
    p.odpovedi().clear();
    TFormS21* o = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, 321);
    ASSERT_TRUE(o);
    EXPECT_EQ(hlava(o, "DP"), QStringLiteral("52"));
    p.odpovedi().clear();

    napis(o->pole.value(QStringLiteral("DP")), u("20"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není možné měnit typ druhu pohybu (PR -> VY) !")});
    EXPECT_EQ(hlava(o, "DP"), QStringLiteral("52"));
    EXPECT_EQ(o->pole.value(QStringLiteral("DP"))->text(), QStringLiteral("52"));
    EXPECT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
    EXPECT_EQ(o->stav.S003.DanDokl.str(), QStringLiteral("0"));
    p.odpovedi().clear();

    // A transfer is a kind the written sale may become.
    napis(o->pole.value(QStringLiteral("DP")), u("81"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PV"));
}

} // namespace pohyb_hlava_test
