// An issued invoice priced with VAT, typed as a new user types it on an
// installation the first start made: the price typed into "Cena s DPH" splits
// the line's amount into base and VAT at once and the line keeps that amount
// while other lines come and go; the total is rounded to whole crowns by a
// rounding line folded into the band. F9 pressed right after the write opens
// the written invoice for correction, and its write replaces the rounding
// line rather than adding a second one.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include "support/qtprint.h"
#include "uzivatel/fakturavydana.h"

namespace fakturacenasdph {

using testsupport::UzivatelskyProgram;
using namespace cesta;

class FakturaCenaSDph : public FakturaVydanaOkno {
protected:
    // F2, then the customer "Delta" from the address book.
    void novaFaktura()
    {
        ASSERT_NO_FATAL_FAILURE(FakturaVydanaOkno::novaFaktura());
        ASSERT_NO_FATAL_FAILURE(zakaznikDelta());
    }

    // A line typed by Enter that opens no list on the way.
    void radekEnterem(const std::map<QString, QString>& hodnoty)
    {
        dialogy.clear();
        ASSERT_NO_FATAL_FAILURE(FakturaVydanaOkno::radekEnterem(hodnoty));
        EXPECT_TRUE(dialogy.isEmpty()) << dialogy.join(" | ").toStdString();
    }

    QStringList hlava(const QString& cislo)
    {
        return radky(u("select KCBD1, KCDPH1, KCBD2, KCDPH2, FAKTCELK from H023 where FAKTURA = ") + cislo);
    }
    QStringList radkyFaktury(const QString& cislo)
    {
        return radky(u("select POPIS, MNOZ, PCENA, PCENAD, KCBD, TYPDPH, SAZBADPH from H024 where FAKTURA = ")
                     + cislo + u(" order by RADEK"));
    }
};

// 7 × 12,34 typed as the price with VAT at 12 %: the line is 86,38 with VAT
// 86,38 × 12 / 112 = 9,255 rounded once to 9,26 and base 77,12 as soon as
// the price is left (nothing was computed). A second line 10 × 100,00 at 21 %
// added and removed again leaves it so (it drifted to 77,14, quantity × the
// unit price 11,02). Written in whole crowns the invoice is 86,00: the
// rounding line −0,38 splits into −0,34 and −0,04 in the 12 % band, which
// holds 76,78 / 9,22.
TEST_F(FakturaCenaSDph, APriceWithVatTypedKeepsTheLinesAmountAndIsWrittenRoundedIntoItsBand)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    klikni(g->viewport());
    ASSERT_EQ(sloupec(), QStringLiteral("CISLO"));
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Káva")},
                                          {QStringLiteral("MNOZ"), u("7")},
                                          {QStringLiteral("TYPDPH"), u("215")},
                                          {QStringLiteral("PCENAD"), u("12,34")}}));
    EXPECT_EQ(bunky(0, {"PCENA", "PCENAD", "KCBD", "KCDPH", "SAZBADPH"}), u("11,02|12,34|77,12|9,26|12"));
    // The bands as the write will store them: the rounding to whole crowns in the 12 % band.
    EXPECT_EQ(naObrazovce("KCBD1") + u("|") + naObrazovce("KCDPH1") + u("|") + naObrazovce("FAKTCELK"),
              u("76,78|9,22|86,00"));

    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Cukr")},
                                          {QStringLiteral("MNOZ"), u("10")},
                                          {QStringLiteral("PCENA"), u("100")},
                                          {QStringLiteral("TYPDPH"), u("210")}}));
    EXPECT_EQ(bunky(0, {"PCENA", "PCENAD", "KCBD", "KCDPH"}), u("11,02|12,34|77,12|9,26"));
    EXPECT_EQ(bunky(1, {"PCENA", "KCBD", "KCDPH"}), u("100,00|1000,00|210,00"));
    // 1 296,38 to 1 296,00: the rounding in the basic band, −0,31 and −0,07.
    EXPECT_EQ(naObrazovce("KCBD1") + u("|") + naObrazovce("KCDPH1") + u("|") + naObrazovce("KCBD2") + u("|") +
                  naObrazovce("KCDPH2") + u("|") + naObrazovce("FAKTCELK"),
              u("77,12|9,26|999,69|209,93|1296,00"));

    // The second line deleted again, as the grid deletes a line.
    if (kniha->U224.state() != MemTable::State::Browse) kniha->U224.Cancel();
    kniha->U224.Last();
    ASSERT_EQ(kniha->U224.TextPole(QStringLiteral("POPIS")), u("Cukr"));
    ASSERT_TRUE(kniha->U224.Delete());
    zpracuj();
    ASSERT_EQ(kniha->U224.RecordCount(), 1) << zpravy(*p).toStdString();
    EXPECT_EQ(bunky(0, {"PCENA", "PCENAD", "KCBD", "KCDPH"}), u("11,02|12,34|77,12|9,26"));

    p->odpovedi().clear();
    const QString cislo = zapsat();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
    EXPECT_EQ(hlava(cislo), QStringList{u("76.78|9.22|0|0|86")});
    EXPECT_EQ(radkyFaktury(cislo), QStringList({u("Káva|7|11.02|12.34|77.12|215|12"),
                                                u("zaokrouhlení|1|-0.34|-0.38|-0.34|215|12")}));
}

// F9 pressed right after a write (the next entry the write opened, nothing
// typed into it yet) opens the written invoice for correction with its data,
// the cursor in the first head field that can be typed into (it opened the
// empty entry and the typing landed in the book field). A line added in the
// correction and written changes the one rounding line: 86,38 + 12,16 =
// 98,54 is 99,00 with one line of +0,46 in the basic band (the first write's
// −0,38 stayed and a second line of −0,16 came beside it). Written again
// unchanged, it stays one line.
TEST_F(FakturaCenaSDph, F9RightAfterAWriteCorrectsTheWrittenInvoiceAndItsWriteKeepsOneRoundingLine)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    klikni(g->viewport());
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Káva")},
                                          {QStringLiteral("MNOZ"), u("7")},
                                          {QStringLiteral("TYPDPH"), u("215")},
                                          {QStringLiteral("PCENAD"), u("12,34")}}));
    p->odpovedi().clear();
    const QString cislo = zapsat();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(*p).toStdString();
    ASSERT_TRUE(kniha->bF2);   // the next invoice is being entered

    p->odpovedi().clear();
    klavesaKlavesnici(Qt::Key_F9);
    ASSERT_TRUE(kniha->bF9) << zpravy(*p).toStdString();
    EXPECT_FALSE(kniha->bF2);
    EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << zpravy(*p).toStdString();
    EXPECT_EQ(naObrazovce("FAKTURA"), cislo);
    EXPECT_EQ(naObrazovce("NAZEV"), u("Deltas.r.o."));
    ASSERT_EQ(kniha->U224.RecordCount(), 2);
    QWidget* kde = kam();
    auto* fokus = qobject_cast<QLineEdit*>(kde);
    ASSERT_TRUE(fokus) << (kde ? kde->metaObject()->className() + std::string(" ") + kde->objectName().toStdString()
                               : std::string("no focus"));
    EXPECT_FALSE(fokus->isReadOnly()) << fokus->objectName().toStdString();
    EXPECT_NE(fokus, f->EditPole(QStringLiteral("KNIHA")));

    // A line added at the end of the lines.
    klikni(g->viewport());
    kniha->U224.Last();
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    zpracuj();
    ASSERT_EQ(sloupec(), QStringLiteral("CISLO")) << kniha->U224.RecordCount();
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Cukr")},
                                          {QStringLiteral("MNOZ"), u("1")},
                                          {QStringLiteral("PCENA"), u("10,05")},
                                          {QStringLiteral("TYPDPH"), u("210")}}));
    p->odpovedi().clear();
    zapsat();
    EXPECT_FALSE(kniha->bF9) << zpravy(*p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from H023")), QStringList{u("1")});
    EXPECT_EQ(hlava(cislo), QStringList{u("77.12|9.26|10.43|2.19|99")});
    EXPECT_EQ(radkyFaktury(cislo), QStringList({u("Káva|7|11.02|12.34|77.12|215|12"),
                                                u("Cukr|1|10.05|12.16|10.05|210|21"),
                                                u("zaokrouhlení|1|0.38|0.46|0.38|210|21")}));

    // Corrected again and written without a change: still the one rounding line.
    kniha->PageControl1->setCurrentIndex(0);
    kniha->DBGrid1->setFocus();
    zpracuj();
    klavesaKlavesnici(Qt::Key_F9);
    ASSERT_TRUE(kniha->bF9) << zpravy(*p).toStdString();
    p->odpovedi().clear();
    zapsat();
    EXPECT_FALSE(kniha->bF9) << zpravy(*p).toStdString();
    EXPECT_EQ(hlava(cislo), QStringList{u("77.12|9.26|10.43|2.19|99")});
    EXPECT_EQ(radky(u("select count(*) from H024 where CISLO = 'ZAOK' and FAKTURA = ") + cislo), QStringList{u("1")});
}

// "Přepočet DPH (F5)" acts on the line the cursor is on: 7 × 12,34 at 12 %
// typed as prices without VAT, then F5 on the first line splits that line
// alone (77,12 / 9,26), the second line 10 × 100,00 at 21 % keeps its price
// (1 000,00 / 210,00). F5 again on the split line changes nothing (its
// amount with VAT is the line's), and walking the line with Enter keeps it.
TEST_F(FakturaCenaSDph, PrepocetDphSplitsTheCurrentLineOnlyAndOnlyOnce)
{
    ASSERT_NO_FATAL_FAILURE(novaFaktura());
    klikni(g->viewport());
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Káva")},
                                          {QStringLiteral("MNOZ"), u("7")},
                                          {QStringLiteral("PCENA"), u("12,34")},
                                          {QStringLiteral("TYPDPH"), u("215")}}));
    ASSERT_NO_FATAL_FAILURE(radekEnterem({{QStringLiteral("POPIS"), u("Cukr")},
                                          {QStringLiteral("MNOZ"), u("10")},
                                          {QStringLiteral("PCENA"), u("100")},
                                          {QStringLiteral("TYPDPH"), u("210")}}));
    if (kniha->U224.state() != MemTable::State::Browse) kniha->U224.Cancel();
    zpracuj();
    ASSERT_EQ(kniha->U224.RecordCount(), 2);
    const QModelIndex cena = f->DataSourceA2->index(0, f->DataSourceA2->columnOf(QStringLiteral("PCENA")));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        g->scrollTo(cena);
        UzivatelskyProgram::klikni(g->viewport(), g->visualRect(cena).center());
        zpracuj();
        p->odpovedi().clear();
        klavesaKlavesnici(Qt::Key_F5);
        EXPECT_TRUE(p->odpovedi().texts().isEmpty()) << zpravy(*p).toStdString();
        EXPECT_EQ(bunky(0, {"PCENA", "PCENAD", "KCBD", "KCDPH"}), u("11,02|12,34|77,12|9,26"));
        EXPECT_EQ(bunky(1, {"PCENA", "KCBD", "KCDPH"}), u("100,00|1000,00|210,00"));
    }
    EXPECT_EQ(naObrazovce("KCBD1") + u("|") + naObrazovce("KCDPH1") + u("|") + naObrazovce("KCBD2") + u("|") +
                  naObrazovce("KCDPH2") + u("|") + naObrazovce("FAKTCELK"),
              u("77,12|9,26|999,69|209,93|1296,00"));
    // The first line walked cell by cell with Enter (its text retyped) to the second.
    const QModelIndex popis = f->DataSourceA2->index(0, f->DataSourceA2->columnOf(QStringLiteral("POPIS")));
    UzivatelskyProgram::klikni(g->viewport(), g->visualRect(popis).center());
    zpracuj();
    UzivatelskyProgram::pis(u("Káva zrnková"));
    for (int i = 0; i < 30 && kniha->U224.RecNo() == 1; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(kniha->U224.RecordCount(), 2);
    EXPECT_EQ(bunky(0, {"PCENA", "PCENAD", "KCBD", "KCDPH"}), u("11,02|12,34|77,12|9,26"));
}

} // namespace fakturacenasdph
