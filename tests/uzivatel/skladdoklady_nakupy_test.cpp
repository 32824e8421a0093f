// The pages "Nákupy", "Slevy" and "Evidenční čísla" of the book of stock
// documents as their user works them: "Sklady → Příjemky, výdejky", the page
// by its tab, F9 over the receipts with a new invoice number typed into the
// grid and written, the comparison with a received invoice, the differences
// printed and read back from the PDF, the discount of a sale computed, and a
// serial number with quotes typed into the search. The documents are written
// as the stock-movement window writes them (the document composer).
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "accounting/formu01.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "reports/spoustectisku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "stock/knihadokladu/forms13.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_nakupy_test {

using namespace cesta;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct Radek {
    const char* mnoz;
    const char* cena;
    const char* pcena;
    const char* pcenap;
    const char* evCislo = nullptr;
};

// A document written as the movement window writes it.
void zapisDoklad(int64_t doklad, const char* dp, const char* typ, const QDate& datum, qint64 faktura,
                 std::initializer_list<Radek> radky)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    stock::doklady::PametDokladu p;
    stock::doklady::DefinujPametDokladu(tr, p);
    p.S091.Append();
    p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
    p.S091.FieldByName("DP").setAsString(QLatin1String(dp));
    p.S091.FieldByName("DATUM").setAsDate(datum);
    p.S091.FieldByName("NAZEVDO").setAsString(u("Železářství Novák"));
    p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
    p.S091.FieldByName("MENA").setAsString("CZK");
    p.S091.FieldByName("SKLAD").setAsInteger(1);
    if (faktura) p.S091.FieldByName("FAKTURA").setAsInteger(faktura);
    p.S091.Post();
    int ev = 0;
    for (const Radek& r : radky) {
        p.S092.Append();
        p.S092.FieldByName("SKLAD").setAsInteger(1);
        p.S092.FieldByName("CISLO").setAsString("SROUB");
        p.S092.FieldByName("NAZEV").setAsString(u("Šroub"));
        p.S092.FieldByName("MJ").setAsString("ks");
        p.S092.FieldByName("DRUH").setAsString("1");
        p.S092.FieldByName("MNOZ").setAsCurrency(K(r.mnoz));
        p.S092.FieldByName("CENA").setAsCurrency(K(r.cena));
        p.S092.FieldByName("PCENA").setAsCurrency(K(r.pcena));
        p.S092.FieldByName("PCENAP").setAsCurrency(K(r.pcenap));
        p.S092.FieldByName("PCENAD").setAsCurrency(K(r.pcena) * K("1.21"));
        p.S092.FieldByName("PCENAPD").setAsCurrency(K(r.pcenap) * K("1.21"));
        p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
        p.S092.FieldByName("RADEVCIS").setAsInteger(r.evCislo ? ++ev : 0);
        p.S092.FieldByName("TYP2").setAsString(r.evCislo ? "2" : "1");
        p.S092.Post();
        if (r.evCislo) {
            p.S096.Append();
            p.S096.FieldByName("RADEVCIS").setAsInteger(ev);
            p.S096.FieldByName("EVCISLO").setAsString(QString::fromUtf8(r.evCislo));
            p.S096.FieldByName("MNOZ").setAsCurrency(K(r.mnoz));
            p.S096.Post();
        }
    }
    TS003Rec s003;
    s003.Typ = QLatin1String(typ);
    s003.DanDokl = "0";
    stock::doklady::OknoDokladu okno;
    okno.zmena1 = u("Zápis");
    stock::doklady::SestavovacDokladu(tr, p, s003, okno).Zapis();
    tr.commit();
}

// A day of the firm's stock year.
QDate den(int mesic, int d) { return QDate(TS001.Datum0101.year(), mesic, d); }

void naStranku(TFormS13* k, QWidget* stranka)
{
    QTabBar* tb = k->PageControl1->tabBar();
    UzivatelskyProgram::klikni(tb, tb->tabRect(k->PageControl1->indexOf(stranka)).center());
    zpracuj();
    ASSERT_EQ(k->PageControl1->currentWidget(), stranka);
}

// The texts of a grid's row as shown.
QStringList radekMrizky(QTableView* g, int r)
{
    QStringList t;
    for (int c = 0; c < g->model()->columnCount(); ++c) t << g->model()->index(r, c).data().toString().trimmed();
    return t;
}

struct SkladDokladyNakupy : ::testing::Test {
    void SetUp() override
    {
        proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
        obdobi = TS001.Obdobi;
        TS001.Obdobi = TS001.Datum0101.year() * 100 + 3;
        puvodni = FormU01->strojSestav();
        FormU01->NastavStrojSestav(&sp);
    }
    void TearDown() override
    {
        TS001.Obdobi = obdobi;
        if (FormU01) FormU01->NastavStrojSestav(puvodni);
    }
    UzivatelskyProgram p;
    SpoustecTisku sp;
    SpoustecSestav* puvodni = nullptr;
    int32_t obdobi = 0;
};


// F9 on the page "Nákupy" lets the invoice number of a receipt be typed and
// written; the comparison then meets the receipt with its invoice, shows the
// difference, and "Tisk rozdílů" prints the rows that differ.
TEST_F(SkladDokladyNakupy, ReceiptsAreCorrectedComparedAndTheirDifferencesPrinted)
{
    zapisDoklad(240001, "10", "NA", den(3, 5), 7001, {{"10", "100", "0", "0"}});
    zapisDoklad(240002, "10", "NA", den(3, 6), 0, {{"5", "100", "0", "0"}});
    for (const auto& [faktura, kc] : {std::pair{7002, 480}, std::pair{7001, 1000}})
        testsupport::proved(DataModule1->pFIBDBData,
                            "insert into H021 (FAKTURA, KNIHA, VARSYM, NAZEV, DATVYST, DATDPH, MENA, KURZ, KCBD2) values "
                            "(:P1, 1, :P2, 'Dodavatel a.s.', :P3, :P3, 'CZK', 1, :P4)",
                            {faktura, faktura + 92000, den(3, 7), kc});

    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* k = p.okno<TFormS13>();
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(naStranku(k, k->TabSheet2));
    EXPECT_EQ(k->EditA4Obdobi->text(), QString::number(TS001.Obdobi));
    EXPECT_TRUE(k->CheckBoxA40->isChecked());
    QTableView* g = k->DBGridA41;
    ASSERT_EQ(g->model()->rowCount(), 2);

    // "Opravit (F9)", the second receipt's invoice typed into its cell, written.
    p.odpovedi().clear();
    klikni(k->btnOpravit);
    ASSERT_TRUE(k->bF9) << zpravy(p).toStdString();
    ASSERT_TRUE(k->NakupyOpravuje());
    auto* m = static_cast<MemTableModel*>(g->model());
    const QModelIndex bunka = m->index(1, m->columnOf(QStringLiteral("FAKTURA")));
    EXPECT_TRUE(m->flags(bunka) & Qt::ItemIsEditable);
    EXPECT_FALSE(m->flags(m->index(1, m->columnOf(QStringLiteral("NAZEVDO")))) & Qt::ItemIsEditable);
    g->setCurrentIndex(bunka);
    g->edit(bunka);
    zpracuj();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(QStringLiteral("7002"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_FALSE(k->bF9);
    EXPECT_FALSE(k->NakupyOpravuje());
    EXPECT_EQ(radky(u("select DOKLAD, FAKTURA from S021 order by 1")), (QStringList{u("240001|7001"), u("240002|7002")}));
    EXPECT_EQ(radky(u("select BH from S021 where DOKLAD = 240002")), QStringList{u("A")});

    // The comparison: each receipt meets its invoice; the second differs by 20
    // (and, never posted, from its posting: marked).
    klikni(k->btnKontrolaPrijemek);
    EXPECT_EQ(k->pohledNakupu(), 1);
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(radekMrizky(g, 1).mid(0, 2), (QStringList{u("*"), u("240002")}));
    EXPECT_EQ(g->model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // "Tisk rozdílů": only the differing receipt, with its invoice, in the PDF.
    FormU01->posledniPdf.clear();
    k->TiskRozdilu(44, QStringLiteral("TSKNAK1"));
    EXPECT_TRUE(k->CheckBoxA43->isChecked());
    EXPECT_EQ(g->model()->rowCount(), 1);
    const QString f = FormU01->posledniPdf;
    ASSERT_TRUE(!f.isEmpty() && QFileInfo::exists(f)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(f, true);
    EXPECT_TRUE(text.contains(u("Rozdíly příjemky - zaúčtované pořízení zásob"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("240002"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u("240001"))) << text.toStdString();
    EXPECT_TRUE(text.contains(u("7002"))) << text.toStdString();
}

// The discount of a sale line: 90.00 against 100.00 × 3 is 10.00 % and 30.00;
// a serial number with quotes typed into the search finds its line.
TEST_F(SkladDokladyNakupy, TheDiscountOfASaleAndASerialNumberWithQuotes)
{
    zapisDoklad(240011, "52", "PR", den(3, 15), 0, {{"3", "50", "90", "100", "SN'7\""}});
    zapisDoklad(240012, "52", "PR", den(3, 16), 0, {{"1", "50", "100", "100", "SN-8"}});
    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* k = p.okno<TFormS13>();
    ASSERT_TRUE(k);

    ASSERT_NO_FATAL_FAILURE(naStranku(k, k->TabSheet3));
    EXPECT_EQ(k->EditA5Sklad2->text(), QStringLiteral("999"));
    p.odpovedi().clear();
    napis(k->EditA5Sklad1, QStringLiteral("x"));
    klikni(k->btnVypocetSlev);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Sklad musí být číslo od 0 do 32767 !")});
    napis(k->EditA5Sklad1, QStringLiteral("0"));
    p.odpovedi().clear();
    klikni(k->btnVypocetSlev);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    MemTable& t = k->tabulkaSlev();
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(t.FieldByName("DOKLAD").AsInt64(), 240011);
    EXPECT_EQ(t.FieldByName("SLEVAPROC").AsCurrency().toString(2), QStringLiteral("10.00"));
    EXPECT_EQ(t.FieldByName("SLEVAKC").AsCurrency().toString(2), QStringLiteral("30.00"));

    ASSERT_NO_FATAL_FAILURE(naStranku(k, k->TabSheet4));
    EXPECT_EQ(k->RadioGroupA61->checkedId(), 1);
    EXPECT_EQ(k->CRDBGridA61->model()->rowCount(), 2);
    napis(k->DBEditA61, QStringLiteral("SN'7\""));
    EXPECT_EQ(k->CRDBGridA61->model()->rowCount(), 1);
    EXPECT_EQ(k->tabulkaEvidCisel().FieldByName("DOKLAD").AsInt64(), 240011);
    napis(k->DBEditA61, QStringLiteral("' or '1'='1"));
    EXPECT_EQ(k->CRDBGridA61->model()->rowCount(), 0);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

} // namespace skladdoklady_nakupy_test
