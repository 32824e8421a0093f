// Returns of sold goods in "Sklady → Pohyb zásob" of a program started for
// the first time: a sale on invoice written, then its goods brought back
// through "Vratka zboží  (SF6)" into a corrective tax document — its lines
// negative and linked to the sold lines, the returned documents listed once in
// its upper text and printed; a line partly returned is offered for the rest,
// one returned in full no more.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "stock/pohyb/formsdx.h"
#include "stock/pohyb/formsec.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "stock/pohyb/stavpohybu.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace uzivatel_pohyb_vratka_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book: two appliances on stock.
void polozky()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('LEDNICE', 'Lednice', 'Kombinovaná', 'ks', '1', '30', '1', '2', 6000, 8000, 9680)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('PRACKA', 'Pračka', 'Předem plněná', 'ks', '1', '30', '1', '2', 7000, 10000, 12100)"));
    for (const char* c : {"LEDNICE", "PRACKA"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
}

void radek(TFormS21* o, const char* hledat, const char* mnoz)
{
    MemTable& radky = o->pamet.S092;
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, QString::fromUtf8(hledat), QString::fromUtf8(mnoz));
    if (radky.state() != MemTable::State::Browse) ASSERT_TRUE(radky.Post());
}

void prodej(TFormS21* o)
{
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Novák Jan"));
}

// Ctrl+Enter and "Opravdu zapsat doklad ?" answered yes.
void zapis(UzivatelskyProgram& p, TFormS21* o)
{
    p.odpovedi().answer(ui::Yes);
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
}

// The lines of the document in the window as "item|quantity|returnable|change|sold row".
QStringList radkyOkna(TFormS21* o)
{
    QStringList r;
    MemTable& t = o->pamet.S092;
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty()) continue;
        r << t.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + t.CastkaPole(QStringLiteral("MNOZ")).toString(0) + u("|")
                 + t.CastkaPole(QStringLiteral("MNOZREZ")).toString(0) + u("|") + t.TextPole(QStringLiteral("ZMENA")).trimmed()
                 + u("|") + t.TextPole(QStringLiteral("RADEKOBJ")).trimmed();
    }
    return r;
}

QStringList nabidka(TFormSEC* d)
{
    QStringList r;
    MemTable& t = d->DatA2;
    for (t.First(); !t.Eof(); t.Next())
        r << t.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + t.CastkaPole(QStringLiteral("MNOZ")).toString(0) + u("|")
                 + t.CastkaPole(QStringLiteral("MNOZREZ")).toString(0);
    t.First();
    return r;
}

TEST(UzivatelPohybVratka, ReturnedGoodsMakeACorrectiveDocumentThatListsTheSaleAndTheRestStaysReturnable)
{
    UzivatelskyProgram p;
    polozky();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    ASSERT_TRUE(o->btnVratka && o->btnVratka->isVisible() && o->btnVratka->isEnabled());

    // ---- the sale: five fridges and a washing machine on one invoice
    prodej(o);
    radek(o, "lednice", "5");
    radek(o, "pracka", "1");
    zapis(p, o);
    const QStringList prodano = radky(u("select DOKLAD, FAKTURA from S021"));
    ASSERT_EQ(prodano.size(), 1) << zpravy(p).toStdString();
    const QString doklad = prodano[0].section(QLatin1Char('|'), 0, 0);
    const QString faktura = prodano[0].section(QLatin1Char('|'), 1, 1);
    ASSERT_NE(faktura, u("0"));

    // ---- the first return: both lines marked with Space, the fridges cut to two
    p.odpovedi().clear();
    prodej(o);
    o->DBGrid1->setFocus();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEC*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->CheckBox1->text(), u("Vrátit na sklad 1"));
            EXPECT_EQ(d->EditNazevDO->text(), u("Novák Jan"));
            // a year back to today: older sales are found once the range is widened
            EXPECT_EQ(d->EditDatum1->text(), programtime::today().addDays(-365).toString(u("dd.MM.yyyy")));
            // the customer's lines were searched as the dialog showed
            EXPECT_EQ(nabidka(d), (QStringList{u("LEDNICE|5|0"), u("PRACKA|1|0")}));
            d->DBGrid1->setFocus();
            QTest::keyClick(d->DBGrid1, Qt::Key_Space);
            QTest::keyClick(d->DBGrid1, Qt::Key_Space);
            EXPECT_EQ(d->znacky, (QStringList{u("1"), u("2")}));
            klikni(d->btnVratit);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F6, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(radkyOkna(o), (QStringList{u("LEDNICE|-5|5|V|1"), u("PRACKA|-1|1|V|2")})) << zpravy(p).toStdString();
    EXPECT_TRUE(o->CheckBoxOpravnyDD->isChecked());
    // both lines of one invoice: its token once, and the reason of the correction
    const QString text = o->Memo1->toPlainText();
    EXPECT_EQ(text, u("Seznam dokladů vráceného zboží: DD-") + faktura + u(",\nDůvod vystavení opravného daňového dokladu: Vrácení zboží"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(VratParam(TH002.LanCisloPC, QStringLiteral("SKLADVRAT1")).trimmed(), u("N"));
    // two fridges come back only: the purchase price they return at is asked
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSDX*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->EditCena->text().replace(QChar(0x00A0), QLatin1Char(' ')), u("6 000,00"));
            // letters are told and not taken; the card's price taken by its button then
            d->EditCena->clear();
            testsupport::pis(d->EditCena, u("abc"));
            klikni(d->btnPrevzit);
            EXPECT_TRUE(d->isVisible());
            klikni(d->btnCenaS011);
            klikni(d->btnPrevzit);
        });
        bunka(o->DBGrid1, 0, "MNOZ", u("-2"));
    }
    if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadaná cena pořízení !")});
    p.odpovedi().clear();
    EXPECT_EQ(radkyOkna(o), (QStringList{u("LEDNICE|-2|5|V|1"), u("PRACKA|-1|1|V|2")})) << zpravy(p).toStdString();
    o->pamet.S092.First();
    EXPECT_EQ(o->pamet.S092.CastkaPole(QStringLiteral("CENA")), Currency::fromInt(6000));
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("TISKPARAM")).mid(7, 1), u("1"));
    zapis(p, o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("2")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZREZ from S022 where DOKLAD = ") + doklad + u(" order by RADEK")),
              (QStringList{u("LEDNICE|2"), u("PRACKA|1")}));
    const QString oprava1 = radky(u("select max(DOKLAD) from S021")).value(0);
    EXPECT_EQ(radky(u("select CISLO, MNOZ, ZMENA, CISLOOBJ from S022 where DOKLAD = ") + oprava1 + u(" order by RADEK")),
              (QStringList{u("LEDNICE|-2|V|") + doklad, u("PRACKA|-1|V|") + doklad}));

    // ---- the second return: three fridges are left, the washing machine is no more offered
    p.odpovedi().clear();
    prodej(o);
    o->DBGrid1->setFocus();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSEC*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(nabidka(d), QStringList{u("LEDNICE|5|2")});
            // nothing marked: the current row returns
            klikni(d->btnVratit);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F6, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(radkyOkna(o), QStringList{u("LEDNICE|-3|3|V|1")}) << zpravy(p).toStdString();
    zapis(p, o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("3")}) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZREZ from S022 where DOKLAD = ") + doklad + u(" order by RADEK")),
              (QStringList{u("LEDNICE|5"), u("PRACKA|1")}));
    const QStringList oprava = radky(u("select DOKLAD, FAKTURA from S021 order by DOKLAD desc"));
    const QString oprava2 = oprava.value(0).section(QLatin1Char('|'), 0, 0);
    const QString fakturaOpravy = oprava.value(0).section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(radky(u("select TEXT1 from H023 where FAKTURA = ") + fakturaOpravy).value(0).replace(u("\r\n"), u("\n")),
              u("Seznam dokladů vráceného zboží: DD-") + faktura + u(",\nDůvod vystavení opravného daňového dokladu: Vrácení zboží"));
    EXPECT_EQ(radky(u("select OPRAVNYDD from H023 where FAKTURA = ") + fakturaOpravy), QStringList{u("A")});

    // ---- the corrective document printed from the book of stock documents (F6)
    QTemporaryDir vystup;
    TFormS13* kniha = knihadokladu::kniha(p);
    ASSERT_TRUE(kniha);
    kniha->activateWindow();
    ASSERT_NO_FATAL_FAILURE(knihadokladu::naDoklad(kniha, oprava2.toLongLong()));
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            const auto polozky = d->ListBox1->findItems(QStringLiteral("Daňový doklad - faktura"), Qt::MatchExactly);
            ASSERT_FALSE(polozky.isEmpty());
            d->ListBox1->setCurrentItem(polozky.first());
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak(ulozNahled(vystup.path(), QStringLiteral("oprava")));
        UzivatelskyProgram::klavesa(Qt::Key_F6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("oprava.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString tisk = testsupport::textPdf(pdf);
    for (const QString& co : {u("Seznam dokladů vráceného zboží: DD-") + faktura + u(","), u("Vrácení zboží"), u("Lednice")})
        EXPECT_TRUE(tisk.contains(co)) << co.toStdString() << " in\n" << tisk.toStdString();
}

// A corrective tax document of a written sale (the correction window in its
// corrective mode): the head's amounts with reversed signs, "Opravný
// daň.doklad" ticked and the text naming the original invoice, the user
// reminded to fill in the reason.
TEST(UzivatelPohybVratka, ACorrectiveDocumentOfASaleReversesItsAmountsAndNamesTheOriginalInvoice)
{
    UzivatelskyProgram p;
    polozky();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    prodej(o);
    radek(o, "lednice", "2");
    zapis(p, o);
    const QStringList prodano = radky(u("select DOKLAD, FAKTURA, FAKTCELK from S021"));
    ASSERT_EQ(prodano.size(), 1) << zpravy(p).toStdString();
    const QString faktura = prodano[0].section(QLatin1Char('|'), 1, 1);
    const QString celkem = prodano[0].section(QLatin1Char('|'), 2, 2);
    ASSERT_NE(celkem, u("0"));

    p.odpovedi().clear();
    TFormS21* k = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOpravnyDD, prodano[0].section(QLatin1Char('|'), 0, 0).toLongLong());
    ASSERT_TRUE(k) << zpravy(p).toStdString();
    zpracuj();
    EXPECT_EQ(k->pamet.S091.CastkaPole(QStringLiteral("FAKTCELK")).toString(0), u("-") + celkem);
    EXPECT_TRUE(k->CheckBoxOpravnyDD->isChecked());
    EXPECT_EQ(k->Memo1->toPlainText(),
              u("Původní daňový doklad: ") + faktura + u("\nDůvod vystavení opravného daňového dokladu: "));
    EXPECT_TRUE(p.odpovedi().saw(u("Nezapomeňte vyplnit číslo původního daňového dokladu\r"
                                   "a důvod opravného daňového dokladu !")))
        << zpravy(p).toStdString();
    k->close();
    zpracuj();
}

// A return for another customer than the document's is warned about and
// still made; an item of type "3" with a card price comes back at that price
// without being asked.
TEST(UzivatelPohybVratka, AnotherCustomersGoodsAreWarnedAboutAndAServiceTakesItsCardPriceSilently)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('OBAL', 'Paleta', 'Vratná', 'ks', '1', '30', '3', '2', 0, 300, 363)"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'OBAL', 'Paleta', 'ks', 100, 0, 250, 300, 363)"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    prodej(o);
    radek(o, "obal", "4");
    zapis(p, o);
    ASSERT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")}) << zpravy(p).toStdString();

    p.odpovedi().clear();
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Dvořák Petr"));
    o->DBGrid1->setFocus();
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormSEC*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            // nothing sold to the document's customer: the customer is to be typed
            EXPECT_TRUE(d->DatA2.IsEmpty());
            // the customer typed over (not in the address book: it stays as typed)
            d->EditNazevDO->setFocus();
            d->EditNazevDO->selectAll();
            testsupport::napisAOdesli(d->EditNazevDO, u("Novák Jan"));
            EXPECT_EQ(d->EditNazevDO->text(), u("Novák Jan"));
            klikni(d->btnVyhledat);
            EXPECT_EQ(nabidka(d), QStringList{u("OBAL|4|0")});
            klikni(d->btnVratit);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F6, Qt::ShiftModifier);
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("POZOR ! Nesouhlasí odběratel Dvořák Petr\r"
                                                  "s odběratelem vráceného zboží Novák Jan")});
    EXPECT_EQ(radkyOkna(o), QStringList{u("OBAL|-4|4|V|1")});
    // one pallet back only: no dialog, the card's price
    {
        testsupport::ModalniSkript s;
        bunka(o->DBGrid1, 0, "MNOZ", u("-1"));
    }
    if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
    o->pamet.S092.First();
    EXPECT_EQ(o->pamet.S092.CastkaPole(QStringLiteral("CENA")), Currency::fromInt(250));
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("TISKPARAM")).mid(7, 1), u("1"));
}

} // namespace uzivatel_pohyb_vratka_test
