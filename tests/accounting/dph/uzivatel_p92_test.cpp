// "Účetnictví → DPH", tab "Příloha §92a", as a user works it from a fresh
// first start: with only supplies made, F8 ends on the supplier's page; two
// lines of one code merged by "Sumarizace podle Dokladu a Kódu plnění", the
// code corrected by hand, the statement written for the supplier.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/dph/formu51.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/xml.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_p92 {
namespace {

using testsupport::UzivatelskyProgram;
using cesta::u;
using cesta::zpracuj;

// Each stage works on what the previous one left on the form: the merged row is the one corrected,
// and the corrected row is the one written to the file. Hence ASSERT wherever a later step would
// otherwise read a missing row, editor or file.
TEST(UzivatelP92, JenPoskytnutaPlneni)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(cesta::udajePodaniDPH(p, {{"KODFU", "451"}}));
    cesta::proved(u("insert into H023 (FAKTURA, DATVYST, DATDPH, OBDOBIDPH, NAZEV, DIC, KURZ, KOEFKURZU) "
                    "values (202600201, '2026-12-10', '2026-12-10', 202612, 'Hutě a.s.', 'CZ45193258', 1, 1)"));
    // Both lines share the invoice, type 420, code 5 and unit kg, so they can merge. The fractions
    // tell when rounding happens: 1000.30 + 500.30 = 1500.60 gives 1501 and 40.4 + 10.4 = 50.8
    // gives 51, while rounding each line first would give 1500 and 50.
    for (const char* r : {"(202600201, 1, '420', 1000.30, 21, 5, 40.4, 'kg', 'Šrot ocel')",
                          "(202600201, 2, '420', 500.30, 21, 5, 10.4, 'kg', 'Šrot měď')"})
        cesta::proved(u("insert into H024 (FAKTURA, RADEK, TYPDPH, KCBD, SAZBADPH, KODPP, MNOZ, MJ, POPIS) values ") + u(r));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    zpracuj();
    auto* w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    UzivatelskyProgram::klikni(w->DBEdit1);
    // Must equal OBDOBIDPH of the invoice inserted above; Tab then leaves the box so that the
    // period is taken before the tab is changed.
    testsupport::prepis(w->DBEdit1, QStringLiteral("202612"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    QTabBar* tb = w->PageControl1->tabBar();
    ASSERT_TRUE(w->PageControl1->isTabEnabled(4));
    UzivatelskyProgram::klikni(tb, tb->tabRect(4).center());
    zpracuj();
    ASSERT_EQ(w->PageControl1->currentIndex(), 4);
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(w->vypPrilohy92) << cesta::zpravy(p).toStdString();
    // only supplies made: the supplier's page
    EXPECT_EQ(w->PageControl51->currentIndex(), 1);
    EXPECT_EQ(w->CRDBGrid51->model()->rowCount(), 0);
    ASSERT_EQ(w->CRDBGrid52->model()->rowCount(), 2);
    cesta::klikni(w->btnSum51);
    ASSERT_EQ(w->CRDBGrid52->model()->rowCount(), 1);
    auto* m = static_cast<MemTableModel*>(w->CRDBGrid52->model());
    // Reads row 0 only, so it is meant for use after the merge. Plain and no-break spaces are
    // dropped, which lets an amount grouped by thousands compare as bare digits.
    const auto bunka = [&](const char* pole) {
        return m->data(m->index(0, m->columnOf(QLatin1String(pole)))).toString().remove(QLatin1Char(' ')).remove(QChar(0xa0));
    };
    EXPECT_EQ(bunka("KCBD"), u("1501"));
    EXPECT_EQ(bunka("MNOZ"), u("51"));

    // the code corrected: "Oprava vypočtených údajů" puts the cursor on it
    cesta::klikni(w->btnOpravy51);
    ASSERT_EQ(m->fieldName(w->CRDBGrid52->currentIndex().column()).toUpper(), u("KODPLNENI"));
    QTest::keyClick(w->CRDBGrid52, Qt::Key_F2);
    zpracuj();
    // The cell editor is reached through the focus; the cast gives null when F2 opened no line
    // edit.
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e);
    e->selectAll();
    UzivatelskyProgram::pis(u("13"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    // Read from the dataset, not the grid, to show that Return stored the typed code.
    EXPECT_EQ(w->U077.TextPole(QStringLiteral("KodPlneni")), u("13"));

    QTemporaryDir prace;
    const QString soubor = prace.filePath(QStringLiteral("DPHEVD_DOD_202612.XML"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(soubor);
    cesta::klikni(w->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(soubor)) << cesta::zpravy(p).toStdString();
    EXPECT_TRUE(cesta::zpravy(p).contains(u("Byl zapsán soubor ") + soubor)) << cesta::zpravy(p).toStdString();
    const xml::Document x = xml::parseFile(soubor);
    ASSERT_FALSE(x.isNull());
    // These node pointers belong to the document x, which has to outlive them.
    _xmlNode* dok = xml::child(x.root(), "DPHEVD");
    EXPECT_EQ(xml::attribute(xml::child(dok, "VetaD"), "typ_vypisu"), u("D"));
    const auto e1 = xml::children(dok, "VetaE");
    ASSERT_EQ(e1.size(), 1u);
    // The values trace back to the input: 13 is the code typed by hand in place of 5, the sums are
    // the merged ones, and the VAT number has lost its CZ prefix.
    for (const auto& [a, v] : std::initializer_list<std::pair<const char*, const char*>>{
             {"d_uskut_pl", "10.12.2026"}, {"kod_pred_pl", "13"}, {"roz_pl_j", "kg"}, {"roz_pl", "51"},
             {"zakl_dane", "1501"}, {"dic_dod", "45193258"}, {"c_radku", "1"}})
        EXPECT_EQ(xml::attribute(e1[0], a), u(v)) << a;
}

} // namespace
} // namespace uzivatel_p92
