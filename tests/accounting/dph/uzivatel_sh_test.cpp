// "Účetnictví → DPH", tab "Souhrnné hlášení EU", as a user works it from a
// fresh first start: the tab takes the VAT dates of the period, F8 computes
// the rows, an invoice without the buyer's VAT number stops the filing, the
// row corrected by hand in the grid (a number that is none told), the file
// written and taken by the official schema, the subsequent report marked.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/dph/formu51.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "support/castky.h"
#include "support/schemata.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_sh {
namespace {

using testsupport::UzivatelskyProgram;
using cesta::u;
using cesta::zpracuj;

void faktura(int64_t cislo, const char* dic, const char* typ, const char* zaklad, const char* kurz)
{
    cesta::proved(u("insert into H023 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, DIC, MENA, FAKTCELK, KURZ, KOEFKURZU) "
                    "values (%1, '2026-12-07', '2026-12-07', 202612, 'Kunde GmbH', '%2', 'EUR', %3, %4, 1)")
                      .arg(cislo)
                      .arg(u(dic), QLatin1String(zaklad), QLatin1String(kurz)));
    cesta::proved(u("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD) values (%1, 1, '%2', %3)")
                      .arg(cislo)
                      .arg(QLatin1String(typ), QLatin1String(zaklad)));
}

class UzivatelSH : public ::testing::Test {
protected:
    UzivatelskyProgram p;
    TFormU51* w = nullptr;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(p, {{"KODFU", "451"}}));
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
        zpracuj();
        w = p.okno<TFormU51>();
        ASSERT_TRUE(w);
    }
    QString bunka(int radek, const char* pole) const
    {
        auto* m = static_cast<MemTableModel*>(w->CRDBGrid41->model());
        return m->data(m->index(radek, m->columnOf(QLatin1String(pole)))).toString();
    }
    void klikniNaBunku(int radek, const char* pole)
    {
        auto* m = static_cast<MemTableModel*>(w->CRDBGrid41->model());
        const QModelIndex i = m->index(radek, m->columnOf(QLatin1String(pole)));
        ASSERT_TRUE(i.isValid()) << pole;
        w->CRDBGrid41->scrollTo(i);
        UzivatelskyProgram::klikni(w->CRDBGrid41->viewport(), w->CRDBGrid41->visualRect(i).center());
    }
    void napisDoBunky(int radek, const char* pole, const QString& text)
    {
        ASSERT_NO_FATAL_FAILURE(klikniNaBunku(radek, pole));
        // F2 opens the cell, its text is selected and typed over
        QTest::keyClick(w->CRDBGrid41, Qt::Key_F2);
        zpracuj();
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(e && e->parentWidget() == w->CRDBGrid41->viewport())
            << pole << " " << w->CRDBGrid41->currentIndex().column() << " "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none")
            << " " << int(w->CRDBGrid41->model()->flags(w->CRDBGrid41->currentIndex()));
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    static QString bezMezer(QString s) { return s.remove(QLatin1Char(' ')).remove(QChar(0xa0)); }
};

TEST_F(UzivatelSH, VypocetOpravaAPodani)
{
    faktura(202600101, "DE123456789", "410", "1000", "25.125");
    faktura(202600102, "DE123456789", "415", "50", "25");
    faktura(202600103, "", "410", "100.01", "1");

    // November typed on the return's tab and the report's tab clicked before
    // the box is left: the period is taken, the tab shows its VAT dates.
    UzivatelskyProgram::klikni(w->DBEdit1);
    testsupport::prepis(w->DBEdit1, QStringLiteral("202611"));
    QTabBar* tb = w->PageControl1->tabBar();
    ASSERT_TRUE(w->PageControl1->isTabEnabled(3));
    UzivatelskyProgram::klikni(tb, tb->tabRect(3).center());
    zpracuj();
    ASSERT_EQ(w->PageControl1->currentIndex(), 3);
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202611);
    EXPECT_EQ(w->LabelObdobi->text(), u("Datum DPH"));
    EXPECT_EQ(w->DBEdit1->text(), u("01.11.2026"));
    EXPECT_EQ(w->DBEdit2->text(), u("30.11.2026"));
    // December's first day typed: the range ends with its month
    UzivatelskyProgram::klikni(w->DBEdit1);
    testsupport::prepis(w->DBEdit1, QStringLiteral("01.12.2026"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    EXPECT_EQ(w->DBEdit1->text(), u("01.12.2026"));
    EXPECT_EQ(w->DBEdit2->text(), u("31.12.2026"));
    // a date that is none is refused and the range stays
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(w->DBEdit2);
    testsupport::prepis(w->DBEdit2, QStringLiteral("2026/13"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadané datum DPH !"))) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(w->U004.FieldByName(QStringLiteral("DatDPH2")).AsDate(), QDate(2026, 12, 31));

    // F8: the invoice without a VAT number first, then goods and services to one number.
    p.odpovedi().clear();
    w->CRDBGrid41->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypHlaseni) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(w->CRDBGrid41->model()->rowCount(), 40);
    EXPECT_EQ(w->pocetStranSH, 2);
    EXPECT_EQ(bunka(1, "KODZEME") + bunka(1, "DIC") + "|" + bunka(1, "KODPLNENI") + "|" + bezMezer(bunka(1, "HODNOTA")),
              u("DE123456789|0|25125"));
    EXPECT_EQ(bunka(2, "KODPLNENI") + "|" + bezMezer(bunka(2, "HODNOTA")), u("3|1250"));
    EXPECT_EQ(bezMezer(bunka(0, "HODNOTA")), u("101"));
    EXPECT_EQ(bezMezer(w->EditSHcelkem->text()), u("26476"));
    // the invoices behind the current row
    w->CRDBGrid41->setCurrentIndex(w->CRDBGrid41->model()->index(1, 0));
    zpracuj();
    ASSERT_EQ(w->CRDBGrid42->model()->rowCount(), 2);
    EXPECT_TRUE(w->btnVystup->isEnabled());

    // the filing names the invoice to put right and writes nothing
    QTemporaryDir prace;
    const QString soubor = prace.filePath(QStringLiteral("DPHSHV.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    cesta::klikni(w->btnVystup);
    EXPECT_TRUE(p.odpovedi().saw(u("Faktura 202600103 nemá DIČ odběratele - doplňte ho do faktury !")))
        << cesta::zpravy(p).toStdString();
    EXPECT_FALSE(QFileInfo::exists(soubor));

    // corrected by hand: "Opravit souhrnné hlášení", the country and number typed
    cesta::klikni(w->btnOpravaSH);
    ASSERT_TRUE(w->editaceSH());
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(0, "KODZEME", u("AT")));
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(0, "DIC", u("U12345678")));
    // Enter went on to the next column
    auto* m = static_cast<MemTableModel*>(w->CRDBGrid41->model());
    EXPECT_EQ(m->fieldName(w->CRDBGrid41->currentIndex().column()).toUpper(), u("KODPLNENI"));
    // a value that is no number is told and not taken
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(0, "HODNOTA", u("ab")));
    EXPECT_TRUE(p.odpovedi().saw(u("„ab“ není celé číslo !"))) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(bezMezer(bunka(0, "HODNOTA")), u("101"));
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(0, "HODNOTA", u("120")));
    EXPECT_EQ(bezMezer(w->EditSHcelkem->text()), u("26495"));
    // a double click ends the editing
    QTest::mouseDClick(w->CRDBGrid41->viewport(), Qt::LeftButton, {}, w->CRDBGrid41->visualRect(m->index(3, 3)).center());
    zpracuj();
    EXPECT_FALSE(w->editaceSH());

    // the subsequent report, written and taken by the portal's schema
    cesta::klikni(w->CheckBox41);
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    cesta::klikni(w->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(soubor)) << cesta::zpravy(p).toStdString();
    EXPECT_EQ(testsupport::ChybySchematu(soubor, testsupport::UradniSchema("dphshv_epo2.xsd")).toStdString(), "");
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.contains("shvies_forma=\"N\"")) << b.toStdString();
    EXPECT_TRUE(b.contains("mesic=\"12\"")) << b.toStdString();
    EXPECT_TRUE(b.contains("<VetaR por_c_stran=\"1\" c_rad=\"1\" k_stat=\"AT\" c_vat=\"U12345678\" k_pln_eu=\"0\" "
                           "pln_pocet=\"1\" pln_hodnota=\"120\" />"))
        << b.toStdString();
    EXPECT_EQ(b.count("<VetaR "), 3);

    // "Změnit období" closes the report
    cesta::klikni(w->btnObdobi);
    EXPECT_FALSE(w->U074.isActive());
    EXPECT_FALSE(w->btnVystup->isEnabled());
}

} // namespace
} // namespace uzivatel_sh
