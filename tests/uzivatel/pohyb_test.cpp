// The stock-movement window as a new user meets it: "Sklady → Pohyb zásob"
// and "Pokladní prodej" from the main menu of a program started for the first
// time, the first document's head as the screen shows it, one window per
// class, typing into the head, and the movement type and warehouse the next
// window starts with after "Zavřít knihu". The test writes nothing into the
// databases itself but the user's own settings a settings window changes.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"
#include <algorithm>
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace pohyb_uzivatel_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QString text(TFormS21* o, const char* pole)
{
    QLineEdit* e = o ? o->pole.value(QLatin1String(pole)) : nullptr;
    EXPECT_TRUE(e) << pole;
    return e ? e->text() : QString();
}

QString hlava(TFormS21* o, const char* pole)
{
    return o->pamet.S091.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

// The date a new document starts with: the entry date within the stock year.
QDate datumNoveho()
{
    return std::clamp(TH002.DatumZapis, TS001.Datum0101, TS001.Datum3112);
}

TEST(UzivatelPohyb, TheFirstStockDocumentStartsOnTheNextNumberAndTheUsersLastTypeAndWarehouse)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    const QStringList h016 = radky(u("select TYP, KOD, CISDOK from H016 order by 1, 2, 3"));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(o->objectName(), QStringLiteral("FormS21"));
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(PoziceOkna(o), PoziceHornihoOkna());
    EXPECT_EQ(SeznamOken[PoziceOkna(o)].Titulek, u("Pohyb zásob"));
    EXPECT_EQ(o->windowTitle(), u("Zápis skladových dokladů"));

    // The next number of the stock documents, offered but not taken.
    const QString cislo = QString::number(TS001.Datum0101.year()) + QStringLiteral("0001");
    EXPECT_EQ(text(o, "DOKLAD"), cislo);
    EXPECT_EQ(text(o, "DP"), QStringLiteral("51"));
    EXPECT_EQ(text(o, "SKLAD"), QStringLiteral("1"));
    EXPECT_EQ(text(o, "DATUM"), datumNoveho().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(text(o, "MENA"), QStringLiteral("CZK"));
    EXPECT_EQ(text(o, "KURZ"), QStringLiteral("1,00"));
    EXPECT_EQ(text(o, "KSYM"), QStringLiteral("0008"));
    EXPECT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
    EXPECT_EQ(radky(u("select TYP, KOD, CISDOK from H016 order by 1, 2, 3")), h016);
    // The lines grid laid out by the shared layout; the position column is a
    // sale's only when the stock settings show positions.
    ASSERT_GE(o->ModelS092->columnCount(), 3);
    EXPECT_EQ(o->ModelS092->fieldName(1), QStringLiteral("SKLAD"));
    EXPECT_EQ(o->ModelS092->fieldName(2), QStringLiteral("CISLO"));
    EXPECT_TRUE(o->DBGrid1->isColumnHidden(o->ModelS092->columnOf(QStringLiteral("POS"))));
    EXPECT_EQ(o->ModelS093->fieldName(0), QStringLiteral("CISLO"));
    // The write and the saved documents are there.
    EXPECT_TRUE(o->btnZapsat->isEnabled());
    EXPECT_TRUE(o->btnUlozit->isEnabled());
    EXPECT_TRUE(o->btnZavrit->isEnabled());

    // A second menu command brings the same window to the front.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    EXPECT_EQ(p.okno<TFormS21>(), o);
    EXPECT_EQ(PocetOken, 1);

    // Typed into the head, the values are the document's.
    const QDate jiny = TS001.Datum0101.addDays(1);
    napis(o->pole.value(QStringLiteral("DATUM")), jiny.toString(QStringLiteral("dd.MM.yyyy")));
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    testsupport::proved(DataModule1->pFIBDBData, u("insert into SC04 (SKLAD, NAZEV) values (3, 'Pobočka')"));   // as the warehouse list writes it
    napis(o->pole.value(QStringLiteral("SKLAD")), QStringLiteral("3"));
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate(), jiny);
    EXPECT_EQ(hlava(o, "DP"), QStringLiteral("52"));
    EXPECT_EQ(hlava(o, "SKLAD"), QStringLiteral("3"));
    EXPECT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
    EXPECT_EQ(o->stav.S003.DodList.str(), QStringLiteral("1")) << "the terms of the delivery-note sale";

    // The warehouse is kept per firm from the second firm on.
    const QString skladFirmy = TH002.CisloFirmy >= 2 ? QString::number(TH002.CisloFirmy) : QString();
    // Closed, the window keeps its type and warehouse for the next one.
    klikni(o->btnZavrit);
    // The window goes once the click's event is over, as the event loop does it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(p.okno<TFormS21>());
    EXPECT_EQ(PocetOken, 0);
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        u("select KOD, TEXT from H006 where CU = ") + QString::number(TH002.CU)
                                            + u(" and KOD starting with 'S021F2' order by KOD")),
              QStringList({u("S021F2DP|52"), u("S021F2SKL") + skladFirmy + u("|3")}));

    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    EXPECT_EQ(text(o, "DP"), QStringLiteral("52"));
    EXPECT_EQ(text(o, "SKLAD"), QStringLiteral("3"));
    EXPECT_EQ(text(o, "DOKLAD"), cislo);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPohyb, TheCashSaleStartsOnTheUsersSaleTypeAndTheIssueDeskNamesItself)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // A workstation whose cash-sale type was cleared in its settings.
    TS002.ProdDp = QString();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    auto* s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->stav.pprodej);
    EXPECT_EQ(hlava(s, "DP"), QStringLiteral("56"));
    EXPECT_EQ(SeznamOken[PoziceOkna(s)].Titulek, u("Pokladní prodej"));
    EXPECT_TRUE(s->RadioGroup2->isVisibleTo(s));
    EXPECT_FALSE(s->Panel4->isVisibleTo(s));
    EXPECT_EQ(s->LabelTitul->text(), u("P O K L A D N Í   P R O D E J"));
    klikni(s->btnZavrit);

    // The issue desk.
    TS002.ProdDp = QStringLiteral("63");
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní prodej")}));
    s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    EXPECT_EQ(hlava(s, "DP"), QStringLiteral("63"));
    EXPECT_EQ(SeznamOken[PoziceOkna(s)].Titulek, u("V Ý D E J N A"));
    EXPECT_EQ(s->LabelTitul->text(), u("V Ý D E J N A"));
    EXPECT_TRUE(s->LabelTitul->isVisibleTo(s));
    EXPECT_EQ(s->btnSF1->text(), u("Automat (SF1)"));
    EXPECT_FALSE(s->RadioGroup2->isVisibleTo(s));
    EXPECT_FALSE(s->LabelEET1->isVisibleTo(s));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace pohyb_uzivatel_test
