// The item picker below the lines: searches typed into its search bar, the
// kinds of rows, the look into the catalogue when no card exists, sorting,
// the stock filter, and typed texts that once broke the query.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "documents/obchod/ramec_fixture.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/codelists/ciselniky.h"
#include "shared/dialogs/statusbar.h"
#include "stock/forms01.h"
#include "documents/obchod/vyberpolozek.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/prostredi.h"

using namespace obchodtest;

namespace {

class VyberTest : public RamecTest {
protected:
    void SetUp() override
    {
        RamecTest::SetUp();
        using testsupport::proved;
        for (const char* p : {
                 "update or insert into SC01 (SK, NAZEV) values ('30', 'Zboží') matching (SK)",
                 "update or insert into HC05 (MJ, NAZEVMJ) values ('ks', 'kusy') matching (MJ)",
                 "update or insert into SC04 (SKLAD, NAZEV) values (1, 'Hlavní') matching (SKLAD)",
                 "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, PCENA, PCENAD) values ('Z1', 'ZARAZKA', 'Dveřní', 'ks', '30', '1', 40, 48.4)",
                 "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, PCENA, PCENAD) values ('Z2', 'BAZAR', 'Stánek', 'ks', '30', '1', 10, 12.1)",
                 "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, PCENA, PCENAD) values ('F9', 'Doprava', 'Doprava zboží', 'km', '30', '9', 20, 24.2)",
                 "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, PCENA, PCENAD) values ('E5', 'Kabel', 'Bez karty', 'm', '30', '1', 5, 6.05)",
                 "insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH) values ('T1', 'Text', 'Záruka 24 měsíců', '', '30', '7')",
                 "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, MNOZREZ) values (1, 'Z1', 'ZARAZKA', 'Dveřní', 'ks', 3, 40, 48.4, 2)",
                 "insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD) values (1, 'Z2', 'BAZAR', 'Stánek', 'ks', 0, 10, 12.1)",
             })
            proved(data(), p);
        for (const char* k : {"SC01", "HC05", "SC04"}) ObnovCis(QLatin1String(k));
    }

    OknoDokladu& otevriVyber(const QString& tab = QStringLiteral("H024"))
    {
        OknoDokladu& o = otevri(tab);
        o.frame->PripojVyber();
        // Without the stock filter unless a test asks for it.
        if (tab != QLatin1String("S042")) TS001.S011_PocDnu = 0;
        return o;
    }
    // Types into a search edit and presses Enter there, as the user does.
    void hledej(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        zpracuj();
        e->clear();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        zpracuj();
    }
    QStringList cislaVyberu() const
    {
        QStringList c;
        MemTable* t = frame->DatPol;
        if (!t || !t->isActive() || !t->hasField(QStringLiteral("CISLO"))) return c;
        for (int r = 0; r < t->RecordCount(); ++r) c << t->valueAt(r, t->fieldIndex(QStringLiteral("CISLO"))).toString();
        return c;
    }
};

} // namespace

// A leading "*" lists names containing the text, without it names starting with it.
TEST_F(VyberTest, NameSearchStartsWithOrContains)
{
    otevriVyber();
    hledej(frame->EditNazev, QStringLiteral("ZAR"));
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("Z1")});
    hledej(frame->EditNazev, QStringLiteral("*ZAR"));
    QStringList c = cislaVyberu();
    c.sort();
    EXPECT_EQ(c, (QStringList{QStringLiteral("Z1"), QStringLiteral("Z2")}));
    EXPECT_EQ(frame->pocetPol, 2);
    EXPECT_EQ(TextPanelu(0), QStringLiteral("1/2 (2)"));
    // The grid shows the rows with the picker's captions; the focus went on to the description.
    ASSERT_EQ(frame->DBGridA3->model(), static_cast<QAbstractItemModel*>(frame->DataSourceA3));
    EXPECT_GE(frame->DataSourceA3->rowCount(), 1);
    EXPECT_EQ(frame->DataSourceA3->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Číslo položky"));
    EXPECT_EQ(QApplication::focusWidget(), frame->EditPopis);
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// Names with an apostrophe and texts longer than any column are plain values, never SQL.
TEST_F(VyberTest, TypedTextsWithQuotesOrOverlongAreOnlySearchedFor)
{
    otevriVyber();
    const struct {
        QLineEdit* FrameEdit;
        QString text;
        QStringList cisla;
    } pripady[] = {
        {frame->EditNazev, QStringLiteral("O'NEIL"), {QStringLiteral("D4")}},
        {frame->EditNazev, QStringLiteral("*'"), {QStringLiteral("D4")}},
        {frame->EditNazev, QString(40, QLatin1Char('X')), {}},
        {frame->EditCislo, QStringLiteral("A1' or ''='"), {}},
        {frame->EditPopis, QStringLiteral("*bunda o'neil"), {QStringLiteral("D4")}},
        {frame->EditCena, QStringLiteral("1,2,3,4"), {}},
        {frame->EditCena, QStringLiteral("30.2."), {}},
        {frame->EditCena, QStringLiteral("1815"), {QStringLiteral("D4")}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text.toStdString());
        frame->EditClear();
        hledej(p.FrameEdit, p.text);
        EXPECT_EQ(cislaVyberu(), p.cisla);
    }
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// The number of an invoicing item switches to "Faktur. položky" with an exact
// match; after the line took it the picker is back on the stock cards.
TEST_F(VyberTest, InvoicingItemNumberSwitchesToInvoicingItemsAndBack)
{
    otevriVyber();
    hledej(frame->EditCislo, QStringLiteral("f9"));
    EXPECT_EQ(frame->DruhVyberu(), int(obchod::FakturPolozky));
    EXPECT_TRUE(frame->RadioGroupA->button(2)->isChecked());
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("F9")});
    EXPECT_EQ(frame->hledej, int(obchod::HledPresne));
    frame->VratDruhVyberu();
    EXPECT_TRUE(frame->RadioGroupA->button(0)->isChecked());
    // An ordinary number stays on the cards.
    hledej(frame->EditCislo, QStringLiteral("A"));
    EXPECT_EQ(frame->DruhVyberu(), int(obchod::SkladoveKarty));
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("A1")});
}

// No card of the item in the line's warehouse: the catalogue is shown and the user told so.
TEST_F(VyberTest, ItemWithoutCardIsShownFromTheCatalogue)
{
    OknoDokladu& o = otevriVyber();
    o.pridejRadek({{QStringLiteral("SKLAD"), 1}});
    hledej(frame->EditCislo, QStringLiteral("E5"));
    EXPECT_EQ(frame->DruhVyberu(), int(obchod::SkladPolozky));
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("E5")});
    EXPECT_TRUE(program->odpovedi().saw(
        QStringLiteral("Skladová karta \"E5\" na skladě 1 neexistuje,\rzobrazeny existující položky !")))
        << zpravy().join('\n').toStdString();
    // Nothing anywhere: the kind chosen before stays.
    program->odpovedi().clear();
    frame->NastavDruhVyberu(obchod::SkladoveKarty);
    hledej(frame->EditCislo, QStringLiteral("NIC"));
    EXPECT_EQ(frame->DruhVyberu(), int(obchod::SkladoveKarty));
    EXPECT_TRUE(zpravy().isEmpty());
}

// Sorting steps through its four orders; a title click sorts by that column and a second reverses.
TEST_F(VyberTest, SortOrdersAndTitleClicks)
{
    otevriVyber();
    hledej(frame->EditNazev, QStringLiteral("*"));
    ASSERT_GE(frame->DatPol->RecordCount(), 4);
    const QStringList popisy = {QStringLiteral("Podle názvu, popisu"), QStringLiteral("Podle popisu"),
                                QStringLiteral("Podle ceny"), QStringLiteral("Podle čísla")};
    frame->trideniPol = 0;
    for (const QString& p : popisy) {
        QTest::mouseClick(frame->btnAF4, Qt::LeftButton);
        EXPECT_EQ(frame->LabelF4->text(), p);
    }
    const int sloupec = frame->DataSourceA3->columnOf(QStringLiteral("NAZEV"));
    ASSERT_GE(sloupec, 0);
    frame->DBGridA3TitleClick(sloupec);
    EXPECT_EQ(frame->DatPol->FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("BAZAR"));
    EXPECT_EQ(frame->DataSourceA3->headerData(sloupec, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 255));
    frame->DBGridA3TitleClick(sloupec);
    frame->DatPol->Last();
    EXPECT_EQ(frame->DatPol->FieldByName(QStringLiteral("NAZEV")).AsString(), QStringLiteral("BAZAR"));
    EXPECT_EQ(frame->DataSourceA3->headerData(sloupec, Qt::Horizontal, Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));
}

// The stock filter keeps cards with stock; F11 shows all and back.
TEST_F(VyberTest, StockFilterHidesCardsWithoutStockOrMovement)
{
    otevriVyber(QStringLiteral("S042"));
    hledej(frame->EditNazev, QStringLiteral("*ZAR"));
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("Z1")});   // BAZAR has no stock and never moved
    EXPECT_EQ(frame->btnF11->text(), QStringLiteral("F11 Všechny"));
    QTest::mouseClick(frame->btnF11, Qt::LeftButton);
    EXPECT_EQ(frame->DatPol->RecordCount(), 2);
    EXPECT_EQ(frame->btnF11->text(), QStringLiteral("F11 Aktuální"));
    // Order lines show reservations and the prices.
    EXPECT_GE(frame->DataSourceA3->columnOf(QStringLiteral("MNOZREZ")), 0);
    EXPECT_GE(frame->DataSourceA3->columnOf(QStringLiteral("PCENAD")), 0);
    EXPECT_LT(frame->DataSourceA3->columnOf(QStringLiteral("TYPDPH")), 0);
}

// The kind "Textové položky" lists every text item and shows the text page.
TEST_F(VyberTest, TextItemsKindListsTextItems)
{
    otevriVyber();
    QTest::mouseClick(frame->RadioGroupA->button(3), Qt::LeftButton);
    zpracuj();
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("T1")});
    EXPECT_EQ(frame->EditPopis->text(), QStringLiteral("*"));
    EXPECT_EQ(frame->PageControlA1->tabText(frame->PageControlA1->currentIndex()).toUpper(), QStringLiteral("TEXT"));
    QTest::mouseClick(frame->RadioGroupA->button(1), Qt::LeftButton);
    EXPECT_FALSE(frame->btnF11->isEnabled());
    QTest::mouseClick(frame->RadioGroupA->button(0), Qt::LeftButton);
    EXPECT_TRUE(frame->btnF11->isEnabled());
}

// The query itself: typed texts and warehouse lists never become SQL text.
TEST(VyberDotaz, TextsAreBoundAndWarehouseListsAreNumbers)
{
    const TS001Rec puvodni = TS001;
    const TS002Rec puvodni2 = TS002;
    TS001.MistniSklady = QStringLiteral("1, 2,x');drop table S010;--");
    TS001.ObjPSklady = QStringLiteral("3,4");
    TS001.VzdalSklad = 0;
    TS002.VyberSklad = 1;
    TS002.SeznamSkladu = QStringLiteral("5,6 7");
    obchod::ZadaniVyberu z;
    z.tab = QStringLiteral("S042");
    z.hledani = obchod::HledNazev;
    z.nazev = QStringLiteral("*o'neil");
    const obchod::DotazVyberu d = obchod::SestavDotazVyberu(z);
    EXPECT_FALSE(d.prazdny);
    EXPECT_FALSE(d.sql.contains(QStringLiteral("NEIL")));
    EXPECT_EQ(d.parametry.value(QStringLiteral("NAZEV")).toString(), QStringLiteral("O'NEIL"));
    EXPECT_TRUE(d.sql.contains(QStringLiteral("CONTAINING :NAZEV")));
    EXPECT_TRUE(d.sql.contains(QStringLiteral("B.SKLAD IN (1,2)"))) << d.sql.toStdString();
    EXPECT_TRUE(d.sql.contains(QStringLiteral("B.SKLAD IN (5,6,7)"))) << d.sql.toStdString();
    EXPECT_TRUE(d.sql.contains(QStringLiteral("B.SKLAD in (3,4)")));
    EXPECT_FALSE(d.sql.contains(QStringLiteral("drop")));
    EXPECT_EQ(obchod::SeznamSkladu(QStringLiteral(" 1,02 ,a, 3 ")), QStringLiteral("1,2,3"));
    TS001 = puvodni;
    TS002 = puvodni2;
}

// The keywords of the description that the keyword list knows; without one the
// picker asks nothing rather than listing every item.
TEST_F(VyberTest, KeywordSearchNeedsAKnownKeyword)
{
    testsupport::proved(data(), "insert into SC05 (NAZEV) values ('DVEŘNÍ')");
    testsupport::proved(data(), "insert into SC05 (NAZEV) values ('BUNDA')");
    otevriVyber();
    frame->EditPopis->setText(QStringLiteral("dveřní bunda okno"));
    frame->hledej = obchod::HledSlova;
    frame->OpenPol();
    QStringList c = cislaVyberu();
    c.sort();
    EXPECT_EQ(c, (QStringList{QStringLiteral("D4"), QStringLiteral("Z1")}));
    frame->EditPopis->setText(QStringLiteral("okno dveře"));
    frame->hledej = obchod::HledSlova;
    frame->OpenPol();
    EXPECT_TRUE(cislaVyberu().isEmpty());
    EXPECT_EQ(frame->pocetPol, 0);
}

// A barcode or number of forty digits finds nothing and asks nothing wrong.
TEST_F(VyberTest, OverlongBarcodeFindsNothing)
{
    otevriVyber();
    frame->carKod = QString(40, QLatin1Char('8'));
    frame->hledej = obchod::HledCarKod;
    frame->OpenPol();
    EXPECT_TRUE(cislaVyberu().isEmpty());
    frame->carKod = QStringLiteral("8594001234567");
    frame->hledej = obchod::HledCarKod;
    frame->OpenPol();
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("A1")});
    EXPECT_TRUE(zpravy().isEmpty()) << zpravy().join('\n').toStdString();
}

// "Nová položka" opens the item dialog with the picker's row as the template;
// afterwards the picker is asked again by that name.
TEST_F(VyberTest, NewItemFromThePickerStartsFromItsRow)
{
    otevriVyber();
    hledej(frame->EditNazev, QStringLiteral("ZARAZ"));
    ASSERT_EQ(cislaVyberu(), QStringList{QStringLiteral("Z1")});
    frame->EditClear();
    frame->ukazPolx = 2;
    QString cisloDialogu, titulek;
    {
        testsupport::ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_NE(d, nullptr);
            titulek = d->windowTitle();
            cisloDialogu = FormS01->SklPolCislo;
            QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        skript.jinak([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        QTest::mouseClick(frame->btnAF2, Qt::LeftButton);
        zpracuj();
    }
    EXPECT_EQ(titulek, QStringLiteral("Zápis položky"));
    EXPECT_EQ(cisloDialogu, QStringLiteral("Z1"));
    EXPECT_EQ(frame->EditNazev->text(), QStringLiteral("ZARAZKA"));
    EXPECT_EQ(cislaVyberu(), QStringList{QStringLiteral("Z1")});
    EXPECT_EQ(QApplication::focusWidget(), frame->DBGridA3);
}

// A reservation of nothing never shows in the picker.
TEST(VyberBunky, ZeroReservationIsEmpty)
{
    const QString rez = QStringLiteral("MNOZREZ");
    EXPECT_EQ(obchod::TextBunkyVyberu(rez, QVariant::fromValue(Currency()), QStringLiteral("0,00")), QString());
    EXPECT_EQ(obchod::TextBunkyVyberu(rez, QVariant(), QString()), QString());
    EXPECT_EQ(obchod::TextBunkyVyberu(rez, QVariant::fromValue(Currency::fromInt(2)), QStringLiteral("2,00")), QStringLiteral("2,00"));
    EXPECT_EQ(obchod::TextBunkyVyberu(QStringLiteral("ZUSTSKUT"), QVariant::fromValue(Currency()), QStringLiteral("0,00")),
              QStringLiteral("0,00"));
}
