// The first invoice of a new firm as its user walks it: the firm's bank
// account typed into "Číselníky → Bankovní účty", the customer into the
// address book, two items into the item list, then in "Účetnictví → Faktury
// vystavené" F2, the customer picked, Enter on through the payment form, the
// two items typed into the lines and "Zapsat". What the head shows is what is
// stored and printed: the firm's account (and its IBAN and QR payment on the
// print), the VAT bands with the rounding in them; the written invoice opened
// again with F9 shows its stored lines and writes them back unchanged; the
// posting window names the sides as they are posted. An entry cancelled after
// its rate was refused leaves no refused rate to the next one.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/formu01.h"
#include "accounting/formu11.h"
#include "addresses/formh32.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "stock/polozky/forms02.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

namespace uzivatelprvnifaktura {

using namespace cesta;

class PrvniFakturaTest : public fakturytest::FakturyTest {
protected:
    std::unique_ptr<fakturytest::NahledyPdf> tisk;   // the prints after "Zapsat", as PDFs

    void SetUp() override
    {
        FakturyTest::SetUp();
        tisk = std::make_unique<fakturytest::NahledyPdf>(false);
    }
    void TearDown() override
    {
        tisk.reset();
        FakturyTest::TearDown();
    }

    // The field of the lines grid the cursor is in.
    static QString sloupec(QTableView* g)
    {
        auto* m = qobject_cast<MemTableModel*>(g->model());
        return m ? m->fieldName(g->currentIndex().column()) : QString();
    }

    QString naObrazovce(const char* pole) const
    {
        QLineEdit* e = ramec() ? ramec()->EditPole(QLatin1String(pole)) : nullptr;
        return e ? e->text() : QStringLiteral("<none>");
    }

    // The firm's bank account, the customer and two items (21 % and 12 %), each in its window.
    void pripravFirmu()
    {
        testsupport::UzivatelskyProgram& p = *program;
        ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", u("19-2000145399")},
                                                     {"SMER", u("0800")},
                                                     {"IBAN", u("CZ6508000000192000145399")},
                                                     {"MENA", u("CZK")}}));
        ASSERT_EQ(radky(u("select KOD, CISLOUCTU from HC03")), QStringList{u("1|19-2000145399")});

        ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
        ASSERT_NO_FATAL_FAILURE(prvnifirma::dvePolozkyFaktur(p));
        program->odpovedi().clear();
    }

    // F2 in the invoice book, the customer picked by name, then the two
    // items, 3 × MONT and 2,5 × LANO, typed into the lines.
    TFormU13* napisFakturu()
    {
        TFormU13* k = zacniNovou();
        if (!k) return nullptr;
        TFrameUF3* f = k->FrameUF3;
        EXPECT_EQ(UzivatelskyProgram::fokus(), f->EditPole(QStringLiteral("DATVYST")));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        {
            testsupport::ModalniSkript s;
            s.pak([](QWidget* w) {
                ASSERT_TRUE(w->inherits("TFormC01")) << w->metaObject()->className();
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
            });
            UzivatelskyProgram::pis(u("Delta"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        }
        EXPECT_EQ(f->EditPole(QStringLiteral("ICO"))->text(), u("25596641")) << zpravy().join('\n').toStdString();
        zpracuj();
        QTableView* g = f->DBGridA2;
        cesta::klikni(g->viewport());
        struct Radek { const char *cislo, *mnoz; };
        for (const Radek& r : {Radek{"MONT", "3"}, Radek{"LANO", "2,5"}}) {
            SCOPED_TRACE(r.cislo);
            EXPECT_EQ(sloupec(g), QStringLiteral("CISLO"));
            UzivatelskyProgram::pis(u(r.cislo));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            EXPECT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy().join('\n').toStdString();
            UzivatelskyProgram::pis(u(r.mnoz));
            const int pred = k->U224.RecordCount();
            for (int i = 0; i < 20 && k->U224.RecordCount() == pred; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
            EXPECT_EQ(k->U224.RecordCount(), pred + 1) << zpravy().join('\n').toStdString();
        }
        return k;
    }

    // Every column of the stored lines (of the one invoice written), a row a line.
    static QStringList radkyFaktury() { return radky(u("select * from H024 order by FAKTURA, RADEK")); }
};

TEST_F(PrvniFakturaTest, TheHeadsBankAccountIsStoredAndPrintedWithItsIbanAndQrPayment)
{
    for (const char* p : {"pdftotext", "pdftoppm", "zbarimg"})
        if (!testsupport::maProgram(QLatin1String(p))) GTEST_SKIP() << "no " << p;
    ASSERT_NO_FATAL_FAILURE(pripravFirmu());
    TFormU13* k = napisFakturu();
    ASSERT_TRUE(k);
    ASSERT_FALSE(HasFailure());
    // back in the head: the payment form, and Enter on to the account
    QLineEdit* forma = ramec()->EditPole(QStringLiteral("FORMAUHR"));
    cesta::klikni(forma);
    ASSERT_EQ(UzivatelskyProgram::fokus(), forma);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->EditPole(QStringLiteral("KU1")));
    // the head shows the firm's account
    EXPECT_EQ((naObrazovce("KU1") + u(" / ") + naObrazovce("CISLOUCTU") + u(" / ") + naObrazovce("SMER")).toStdString(),
              "1 / 19-2000145399 / 0800");
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = radky(u("select max(FAKTURA) from H023")).value(0);
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    EXPECT_EQ(radky(u("select KU1 from H023")), QStringList{u("1")});
    for (const QString& z : zpravy()) EXPECT_FALSE(z.contains(u("QR platbu"))) << z.toStdString();
    ASSERT_EQ(tisk->pdf.size(), 1) << zpravy().join('\n').toStdString();
    const QString text = testsupport::textPdf(tisk->pdf.first());
    for (const char* co : {"19-2000145399", "0800", "CZ6508000000192000145399"})
        EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
    // no field's name stands where its value belongs
    for (const char* nazev : {"CisloUctu", "SidloBanky", "AdresaBanky", "Rezerva2", "jméno-vystavil", "text-forma-uhrady"})
        EXPECT_FALSE(text.contains(u(nazev))) << nazev << " in\n" << text.toStdString();
    const QString qr = testsupport::carovyKodPdf(tisk->pdf.first(), tisk->dir.filePath(QStringLiteral("strana")));
    EXPECT_TRUE(qr.startsWith(u("QR-Code:SPD*1.0*ACC:CZ6508000000192000145399*AM:50.00*CC:CZK*"))) << qr.toStdString();
}

TEST_F(PrvniFakturaTest, ThePrintOfAnInvoiceWithoutAnAccountShowsNoFieldNames)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    vlozFakturu({250001, {{"NAZEV", u("Delta s.r.o.")}, {"KU1", 0}, {"FAKTCELK", 100}, {"KCCELC", 100}, {"KCND", 100}}},
                {{{"POPIS", u("Služba")}, {"MNOZ", 1}, {"PCENA", 100}, {"KCBD", 100}, {"TYPDPH", u("000")}}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(250001));
    // as the write shows it at once
    FormU01->TiskFakt(QStringLiteral("250001"), 21, QString(), 1);
    zpracuj();
    ASSERT_EQ(tisk->pdf.size(), 1) << zpravy().join('\n').toStdString();
    const QString text = testsupport::textPdf(tisk->pdf.first());
    EXPECT_TRUE(text.contains(u("250001"))) << text.toStdString();
    for (const char* nazev : {"CisloUctu", "Smer", "SidloBanky", "AdresaBanky", "Rezerva2"})
        EXPECT_FALSE(text.contains(u(nazev))) << nazev << " in\n" << text.toStdString();
    const QStringList slova = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    EXPECT_FALSE(slova.contains(u("IBAN"))) << text.toStdString();
    EXPECT_FALSE(slova.contains(u("BIC"))) << text.toStdString();
}

TEST_F(PrvniFakturaTest, TheScreenShowsTheBandsTheWriteStoresWithTheRoundingInIts)
{
    ASSERT_NO_FATAL_FAILURE(pripravFirmu());
    TFormU13* k = napisFakturu();
    ASSERT_TRUE(k);
    ASSERT_FALSE(HasFailure());
    const auto obrazovka = [this] {
        QStringList s;
        for (const char* p : {"KCBD2", "KCDPH2", "KCBD1", "KCDPH1", "KCBD", "KCDPH", "KCZAOK", "FAKTCELK"}) s << naObrazovce(p);
        return s.join('|');
    };
    // 3 × 10,00 at 21 % and 2,5 × 5,00 at 12 % to pay 50,00: the rounding of
    // -0,30 is a line of the basic band, base -0,25 and VAT -0,05
    const QString pred = obrazovka();
    EXPECT_EQ(pred.toStdString(), "29,75|6,25|12,50|1,50|42,25|7,75|0,00|50,00");
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat();
    ASSERT_EQ(radky(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, KCZAOK, FAKTCELK from H023")),
              QStringList{u("29.75|6.25|12.5|1.5|0|50")})
        << zpravy().join('\n').toStdString();
    EXPECT_EQ(radky(u("select CISLO, KCBD from H024 order by RADEK")),
              QStringList({u("MONT|30"), u("LANO|12.5"), u("ZAOK|-0.25")}));
    ASSERT_EQ(tisk->pdf.size(), 1);
    if (testsupport::maProgram(QStringLiteral("pdftotext"))) {
        const QString text = testsupport::textPdf(tisk->pdf.first());
        for (const char* co : {"29,75", "6,25", "12,50", "1,50", "50,00"})
            EXPECT_TRUE(text.contains(u(co))) << co << " in\n" << text.toStdString();
    }
}

TEST_F(PrvniFakturaTest, AnInvoiceReopenedWithF9ShowsItsStoredLinesAndIsWrittenBackUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(pripravFirmu());
    // a second account of the firm, for the correction to change to
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(*program, {{"CISLOUCTU", u("2000145399")}, {"SMER", u("0800")}, {"MENA", u("CZK")}}));
    ASSERT_EQ(radky(u("select KOD from HC03 order by KOD")), QStringList({u("1"), u("2")}));
    program->odpovedi().clear();
    TFormU13* k = napisFakturu();
    ASSERT_TRUE(k);
    ASSERT_FALSE(HasFailure());
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = radky(u("select max(FAKTURA) from H023")).value(0);
    ASSERT_FALSE(n.isEmpty()) << zpravy().join('\n').toStdString();
    const QStringList zapsane = radkyFaktury();
    ASSERT_EQ(zapsane.size(), 3);
    const QStringList hlava = radky(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, KCCELC from H023"));

    // back to the list, F9 on the invoice
    if (k->bF2) {
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
    }
    ASSERT_FALSE(k->bF2);
    k->PageControl1->setCurrentIndex(0);
    zpracuj();
    ASSERT_TRUE(naFakturu(n.toLongLong()));
    program->odpovedi().clear();
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F9);
    zpracuj();
    ASSERT_TRUE(k->bF9) << zpravy().join('\n').toStdString();
    // the grid: the three stored lines, each with its VAT
    EXPECT_EQ(k->U224.RecordCount(), 3);
    QStringList radkyNaObrazovce;
    auto* m = ramec()->DataSourceA2;
    for (int r = 0; r < m->rowCount(); ++r)
        radkyNaObrazovce << m->index(r, m->columnOf(QStringLiteral("CISLO"))).data().toString().trimmed() + u("|")
                                + m->index(r, m->columnOf(QStringLiteral("KCBD"))).data().toString() + u("|")
                                + m->index(r, m->columnOf(QStringLiteral("KCDPH"))).data().toString();
    EXPECT_EQ(radkyNaObrazovce.join(' ').toStdString(), "MONT|30,00|6,30 LANO|12,50|1,50 ZAOK|-0,25|-0,05");
    EXPECT_EQ((naObrazovce("KCBD2") + u("|") + naObrazovce("KCDPH2") + u("|") + naObrazovce("KCZAOK")).toStdString(), "29,75|6,25|0,00");

    // only the account changed, "Zapsat"
    napisDoHlavy(QStringLiteral("KU1"), QStringLiteral("2"));
    program->odpovedi().answer(ui::No);
    zapsat();
    for (const QString& z : zpravy()) EXPECT_FALSE(z.contains(u("Součty v hlavičce"))) << z.toStdString();
    EXPECT_FALSE(k->bF9) << zpravy().join('\n').toStdString();
    EXPECT_EQ(radky(u("select KU1 from H023")), QStringList{u("2")});
    EXPECT_EQ(radky(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, KCCELC from H023")), hlava);
    EXPECT_EQ(radkyFaktury(), zapsane);
}

TEST_F(PrvniFakturaTest, ThePostingWindowNamesTheCustomersAccountTheDebitSide)
{
    ASSERT_NO_FATAL_FAILURE(pripravFirmu());
    TFormU13* k = napisFakturu();
    ASSERT_TRUE(k);
    ASSERT_FALSE(HasFailure());
    program->odpovedi().answer(ui::Yes);   // "Zaúčtovat fakturu ?"
    zapsat();
    auto* denik = program->okno<TFormU11>();
    ASSERT_TRUE(denik) << zpravy().join('\n').toStdString();
    ASSERT_TRUE(denik->bF2);
    QLineEdit* ucet = denik->findChild<QLineEdit*>(QStringLiteral("DBEdit6_UCETD"));
    ASSERT_TRUE(ucet);
    EXPECT_EQ(ucet->text().trimmed(), u("311000"));
    // the label beside the head's account and amount
    QStringList popisky;
    for (QLabel* l : ucet->parentWidget()->findChildren<QLabel*>())
        if (l->isVisibleTo(ucet->parentWidget()) && (l->text().startsWith(u("Účet")) || l->text().startsWith(u("Kč"))))
            popisky << l->text();
    EXPECT_EQ(popisky.join('|').toStdString(), "Účet MD|Kč MD");
    // the lines' accounts are the credit side
    QTableView* g = denik->findChild<QTableView*>(QStringLiteral("DBGridU052_6"));
    ASSERT_TRUE(g);
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->headerData(m->columnOf(QStringLiteral("UCETM")), Qt::Horizontal).toString().toStdString(), "Účet DAL");
    // and so they are written
    program->odpovedi().clear();
    klikni(denik->btnZapsat);
    zpracuj();
    EXPECT_EQ(radky(u("select distinct UCETM from H052")), QStringList{u("311000")}) << zpravy().join('\n').toStdString();
}

// A rate refused on "Zapsat", the entry cancelled with "Zrušit": the next
// invoice starts with the rate 1 and is written with it.
TEST_F(PrvniFakturaTest, AnEntryCancelledAfterItsRateWasRefusedLeavesTheNextEntryAcleanRate)
{
    bezTiskuAZauctovani();
    tisk.reset();
    for (const char* kurz : {"0", "-5", "1e308"}) {
        SCOPED_TRACE(kurz);
        TFormU13* k = zacniNovou();
        ASSERT_TRUE(k);
        napisDoHlavy(QStringLiteral("NAZEV"), u("Delta s.r.o."));
        pridejRadek(u("Montáž"), u("1"), u("100"), u("210"));
        napisDoHlavy(QStringLiteral("KURZ"), QLatin1String(kurz));
        const int pred = radky(u("select count(*) from H023")).value(0).toInt();
        zapsat();
        if (k->bF2) {
            program->odpovedi().answer(ui::Yes);   // drop the entry
            klikni(k->btnZrusit);
            zpracuj();
        }
        ASSERT_FALSE(k->bF2);
        program->odpovedi().clear();
        // a new invoice at the rate the entry starts with
        ASSERT_TRUE(zacniNovou());
        EXPECT_EQ(ramec()->DBEditA16B->text(), u("1"));
        napisDoHlavy(QStringLiteral("NAZEV"), u("Delta s.r.o."));
        pridejRadek(u("Montáž"), u("1"), u("100"), u("210"));
        zapsat();
        for (const QString& z : zpravy()) EXPECT_FALSE(z.contains(u("Kurz"))) << z.toStdString();
        EXPECT_GE(radky(u("select count(*) from H023")).value(0).toInt(), pred + 1) << zpravy().join('\n').toStdString();
        if (k->bF2) {
            program->odpovedi().answer(ui::Yes);
            klikni(k->btnZrusit);
            zpracuj();
        }
        program->odpovedi().clear();
        k->PageControl1->setCurrentIndex(0);
        zpracuj();
    }
}

} // namespace uzivatelprvnifaktura
