// The payment-order book as its user works it on a fresh first start: the
// firm's account and a received invoice, "Účetnictví → Příkazy", F2, the
// account typed, the invoice picked from the list by its number, "Zapsat";
// the order printed; STORNO twice and F9 on the cancelled order; the
// received-invoice book handing its marked invoices over; "Sečíst platby";
// a bad amount and a bad date typed.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <memory>
#include "accounting/fakturyp/formu12.h"
#include "accounting/prikazy/formu17.h"
#include "accounting/prikazy/formudr.h"
#include "books/formc01.h"
#include "support/vyber.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/parametry.h"
#include "shared/records/tu001.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace {

using testsupport::UzivatelskyProgram;

QString uU(const char* s) { return QString::fromUtf8(s); }

// The lines grid as the typing helper of the roads knows a frame's grid.
struct MrizkaRadku {
    QTableView* DBGridA2;
    MemTableModel* DataSourceA2;
};

class PrikazyTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> program;
    TFormU17* kniha = nullptr;
    TU001Rec tu001;
    TH002Rec th002;

    void SetUp() override
    {
        program = std::make_unique<UzivatelskyProgram>();
        program->odpovedi().clear();
        tu001 = TU001;
        th002 = TH002;
        // The firm's account (its next order is number 7) and what it owes, as the user keeps them.
        proved(uU("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, PRIKAZ, SPLATNOST) "
                 "values (1, 'Běžný účet', '2000145399', '0800', 'CZK', 7, 0)"));
        faktura(2026001, "Dodavatel Alfa", "12100", "0.50", "5000", "111");
        faktura(2026002, "Dodavatel Beta", "300", "0", "0", "222");
        faktura(2026003, "Dodavatel Beta", "200", "0", "0", "333");
    }
    void TearDown() override
    {
        kniha = nullptr;
        program.reset();
        TU001 = tu001;
        TH002 = th002;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    void proved(const QString& sql) { testsupport::proved(data(), sql); }
    void faktura(int64_t cislo, const char* nazev, const char* kc, const char* krcm, const char* kcpp, const char* vs)
    {
        testsupport::vloz(data(), "H021",
                          {{"FAKTURA", qlonglong(cislo)}, {"NAZEV", uU(nazev)}, {"NAZEV1", uU(nazev)}, {"KCCELC", uU(kc)},
                           {"FAKTCELK", uU(kc)}, {"KRCM", uU(krcm)}, {"KCPP", uU(kcpp)}, {"MENA", uU("CZK")},
                           {"FORMAUHR", uU("P")}, {"DATVYST", programtime::today()}, {"DATSPLAT", programtime::today().addDays(14)},
                           {"CISLOUCTU", uU("19-2000145399")}, {"SMER", uU("0800")}, {"VARSYM", QString::fromLatin1(vs)}});
    }
    QStringList radky(const QString& sql) { return testsupport::orezaneRadky(data(), sql); }
    QString hodnota(const QString& sql) { return testsupport::hodnota(data(), sql); }
    QStringList zpravy() const { return program->odpovedi().texts(); }
    std::string vse() const { return zpravy().join('\n').toStdString(); }
    static void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }
    static void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { UzivatelskyProgram::klavesa(k, m); }

    TFormU17* otevri()
    {
        EXPECT_TRUE(program->menu({uU("Účetnictví"), uU("Příkazy")}));
        zpracuj();
        kniha = program->okno<TFormU17>();
        EXPECT_TRUE(kniha) << "the book did not open";
        return kniha;
    }
    bool klavesaNaSeznamu(Qt::Key k)
    {
        kniha->window()->activateWindow();
        kniha->DBGrid1->setFocus();
        zpracuj();
        klavesa(k);
        zpracuj();
        return kniha->bF2 || kniha->bF9;
    }
    void napis(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        zpracuj();
        e->selectAll();
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
    void bunka(const char* pole, const QString& text)
    {
        MrizkaRadku m{kniha->DBGrid21, kniha->ModelP056};
        cesta::napisDoBunky(&m, kniha->P056, QLatin1String(pole), text);
    }
    // A new line whose invoice is typed by its number and taken from the list with Enter.
    void fakturaDoRadku(const QString& cislo)
    {
        kniha->DBGrid21->setFocus();
        zpracuj();
        // the line being entered counts: the buffer holds it only once it is stored
        if (kniha->ModelP056->rowCount() == 0) klavesa(Qt::Key_Return);
        else klavesa(Qt::Key_Insert);
        zpracuj();
        bunka("FAKTURA", cislo);
        ASSERT_EQ(QApplication::focusWidget(), kniha->CRDBGrid31) << vse();
        klavesa(Qt::Key_Return);
        zpracuj();
    }
    void zapsat()
    {
        ASSERT_TRUE(kniha->btnZapsat->isEnabled());
        UzivatelskyProgram::klikni(kniha->btnZapsat);
        zpracuj();
    }
};

TEST_F(PrikazyTest, AnOrderOfAPickedInvoiceIsWrittenPrintedAndCancelled)
{
    ASSERT_TRUE(otevri());
    for (QPushButton* b : {kniha->btnNeodeslane, kniha->btnOznacene, kniha->btnPrikazC}) EXPECT_TRUE(b->isEnabled());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    EXPECT_EQ(kniha->EditCisloUctu->text(), uU("2000145399"));
    EXPECT_EQ(kniha->EditCislo->text(), uU("7"));
    EXPECT_EQ(kniha->EditMena->text(), uU("CZK"));
    const QString splatnost = kniha->EditDatSplat->text();

    fakturaDoRadku(uU("2026001"));
    // 12 100.00 and 0.50 of rate difference, 5 000.00 in orders already
    EXPECT_EQ(kniha->P056.CastkaPole(uU("CASTKA")), *Currency::parse(uU("7100.50"))) << vse();
    EXPECT_EQ(kniha->P056.TextPole(uU("TEXT")).trimmed(), uU("2026001 Dodavatel Alfa"));
    EXPECT_EQ(kniha->EditCelkem->text().replace(QChar(0xA0), ' '), uU("7 100,50"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_FALSE(kniha->bF2 || kniha->bF9);
    EXPECT_EQ(radky(uU("select KOD, CISLO, CELKEM, BP from H055")), QStringList{uU("1|7|7100.5|N")});
    EXPECT_EQ(hodnota(uU("select PRIKAZ from HC03 where KOD = 1")), uU("8"));
    EXPECT_EQ(radky(uU("select KCPP, DATPP from H021 where FAKTURA = 2026001")), QStringList{uU("12100.5|") + splatnost});
    EXPECT_TRUE(hodnota(uU("select TEXT from H072 where FAKTURA = 2026001")).startsWith(uU("zápis příkazu k úhradě č. 1/7")));

    // F6: the order's print shows its amount.
    if (testsupport::maProgram(uU("pdftotext"))) {
        fakturytest::NahledyPdf tisk(false);
        testsupport::ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d);
            const QList<QListWidgetItem*> p = d->ListBox1->findItems(uU("Příkaz k úhradě"), Qt::MatchExactly);
            ASSERT_EQ(p.size(), 1);
            d->ListBox1->setCurrentItem(p.first());
            d->btnPreview->click();
        });
        klavesaNaSeznamu(Qt::Key_F6);
        ASSERT_EQ(tisk.pdf.size(), 1) << vse();
        const QString text = testsupport::textPdf(tisk.pdf.first());
        for (const QString& co : {uU("Příkaz k úhradě"), uU("7 100,50"), uU("2026001 Dodavatel Alfa"), uU("2000145399")})
            EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
    }

    // STORNO, STORNO again, F9 on the cancelled order.
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_TRUE(zpravy().contains(uU("Příkaz číslo 1/7 byl vystornován !"))) << vse();
    EXPECT_EQ(hodnota(uU("select CELKEM from H055")), uU("0"));
    EXPECT_EQ(hodnota(uU("select KCPP from H021 where FAKTURA = 2026001")), uU("5000"));
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_TRUE(zpravy().contains(uU("Příkaz číslo 1/7 již byla vystornován !"))) << vse();
    EXPECT_FALSE(klavesaNaSeznamu(Qt::Key_F9));
    EXPECT_TRUE(zpravy().contains(uU("Příkaz číslo 1/7 byl vystornován, nelze jej opravit !"))) << vse();
    EXPECT_EQ(hodnota(uU("select KCPP from H021 where FAKTURA = 2026001")), uU("5000"));
}

TEST_F(PrikazyTest, BadTextsAreRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    // An account the firm has not: the firm's accounts are offered; given up,
    // nothing of an account is filled and the field keeps the cursor.
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zrusVyber());
        napis(kniha->EditKod, uU("9"));
    }
    EXPECT_EQ(QApplication::focusWidget(), kniha->EditKod);
    EXPECT_TRUE(kniha->EditCisloUctu->text().isEmpty());
    EXPECT_TRUE(kniha->EditCislo->text().isEmpty());
    {
        QStringList nabidka;
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("KOD", uU("1"), &nabidka));
        napis(kniha->EditKod, uU("9"));
        EXPECT_EQ(nabidka, QStringList{uU("1")});
    }
    EXPECT_EQ(kniha->EditKod->text(), uU("1"));
    EXPECT_EQ(kniha->EditCisloUctu->text(), uU("2000145399"));
    EXPECT_EQ(kniha->EditCislo->text(), uU("7"));
    napis(kniha->EditDatSplat, uU("31.02."));
    EXPECT_TRUE(zpravy().contains(uU("\"31.02.\" není platné datum !"))) << vse();
    napis(kniha->EditDatSplat, programtime::today().toString(uU("dd.MM.yyyy")));
    fakturaDoRadku(uU("2026002"));
    const Currency predtim = kniha->P056.CastkaPole(uU("CASTKA"));
    bunka("CASTKA", uU("abc"));
    bunka("CASTKA", uU("10000000000000"));
    bunka("VARSYM", uU("12345678901"));
    EXPECT_EQ(zpravy().filter(uU("není platná částka")).size(), 2) << vse();
    EXPECT_EQ(zpravy().filter(uU("může mít nejvýše 10 číslic")).size(), 1) << vse();
    // the line keeps what the list gave it
    QStringList linky;
    for (kniha->P056.First(); !kniha->P056.Eof(); kniha->P056.Next())
        linky << kniha->P056.TextPole(uU("FAKTURA")) + uU("|") + kniha->P056.CastkaPole(uU("CASTKA")).toString(2) + uU("|")
                     + kniha->P056.TextPole(uU("VARSYM")).trimmed();
    EXPECT_EQ(linky, QStringList{uU("2026002|") + predtim.toString(2) + uU("|222")});
    EXPECT_EQ(predtim, *Currency::parse(uU("300")));
    EXPECT_EQ(hodnota(uU("select count(*) from H055")), uU("0"));
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_EQ(hodnota(uU("select count(*) from H055")), uU("0"));
    EXPECT_EQ(hodnota(uU("select PRIKAZ from HC03")), uU("7"));
}

TEST_F(PrikazyTest, TheReceivedInvoiceBookHandsItsMarkedInvoicesToANewOrderThatIsSummed)
{
    TU001.PRKnihaT = 1;
    ASSERT_TRUE(program->menu({uU("Účetnictví"), uU("Faktury přijaté")}));
    zpracuj();
    TFormU12* fp = program->okno<TFormU12>();
    ASSERT_TRUE(fp);
    ASSERT_TRUE(fp->btnPrikaz);
    // none marked
    UzivatelskyProgram::klikni(fp->btnPrikaz);
    zpracuj();
    EXPECT_TRUE(zpravy().contains(uU("Nejsou označeny žádné faktury pro příkaz !"))) << vse();
    EXPECT_FALSE(program->okno<TFormU17>());
    fp->OpenDS1();
    zpracuj();
    for (const char* f : {"2026002", "2026003"}) {
        ASSERT_TRUE(fp->pFIBDataSet1->Locate(uU("FAKTURA"), {uU(f)})) << f;
        fp->window()->activateWindow();
        fp->DBGrid1->setFocus();
        zpracuj();
        klavesa(Qt::Key_Space);
        zpracuj();
    }
    ASSERT_EQ(fp->f5key.size(), 2) << fp->f5key.join(',').toStdString();
    UzivatelskyProgram::klikni(fp->btnPrikaz);
    zpracuj();
    kniha = program->okno<TFormU17>();
    ASSERT_TRUE(kniha);
    ASSERT_TRUE(kniha->bF2) << vse();
    EXPECT_EQ(kniha->EditKod->text(), uU("1"));
    ASSERT_EQ(kniha->P056.RecordCount(), 2) << vse();
    QStringList faktury;
    for (kniha->P056.First(); !kniha->P056.Eof(); kniha->P056.Next()) faktury << kniha->P056.TextPole(uU("FAKTURA"));
    EXPECT_EQ(faktury, (QStringList{uU("2026002"), uU("2026003")}));

    // "Sečíst platby": the two lines of one recipient become one with both symbols.
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnUprav);
    zpracuj();
    EXPECT_TRUE(zpravy().contains(uU("Opravdu sečíst platby dle firem ?"))) << vse();
    EXPECT_EQ(kniha->TabControlD2->currentIndex(), 1);
    EXPECT_EQ(kniha->P058.RecordCount(), 1);
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_EQ(radky(uU("select FAKTURA, CASTKA from H056 order by RADEK")), (QStringList{uU("2026002|300"), uU("2026003|200")}));
    EXPECT_EQ(radky(uU("select VARSYM, CASTKA, UCELPLAT1 from H058 order by RADEK")),
              QStringList{uU("222|500|platba faktury222,333,")});
    EXPECT_EQ(radky(uU("select FAKTURA, KCPP from H021 order by FAKTURA")),
              (QStringList{uU("2026001|5000"), uU("2026002|300"), uU("2026003|200")}));
}

// "Adresář firem": the firm found by a part of its name, its account taken
// into a new line with its registration number as the variable symbol; the
// amount typed; a firm without an account is refused.
TEST_F(PrikazyTest, TheAccountPickerFillsALineFromTheAddressBook)
{
    proved(uU("insert into H031 (CISLO, NAZEV, NAZEV1, ICO) values (5, 'BETA', 'Beta s.r.o.', '12345678')"));
    proved(uU("insert into H031 (CISLO, NAZEV, NAZEV1, ICO) values (6, 'GAMA', 'Gama a.s.', '87654321')"));
    proved(uU("insert into H032 (CISLO, RADEK, CISLOUCTU, SMER, SPECSYM) values (5, 1, '123456789', '0100', '77')"));
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    const auto vyber = [this](const char* hledat, int viditelnych) {
        testsupport::ModalniSkript skript;
        skript.pak([hledat, viditelnych](QWidget* w) {
            auto* d = qobject_cast<TFormUDR*>(w);
            ASSERT_TRUE(d);
            d->Edit1->selectAll();
            testsupport::pis(d->Edit1, QString::fromUtf8(hledat));
            int n = 0;
            for (int r = 0; r < d->DBGridFirmy->model()->rowCount(); ++r) n += d->DBGridFirmy->isRowHidden(r) ? 0 : 1;
            EXPECT_EQ(n, viditelnych) << hledat;
            QTest::mouseClick(d->btnPrevzit, Qt::LeftButton);
        });
        UzivatelskyProgram::klikni(kniha->btnFirma);
        zpracuj();
    };
    vyber("gam", 1);
    EXPECT_TRUE(zpravy().contains(uU("Vybraná firma nemá zadaný bankovní účet !"))) << vse();
    EXPECT_TRUE(kniha->P056.IsEmpty() && kniha->P056.state() == MemTable::State::Browse);
    vyber("12", 2);   // a short number shows every firm: the first one is taken
    vyber("bet", 1);
    EXPECT_EQ(kniha->P056.TextPole(uU("TEXT")).trimmed(), uU("Beta s.r.o."));
    EXPECT_EQ(kniha->P056.TextPole(uU("CISLOUCTU")).trimmed(), uU("123456789"));
    EXPECT_EQ(kniha->P056.TextPole(uU("VARSYM")).trimmed(), uU("12345678"));
    EXPECT_EQ(kniha->P056.TextPole(uU("SPECSYM")).trimmed(), uU("77"));
    bunka("CASTKA", uU("150"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_EQ(radky(uU("select TEXT, CISLOUCTU, SMER, VARSYM, CASTKA from H056")),
              QStringList{uU("Beta s.r.o.|123456789|0100|12345678|150")});
}

// "Stálé platby": the prepared payments listed; Enter takes one into the
// line as a standing payment with its account and amount.
TEST_F(PrikazyTest, AStandingPaymentIsTakenIntoALine)
{
    proved(uU("insert into H057 (TEXT, CISLOUCTU, SMER, VARSYM, KSYM, CASTKA) values ('Nájem kanceláře', '2400123456', '2010', '2026', '0308', 12500)"));
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    EXPECT_TRUE(kniha->btnStalePlatby->isVisible());
    EXPECT_FALSE(kniha->GroupExport->isVisible());
    UzivatelskyProgram::klikni(kniha->btnStalePlatby);
    zpracuj();
    ASSERT_EQ(QApplication::focusWidget(), kniha->CRDBGrid31);
    ASSERT_EQ(kniha->DatF.RecordCount(), 1);
    klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(kniha->P056.TextPole(uU("KNIHA")).trimmed(), uU("S"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_EQ(radky(uU("select KNIHA, TEXT, CISLOUCTU, SMER, VARSYM, KSYM, CASTKA from H056")),
              QStringList{uU("S|Nájem kanceláře|2400123456|2010|2026|0308|12500")});
    EXPECT_EQ(hodnota(uU("select CELKEM from H055")), uU("12500"));
}

// A foreign order: ticking "zahraniční platba" shows the panel of the current
// line; what is typed there goes into that line and is written with it; a
// bank code the list lacks is chosen from it; browsing shows it read-only.
TEST_F(PrikazyTest, TheForeignPaymentPanelWritesTheCurrentLine)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    EXPECT_FALSE(kniha->PanelZahr->isVisible());
    UzivatelskyProgram::klikni(kniha->CheckBoxZahrPlatba);
    zpracuj();
    ASSERT_TRUE(kniha->PanelZahr->isVisible());
    fakturaDoRadku(uU("2026002"));
    // the panel stands on the line the invoice went into
    EXPECT_EQ(kniha->EditCisloUctuR->text(), uU("19-2000145399"));
    EXPECT_EQ(kniha->EditSmerR->text(), uU("0800"));
    EXPECT_EQ(kniha->EditPriNazev->text(), QString());   // the partner is not in the address book
    napis(kniha->EditPriNazev, uU("Beta GmbH"));
    napis(kniha->EditKodZeme, uU("de"));
    napis(kniha->EditBanNazev, uU("Sparkasse Dresden"));
    napis(kniha->EditBanUlice, uU("Güntzplatz 5"));
    napis(kniha->EditBanMisto, uU("Dresden"));
    napis(kniha->EditUcelPlat1, uU("faktura 222"));
    napis(kniha->EditUcelPlat4, QString(45, QLatin1Char('x')));
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("KOD", uU("2010")));
        napis(kniha->EditSmerR, uU("9999"));
    }
    EXPECT_EQ(kniha->EditSmerR->text(), uU("2010"));
    EXPECT_EQ(kniha->EditKodZeme->text(), uU("DE"));
    ASSERT_EQ(kniha->ModelP056->rowCount(), 1);
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_EQ(radky(uU("select FAKTURA, PRINAZEV, KODZEME, BANNAZEV, BANULICE, BANMISTO, CISLOUCTU, SMER, UCELPLAT1, "
                      "char_length(UCELPLAT4), CASTKA from H056")),
              QStringList{uU("2026002|Beta GmbH|DE|Sparkasse Dresden|Güntzplatz 5|Dresden|19-2000145399|2010|faktura 222|40|300")});
    EXPECT_EQ(hodnota(uU("select ZAHRPRIK from H055")), uU("1"));
    // browsing: the written order's line shown, nothing editable
    kniha->PageControl1->setCurrentIndex(1);
    zpracuj();
    EXPECT_TRUE(kniha->PanelZahr->isVisible());
    EXPECT_EQ(kniha->EditPriNazev->text(), uU("Beta GmbH"));
    EXPECT_TRUE(kniha->EditPriNazev->isReadOnly());
}

// F4 in a cell of a new line takes the value of the line above and moves on
// as Enter does; a cell that holds a value is overwritten only when the user agrees.
TEST_F(PrikazyTest, F4TakesTheValueOfTheLineAbove)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    kniha->DBGrid21->setFocus();
    zpracuj();
    klavesa(Qt::Key_Return);
    zpracuj();
    bunka("TEXT", uU("Nájem"));
    bunka("CISLOUCTU", uU("2400123456"));
    bunka("SMER", uU("2010"));
    bunka("KSYM", uU("0308"));
    bunka("CASTKA", uU("1000"));
    kniha->DBGrid21->setFocus();
    zpracuj();
    klavesa(Qt::Key_Insert);
    zpracuj();
    ASSERT_EQ(kniha->ModelP056->rowCount(), 2);
    bunka("TEXT", uU("Záloha"));
    const int c = kniha->ModelP056->columnOf(uU("CISLOUCTU"));
    ASSERT_GE(c, 0);
    kniha->DBGrid21->setFocus();
    kniha->DBGrid21->setCurrentIndex(kniha->ModelP056->index(1, c));
    zpracuj();
    klavesa(Qt::Key_F4);
    zpracuj();
    EXPECT_EQ(kniha->P056.TextPole(uU("CISLOUCTU")).trimmed(), uU("2400123456"));
    // moved on to the next column, the bank code
    EXPECT_EQ(kniha->ModelP056->fieldName(kniha->DBGrid21->currentIndex().column()), uU("SMER"));
    klavesa(Qt::Key_F4);
    zpracuj();
    EXPECT_EQ(kniha->P056.TextPole(uU("SMER")).trimmed(), uU("2010"));
    // the text holds a value: kept when the user says No
    kniha->DBGrid21->setCurrentIndex(kniha->ModelP056->index(1, kniha->ModelP056->columnOf(uU("TEXT"))));
    zpracuj();
    program->odpovedi().answer(ui::No);
    klavesa(Qt::Key_F4);
    zpracuj();
    EXPECT_TRUE(zpravy().contains(uU("Přepsat hodnotu \"Záloha\" ?"))) << vse();
    EXPECT_EQ(kniha->P056.TextPole(uU("TEXT")).trimmed(), uU("Záloha"));
    bunka("CASTKA", uU("250"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_EQ(radky(uU("select RADEK, TEXT, CISLOUCTU, SMER, KSYM, CASTKA from H056 order by RADEK")),
              (QStringList{uU("1|Nájem|2400123456|2010|0308|1000"), uU("2|Záloha|2400123456|2010||250")}));
}

// A bank code or constant symbol typed into a line that its list lacks is
// chosen from the list; given up, the cell gets back what it held. A currency
// the list lacks is chosen from the currencies.
TEST_F(PrikazyTest, CodesTheListsLackArePickedFromThem)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    {
        QStringList nabidka;
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("KOD", uU("CZK"), &nabidka));
        napis(kniha->EditMena, uU("xyz"));
        EXPECT_TRUE(nabidka.contains(uU("CZK")));
    }
    EXPECT_EQ(kniha->EditMena->text(), uU("CZK"));
    // given up, the currency the order had
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zrusVyber());
        napis(kniha->EditMena, uU("abc"));
    }
    EXPECT_EQ(kniha->EditMena->text(), uU("CZK"));
    fakturaDoRadku(uU("2026002"));
    {
        QStringList nabidka;
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zvolVeVyberu("KOD", uU("0100"), &nabidka));
        bunka("SMER", uU("9999"));
        EXPECT_TRUE(nabidka.contains(uU("0800")) && nabidka.contains(uU("5500")));
    }
    EXPECT_EQ(kniha->P056.TextPole(uU("SMER")).trimmed(), uU("0100"));
    {
        testsupport::ModalniSkript skript;
        skript.pak(testsupport::zrusVyber());
        bunka("KSYM", uU("9876"));
    }
    EXPECT_EQ(kniha->P056.TextPole(uU("KSYM")).trimmed(), QString());
    // a code the list has passes without a word
    bunka("KSYM", uU("0008"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_EQ(radky(uU("select FAKTURA, SMER, KSYM from H056")), QStringList{uU("2026002|0100|0008")});
    EXPECT_EQ(hodnota(uU("select MENA from H055")), uU("CZK"));
}

// A click on a title of the invoice list sorts it by that column, with Shift
// by one more; the invoice that was current stays current.
TEST_F(PrikazyTest, TheInvoiceListSortsByAClickedTitle)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    kniha->DBGrid21->setFocus();
    zpracuj();
    klavesa(Qt::Key_Return);
    zpracuj();
    bunka("FAKTURA", uU("2026002"));
    ASSERT_EQ(QApplication::focusWidget(), kniha->CRDBGrid31) << vse();
    const auto poradi = [this] {
        QStringList r;
        const int f = kniha->DatF.fieldIndex(uU("FAKTURA"));
        for (int i = 0; i < kniha->ModelDatF->rowCount(); ++i) r << kniha->DatF.shownValueAt(i, f).toString();
        return r;
    };
    const auto aktualni = [this] {
        return kniha->DatF.shownValueAt(kniha->CRDBGrid31->currentIndex().row(), kniha->DatF.fieldIndex(uU("FAKTURA"))).toString();
    };
    const auto klikniTitul = [this](const char* pole, Qt::KeyboardModifiers m) {
        QHeaderView* h = kniha->CRDBGrid31->horizontalHeader();
        const int c = kniha->ModelDatF->columnOf(QString::fromLatin1(pole));
        ASSERT_GE(c, 0) << pole;
        QTest::mouseClick(h->viewport(), Qt::LeftButton, m, QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
        zpracuj();
    };
    EXPECT_EQ(poradi(), (QStringList{uU("2026001"), uU("2026002"), uU("2026003")}));
    EXPECT_EQ(aktualni(), uU("2026002"));
    klikniTitul("KCCELK", Qt::NoModifier);
    EXPECT_EQ(poradi(), (QStringList{uU("2026003"), uU("2026002"), uU("2026001")}));
    EXPECT_EQ(aktualni(), uU("2026002"));
    EXPECT_EQ(kniha->sortFaFname, uU("H021.KCCELK"));
    klikniTitul("VARSYM", Qt::ShiftModifier);
    EXPECT_EQ(kniha->sortFaFname, uU("H021.KCCELK,H021.VARSYM"));
    EXPECT_EQ(poradi(), (QStringList{uU("2026003"), uU("2026002"), uU("2026001")}));
    klikniTitul("FAKTURA", Qt::NoModifier);
    EXPECT_EQ(poradi(), (QStringList{uU("2026001"), uU("2026002"), uU("2026003")}));
    EXPECT_EQ(aktualni(), uU("2026002"));
    // Enter still takes the current invoice
    kniha->CRDBGrid31->setFocus();
    zpracuj();
    klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(kniha->P056.TextPole(uU("FAKTURA")), uU("2026002"));
}

// The book opens on the order written last: its account and its number.
TEST_F(PrikazyTest, TheBookOpensOnTheOrderWrittenLast)
{
    for (int c : {7, 8, 9})
        proved(uU("insert into H055 (KOD, CISLO, DATVYST, DATSPLAT, MENA, CELKEM) values (1, %1, current_date, current_date, 'CZK', 100)")
                   .arg(c));
    ZapisParam(0, uU("H055F2KOD"), uU("1"));
    ZapisParam(0, uU("H055F2CIS"), uU("8"));
    ASSERT_TRUE(otevri());
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Active());
    EXPECT_EQ(kniha->pFIBDataSet1->FieldText(uU("CISLO")), uU("8"));
}

// F9 on a written order, one of its two invoices dropped with Ctrl+Delete,
// "Zapsat": the dropped invoice is taken back and told so, the kept one stays.
TEST_F(PrikazyTest, ACorrectionDroppingALineTakesItsInvoiceBack)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    const QString splatnost = kniha->EditDatSplat->text();
    fakturaDoRadku(uU("2026002"));
    fakturaDoRadku(uU("2026001"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    ASSERT_EQ(radky(uU("select FAKTURA, KCPP from H021 where FAKTURA in (2026001, 2026002) order by FAKTURA")),
              (QStringList{uU("2026001|12100.5"), uU("2026002|300")}))
        << radky(uU("select RADEK, FAKTURA, CASTKA from H056 order by RADEK")).join(' ').toStdString() << vse();

    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F9)) << vse();
    ASSERT_TRUE(kniha->bF9);
    ASSERT_EQ(kniha->ModelP056->rowCount(), 2);
    kniha->DBGrid21->setFocus();
    // the second line, the one of 2026001
    kniha->DBGrid21->setCurrentIndex(kniha->ModelP056->index(1, 0));
    zpracuj();
    klavesa(Qt::Key_Delete, Qt::ControlModifier);
    zpracuj();
    ASSERT_EQ(kniha->ModelP056->rowCount(), 1);
    EXPECT_EQ(kniha->EditCelkem->text().replace(QChar(0xA0), ' '), uU("300,00"));
    zapsat();
    EXPECT_FALSE(kniha->bF9) << vse();
    EXPECT_EQ(radky(uU("select FAKTURA, CASTKA from H056")), QStringList{uU("2026002|300")});
    EXPECT_EQ(hodnota(uU("select CELKEM from H055")), uU("300"));
    // the dropped invoice: what it had in orders before, its due date kept (something is still in orders)
    EXPECT_EQ(radky(uU("select KCPP, DATPP from H021 where FAKTURA = 2026001")), QStringList{uU("5000|") + splatnost});
    EXPECT_EQ(hodnota(uU("select KCPP from H021 where FAKTURA = 2026002")), uU("300"));
    EXPECT_EQ(radky(uU("select TEXT from H072 where FAKTURA = 2026001 and TEXT like '%vyřazena'")),
              QStringList{uU("oprava příkazu k úhradě číslo 1/7 - faktura byla z příkazu vyřazena")});
    EXPECT_EQ(hodnota(uU("select count(*) from H072 where FAKTURA = 2026002 and TEXT like '%vyřazena'")), uU("0"));
    EXPECT_EQ(hodnota(uU("select count(*) from H072 where FAKTURA = 2026002 and TEXT starting with 'oprava příkazu k úhradě č. 1/7'")),
              uU("1"));
}

// An instalment taken from the list, written, then dropped in a correction:
// the instalment is offered again (its schedule row free) and nothing of the
// invoice is left in orders.
TEST_F(PrikazyTest, ACorrectionDroppingAnInstalmentFreesItsScheduleRow)
{
    const QDate d1 = programtime::today().addDays(20), d2 = programtime::today().addDays(50);
    testsupport::vloz(data(), "H047", {{"FAKTURA", qlonglong(2026003)}, {"TYP", 2}, {"DATSPLAT", d1}, {"CASTKA", uU("120")}});
    testsupport::vloz(data(), "H047", {{"FAKTURA", qlonglong(2026003)}, {"TYP", 2}, {"DATSPLAT", d2}, {"CASTKA", uU("80")}});
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    fakturaDoRadku(uU("2026002"));
    fakturaDoRadku(uU("2026003"));
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    ASSERT_EQ(radky(uU("select RADEK, FAKTURA, TYP, CASTKA from H056 order by RADEK")),
              (QStringList{uU("1|2026002|0|300"), uU("2|2026003|2|120")}));
    EXPECT_EQ(hodnota(uU("select count(*) from H047 where DATPP is not null")), uU("1"));
    EXPECT_EQ(hodnota(uU("select KCPP from H021 where FAKTURA = 2026003")), uU("120"));

    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F9)) << vse();
    kniha->DBGrid21->setFocus();
    kniha->DBGrid21->setCurrentIndex(kniha->ModelP056->index(1, 0));
    zpracuj();
    klavesa(Qt::Key_Delete, Qt::ControlModifier);
    zpracuj();
    zapsat();
    EXPECT_FALSE(kniha->bF9) << vse();
    EXPECT_EQ(radky(uU("select FAKTURA from H056")), QStringList{uU("2026002")});
    EXPECT_EQ(hodnota(uU("select count(*) from H047 where DATPP is not null")), uU("0"));
    EXPECT_EQ(radky(uU("select coalesce(KCPP, 0), DATPP from H021 where FAKTURA = 2026003")), QStringList{uU("0|")});
}

} // namespace

namespace {

QStringList titulky(QTableView* g)
{
    QStringList t;
    for (int i = 0; i < g->model()->columnCount(); ++i) t << g->model()->headerData(i, Qt::Horizontal).toString();
    return t;
}

} // namespace

// A new order shows the unpaid invoices its lines are taken from at once; a
// variable symbol typed that no invoice has stands the list on the nearest
// row in its order (the first not below it); a line of an invoice number no
// invoice has keeps the number and the write names what the line lacks; a
// taken invoice's line carries the payment title and the fee setting; the
// page "Upravený" titles its columns as the lines are titled.
TEST_F(PrikazyTest, TheListIsThereFromTheStartAndATypedNumberStaysInItsLine)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    ASSERT_TRUE(kniha->DatF.isActive());
    EXPECT_EQ(kniha->DatF.RecordCount(), 3);

    // a symbol between 111 and 222: the list stands on 222's invoice
    kniha->DBGrid21->setFocus();
    zpracuj();
    klavesa(Qt::Key_Return);
    zpracuj();
    bunka("VARSYM", uU("150"));
    ASSERT_EQ(QApplication::focusWidget(), kniha->CRDBGrid31) << vse();
    EXPECT_EQ(kniha->DatF.FieldByName(uU("FAKTURA")).AsString(), uU("2026002"));
    klavesa(Qt::Key_Escape);
    zpracuj();

    // an invoice no list has: the number stays in its line, the write says what it lacks
    bunka("FAKTURA", uU("2026009"));
    klavesa(Qt::Key_Escape);
    zpracuj();
    program->odpovedi().clear();
    zapsat();
    EXPECT_EQ(zpravy(), QStringList{uU("Řádek 1 (faktura 2026009): není zadána částka !\rPříkaz nelze zapsat !")});
    ASSERT_EQ(kniha->ModelP056->rowCount(), 1);
    EXPECT_EQ(kniha->P056.TextPole(uU("FAKTURA")).trimmed(), uU("2026009"));
    EXPECT_EQ(hodnota(uU("select count(*) from H055")), uU("0"));
    kniha->DBGrid21->setFocus();
    zpracuj();
    klavesa(Qt::Key_Delete, Qt::ControlModifier);
    zpracuj();

    // taken from the list: the title and the fee setting of the accounting settings
    fakturaDoRadku(uU("2026002"));
    fakturaDoRadku(uU("2026003"));
    EXPECT_EQ(kniha->P056.TextPole(uU("PLATTITUL")).trimmed(), TU001.PRPlatTitul.str().trimmed());
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(kniha->btnUprav);
    zpracuj();
    ASSERT_EQ(kniha->TabControlD2->currentIndex(), 1);
    const QStringList upravene = titulky(kniha->DBGrid21);
    EXPECT_TRUE(upravene.contains(uU("Číslo účtu")) && upravene.contains(uU("Účel platby"))) << upravene.join('|').toStdString();
    EXPECT_FALSE(upravene.contains(uU("CISLOUCTU")) || upravene.contains(uU("UCELPLAT1"))) << upravene.join('|').toStdString();
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
    EXPECT_EQ(radky(uU("select FAKTURA, PLATTITUL, ZUCTPOPL from H056 order by RADEK")),
              (QStringList{uU("2026002|120|0"), uU("2026003|120|0")}));
}

// A foreign payment to an IBAN whose check digits are wrong is refused at
// the write with the reason, as the IBAN of the firm's own accounts is, and
// nothing is written.
TEST_F(PrikazyTest, AForeignIbanOfWrongCheckDigitsIsRefused)
{
    ASSERT_TRUE(otevri());
    ASSERT_TRUE(klavesaNaSeznamu(Qt::Key_F2)) << vse();
    napis(kniha->EditKod, uU("1"));
    UzivatelskyProgram::klikni(kniha->CheckBoxZahrPlatba);
    zpracuj();
    kniha->DBGrid21->setFocus();
    zpracuj();
    klavesa(Qt::Key_Return);
    zpracuj();
    bunka("TEXT", uU("Lieferant GmbH"));
    bunka("IBAN", uU("DE00370400440532013000"));
    bunka("CASTKA", uU("100"));
    program->odpovedi().clear();
    zapsat();
    EXPECT_EQ(zpravy(), QStringList{uU("Řádek 1: chybný IBAN příjemce !\rIBAN DE00370400440532013000: kontrolní číslice 00 "
                                       "neexistují.\rPříkaz nelze zapsat !")});
    EXPECT_EQ(hodnota(uU("select count(*) from H055")), uU("0"));
    bunka("IBAN", uU("DE89370400440532013000"));
    program->odpovedi().clear();
    zapsat();
    EXPECT_TRUE(zpravy().contains(uU("Byl zapsán příkaz k úhradě 7 !"))) << vse();
}

// An invoice marked while its currency was a typing error ("202") and
// corrected since is handed over as it is now: the order is in crowns.
TEST_F(PrikazyTest, TheHandOverTakesTheInvoicesCurrencyAsItIsNow)
{
    TU001.PRKnihaT = 1;
    proved(uU("update H021 set MENA = '202' where FAKTURA = 2026002"));
    ASSERT_TRUE(program->menu({uU("Účetnictví"), uU("Faktury přijaté")}));
    zpracuj();
    TFormU12* fp = program->okno<TFormU12>();
    ASSERT_TRUE(fp);
    fp->OpenDS1();
    zpracuj();
    ASSERT_TRUE(fp->pFIBDataSet1->Locate(uU("FAKTURA"), {uU("2026002")}));
    fp->window()->activateWindow();
    fp->DBGrid1->setFocus();
    zpracuj();
    klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(fp->f5key, QStringList{uU("2026002")});
    // corrected meanwhile
    proved(uU("update H021 set MENA = 'CZK' where FAKTURA = 2026002"));
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(fp->btnPrikaz);
    zpracuj();
    kniha = program->okno<TFormU17>();
    ASSERT_TRUE(kniha && kniha->bF2) << vse();
    EXPECT_EQ(kniha->EditMena->text(), uU("CZK"));
    ASSERT_EQ(kniha->P056.RecordCount(), 1) << vse();
    EXPECT_FALSE(zpravy().join('|').contains(uU("odlišnou měnou"))) << vse();
}
