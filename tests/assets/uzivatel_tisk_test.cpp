// The register's asset lists as a user prints them on a fresh installation:
// two cards typed in, one of them disposed; F6 "Inventární seznam" lists only
// the card in use; after the closings up to June the state at the end of
// March is printed from the April snapshot with the March column titles.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "assets/formi11.h"
#include "assets/formid1.h"
#include "assets/formid2.h"
#include <QInputDialog>
#include "assets/ti001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatelim.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString uT(const char* t) { return QString::fromUtf8(t); }
QStringList radkyT(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

void pohyb(UzivatelskyProgram& p, TFormI11* k, std::initializer_list<std::pair<const char*, QString>> pole)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    for (const auto& [n, t] : pole) testim::napis(k, n, t);
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
}

// F6, the list entry `sablona`, the dialogs answered by `kroky`; the PDF text.
QString vytiskniKroky(UzivatelskyProgram& p, TFormI11* k, const char* sablona, const std::vector<testsupport::ModalniSkript::Krok>& kroky,
                      int stranka = 0)
{
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
        for (const auto& krok : kroky) s.pak(krok);
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        k->PageControl1->setCurrentIndex(stranka);
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf);
}

// F6, the list entry `sablona`, the dialog of the lists set by `volby`; the PDF text.
QString vytiskni(UzivatelskyProgram& p, TFormI11* k, const char* sablona, const std::function<void(TFormID1*)>& volby)
{
    return vytiskniKroky(p, k, sablona, {[volby](QWidget* w) {
                             auto* d = qobject_cast<TFormID1*>(w);
                             ASSERT_TRUE(d) << w->metaObject()->className();
                             volby(d);
                             d->accept();
                         }});
}

} // namespace

TEST(UzivatelTiskMajetku, TheInventoryListAndTheStateOfAnEarlierMonth)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    const QString datum = QStringLiteral("15.1.%1").arg(rok);
    ASSERT_NO_FATAL_FAILURE(pohyb(p, k, {{"DATZAPIS", datum}, {"DPZAPIS", "10"}, {"DATZARAZ", datum}, {"PORIZCENA", "120000"},
                                         {"NAZEV", uT("Nákladní automobil")}, {"DRUH", "22"}, {"ODPSKUP", "2"}}));
    ASSERT_NO_FATAL_FAILURE(pohyb(p, k, {{"DATZAPIS", datum}, {"DPZAPIS", "10"}, {"DATZARAZ", datum}, {"PORIZCENA", "80000"},
                                         {"NAZEV", uT("Soustruh")}, {"DRUH", "22"}, {"ODPSKUP", "2"}}));
    ASSERT_NO_FATAL_FAILURE(pohyb(p, k, {{"DATZAPIS", datum}, {"DPZAPIS", "51"}, {"INVCIS", "2"}}));
    ASSERT_EQ(radkyT("select INVCIS from I020 where DATVYR is null"), QStringList{"1"});

    const QString inventura = vytiskni(p, k, "TIMINV11", [](TFormID1* d) { d->rbInventarni->setChecked(true); });
    EXPECT_TRUE(inventura.contains(uT("Inventární seznam investičního majetku"))) << inventura.toStdString();
    EXPECT_TRUE(inventura.contains(uT("Nákladní automobil"))) << inventura.toStdString();
    EXPECT_FALSE(inventura.contains(uT("Soustruh"))) << inventura.toStdString();
    // the overview lists the disposed card as well
    const QString prehled = vytiskni(p, k, "TIMSEZ11", [](TFormID1*) {});
    EXPECT_TRUE(prehled.contains(uT("Soustruh"))) << prehled.toStdString();
    // a range of inventory numbers
    const QString rozsah = vytiskni(p, k, "TIMSEZ11", [](TFormID1* d) {
        d->InvCis1->setText(QStringLiteral("2"));
        d->InvCis2->setText(QStringLiteral("2"));
    });
    EXPECT_TRUE(rozsah.contains(uT("Soustruh"))) << rozsah.toStdString();
    EXPECT_FALSE(rozsah.contains(uT("Nákladní automobil"))) << rozsah.toStdString();

    // the register closed up to June; the state at the end of March
    k->PageControl1->setCurrentIndex(1);
    k->PageControl2->setCurrentIndex(3);
    for (int m = 1; m <= 5; ++m) {
        p.odpovedi().clear();
        p.odpovedi().fallback = ui::Yes;
        QTest::mouseClick(k->btnMesUzaverka, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        p.odpovedi().fallback = ui::No;
    }
    ASSERT_EQ(TI001.Mes, 6);
    // the April snapshot holds March's depreciation, the register June's state since
    const QString brezen = vytiskni(p, k, "TIMSEZ11", [rok](TFormID1* d) {
        ASSERT_TRUE(d->Obdobi1->isVisibleTo(d));
        d->Obdobi1->setText(QString::number(rok * 100 + 3));
    });
    EXPECT_TRUE(brezen.contains(uT("Odpis k 03"))) << brezen.toStdString();
    EXPECT_TRUE(brezen.contains(uT("Oprávky k 03"))) << brezen.toStdString();
    EXPECT_TRUE(brezen.contains(QStringLiteral("%1 / 3").arg(rok))) << brezen.toStdString();
    const QString cerven = vytiskni(p, k, "TIMSEZ11", [](TFormID1*) {});
    EXPECT_TRUE(cerven.contains(uT("Odpis k 05"))) << cerven.toStdString();

    // the card shown (the lathe disposed in January) as at the end of March,
    // from the April snapshot: its plan with half the year claimed, its movements
    k->PageControl1->setCurrentIndex(0);
    UzivatelskyProgram::zpracujUdalosti();
    const QString karta = vytiskniKroky(p, k, "TIMKAR11", {[rok](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        d->setTextValue(QString::number(rok * 100 + 3));
        d->accept();
    }});
    for (const QString& t : {QStringLiteral("%1 / 3").arg(rok), uT("Soustruh"), uT("Odpisový plán"), uT("8800,00"), uT("4400,00"),
                             uT("Pohyby"), uT("10 Zařazení - nákup"), uT("51 Vyřazení - likvidace")})
        EXPECT_TRUE(karta.contains(t)) << t.toStdString() << "\n" << karta.toStdString();
}

// The protocol of the inclusion with the card's years, the overview of changes
// and of depreciation through their dialog, and the card print as at a period.
TEST(UzivatelTiskMajetku, TheProtocolTheChangesAndTheCard)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    const QString datum = QStringLiteral("15.1.%1").arg(rok);
    ASSERT_NO_FATAL_FAILURE(pohyb(p, k, {{"DATZAPIS", datum}, {"DPZAPIS", "10"}, {"DATZARAZ", datum}, {"PORIZCENA", "100000"},
                                         {"NAZEV", uT("Osobní automobil")}, {"DRUH", "22"}, {"ODPSKUP", "2"}}));
    k->PageControl1->setCurrentIndex(0);
    UzivatelskyProgram::zpracujUdalosti();

    const QString protokol = vytiskniKroky(p, k, "TIMDOK11", {}, 1);
    EXPECT_TRUE(protokol.contains(uT("Protokol o zařazení investičního majetku do evidence"))) << protokol.toStdString();
    EXPECT_TRUE(protokol.contains(uT("Osobní automobil"))) << protokol.toStdString();
    EXPECT_TRUE(protokol.contains(QStringLiteral("11000,00"))) << protokol.toStdString();
    EXPECT_TRUE(protokol.contains(QStringLiteral("22250,00"))) << protokol.toStdString();

    const QString zmeny = vytiskniKroky(p, k, "TIMDOK21", {[](QWidget* w) {
        auto* d = qobject_cast<TFormID2*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->DP1->text(), QStringLiteral("10"));
        static_cast<QDialog*>(w)->accept();
    }});
    EXPECT_TRUE(zmeny.contains(uT("Změny v evidenci investičního majetku"))) << zmeny.toStdString();
    EXPECT_TRUE(zmeny.contains(uT("Osobní automobil"))) << zmeny.toStdString();

    const QString karta = vytiskniKroky(p, k, "TIMKAR11", {[rok](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        d->setTextValue(QStringLiteral("%1").arg(rok * 100 + 1));
        d->accept();
    }});
    EXPECT_TRUE(karta.contains(uT("Karta investičního majetku"))) << karta.toStdString();
    EXPECT_TRUE(karta.contains(uT("Samostatné movité věci"))) << karta.toStdString();
    EXPECT_TRUE(karta.contains(QStringLiteral("%1 / 1").arg(rok))) << karta.toStdString();
    // the card's head: its group and both methods, its prices
    for (const char* t : {"Osobní automobil", "Odpisová skupina:", "Daňové odpisování:", "Rovnoměrný", "Účetní odpisování:",
                          "Pořizovací cena:", "100000"})
        EXPECT_TRUE(karta.contains(uT(t))) << t << "\n" << karta.toStdString();
    // its plans: the years with the tax depreciation and the accounting one
    // (11 months of 1 667 in the first year), and its movements
    for (const char* t : {"Odpisový plán", "Daňový odpis", "Účetní odpis", "11000,00", "22250,00", "18337,00", "Pohyby",
                          "10 Zařazení - nákup"})
        EXPECT_TRUE(karta.contains(uT(t))) << t << "\n" << karta.toStdString();
    EXPECT_TRUE(karta.contains(QString::number(rok + 4))) << karta.toStdString();
    // a period of letters or of an absurd year prints the card as it stands now
    for (const char* spatne : {"abc", "99999999999"}) {
        const QString ted = vytiskniKroky(p, k, "TIMKAR11", {[spatne](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(QLatin1String(spatne));
            d->accept();
        }});
        EXPECT_TRUE(ted.contains(QStringLiteral("%1 / 1").arg(rok))) << spatne << "\n" << ted.toStdString();
        EXPECT_TRUE(ted.contains(uT("10 Zařazení - nákup"))) << spatne << "\n" << ted.toStdString();
    }
}
