// "Sklady → Kniha pronájmu" as a user works it on a fresh installation whose
// rent is settled at the end: an item of the rental warehouse, F2, the
// renter and the item typed, the deposit taken by the write and the contract
// printed; "Ukončení nájmu" two days later settles rent against the deposit
// into a sale document that "Sklady → Příjemky, výdejky" lists and whose
// takings the cash journal counts; the bad input a user meets on the way
// writes nothing; an ended contract is not cancelled.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "platform/format.h"
#include "platform/programtime.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/pokladna/forms23.h"
#include "stock/pronajem/forms43.h"
#include "stock/pronajem/formse2.h"
#include "stock/pronajem/formse9.h"
#include "support/tiskovyseznam.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_pronajmu_test {

using testsupport::UzivatelskyProgram;
using testsupport::zalozka;
using namespace cesta;

QString kc(int64_t c) { return format::formatCurrency(QStringLiteral("#,##0.00"), Currency::fromInt(c)); }

// An edit's text typed over as a user types it (Czech letters included).
void napis(QWidget* w, const QString& text)
{
    UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    testsupport::pis(w, text);
    zpracuj();
}

// The item typed into a line's number cell, then Enter.
void polozka(TFormS43* f, int r, const QString& cislo)
{
    QTableWidget* g = f->CRDBGridA21;
    g->setFocus();
    g->setCurrentCell(r, TFormS43::sCislo);
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, TFormS43::sCislo)).center());
    UzivatelskyProgram::pis(cislo);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

void hlava(TFormS43* f, const char* jmeno, const char* op)
{
    napis(f->EditDatum, u("15.12.2026 10:00"));
    napis(f->EditJmeno, u(jmeno));
    napis(f->EditCisloOP, u(op));
    napis(f->EditDatPred, u("17.12.2026"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
}

// The write with its contract preview saved as a PDF: the PDF's text.
QString zapis(TFormS43* f)
{
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(ulozNahled(vystup.path(), QStringLiteral("smlouva")));
        klikni(f->btnZapsat);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("smlouva.pdf"));
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
}

TEST(UzivatelPronajmu, AContractTakesTheDepositAndItsEndSettlesRentIntoASaleAndTheCashJournal)
{
    UzivatelskyProgram p;
    // the item of the rental warehouse: 605 a day (price level 1), 500 deposit (level 5)
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD, PCENA1, PCENA5)"
             " values ('VRT', 'Vrtačka', 'Příklepová vrtačka', 'ks', '01', '1', '2', 500, 605, 605, 500)"));
    TS001.PronUhrNaj = 0;
    TH002.DPH2 = 21;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha pronájmu")}));
    TFormS43* f = p.okno<TFormS43>();
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    ASSERT_TRUE(f->bF2);
    hlava(f, "", "OP123456");
    // the rate kind "Dny": the item's day rate
    f->ComboSazba3->setFocus();
    f->ComboSazba3->setCurrentIndex(0);
    polozka(f, 0, u("vrt"));
    ASSERT_GE(f->CRDBGridA21->rowCount(), 1);
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS43::sNazev)->text(), u("Vrtačka"));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS43::sSazba1)->text(), kc(605));
    EXPECT_EQ(f->CRDBGridA21->item(0, TFormS43::sKauce)->text(), kc(500));
    // two days to the planned return: 1 210 rent, 500 deposit
    EXPECT_EQ(f->EditDny->text(), u("2"));
    EXPECT_EQ(f->EditNajem->text(), kc(1210));
    EXPECT_EQ(f->EditKauce->text(), kc(500));

    // no renter's name, then letters for a quantity, then a deposit below zero: a message, nothing written
    p.odpovedi().clear();
    klikni(f->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Není zadáno jméno nájemce !")});
    napis(f->EditJmeno, u("Jan Dvořák"));
    for (const auto& [sloupec, text, zprava] : {std::tuple{int(TFormS43::sMnoz), "dvě", "Chybně zadané množství !"},
                                               std::tuple{int(TFormS43::sKauce), "-100", "Chybně zadaná částka !"},
                                               std::tuple{int(TFormS43::sKauce), "10000000000000", "Chybně zadaná částka !"}}) {
        const QString bylo = f->CRDBGridA21->item(0, sloupec)->text();
        f->CRDBGridA21->item(0, sloupec)->setText(u(text));
        p.odpovedi().clear();
        klikni(f->btnZapsat);
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u(zprava)}) << text;
        f->CRDBGridA21->item(0, sloupec)->setText(bylo);
    }
    // a rental warehouse the firm does not have
    TS001.SkladPron = 9;
    p.odpovedi().clear();
    klikni(f->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Sklad pronajímaných předmětů 9 neexistuje !")});
    TS001.SkladPron = 1;
    napis(f->EditDatPred, u("32.1."));
    p.odpovedi().clear();
    klikni(f->btnZapsat);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Chybně zadané datum vrácení !")});
    napis(f->EditDatPred, u("17.12.2026"));
    EXPECT_EQ(radky(u("select count(*) from S027")), QStringList{u("0")});

    p.odpovedi().clear();
    const QString smlouva = zapis(f);
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    const QString c = radky(u("select DOKLAD from S027")).value(0);
    ASSERT_FALSE(c.isEmpty());
    EXPECT_TRUE(smlouva.contains(u("Nájemní smlouva"))) << smlouva.toStdString();
    EXPECT_TRUE(smlouva.contains(u("Jan Dvořák"))) << smlouva.toStdString();
    EXPECT_TRUE(smlouva.contains(u("Příklepová vrtačka"))) << smlouva.toStdString();
    EXPECT_EQ(radky(u("select JMENO, CISLOOP, DNY, KAUCE, NAJEM, CU from S027")),
              QStringList{u("Jan Dvořák|OP123456|2|500|1210|%1").arg(TH002.CU)});
    EXPECT_EQ(radky(u("select RADEK, CISLO, SAZBA1, KAUCE from S028")), QStringList{u("1|VRT|605|500")});
    EXPECT_EQ(radky(u("select TYP, OSTPRIJMY from S017")), QStringList{u("OP|500")});

    // the end two days later, just before the start's hour: two days
    zalozka(f->PageControl1, u("Detail"));
    testsupport::ModalniSkript konec;
    konec.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormSE2*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        EXPECT_EQ(d->EditDoklad->text(), c);
        napis(d->EditDatUkon, u("17.12.2026 09:50"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        zpracuj();
        EXPECT_EQ(d->EditDny->text(), u("2"));
        EXPECT_EQ(d->EditNajem->text(), kc(1210));
        EXPECT_EQ(d->EditCelkem->text(), kc(710));
        // the sales receipt of the settlement previewed
        EXPECT_EQ(d->ComboTisk->currentText(), u("Prodejka"));
        klikni(d->btnOK);
    });
    QTemporaryDir vystup;
    konec.pak(ulozNahled(vystup.path(), QStringLiteral("prodejka")));
    p.odpovedi().clear();
    klikni(f->btnUkonceni);
    zpracuj();
    const QString soubor = vystup.filePath(QStringLiteral("prodejka.pdf"));
    ASSERT_TRUE(QFileInfo::exists(soubor)) << zpravy(p).toStdString();
    const QString prodejka = testsupport::textPdf(soubor).replace(QChar(0xa0), QLatin1Char(' '));
    for (const char* text : {"Prodejka", "Jan Dvořák", "půjčovna", "-500,00", "1 210,00", "210,00", "710,00 CZK"})
        EXPECT_TRUE(prodejka.contains(u(text))) << text << "\n" << prodejka.toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString sd = radky(u("select DOKLAD2 from S027")).value(0);
    ASSERT_FALSE(sd.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DP, KCND, KCBD2, KCDPH2, FAKTCELK from S021 where DOKLAD = %1").arg(sd)),
              QStringList{u("56|-500|1000|210|710")});
    EXPECT_EQ(radky(u("select POPIS, PCENA, PCENAD from S022 where DOKLAD = %1 order by RADEK").arg(sd)),
              (QStringList{u("vyúčtování nájmu - vrácení kauce|-500|-500"), u("vyúčtování nájmu - nájem|1000|1210")}));
    EXPECT_EQ(radky(u("select TYP, TRZBY from S017 where TYP = 'PR'")), QStringList{u("PR|710")});
    EXPECT_EQ(f->EditDatUkon->text(), u("17.12.2026 09:50"));
    EXPECT_EQ(f->EditDoklad2->text(), sd);
    // who lent and who settled, by name
    EXPECT_FALSE(f->EditPronajal->text().isEmpty());
    EXPECT_EQ(f->EditPronajal->text(), FormH02->VratUdajUzivatele(TH002.CU, 1).trimmed());
    EXPECT_EQ(f->EditVyuctoval->text(), f->EditPronajal->text());

    // an ended contract is not cancelled
    p.odpovedi().clear();
    klikni(f->btnZrusit);
    EXPECT_TRUE(p.odpovedi().saw(u("Smlouva již byla vyúčtována - nelze ji zrušit !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select TYPV from S027")), QStringList{u("2")});

    // the overview of the month's settled contracts (F6 "TSKPRON3")
    zalozka(f->PageControl1, u("Seznam"));
    const auto tisk = [&](const char* sablona, const testsupport::ModalniSkript::Krok& dialog) {
        QTemporaryDir slozka;
        {
            testsupport::ModalniSkript s;
            s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
            if (dialog) s.pak(dialog);
            s.pak(ulozNahled(slozka.path(), QStringLiteral("tisk")));
            klikni(f->btnF6);
            zpracuj();
        }
        const QString pdf = slozka.filePath(QStringLiteral("tisk.pdf"));
        EXPECT_TRUE(QFileInfo::exists(pdf)) << sablona << " " << zpravy(p).toStdString();
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
    };
    const QString prehled = tisk("TSKPRON3", [](QWidget* w) {
        auto* d = qobject_cast<TFormSE9*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // preset to the current stock month, a fresh firm's first
        const QDate od = QDate(int(TS001.Obdobi / 100), int(TS001.Obdobi % 100), 1);
        EXPECT_EQ(d->EditDatum1->text(), od.toString(u("dd.MM.yyyy")));
        EXPECT_EQ(d->EditDatum2->text(), od.addMonths(1).addDays(-1).toString(u("dd.MM.yyyy")));
        napis(d->EditDatum1, u("1.12.2026"));
        napis(d->EditDatum2, u("17.12.2026"));
        klikni(d->btnOK);
    });
    for (const QString& text : {u("Přehled pronájmu"), c, u("Jan Dvořák"), u("17.12.2026"), kc(1210), kc(500), kc(710)})
        EXPECT_TRUE(prehled.contains(QString(text).replace(QChar(0xa0), QLatin1Char(' ')))) << text.toStdString() << "\n"
                                                                                            << prehled.toStdString();

    // the sale in the stock documents' book, its takings in the cash journal's balance
    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* kniha = p.okno<TFormS13>();
    ASSERT_TRUE(kniha);
    EXPECT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {sd}));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pokladní deník")}));
    auto* k = p.okno<TFormS23>();
    ASSERT_TRUE(k);
    zalozka(k->PageControl1, u("Detail"));
    EXPECT_EQ(k->EditTrzby->text(), kc(710));
    EXPECT_EQ(k->EditZustatek->text(), kc(1210));
}

// The address book's picker as the user meets it: the firms it offers kept,
// the first taken with Enter.
testsupport::ModalniSkript::Krok vyberPrvni(QStringList& nabidnuto)
{
    return [&nabidnuto](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01) << w->metaObject()->className();
        MemTable& s = c01->pFIBDataSetC;
        for (int r = 0; r < s.RecordCount(); ++r) nabidnuto << s.valueAt(r, s.fieldIndex(QStringLiteral("NAZEV"))).toString().trimmed();
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

TEST(UzivatelPronajmu, TheRentingFirmIsFoundInTheAddressBookByItsNameOrNumber)
{
    UzivatelskyProgram p;
    for (const char* f : {"(71, 'STAVBY NOVÁK', 'Stavby Novák s.r.o.', 'Husova 5', 'Brno', '60200', '12345678', 'CZ12345678')",
                          "(72, 'STAVEBNINY', 'Stavebniny a.s.', 'Nová 1', 'Praha', '11000', '87654321', '')"})
        proved(u("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ICO, DIC) values %1").arg(u(f)));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha pronájmu")}));
    TFormS43* f = p.okno<TFormS43>();
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    p.odpovedi().clear();
    const struct {
        const char* hledany;
        QStringList nabidka;
    } pripady[] = {{"st", {u("STAVBY NOVÁK"), u("STAVEBNINY")}}, {"nová", {u("STAVBY NOVÁK")}}, {"+12345678", {u("STAVBY NOVÁK")}}};
    for (const auto& c : pripady) {
        f->EditNazevDO->clear();
        f->EditUlice->clear();
        QStringList nabidnuto;
        {
            testsupport::ModalniSkript s;
            s.pak(vyberPrvni(nabidnuto));
            napis(f->EditNazevDO, u(c.hledany));
            UzivatelskyProgram::klavesa(Qt::Key_Tab);
            zpracuj();
        }
        EXPECT_EQ(nabidnuto, c.nabidka) << c.hledany;
        EXPECT_EQ(f->EditNazevDO->text(), u("STAVBY NOVÁK")) << c.hledany;
        EXPECT_EQ(f->EditUlice->text(), u("Husova 5")) << c.hledany;
        EXPECT_EQ(f->EditICO->text(), u("12345678")) << c.hledany;
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

TEST(UzivatelPronajmu, ACorrectedDepositIsBookedAgainAndACancelledContractGivesItBack)
{
    UzivatelskyProgram p;
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA, PCENAD, PCENA1, PCENA5)"
             " values ('PILA', 'Pila', 'Okružní pila', 'ks', '01', '1', '2', 300, 363, 300, 300)"));
    TS001.PronUhrNaj = 0;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha pronájmu")}));
    TFormS43* f = p.okno<TFormS43>();
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    hlava(f, "Eva Malá", "OP654321");
    polozka(f, 0, u("pila"));
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());
        klikni(f->btnZapsat);
    }
    ASSERT_FALSE(f->bF2) << zpravy(p).toStdString();
    const QString c = radky(u("select DOKLAD from S027")).value(0);
    EXPECT_EQ(radky(u("select OSTPRIJMY from S017 order by ID")), QStringList{u("300")});

    // F9: the deposit raised to 450 books the 300 back and the 450
    klikni(f->btnOpravit);
    ASSERT_TRUE(f->bF9);
    f->CRDBGridA21->item(0, TFormS43::sKauce)->setText(u("450"));
    zpracuj();
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());
        klikni(f->btnZapsat);
    }
    ASSERT_FALSE(f->bF9) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select OSTPRIJMY from S017 order by ID")), (QStringList{u("300"), u("-300"), u("450")}));

    // "Zrušit": asked, then the name marked, the deposit given back, said
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(f->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu provést zrušení nájemní smlouvy ? \rSmlouva číslo..... %1\rJméno zákazníka... Eva Malá"
                             "\rZaplacena kauce... %2").arg(c, kc(450)),
                           u("Nájemní smlouva č.%1 byla zrušena !").arg(c)}));
    EXPECT_EQ(radky(u("select JMENO, TYPV from S027")), QStringList{u("*STORNO* Eva Malá|X")});
    EXPECT_EQ(radky(u("select OSTPRIJMY from S017 order by ID")), (QStringList{u("300"), u("-300"), u("450"), u("-450")}));
    // neither a correction nor an end of a cancelled contract
    p.odpovedi().clear();
    klikni(f->btnOpravit);
    EXPECT_FALSE(f->bF9);
    klikni(f->btnUkonceni);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Smlouva již byla vyúčtována - nelze ji opravit !"), u("Smlouva byla zrušena !")}));
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
}

// The end's dialog over a contract of 605,00 a day with a deposit of 500,00:
// a discount typed stays in the total when the end is typed again later;
// letters for the rent and an end of "32.1." are refused and leave it as it was.
TEST(UzivatelPronajmu, TheEndsDialogKeepsTheTypedDiscountWhenTheEndChanges)
{
    UzivatelskyProgram p;
    stock::najem::Smlouva s;
    s.hlava.doklad = 20260001;
    s.hlava.jmeno = u("Jan Dvořák");
    s.hlava.datum = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    s.hlava.datUkon = QDateTime(QDate(2026, 12, 16), QTime(10, 0));
    s.hlava.dny = Currency::fromInt(1);
    stock::najem::RadekNajmu r;
    r.nazev = u("Vrtačka");
    r.sazba1 = Currency::fromInt(605);
    r.kauce = Currency::fromInt(500);
    s.radky = {r};
    stock::najem::SpoctiSoucty(s, false);
    TFormSE2 d(s, false);
    d.show();
    zpracuj();
    EXPECT_EQ(d.EditCelkem->text(), kc(105));
    napis(d.EditSleva, u("100"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    EXPECT_EQ(d.EditCelkem->text(), kc(5));
    napis(d.EditDatUkon, u("17.12.2026 10:00"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    EXPECT_EQ(d.EditDny->text(), u("2"));
    EXPECT_EQ(d.EditNajem->text(), kc(1210));
    EXPECT_EQ(d.EditCelkem->text(), kc(610));
    p.odpovedi().clear();
    napis(d.EditNajem, u("hodně"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    napis(d.EditDatUkon, u("32.1."));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Chybně zadaná částka !"), u("Chybně zadané datum ukončení nájmu !")}));
    EXPECT_EQ(d.EditNajem->text(), kc(1210));
    EXPECT_EQ(d.EditDatUkon->text(), u("17.12.2026 10:00"));
    EXPECT_EQ(d.smlouva().hlava.celkem, Currency::fromInt(610));
}

// An item number not found as typed: the picker offers the items starting so,
// or after an asterisk those whose name or description contains the text; the
// one taken fills the line; a number nothing starts with is said.
TEST(UzivatelPronajmu, ANumberNotFoundOffersTheItemsItMayMean)
{
    UzivatelskyProgram p;
    for (const char* r : {"('VRT-1', 'Vrtačka', 'Příklepová vrtačka', 605, 500)", "('VRT-2', 'Vrtačka', 'Aku vrtačka', 400, 300)",
                          "('PILA', 'Pila', 'Okružní pila', 300, 300)"})
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA1, PCENA5) values %1")
                   .arg(QString(u(r)).replace(u("', 6"), u("', 'ks', '01', '1', '2', 6")).replace(u("', 4"), u("', 'ks', '01', '1', '2', 4"))
                            .replace(u("', 3"), u("', 'ks', '01', '1', '2', 3"))));
    TS001.PronSaz3Typ = 0;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha pronájmu")}));
    TFormS43* f = p.okno<TFormS43>();
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    const struct {
        const char* typ;
        QStringList nabidka;
        const char* popis;
    } pripady[] = {{"vrt", {u("Vrtačka"), u("Vrtačka")}, "Příklepová vrtačka"}, {"*okruž", {u("Pila")}, "Okružní pila"}};
    for (const auto& c : pripady) {
        QStringList nabidnuto;
        {
            testsupport::ModalniSkript s;
            s.pak(vyberPrvni(nabidnuto));
            polozka(f, 0, u(c.typ));
        }
        EXPECT_EQ(nabidnuto, c.nabidka) << c.typ;
        EXPECT_EQ(f->CRDBGridA21->item(0, TFormS43::sPopis)->text(), u(c.popis)) << c.typ;
    }
    p.odpovedi().clear();
    polozka(f, 1, u("xyz"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Položka XYZ není v číselníku položek !")});
    EXPECT_EQ(f->CRDBGridA21->item(1, TFormS43::sCislo)->text(), QString());
}

// The town typed finds its post code, a post code typed gives the town where
// none is typed; a barcode read through the Czech keyboard layout finds the
// rental warehouse's card of that code and fills the line, never stored.
TEST(UzivatelPronajmu, TheTownThePostCodeAndABarcodeAreLookedUp)
{
    UzivatelskyProgram p;
    for (const char* r : {"('28002', 'Kolín', 'KO')", "('28001', 'Kolín 1', 'KO')", "('60200', 'Brno', 'BM')"})
        proved(u("insert into HS06 (PSC, MISTO, OKRES) values %1").arg(u(r)));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, PCENA1, PCENA5, CARKOD)"
             " values ('LESENI', 'Lešení', 'Hliníkové lešení', 'ks', '01', '1', '2', 300, 1000, '8594001234567')"));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ) values (%1, 'LESENI', 'Lešení', 'Hliníkové lešení', 'ks', 2)")
               .arg(TS001.SkladPron));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha pronájmu")}));
    TFormS43* f = p.okno<TFormS43>();
    ASSERT_TRUE(f);
    klikni(f->btnNova);
    ASSERT_TRUE(f->bF2);
    // one town of the name is taken at once
    napis(f->EditMisto, u("brno"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(f->EditMisto->text(), u("Brno"));
    EXPECT_EQ(f->EditPSC->text(), u("60200"));
    // a post code with two towns offers them; the town typed stays
    QStringList nabidnuto;
    const auto vyberObce = [&nabidnuto](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01) << w->metaObject()->className();
        MemTable& s = c01->pFIBDataSetC;
        for (int r = 0; r < s.RecordCount(); ++r) nabidnuto << s.valueAt(r, s.fieldIndex(QStringLiteral("PSC"))).toString().trimmed();
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
    {
        testsupport::ModalniSkript s;
        s.pak(vyberObce);
        napis(f->EditPSC, u("2800"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        zpracuj();
    }
    nabidnuto.sort();
    EXPECT_EQ(nabidnuto, (QStringList{u("28001"), u("28002")}));
    EXPECT_TRUE(f->EditPSC->text().startsWith(u("2800"))) << f->EditPSC->text().toStdString();
    EXPECT_EQ(f->EditMisto->text(), u("Brno"));
    // with no town the post code brings it
    napis(f->EditMisto, QString());
    napis(f->EditPSC, u("60200"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(f->EditMisto->text(), u("Brno"));

    // the reader types 8594001234567 on the Czech layout
    QTableWidget* g = f->CRDBGridA21;
    ASSERT_GE(g->rowCount(), 1);
    g->setFocus();
    g->setCurrentCell(0, TFormS43::sCarKod);
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(0, TFormS43::sCarKod)).center());
    UzivatelskyProgram::pis(u("áříčéé+ěščřžý"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(g->item(0, TFormS43::sCislo)->text(), u("LESENI"));
    EXPECT_EQ(g->item(0, TFormS43::sPopis)->text(), u("Hliníkové lešení"));
    EXPECT_EQ(g->item(0, TFormS43::sKauce)->text(), kc(1000));
    EXPECT_EQ(g->item(0, TFormS43::sCarKod)->text(), QString());
    // a code no card of the rental warehouse carries is said
    p.odpovedi().clear();
    g->setCurrentCell(0, TFormS43::sCarKod);
    g->item(0, TFormS43::sCarKod)->setText(u("123"));
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Čárový kód 123 nemá žádná položka skladu pronájmu !")});
    EXPECT_EQ(g->item(0, TFormS43::sCislo)->text(), u("LESENI"));
}

} // namespace uzivatel_pronajmu_test
