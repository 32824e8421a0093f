// The prints of the book of orders issued as its user runs them from
// "Sklady → Vystavené objednávky": F6, the report chosen in the print list,
// the entry dialog of the overviews answered, the preview saved as a PDF
// whose text is read back. The orders are written as the book writes them,
// for a supplier and items the user entered.
#include <gtest/gtest.h>
#include <tuple>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/objednavkyv/formsed.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/zapisobjednavkyv.h"
#include "books/provadecukonu.h"
#include "documents/obchod/framesf5.h"
#include "platform/ui.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "knihav.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavkyv_tisk_test {

using namespace cesta;
using Krok = testsupport::ModalniSkript::Krok;
namespace objv = stock::objednavkyv;

struct Ticho : TDotazyUkonu {
    QStringList texty;
    bool Otazka(const QString& text, bool vychozi) override
    {
        texty << text;
        return vychozi;
    }
    void Oznameni(const QString& text) override { texty << text; }
};

// The suppliers and items as the address book and the items book write them.
void dodavateleAPolozky()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, STAV) values "
             "(31, 'Delta s.r.o.', 'Delta s.r.o.', 'Krátká 3', 'Olomouc', '77900', '25596641', 'DOD')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, STAV) values "
             "(32, 'Omega a.s.', 'Omega a.s.', 'Dlouhá 9', 'Brno', '60200', '12345678', 'DOD')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA) values ('SROUB', 'Šroub', 'M8 pozink', 'ks', '2', 10)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA) values ('MATICE', 'Matice', 'M8', 'ks', '2', 3)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA) values ('HREBIK', 'Hřebík', '80 mm', 'ks', '2', 1)"));
}

struct Radek {
    const char* cislo;
    int mnoz;
    QString nazev, popis;
};

// An order written as the book writes it; its number.
int64_t zapisObjednavku(const QString& dodavatel, std::initializer_list<Radek> radky)
{
    objv::PametObjednavkyV p;
    objv::PripravPametV(p);
    for (MemTable* t : {&p.S243, &p.S244, &p.S244F4}) t->Open();
    p.S243.Append();
    p.S243.FieldByName(QStringLiteral("KNIHA")).setAsInteger(TS002.KnihaVObj);
    p.S243.FieldByName(QStringLiteral("DATUM")).setAsDate(QDate(TS001.Rok, 3, 20));
    p.S243.FieldByName(QStringLiteral("NAZEVDO")).setAsString(dodavatel);
    p.S243.Post();
    for (const Radek& r : radky) {
        p.S244.Append();
        p.S244.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
        p.S244.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(r.cislo));
        // the name and description the lines grid takes from the item
        p.S244.FieldByName(QStringLiteral("NAZEV")).setAsString(r.nazev);
        p.S244.FieldByName(QStringLiteral("POPIS")).setAsString(r.popis);
        p.S244.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(r.mnoz));
        p.S244.Post();
    }
    Ticho t;
    const QList<int64_t> cisla = objv::ZapisDataV(p, {}, t);
    EXPECT_EQ(cisla.size(), 1) << t.texty.join(" / ").toStdString();
    return cisla.value(0);
}

// The print list's entry of `sablona` chosen and its preview clicked.
Krok vyberZeSeznamu(const QString& sablona)
{
    return [=](QWidget* w) {
        auto* d = qobject_cast<TFormTD1*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        int i = 0;
        for (; i < d->ListBox1->count(); ++i)
            if (d->f6param[size_t(i)].NAZEV.str().trimmed().toUpper() == sablona) break;
        ASSERT_LT(i, d->ListBox1->count()) << "no " << sablona.toStdString() << " among the reports of the book";
        d->ListBox1->setCurrentRow(i);
        QTest::mouseClick(d->btnPreview, Qt::LeftButton);
    };
}

QRadioButton* polozka(TRadioGroup* g, const QString& text)
{
    for (QRadioButton* r : g->findChildren<QRadioButton*>())
        if (r->text() == text) return r;
    return nullptr;
}

// F6 with the steps given; the text of the PDF saved from the preview (empty when there was none).
QString vytiskni(UzivatelskyProgram& p, TFormS32* k, const QString& sablona, const std::vector<Krok>& dialogy, bool nahled = true)
{
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(sablona));
        for (const Krok& d : dialogy) s.pak(d);
        if (nahled) s.pak(ulozNahled(vystup.path(), QStringLiteral("sestava")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("sestava.pdf"));
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf);
}

// "Přehledy objednávek" from the print list: the entry dialog opens on the
// stock year with the unsettled orders ticked; the overviews chosen there
// print the orders of the book, never the templates; a period without orders
// says so and prints nothing.
TEST(TiskObjednavekV, TheOverviewsFromThePrintList)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    dodavateleAPolozky();
    const int64_t delta = zapisObjednavku(u("Delta s.r.o."), {{"SROUB", 10, u("Šroub"), u("M8 pozink")}, {"MATICE", 4, u("Matice"), u("M8")}});
    const int64_t omega = zapisObjednavku(u("Omega a.s."), {{"HREBIK", 7, u("Hřebík"), u("80 mm")}});
    ASSERT_GT(delta, 0);
    ASSERT_GT(omega, 0);
    // The nuts came in full; a template of Delta's stays out of every overview.
    proved(u("update S044 set MNOZDOD = MNOZOBJ where CISLO = 'MATICE'"));
    proved(u("insert into S043 (EVIDCIS, KNIHA, DATUM, NAZEVDO, STAV) values (9990000001, 1, current_date, 'Delta s.r.o.', 'Vzor')"));
    proved(u("insert into S044 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MNOZOBJ) values (9990000001, 1, 1, 'SROUB', 'Šablona', 99)"));

    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnF6->isEnabled());
    const QString rok = QString::number(TS001.Rok);

    // The lines still to come, as the dialog opens.
    const Krok vychozi = [&](QWidget* w) {
        auto* d = qobject_cast<TFormSED*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), u("Přehled objednávek"));
        EXPECT_EQ(d->DBEdit1->text(), u("01.01.") + rok);
        EXPECT_EQ(d->DBEdit2->text(), u("31.12.") + rok);
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_FALSE(d->CheckBox2->isEnabled()) << "nothing is marked";
        EXPECT_EQ(d->Kniha1->text(), TS002.KnihaVObj > 0 ? QString::number(TS002.KnihaVObj) : QString());
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    QString text = vytiskni(p, k, u("TVYOBJ02"), {vychozi});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    for (const QString& s : {u("Přehled objednávek"), QString::number(delta), QString::number(omega), u("Delta s.r.o."),
                             u("Omega a.s."), u("SROUB"), u("HREBIK"), u("M8 pozink")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    for (const QString& s : {u("MATICE"), u("9990000001"), u("Šablona")})
        EXPECT_FALSE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();

    // The statistics per supplier: chosen, the unsettled box goes off (it
    // may be ticked again), the prices box and the sort out of reach.
    const Krok statistika = [&](QWidget* w) {
        auto* d = qobject_cast<TFormSED*>(w);
        ASSERT_TRUE(d);
        QRadioButton* r = polozka(d->RadioGroup1, u("Statistika objednávek"));
        ASSERT_TRUE(r);
        r->click();
        EXPECT_FALSE(d->CheckBox1->isChecked());
        EXPECT_TRUE(d->CheckBox1->isEnabled());
        EXPECT_FALSE(d->CheckBox5->isEnabled());
        EXPECT_FALSE(d->RadioGroup2->isEnabled());
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    text = vytiskni(p, k, u("TVYOBJ02"), {statistika});
    for (const QString& s : {u("Statistika objednávek"), u("Delta s.r.o."), u("Omega a.s.")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();

    // The deliveries by term, for one description typed into the dialog:
    // the supplier sort and the totals box come with it.
    const Krok dodavky = [&](QWidget* w) {
        auto* d = qobject_cast<TFormSED*>(w);
        ASSERT_TRUE(d);
        polozka(d->RadioGroup1, u("Přehled dodávek podle termínu"))->click();
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_FALSE(d->CheckBox1->isEnabled());
        EXPECT_TRUE(d->CheckBox4->isEnabled());
        EXPECT_EQ(d->RadioGroup2->itemIndex(), 1);
        // back to the lines overview and again: the unsettled and settled boxes come back
        polozka(d->RadioGroup1, u("Přehled objednávek"))->click();
        EXPECT_TRUE(d->CheckBox1->isEnabled());
        EXPECT_TRUE(d->CheckBox3->isEnabled());
        EXPECT_FALSE(d->CheckBox4->isEnabled());
        polozka(d->RadioGroup1, u("Přehled dodávek podle termínu"))->click();
        QTest::mouseClick(d->Popis, Qt::LeftButton);
        QTest::keyClicks(d->Popis, u("pozink"));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    text = vytiskni(p, k, u("TVYOBJ02"), {dodavky});
    EXPECT_TRUE(text.contains(u("Přehled dodávek podle termínu"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("SROUB"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("HREBIK"))) << text.toStdString();

    // Last year: nothing found, said, nothing printed.
    const Krok loni = [&](QWidget* w) {
        auto* d = qobject_cast<TFormSED*>(w);
        ASSERT_TRUE(d);
        d->DBEdit1->setText(u("1.1.") + QString::number(TS001.Rok - 1));
        d->DBEdit2->setText(u("31.12.") + QString::number(TS001.Rok - 1));
        QTest::mouseClick(d->btnTisk, Qt::LeftButton);
    };
    text = vytiskni(p, k, u("TVYOBJ02"), {loni}, false);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Podle zadání nebyly nalezeny žádné objednávky")});
}

// "Objednávka" from the print list: with three orders marked and the yes to
// "Tisknout označené objednávky" the three print in one run, each with its
// supplier and its own lines; with the no the current order alone.
TEST(TiskObjednavekV, TheMarkedOrdersPrintInOneRun)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    dodavateleAPolozky();
    const int64_t a = zapisObjednavku(u("Delta s.r.o."), {{"SROUB", 10, u("Šroub"), u("M8 pozink")}});
    const int64_t b = zapisObjednavku(u("Omega a.s."), {{"HREBIK", 7, u("Hřebík"), u("80 mm")}});
    const int64_t c = zapisObjednavku(u("Delta s.r.o."), {{"MATICE", 4, u("Matice"), u("M8")}});
    ASSERT_TRUE(a > 0 && b > 0 && c > 0);
    // The first order prints the supplier's own numbers of the items (its
    // print kind holds for the whole run): Delta's number of the screws.
    proved(u("insert into S013 (CISLO, CISDOD, KATALOG) values ('SROUB', 31, 'DEL-M8')"));
    proved(u("update S043 set DRUHTISKU = '1' where EVIDCIS = ") + QString::number(a));
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 3);
    k->DBGrid1->setFocus();
    k->pFIBDataSet1->First();
    for (int i = 0; i < 3; ++i) QTest::keyClick(k->DBGrid1, Qt::Key_Space);
    ASSERT_EQ(k->f5key.size(), 3);

    p.odpovedi().answer(ui::Yes);   // "Tisknout označené objednávky"
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(u("TVYOBJ01")));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("objednavky")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Tisknout označené objednávky"))) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("objednavky.pdf")));
    for (const QString& s : {QString::number(a), QString::number(b), QString::number(c), u("Delta s.r.o."), u("Omega a.s."),
                             u("Šroub"), u("Hřebík"), u("Matice"), u("M8 pozink"), u("Krátká 3"), u("Dlouhá 9"),
                             u("DEL-M8")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
    // Each order with its own lines: the nails print once, under Omega's order.
    EXPECT_EQ(text.count(u("Hřebík")), 1) << text.toStdString();
    EXPECT_LT(text.indexOf(QString::number(b)), text.indexOf(u("Hřebík")));
    EXPECT_GT(text.indexOf(QString::number(c)), text.indexOf(u("Hřebík")));

    // No: the current order alone.
    k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(b)});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    QTemporaryDir vystup2;
    {
        testsupport::ModalniSkript s;
        s.pak(vyberZeSeznamu(u("TVYOBJ01")));
        s.pak(ulozNahled(vystup2.path(), QStringLiteral("jedna")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString jedna = testsupport::textPdf(vystup2.filePath(QStringLiteral("jedna.pdf")));
    EXPECT_TRUE(jedna.contains(QString::number(b))) << jedna.toStdString();
    EXPECT_TRUE(jedna.contains(u("Hřebík"))) << jedna.toStdString();
    for (const QString& s : {QString::number(a), QString::number(c), u("Šroub"), u("Delta s.r.o.")})
        EXPECT_FALSE(jedna.contains(s)) << s.toStdString() << "\n" << jedna.toStdString();
}

// An order written in the book is shown in the preview as it prints.
TEST(TiskObjednavekV, TheOrderWrittenIsPreviewed)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    dodavateleAPolozky();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(k->FrameSF5->DBEditA02, u("Omega a.s."), Qt::Key_Tab);
    }
    // the line as the lines grid leaves it
    MemTable& l = k->pamet.S244;
    l.Append();
    l.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
    l.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("HREBIK"));
    l.FieldByName(QStringLiteral("NAZEV")).setAsString(u("Hřebík"));
    l.FieldByName(QStringLiteral("POPIS")).setAsString(u("80 mm"));
    l.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(12));
    l.Post();
    p.odpovedi().fallback = ui::Yes;
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("nova")));
        klikni(k->btnZapsat);
        zpracuj();
    }
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    const QStringList cislo = radky(u("select EVIDCIS from S043"));
    ASSERT_EQ(cislo.size(), 1) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(vystup.filePath(QStringLiteral("nova.pdf")));
    for (const QString& s : {cislo.first(), u("Omega a.s."), u("Hřebík"), u("80 mm"), u("12,00")})
        EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
}

// Under the extended supplier ordering the lines carry their own suppliers:
// one order per supplier in name order, no preview, and the written orders
// become the list's marked rows.
TEST(TiskObjednavekV, OrdersSplitBySupplierAreMarkedNotPreviewed)
{
    UzivatelskyProgram p;
    struct Volba {
        Volba() { Volby.NavrhZasob = true; }
        ~Volba() { Volby.NavrhZasob = false; }
    } volba;
    dodavateleAPolozky();
    TFormS32* k = otevriKnihuV(p);
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    ASSERT_TRUE(k->vypocDodCen);
    MemTable& l = k->pamet.S244;
    for (const auto& [cislo, nazev, dodavatel] : {std::tuple{"HREBIK", "Hřebík", "Omega a.s."}, std::tuple{"SROUB", "Šroub", "Delta s.r.o."}}) {
        l.Append();
        l.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
        l.FieldByName(QStringLiteral("CISLO")).setAsString(QLatin1String(cislo));
        l.FieldByName(QStringLiteral("NAZEV")).setAsString(QString::fromUtf8(nazev));
        l.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(5));
        l.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(QString::fromUtf8(dodavatel));
        l.Post();
    }
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnZapsat);   // a preview would be an unexpected modal window here
    zpracuj();
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    const QStringList zapsane = radky(u("select A.EVIDCIS || '|' || A.NAZEVDO || '|' || B.CISLO from S043 A join S044 B"
                                        " on B.EVIDCIS = A.EVIDCIS order by A.EVIDCIS"));
    ASSERT_EQ(zapsane.size(), 2) << zpravy(p).toStdString();
    EXPECT_TRUE(zapsane[0].endsWith(u("|Delta s.r.o.|SROUB"))) << zapsane.join(u(" / ")).toStdString();
    EXPECT_TRUE(zapsane[1].endsWith(u("|Omega a.s.|HREBIK"))) << zapsane.join(u(" / ")).toStdString();
    for (const QString& r : zapsane) EXPECT_TRUE(k->JeOznacena(r.section(QLatin1Char('|'), 0, 0))) << r.toStdString();
    EXPECT_EQ(k->f5key.size(), 2);
}

} // namespace objednavkyv_tisk_test
