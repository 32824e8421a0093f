// "Sklady → Inventury" where two workstations meet and where the outside
// testing found the closing and its prints wanting: an inventory another
// workstation closed meanwhile is neither reopened nor closed again; the
// zeroing question comes only for lines never counted; a sale type closes the
// shortages; a count file cut in its last line is refused naming it; the
// count sheets and the protocol print from F6; the views, the search of the
// strip and the order of the lines by the stock setting.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/dialogs/formtd1.h"
#include "shared/context/th002.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/inventura/forms45.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace inventura_uzaverka_test {

QString T(const char* t) { return QString::fromUtf8(t); }
db::Database& firma() { return DataModule1->pFIBDBData; }
QStringList radky(const QString& sql) { return testsupport::radky(firma(), sql); }
void proved(const QString& sql) { testsupport::proved(firma(), sql); }
QString zpravy(UzivatelskyProgram& p) { return p.odpovedi().texts().join(QLatin1Char('|')); }

// An item and its receipt into warehouse 1 (the card follows the line).
void prijmi(int64_t doklad, const char* cislo, const char* nazev, const char* popis, int mnoz, int cena)
{
    proved(T("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD) values "
             "('%1', '%2', '%3', 'ks', '01', '1', '2', %4, %4 * 2, %4 * 2.42)")
               .arg(T(cislo), T(nazev), T(popis))
               .arg(cena));
    proved(T("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO) values (%1, '11', 'NA', CURRENT_DATE, 'Dodavatel')")
               .arg(doklad));
    proved(T("insert into S022 (DOKLAD, RADEK, DP, TYPDP, DRUHDP, DATUM, SKLAD, CISLO, NAZEV, POPIS, MJ, SK, MNOZ, CENA,"
             " KC, BS, BZ, DRUH) values (%1, 1, '11', 'NA', 1, CURRENT_DATE, 1, '%2', '%3', '%4', 'ks', '01', %5,"
             " %6, %5 * %6, 'N', 'A', '1')")
               .arg(doklad)
               .arg(T(cislo), T(nazev), T(popis))
               .arg(mnoz)
               .arg(cena));
}

// Three cards: a bolt, a nut and a washer.
void karty()
{
    prijmi(900001, "A100", "Šroub", "M8 pozink", 10, 100);
    prijmi(900002, "B200", "Matka", "M8", 5, 20);
    prijmi(900003, "C300", "Podložka", "8 mm pozink", 7, 1);
}

void klik(QWidget* w)
{
    UzivatelskyProgram::klikni(w);
    UzivatelskyProgram::zpracujUdalosti();
}

int radekPolozky(TFormS45* f, const QString& cislo)
{
    for (int r = 0; r < f->CRDBGridA22->rowCount(); ++r)
        if (f->CRDBGridA22->item(r, 0) && f->CRDBGridA22->item(r, 0)->text() == cislo) return r;
    return -1;
}

void pocitej(TFormS45* f, const char* cislo, const QString& stav)
{
    QTableWidget* g = f->CRDBGridA22;
    const int r = radekPolozky(f, T(cislo));
    ASSERT_GE(r, 0) << cislo;
    const int c = TFormS45::Sloupce().indexOf(QStringLiteral("STAV"));
    g->scrollToItem(g->item(r, c));
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
    UzivatelskyProgram::pis(stav);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

// The item numbers of the lines as the grid shows them, hidden lines left out.
QStringList viditelne(TFormS45* f)
{
    QStringList v;
    for (int r = 0; r < f->CRDBGridA22->rowCount(); ++r)
        if (!f->CRDBGridA22->isRowHidden(r)) v << f->CRDBGridA22->item(r, 0)->text();
    return v;
}

// A new inventory of warehouse 1 from the cards; `pocty` typed into their lines.
TFormS45* novaInventura(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, const char*>> pocty)
{
    EXPECT_TRUE(p.menu({T("Sklady"), T("Inventury")}));
    TFormS45* f = p.okno<TFormS45>();
    EXPECT_TRUE(f);
    if (!f) return nullptr;
    klik(f->btnNova);
    testsupport::prepis(f->EditSklad, QStringLiteral("1"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    UzivatelskyProgram::zpracujUdalosti();
    klik(f->btnVytvorit);
    for (const auto& [c, s] : pocty) pocitej(f, c, T(s));
    return f;
}

void vypocet(TFormS45* f)
{
    testsupport::zalozka(f->PageControlInv, T("Vyhodnocení"));
    klik(f->btnVypocet);
}

const QString kDoklady = QStringLiteral("select count(*) from S021 where OBJEDNAVKA starting with 'Inv.'");

// The other workstation closed the inventory after this one read it: this
// one's "Uzavřít inventuru" neither opens it again by its write nor closes it
// a second time, and says so.
TEST(UzivatelInventuryUzaverka, AnInventoryClosedMeanwhileOnAnotherWorkstationIsNotClosedAgain)
{
    UzivatelskyProgram p;
    karty();
    TFormS45* f = novaInventura(p, {{"A100", "12"}, {"B200", "5"}, {"C300", "7"}});
    ASSERT_TRUE(f);
    klik(f->btnZapsat);
    const QString cislo = radky(QStringLiteral("select CISLOINV from S371")).value(0);
    ASSERT_FALSE(cislo.isEmpty());
    klik(f->btnOpravit);
    ASSERT_TRUE(f->bF9);
    vypocet(f);
    {
        db::Database druha;
        druha.connect({}, firma().path(), testsupport::dbUser(), testsupport::dbPassword());
        testsupport::proved(druha, QStringLiteral("update S371 set DATUMUZAV = CURRENT_DATE, DP71 = '71', DOKLAD71 = 555"
                                                  " where CISLOINV = %1 and DATUMUZAV is null")
                                       .arg(cislo));
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klik(f->btnUzavrit);
    EXPECT_TRUE(p.odpovedi().saw(T("Inventuru č.%1 mezitím uzavřel jiný uživatel !").arg(cislo))) << zpravy(p).toStdString();
    EXPECT_FALSE(zpravy(p).contains(T("byla uzavřena"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(kDoklady), QStringList{QStringLiteral("0")});
    EXPECT_EQ(radky(QStringLiteral("select iif(DATUMUZAV is null, 'N', 'A'), DOKLAD71 from S371")), QStringList{QStringLiteral("A|555")});
    EXPECT_EQ(radky(QStringLiteral("select cast(ZUST as numeric(18,2)) from S011 where CISLO = 'A100'")), QStringList{QStringLiteral("10")});
}

// "Vynulovat stav …?" only when a line with a balance was never counted.
TEST(UzivatelInventuryUzaverka, TheZeroingQuestionComesOnlyForLinesNeverCounted)
{
    const QString otazka = T("Byly nalezeny položky se zůstatkem,\rkteré nemají zadán skutečný stav !\rVynulovat stav těchto položek ?");
    for (const bool vsechny : {true, false}) {
        SCOPED_TRACE(vsechny ? "every line counted" : "the washer left");
        UzivatelskyProgram p;
        karty();
        TFormS45* f = vsechny ? novaInventura(p, {{"A100", "9"}, {"B200", "5"}, {"C300", "7"}})
                              : novaInventura(p, {{"A100", "9"}, {"B200", "5"}});
        ASSERT_TRUE(f);
        p.odpovedi().clear();
        vypocet(f);
        EXPECT_EQ(p.odpovedi().saw(otazka), !vsechny) << zpravy(p).toStdString();
        EXPECT_TRUE(f->btnUzavrit->isEnabled());
    }
}

// A shortage type of the sale kind ("PR") closes the inventory: the shortage
// goes out as a sale to the warehouse's firm at the sales price with its VAT.
TEST(UzivatelInventuryUzaverka, ASaleTypeClosesTheShortages)
{
    UzivatelskyProgram p;
    karty();
    proved(QStringLiteral("update SC02 set TYP = 'PR', DANDOKL = '0', DODLIST = '0' where DP = '71'"));
    // the firm the warehouse belongs to, as the address book keeps it
    proved(T("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO, ICO, KSKLAD, SPLATNOST) values (71, 'Prodejna Brno',"
             " 'Prodejna Brno s.r.o.', 'Brno', '12345678', 1, 30)"));
    TFormS45* f = novaInventura(p, {{"A100", "8"}, {"B200", "5"}, {"C300", "7"}});
    ASSERT_TRUE(f);
    vypocet(f);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klik(f->btnUzavrit);
    const QString cislo = radky(QStringLiteral("select CISLOINV from S371")).value(0);
    EXPECT_TRUE(p.odpovedi().saw(T("Inventura č.%1 byla uzavřena !").arg(cislo))) << zpravy(p).toStdString();
    // the bolt's type of VAT is the second rate: 2 × 200,00 is its base, with its VAT
    EXPECT_EQ(radky(QStringLiteral("select DP, TYPDP, cast(KCBD2 as numeric(18,2)), iif(KCDPH2 > 0 and FAKTCELK = KCBD2 + KCDPH2,"
                                   " 'A', 'N') from S021 where OBJEDNAVKA starting with 'Inv.'")),
              QStringList{QStringLiteral("71|PR|400|A")});
    EXPECT_EQ(radky(QStringLiteral("select NAZEVDO, NAZEV1, ICO, DATSPLAT - DATUM from S021 where OBJEDNAVKA starting with 'Inv.'")),
              QStringList{T("Prodejna Brno|Prodejna Brno s.r.o.|12345678|30")});
    EXPECT_EQ(radky(QStringLiteral("select cast(B.MNOZ as numeric(18,2)) from S022 B join S021 A on A.DOKLAD = B.DOKLAD"
                                   " where A.OBJEDNAVKA starting with 'Inv.'")),
              QStringList{QStringLiteral("2")});
    EXPECT_EQ(radky(QStringLiteral("select cast(ZUST as numeric(18,2)) from S011 where CISLO = 'A100'")), QStringList{QStringLiteral("8")});
}

// The handheld terminal's file whose last line was cut in the transfer is
// refused whole, naming the line; the counts stay as they were.
TEST(UzivatelInventuryUzaverka, ACountFileCutInItsLastLineIsRefusedNamingIt)
{
    UzivatelskyProgram p;
    karty();
    TFormS45* f = novaInventura(p, {{"A100", "9"}, {"B200", "5"}});
    ASSERT_TRUE(f);
    const QString soubor = QDir(p.instalace().programDir()).filePath(QStringLiteral("pda.txt"));
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "A100|Sroub|11\r\nB200|Matka|4"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answerFile(soubor);
    klik(f->btnImport);
    EXPECT_TRUE(p.odpovedi().saw(T("Soubor stavů inventury je neúplný: poslední řádek \"B200|Matka|4\" není ukončen.\r"
                                   "Stavy nebyly načteny !")))
        << zpravy(p).toStdString();
    const int c = TFormS45::Sloupce().indexOf(QStringLiteral("STAV"));
    EXPECT_EQ(f->CRDBGridA22->item(radekPolozky(f, QStringLiteral("A100")), c)->text(), QStringLiteral("9,000"));
    EXPECT_EQ(f->CRDBGridA22->item(radekPolozky(f, QStringLiteral("B200")), c)->text(), QStringLiteral("5,000"));
}

// The views of "Zobrazit", the search by number, name, description and price,
// and the order of the lines by name and description.
TEST(UzivatelInventuryUzaverka, TheViewsTheSearchAndTheOrderOfTheLines)
{
    UzivatelskyProgram p;
    karty();
    prijmi(900004, "D400", "Hřebík", "", 0, 3);
    TS001.InvTridPol = 1;
    const auto zpet = qScopeGuard([] { TS001.InvTridPol = 0; });
    TFormS45* f = novaInventura(p, {{"A100", "9"}, {"B200", "5"}});
    ASSERT_TRUE(f);
    // by name and description: Hřebík, Matka, Podložka, Šroub
    EXPECT_EQ(viditelne(f), (QStringList{T("D400"), T("B200"), T("C300"), T("A100")}));
    const struct {
        const char* pohled;
        QStringList radky;
    } pohledy[] = {
        {"Nenulové", {T("B200"), T("C300"), T("A100")}},
        {"Jen rozdíly", {T("A100")}},
        {"Zadané", {T("B200"), T("A100")}},
        {"Nezadané", {T("D400"), T("C300")}},
        {"Všechny", {T("D400"), T("B200"), T("C300"), T("A100")}},
    };
    for (const auto& v : pohledy) {
        f->ComboZobrazit->setCurrentText(T(v.pohled));
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(viditelne(f), v.radky) << v.pohled;
    }
    const struct {
        QLineEdit* pole;
        const char* text;
        const char* radek;
    } hledani[] = {
        {f->EditCislo, "c3", "C300"},
        {f->EditNazev, "mat", "B200"},
        {f->EditPopis, "8 mm", "C300"},
        {f->EditPCena, "200", "A100"},   // the sales price of the bolt, 200,00
    };
    for (const auto& h : hledani) {
        h.pole->setFocus();
        h.pole->clear();
        QTest::keyClicks(h.pole, T(h.text));
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_EQ(f->CRDBGridA22->currentRow(), radekPolozky(f, T(h.radek))) << h.text;
    }
}

// F6 "Tisk" of the list prints the stored inventory's count sheet and its
// protocol from the book's templates.
TEST(UzivatelInventuryUzaverka, TheCountSheetAndTheProtocolPrintFromTheBook)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    karty();
    TFormS45* f = novaInventura(p, {{"A100", "8"}, {"B200", "6"}, {"C300", "7"}});
    ASSERT_TRUE(f);
    vypocet(f);
    klik(f->btnZapsat);
    ASSERT_FALSE(f->bF2);
    const QString cislo = radky(QStringLiteral("select CISLOINV from S371")).value(0);
    ASSERT_TRUE(f->btnF6->isEnabled());
    const auto tisk = [&](const char* sablona, std::initializer_list<ui::Answer> odpovedi) {
        QTemporaryDir vystup;
        p.odpovedi().clear();
        for (ui::Answer a : odpovedi) p.odpovedi().answer(a);
        {
            testsupport::ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormTD1*>(w);
                ASSERT_TRUE(d) << w->metaObject()->className();
                int i = 0;
                for (; i < d->ListBox1->count(); ++i)
                    if (d->f6param[size_t(i)].NAZEV.str().trimmed() == T(sablona)) break;
                ASSERT_LT(i, d->ListBox1->count()) << sablona;
                d->ListBox1->setCurrentRow(i);
                QTest::mouseClick(d->btnPreview, Qt::LeftButton);
            });
            s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("inv")));
            klik(f->btnF6);
        }
        const QString pdf = vystup.filePath(QStringLiteral("inv.pdf"));
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf) : QString();
    };
    const QString seznam = tisk("TSKINV01", {ui::No});
    for (const QString& co : {T("Inventurní seznam"), cislo, T("Hlavní sklad"), T("A100"), T("Šroub"), T("B200"), T("C300")})
        EXPECT_TRUE(seznam.contains(co)) << co.toStdString() << " in\n" << seznam.toStdString();
    EXPECT_TRUE(p.odpovedi().saw(T("Tisknout včetně nulových položek ?"))) << zpravy(p).toStdString();
    // the protocol: the differences of the bolt and the nut
    const QString protokol = tisk("TSKINV03", {});
    for (const QString& co : {cislo, T("A100"), T("B200"), T("-2,000"), T("-200,00")})
        EXPECT_TRUE(protokol.contains(co)) << co.toStdString() << " in\n" << protokol.toStdString();
}

}   // namespace inventura_uzaverka_test
