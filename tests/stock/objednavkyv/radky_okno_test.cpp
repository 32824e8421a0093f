// The lines of an order issued as its user types them: "Sklady → Vystavené
// objednávky", "Nová (F2)", the supplier and the term in the head, the
// items typed into the lines grid without a word about the warehouse; each
// line takes the order's warehouse and term, its total is quantity × price
// and the status bar sums them; the note starts with the firm's text; the
// written order keeps the warehouse for the user's next one. "Opravit (F9)"
// reads the supplier's data of the order corrected.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/objednavkyv/forms32.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_radky_okno_test {

using namespace cesta;

// The supplier and the items as the address book and the items book wrote
// them; both items have their cards in warehouse 1.
void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, STAV, JAZYKDOK) values (31, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', 'DOD', 'EN')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD) values ('SROUB', 'Šroub', 'M6', 'ks', '2', 10, 15, 18.15)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD) values ('MATICE', 'Matice', 'M6', 'kg', '2', 4.25, 6, 7.26)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, 'SROUB', 'Šroub', 'ks', 0, 10)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, CENA) values (1, 'MATICE', 'Matice', 'kg', 0, 4.25)"));
}

QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()).toUpper() : QString();
}

// A line typed as the user types it: Enter over the warehouse the line
// offers, the item, Enter up to the quantity, the quantity, Enter until the
// line is posted.
void napisRadek(TFormS32* k, const char* cislo, const char* mnoz)
{
    QTableView* g = k->FrameSF5->DBGridA2;
    const int pred = k->pamet.S244.RecordCount();
    if (sloupec(g) == QLatin1String("SKLAD")) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("CISLO"));
    UzivatelskyProgram::pis(u(cislo));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (int i = 0; i < 20 && sloupec(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(sloupec(g), QStringLiteral("MNOZ"));
    UzivatelskyProgram::pis(u(mnoz));
    for (int i = 0; i < 25 && k->pamet.S244.RecordCount() == pred; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(k->pamet.S244.RecordCount(), pred + 1);
}

// The lines as the grid shows them, without moving in them (a line being
// typed stays so); a new line nothing was typed into is no line yet.
QString textHodnoty(const QVariant& v)
{
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) {
        QString t = v.value<Currency>().toString();
        while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
        return t;
    }
    if (v.userType() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    return v.toString().trimmed();
}

QStringList radkyPameti(TFormS32* k)
{
    QStringList v;
    const MemTable& t = k->pamet.S244;
    for (int r = 0; r < t.shownRowCount(); ++r) {
        if (t.shownValueAt(r, t.fieldIndex(QStringLiteral("CISLO"))).toString().trimmed().isEmpty()) continue;
        QStringList p;
        for (const char* f : {"RADEVCIS", "SKLAD", "CISLO", "MNOZ", "CENA", "CENACELK", "TERMINB"})
            p << textHodnoty(t.shownValueAt(r, t.fieldIndex(QLatin1String(f))));
        v << p.join(QLatin1Char('|'));
    }
    return v;
}

QStringList popisky(TFrameSF5* f)
{
    QStringList v;
    for (QLabel* l : f->PanelA1->findChildren<QLabel*>()) v << l->text();
    return v;
}

struct Text {
    QString byl = TS001.ObjVText;
    ~Text() { TS001.ObjVText = byl; }
};

TEST(RadkyObjednavkyVOkne, NewLinesTakeTheOrdersWarehouseAndTermAndTheStatusBarSumsThem)
{
    UzivatelskyProgram p;
    udaje();
    Text text;
    TS001.ObjVText = u("Prosíme o potvrzení objednávky.");
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    TFrameSF5* f = k->FrameSF5;
    // The order's partner is its supplier.
    EXPECT_TRUE(popisky(f).contains(u("Dodavatel")));
    EXPECT_FALSE(popisky(f).contains(u("Zákazník")));

    p.odpovedi().clear();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    EXPECT_EQ(k->pamet.S243.TextPole(QStringLiteral("POZNAMKA")).trimmed(), u("Prosíme o potvrzení objednávky."));
    EXPECT_EQ(f->DBMemoA1->toPlainText().trimmed(), u("Prosíme o potvrzení objednávky."));
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    const QDate termin = programtime::today().addDays(14);
    napis(f->DBEditA13, termin.toString(QStringLiteral("dd.MM.yyyy")), Qt::Key_Tab);
    ASSERT_EQ(k->pamet.S243.FieldByName(QStringLiteral("TERMIN")).AsDate(), termin);

    klikni(f->DBGridA2->viewport());
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "SROUB", "3"));
    ASSERT_NO_FATAL_FAILURE(napisRadek(k, "MATICE", "2,5"));
    // Not a word about a card in warehouse 0: the lines are in the order's warehouse.
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString t = termin.toString(Qt::ISODate);
    EXPECT_EQ(radkyPameti(k), (QStringList{u("1|1|SROUB|3|10|30|") + t, u("2|1|MATICE|2.5|4.25|10.625|") + t}));
    EXPECT_EQ(f->StatusPanel(0)->text().trimmed(), u("5,50 [MJ]"));
    EXPECT_EQ(f->StatusPanel(1)->text(), u("Váha: ") + QStringLiteral("%1").arg(u("0,00"), 14) + u(" kg"));
    EXPECT_EQ(f->StatusPanel(5)->text(), u("40,63"));

    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { w->close(); });   // the preview of the order written
        klikni(k->btnZapsat);
        zpracuj();
    }
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    const QString td = termin.toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(radky(u("select RADEK, SKLAD, CISLO, MNOZOBJ, TERMINB from S044 order by RADEK")),
              (QStringList{u("1|1|SROUB|3|") + td, u("2|1|MATICE|2.5|") + td}));
    EXPECT_EQ(radky(u("select POZNAMKA from S043")), QStringList{u("Prosíme o potvrzení objednávky.")});
    const QString klic = TH002.CisloFirmy >= 2 ? u("OBJVSKLAD1") + QString::number(TH002.CisloFirmy) : u("OBJVSKLAD1");
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        u("select TEXT from H006 where CU = ") + QString::number(TH002.CU) + u(" and KOD = '")
                                            + klic + u("'")),
              QStringList{u("1")});

    // The correction reads the order's supplier and sums the lines it loads.
    k->activateWindow();
    zpracuj();
    p.odpovedi().clear();
    k->S003.CisDod = 0;
    k->S003.JazykDok = QString();
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(k->S003.CisDod, 31);
    EXPECT_EQ(k->S003.CisDod2, 31);
    EXPECT_EQ(k->S003.NazevDO.trimmed(), u("Delta s.r.o."));
    EXPECT_EQ(k->S003.JazykDok.trimmed(), u("EN"));
    EXPECT_EQ(f->StatusPanel(5)->text(), u("40,63"));
    EXPECT_EQ(radkyPameti(k), (QStringList{u("1|1|SROUB|3|10|30|") + t, u("2|1|MATICE|2.5|4.25|10.625|") + t}));
    klikni(k->btnZrusit);
    zpracuj();
}

} // namespace objednavkyv_radky_okno_test
