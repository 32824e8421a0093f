// The printouts of "Sklady → Přijaté objednávky" (F6) as a user meets them:
// the order itself in the partner's language with the item texts of that
// language, the order's state, the picking list summed per item over the
// marked orders and what the stock can deliver now.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"
#include "stock/tisk/objednavkyp.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace objednavky_uzivatel_tisk_test {

using namespace cesta;

// A British customer writing in English and a Czech one; a hammer with its
// English name and description, screws without them; 5 screws in stock.
// Order 301 of the British customer: 2 hammers, 3 screws; order 302 of the
// Czech one: 4 screws, 1 hammer.
void udaje()
{
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, KODZEME, JAZYKDOK) values "
             "(41, 'Brit Ltd', 'Brit Ltd', 'London', 'GB', 'EN')"));
    proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (42, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
             "('KLA', 'Kladivo', 'ocelové', 'ks', '2', 100, 200, 242, '30', '1', '1')"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
             "('SROUB', 'Šroub M6', 'pozink', 'ks', '2', 5, 10, 12.1, '30', '1', '1')"));
    proved(u("insert into S037 (CISLO, JAZYK, NAZEV, TEXT1) values ('KLA', 'EN', 'NAZEV', 'Hammer')"));
    proved(u("insert into S037 (CISLO, JAZYK, NAZEV, TEXT1) values ('KLA', 'EN', 'POPIS', 'steel head')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD, POLOHA) values "
             "(1, 'SROUB', 'Šroub M6', 'ks', 5, 25, 5, 10, 12.1, 'A-12')"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, KODZEME, CISLOOBJ, MENA, DATREZER)"
             " values (301, 1, current_date, 'Brit Ltd', 'Brit Ltd', 'London', 'GB', 'PO-77', 'CZK', '2026-03-20')"));
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, CISLOOBJ, MENA, DATREZER)"
             " values (302, 1, current_date, 'Delta s.r.o.', 'Delta s.r.o.', 'Olomouc', '4455', 'CZK', '2026-03-10')"));
    struct Radek {
        int obj, radek;
        const char *cislo, *nazev, *popis, *mnoz, *cena, *cenaD;
    };
    for (const Radek& r : {Radek{301, 1, "KLA", "Kladivo", "ocelové", "2", "200", "242"},
                           Radek{301, 2, "SROUB", "Šroub M6", "pozink", "3", "10", "12.1"},
                           Radek{302, 1, "SROUB", "Šroub M6", "pozink", "4", "10", "12.1"},
                           Radek{302, 2, "KLA", "Kladivo", "ocelové", "1", "200", "242"}})
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZOBJ, MNOZDOD, PCENA, PCENAD, TYPD)"
                 " values (%1, %2, 1, '%3', '%4', '%5', 'ks', %6, 0, %7, %8, '2')")
                   .arg(r.obj)
                   .arg(r.radek)
                   .arg(QLatin1String(r.cislo), u(r.nazev), u(r.popis), QLatin1String(r.mnoz), QLatin1String(r.cena),
                        QLatin1String(r.cenaD)));
}

TFormS31* kniha(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    auto* k = p.okno<TFormS31>();
    if (k) k->DBGrid1->setFocus();
    return k;
}

void naObjednavku(TFormS31* k, const QString& cislo)
{
    k->DBGrid1->setFocus();
    for (int r = 0; r < k->DBGrid1->model()->rowCount(); ++r) {
        k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(r, 0));
        zpracuj();
        if (k->pFIBDataSet1->FieldText(QStringLiteral("EVIDCIS")).trimmed() == cislo) return;
    }
    ADD_FAILURE() << "no order " << cislo.toStdString();
}

// F6, the print of the list chosen, the steps between, the preview saved;
// the PDF's text, empty when none was written.
QString tisk(UzivatelskyProgram& p, TFormS31* k, const QString& sablona,
             const std::vector<testsupport::ModalniSkript::Krok>& mezi = {})
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sablona));
        for (const auto& krok : mezi) s.pak(krok);
        s.pak(ulozNahled(vystup.path(), QStringLiteral("obj")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("obj.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
}

struct TiskCen {
    explicit TiskCen(int t) : puvodni(TS001.ObjPTiskCen) { TS001.ObjPTiskCen = int16_t(t); }
    ~TiskCen() { TS001.ObjPTiskCen = puvodni; }
    int16_t puvodni;
};

TEST(UzivatelTiskObjednavek, TheOrderPrintsInThePartnersLanguageWithTheItemsTextsOfIt)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    TiskCen ceny(2);
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    naObjednavku(k, u("301"));
    p.odpovedi().clear();
    QStringList nabidka;
    const QString text = tisk(p, k, u("TPROBJ01"), {[&](QWidget* w) {
                                  auto* d = qobject_cast<TFormTD3*>(w);
                                  ASSERT_TRUE(d) << w->metaObject()->className();
                                  for (int i = 0; i < d->ListBox1->count(); ++i) nabidka << d->ListBox1->item(i)->text();
                                  ASSERT_TRUE(d->ListBox1->currentItem());
                                  EXPECT_EQ(d->ListBox1->currentItem()->text(), u("EN"));
                                  QTest::mouseClick(d->btnTisk, Qt::LeftButton);
                              }});
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(nabidka, (QStringList{u("CZ"), u("EN")}));
    ASSERT_FALSE(text.isEmpty()) << "no PDF";
    // the English texts of the hammer, the screws' own, the prices of the priced template
    for (const QString& co : {u("301"), u("Brit Ltd"), u("PO-77"), u("Hammer"), u("steel head"), u("Šroub M6"), u("pozink"),
                              u("200,00"), u("242,00"), u("12,10")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(u("Kladivo"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("Delta"))) << text.toStdString();
    // the template printed is the priced one in its English variant
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBSys,
                                        u("select NAZEVSESTAVY, VARIANTA from HS07 where NAZEVSESTAVY starting with 'TPROBJ01'")),
              QStringList{u("TPROBJ012|EN")});

    // In Czech (the first of the offer) the item's own texts, no prices without the setting.
    TS001.ObjPTiskCen = 0;
    const QString cesky = tisk(p, k, u("TPROBJ01"), {[&](QWidget* w) {
                                   auto* d = qobject_cast<TFormTD3*>(w);
                                   ASSERT_TRUE(d) << w->metaObject()->className();
                                   d->ListBox1->setCurrentRow(0);
                                   QTest::mouseClick(d->btnTisk, Qt::LeftButton);
                               }});
    ASSERT_FALSE(cesky.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    for (const QString& co : {u("301"), u("Kladivo"), u("ocelové"), u("Šroub M6")})
        EXPECT_TRUE(cesky.contains(co)) << co.toStdString() << " in\n" << cesky.toStdString();
    EXPECT_FALSE(cesky.contains(u("Hammer"))) << cesky.toStdString();
    EXPECT_FALSE(cesky.contains(u("242,00"))) << cesky.toStdString();
}

TEST(UzivatelTiskObjednavek, ThePickingListSumsTheMarkedOrdersPerItemAndTheStateShowsTheStock)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    for (const char* c : {"301", "302"}) {
        naObjednavku(k, u(c));
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(k->f5key.size(), 2);
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    const QString souhrn = tisk(p, k, u("TPROBJ11"));
    EXPECT_TRUE(p.odpovedi().saw(u("Tisknout souhrn označených objednávek ?"))) << zpravy(p).toStdString();
    ASSERT_FALSE(souhrn.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    // 2 + 1 hammers, 3 + 4 screws, each item once; the screws' place in the warehouse
    EXPECT_EQ(souhrn.count(u("KLA")), 1) << souhrn.toStdString();
    EXPECT_EQ(souhrn.count(u("SROUB")), 1) << souhrn.toStdString();
    // the rows in the order of the items: the hammers first
    const qsizetype tri = souhrn.indexOf(u("3,00 ks")), sedm = souhrn.indexOf(u("7,00 ks"));
    EXPECT_TRUE(tri >= 0 && sedm > tri) << souhrn.toStdString();
    EXPECT_TRUE(souhrn.contains(u("A-12"))) << souhrn.toStdString();
    EXPECT_TRUE(souhrn.contains(u("301,302")) || souhrn.contains(u("301, 302"))) << souhrn.toStdString();

    // The state of the order under the list: its lines with the stock of their cards.
    naObjednavku(k, u("302"));
    p.odpovedi().clear();
    const QString stav = tisk(p, k, u("TPROBJ03"));
    ASSERT_FALSE(stav.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    for (const QString& co : {u("Stav objednávky"), u("302"), u("Delta s.r.o."), u("Šroub M6"), u("4,00"), u("5,00")})
        EXPECT_TRUE(stav.contains(co)) << co.toStdString() << " in\n" << stav.toStdString();
    EXPECT_FALSE(stav.contains(u("Brit"))) << stav.toStdString();
}

TEST(UzivatelTiskObjednavek, WhatCanBeDeliveredComparesEachLineAloneWithTheWholeBalance)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    udaje();
    TFormS31* k = kniha(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    // 3 and 4 screws outstanding, 5 in stock: both lines; the hammers have no stock
    const QString text = tisk(p, k, u("TPROBJ21"));
    ASSERT_FALSE(text.isEmpty()) << "no PDF " << zpravy(p).toStdString();
    EXPECT_TRUE(text.contains(u("Brit Ltd"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("Delta s.r.o."))) << text.toStdString();
    EXPECT_EQ(text.count(u("SROUB")), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(u("KLA"))) << text.toStdString();

    // Nothing to deliver: said, nothing printed.
    proved(u("update S011 set MNOZ = 0, KMNOZ = 0 where CISLO = 'SROUB'"));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TPROBJ21")));
        klikni(k->btnF6);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Sestava je prázdná !"))) << zpravy(p).toStdString();
}

TEST(TiskObjednavek, TheKeyOfTheTemplateAndTheLanguageOfTheOrder)
{
    EXPECT_EQ(stock::SablonaObjednavky(2, u("EN")), u("TPROBJ012#EN"));
    EXPECT_EQ(stock::SablonaObjednavky(0, QString()), u("TPROBJ01"));
    struct Pripad {
        const char *jazyk, *zeme;
        bool dleZeme;
        const char* vysledek;
    };
    for (const Pripad& c : {Pripad{"?", "Slovensko", true, "SK"}, Pripad{"?", "SLOVENSKO", true, "SK"},
                            Pripad{"?", "Polsko", true, "PL"}, Pripad{"?", "Německo", true, "CZ"},
                            Pripad{"?", "Slovensko", false, ""}, Pripad{"EN", "Slovensko", true, "EN"},
                            Pripad{"", "", false, ""}}) {
        SCOPED_TRACE(c.zeme);
        EXPECT_EQ(stock::JazykTiskuObjednavky(u(c.jazyk), u(c.zeme), c.dleZeme), u(c.vysledek));
    }
    // what is no order number is left out: never a part of the statement
    EXPECT_EQ(stock::CislaObjednavek(u("301, 302,x,301,0,-5,1) or (1=1")), (std::vector<int64_t>{301, 302}));
}

} // namespace objednavky_uzivatel_tisk_test
