// The bookkeeper's month with a supplier's invoice that comes as a file of
// the supplier's program: December 2026 of a monthly VAT payer from a fresh
// first start, the firm set up as the month road sets it, the Pohoda list
// imported in "Účetnictví → Faktury přijaté" through "Import faktur"
// (numbered by the book's series), and the invoice found where the month
// ends: in the control statement of December, section B.2, under its
// supplier's VAT number and its own document number.
#include "uzivatel/mesic_kroky.h"
#include "accounting/importfa/formuda.h"
#include "support/modalni.h"

namespace mesic {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TEST(UzivatelMesic, AnImportedReceivedInvoiceStandsInTheControlStatement)
{
    testsupport::PevnyCas den(QDate(2026, 12, 15));
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir prace;
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"NAZEV", "Korvan Test s.r.o."},
                                               {"ULICE", "Hlavní 1"},
                                               {"MISTO", "Praha"},
                                               {"PSC", "11000"},
                                               {"ICO", "28154410"},
                                               {"DIC", "CZ28154410"},
                                               {"PLATCEDPH", "M"},
                                               {"ROK", "2026"}}));
    ASSERT_EQ(TH002.PlatceDPH.str().toStdString(), "M");

    // ---- the supplier's list: one invoice of 10 000,00 + 2 100,00 at 21 %
    const QString soubor = prace.filePath(QStringLiteral("faktury_pohoda.csv"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(u("Cislo;Doklad;UsrOrder;Firma;Jmeno;Ulice;Obec;PSC;Zeme;IC;DIC;Typ;Stredisko;Zakazka;Datum;Zdplneni;Splatno;Forma;"
                  "Kc0;Kc1;Kc2;DPH1;DPH2;Celkem;Text\r\n"
                  "FV-2026-0815;2026815;1;Dodavatel a.s.;;Průmyslová 5;Praha;190 00;;26030110;CZ26030110;FA;;0;"
                  "2026-12-08;2026-12-08;2026-12-22;převodem;0;0;10000,00;0;2100,00;12100,00;Materiál\r\n")
                    .toUtf8());
    }
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury přijaté")}));
    auto* fp = p.okno<TFormU12>();
    ASSERT_TRUE(fp);
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormUDA*>(w);
        ASSERT_TRUE(d);
        p.odpovedi().answerFile(soubor);
        klikni(d->btnImport);
        testsupport::zalozka(d->PageControl1, u("Import faktur"));
        // a Pohoda list, numbered by the received book's series
        EXPECT_EQ(d->ComboBox21->currentIndex(), 1);
        EXPECT_TRUE(d->RadioCislovani[2]->isChecked());
        klikni(d->btnPriprav);
        EXPECT_EQ(d->RadioZobrazit[1]->text(), u("Nové    (1)"));
        p.odpovedi().answer(ui::Yes);
        klikni(d->btnZapis);
        EXPECT_EQ(d->result(), QDialog::Accepted) << zpravy(p).toStdString();
    });
    klikni(fp->btnImportFa);
    const QString cislo = fp->klic1v();
    ASSERT_FALSE(cislo.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select DIC, PUVDOKLAD, KCBD2, KCDPH2, FAKTCELK, OBDOBIDPH, OBDOBIKH from H021 where FAKTURA = ") + cislo),
              "CZ26030110|2026815|10000|2100|12100|202612|202612");

    // ---- the control statement of December
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* dph = p.okno<TFormU51>();
    ASSERT_TRUE(dph);
    UzivatelskyProgram::klikni(dph->DBEdit1);
    testsupport::prepis(dph->DBEdit1, QStringLiteral("202612"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    {
        QTabBar* tb = dph->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(5).center());
        zpracuj();
        ASSERT_EQ(dph->PageControl1->currentIndex(), 5);
    }
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypKH) << zpravy(p).toStdString();
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B2")), "1|0,00|0,00|10000,00|0,00|0,00|2100,00|0,00");
    for (int r = 0; r < dph->DBGridKH1->rowCount(); ++r)
        if (dph->DBGridKH1->item(r, 0)->text() == QLatin1String("B2")) dph->DBGridKH1->setCurrentCell(r, 0);
    zpracuj();
    QTableWidget* g = dph->CRDBGridKH2;
    ASSERT_EQ(g->rowCount(), 1);
    const int dic = int(dph::SloupceKH().indexOf(QStringLiteral("DIC")));
    const int evc = int(dph::SloupceKH().indexOf(QStringLiteral("EVCISDOK")));
    ASSERT_GE(dic, 0);
    ASSERT_GE(evc, 0);
    EXPECT_TRUE(g->item(0, dic)->text().endsWith(u("26030110"))) << g->item(0, dic)->text().toStdString();
    EXPECT_EQ(g->item(0, evc)->text(), u("2026815"));
}

} // namespace mesic
