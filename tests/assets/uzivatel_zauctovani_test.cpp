// The register's movements reaching the journal as a user writes them on a
// fresh installation: every movement code of the template (an opening state,
// the four inclusions, the four price changes, the five disposals and the
// month's depreciation) posted by the firm's rules as it is written; a
// movement whose rule the firm has removed written and named, never passed
// over in silence; the accounting plan's remaining values as they stand after
// a price change, at once.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "assets/formi11.h"
#include "assets/ti001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/uzivatel.h"
#include "uzivatelim.h"

using testsupport::UzivatelskyProgram;

namespace {

QString uZc(const char* t) { return QString::fromUtf8(t); }
QStringList radkyZ(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }

// F2 on the list, the fields typed in their order, "Zapsat"; what was shown.
QStringList pohybZ(UzivatelskyProgram& p, TFormI11* k, const std::vector<std::pair<const char*, QString>>& pole)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    EXPECT_TRUE(k->bF2);
    for (const auto& [n, t] : pole) testim::napis(k, n, t);
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    return p.odpovedi().texts();
}

// The journal rows of the register's last movement document.
QStringList zauctovaniPosledniho()
{
    return radkyZ(QStringLiteral("select DP, UCETM, UCETD, KC from H052 where ZDROJ = 'IM' and "
                                 "DOKLAD = (select max(DOKLAD) from I042) order by RADEK"));
}

} // namespace

TEST(UzivatelZauctovaniMajetku, EveryMovementCodeOfAFreshFirmPostsAsItIsWritten)
{
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    const QString leden = QStringLiteral("15.1.%1").arg(rok), unor = QStringLiteral("15.2.%1").arg(rok);
    const auto zarazeni = [&](const char* dp, const char* cena, const char* nazev, const QString& zaraz) {
        return std::vector<std::pair<const char*, QString>>{{"DATZAPIS", leden},       {"DPZAPIS", QLatin1String(dp)},
                                                            {"DATZARAZ", zaraz},       {"PORIZCENA", QLatin1String(cena)},
                                                            {"NAZEV", uZc(nazev)},      {"DRUH", QStringLiteral("22")},
                                                            {"ODPSKUP", QStringLiteral("2")}};
    };
    const auto zmena = [&](const char* dp, const char* inv, const char* castka) {
        return std::vector<std::pair<const char*, QString>>{
            {"DATZAPIS", leden}, {"DPZAPIS", QLatin1String(dp)}, {"INVCIS", QLatin1String(inv)}, {"ZMENACENY", QLatin1String(castka)}};
    };
    const auto vyrazeni = [&](const char* dp, const char* inv) {
        return std::vector<std::pair<const char*, QString>>{{"DATZAPIS", unor}, {"DPZAPIS", QLatin1String(dp)}, {"INVCIS", QLatin1String(inv)}};
    };
    struct Pripad {
        const char* co;
        std::vector<std::pair<const char*, QString>> pole;
        QStringList zauctovani;   // DP|MD|Dal|Kč of the document, in its order
    };
    // Card 1 came from last year (July, 60 months of 1 000: 6 000 depreciated
    // by 1 January), cards 2 to 5 are included now; all of kind 22.
    const std::vector<Pripad> leden_ = {
        {"01 opening state", zarazeni("01", "60000", "Lis", QStringLiteral("15.6.%1").arg(rok - 1)),
         {"01|022000|701000|60000", "01|701000|082000|6000"}},
        {"10 bought", zarazeni("10", "120000", "Soustruh", leden), {"10|022000|042000|120000"}},
        {"11 own work", zarazeni("11", "200000", "Linka", leden), {"11|022000|042000|200000"}},
        {"12 gift", zarazeni("12", "30000", "Vrtačka", leden), {"12|022000|413000|30000"}},
        {"13 contribution", zarazeni("13", "40000", "Frézka", leden), {"13|022000|411000|40000"}},
        {"30 credit note", zmena("30", "2", "10000"), {"30|042000|022000|10000"}},
        {"31 debit note", zmena("31", "2", "5000"), {"31|022000|042000|5000"}},
        {"32 improvement", zmena("32", "1", "8000"), {"32|022000|042000|8000"}},
        // a part of 6 000 of 68 000 takes its share of the 6 000 depreciated
        {"33 partial disposal", zmena("33", "1", "6000"), {"33|082000|022000|529.41", "33|551000|022000|5470.59"}},
    };
    for (const Pripad& c : leden_) {
        SCOPED_TRACE(c.co);
        EXPECT_TRUE(pohybZ(p, k, c.pole).isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
        EXPECT_EQ(zauctovaniPosledniho().join(" / "), c.zauctovani.join(" / "));
    }

    // January closed: card 1's month is depreciated (70) and posted with the run
    k->PageControl1->setCurrentIndex(1);
    k->PageControl2->setCurrentIndex(3);
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    QTest::mouseClick(k->btnMesUzaverka, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().fallback = ui::No;
    ASSERT_EQ(TI001.Mes, 2) << p.odpovedi().texts().join(" / ").toStdString();
    const QString odpis = radkyZ("select ODPISY from I042 where DP = '70'").value(0);
    ASSERT_FALSE(odpis.isEmpty());
    EXPECT_EQ(zauctovaniPosledniho(), QStringList{QStringLiteral("70|551000|082000|") + odpis});

    // February: every card disposed, each way its own; the sale of card 1 carries its depreciation
    const std::vector<Pripad> unor_ = {
        {"50 sale", vyrazeni("50", "1"), {}},
        {"51 liquidation", vyrazeni("51", "2"), {"51|551000|022000|115000"}},
        {"52 shortage", vyrazeni("52", "3"), {"52|549000|022000|200000"}},
        {"53 gift", vyrazeni("53", "4"), {"53|543000|022000|30000"}},
        {"54 contribution", vyrazeni("54", "5"), {"54|043000|022000|40000"}},
    };
    for (const Pripad& c : unor_) {
        SCOPED_TRACE(c.co);
        EXPECT_TRUE(pohybZ(p, k, c.pole).isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
        if (!c.zauctovani.isEmpty()) EXPECT_EQ(zauctovaniPosledniho().join(" / "), c.zauctovani.join(" / "));
    }
    // the sale: the accumulated depreciation and the residual value make the price
    const QStringList prodej = radkyZ(
        "select UCETM, UCETD, KC from H052 where ZDROJ = 'IM' and DOKLAD = (select DOKLAD from I042 where DP = '50') order by RADEK");
    ASSERT_EQ(prodej.size(), 2) << prodej.join(" / ").toStdString();
    EXPECT_TRUE(prodej[0].startsWith(QStringLiteral("082000|022000|"))) << prodej[0].toStdString();
    EXPECT_TRUE(prodej[1].startsWith(QStringLiteral("541000|022000|"))) << prodej[1].toStdString();
    EXPECT_EQ(radkyZ("select sum(KC) from H052 where ZDROJ = 'IM' and DOKLAD = (select DOKLAD from I042 where DP = '50')"),
              radkyZ("select PORIZCENA from I020 where INVCIS = 1"));

    // on accounts of the firm's chart, so that the statements show them
    EXPECT_EQ(radkyZ("select distinct A.UCET from (select UCETM as UCET from H052 where ZDROJ = 'IM' union "
                     "select UCETD from H052 where ZDROJ = 'IM') A where not exists (select 1 from HC01 B where B.UCET = A.UCET)")
                  .join(QLatin1Char(' ')),
              QString());
    EXPECT_FALSE(radkyZ("select UCET from HC01").isEmpty());
    // every movement code of the template was written, and every movement line reached the journal
    EXPECT_EQ(radkyZ("select distinct DP from I042 order by DP"), radkyZ("select DP from IC02 order by DP"));
    EXPECT_TRUE(radkyZ("select DOKLAD, DP from I042 A where not exists "
                       "(select 1 from H052 B where B.ZDROJ = 'IM' and B.DOKLAD = A.DOKLAD and B.DP = A.DP)")
                    .isEmpty());
}

// A firm whose code list has lost the rule of the debit note: the movement is
// written and the user is told it was not posted, by its document, movement,
// kind and card; "Zaúčtovat doklad" on the page "Doklady" names it again and
// confirms no posting it did not make.
TEST(UzivatelZauctovaniMajetku, AMovementWithoutARuleIsNamedNotPassedOver)
{
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    const QString leden = QStringLiteral("15.1.%1").arg(rok);
    EXPECT_TRUE(pohybZ(p, k, {{"DATZAPIS", leden}, {"DPZAPIS", "10"}, {"DATZARAZ", leden}, {"PORIZCENA", "120000"},
                              {"NAZEV", uZc("Soustruh")}, {"DRUH", "22"}, {"ODPSKUP", "2"}})
                    .isEmpty());
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("delete from IC03 where DP = '31' and DRUH = '22'"));
    const QStringList rekl = pohybZ(p, k, {{"DATZAPIS", leden}, {"DPZAPIS", "31"}, {"INVCIS", "1"}, {"ZMENACENY", "5000"}});
    const QString doklad = radkyZ("select DOKLAD from I042 where DP = '31'").value(0);
    ASSERT_FALSE(doklad.isEmpty());
    const QString zprava = uZc("Pro tyto pohyby IM není v číselníku \"Účtování pohybu IM\" předpis zaúčtování,\r"
                              "do účetního deníku nebyly zaúčtovány:\r"
                              "doklad %1, řádek 1: pohyb 31 Vrubopis, účetní druh 22, inv.číslo 1")
                               .arg(doklad);
    EXPECT_EQ(rekl, QStringList{zprava});
    EXPECT_EQ(radkyZ("select cast(PORIZCENA as integer) from I020"), QStringList{"125000"});
    EXPECT_TRUE(radkyZ(QStringLiteral("select * from H052 where DOKLAD = %1").arg(doklad)).isEmpty());

    // posted again from the page "Doklady": named, nothing confirmed
    k->PageControl1->setCurrentIndex(1);
    k->PageControl2->setCurrentIndex(2);
    UzivatelskyProgram::zpracujUdalosti();
    int radek = -1;
    for (int i = 0; i < k->GridDoklady->rowCount(); ++i)
        if (k->GridDoklady->item(i, 0)->text() == doklad) radek = i;
    ASSERT_GE(radek, 0);
    k->GridDoklady->setCurrentCell(radek, 0);
    emit k->MenuF8->aboutToShow();
    ASSERT_TRUE(k->mnuF8_21->isEnabled());
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    k->mnuF8_21->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    p.odpovedi().fallback = ui::No;
    const QStringList f8 = p.odpovedi().texts();
    ASSERT_EQ(f8.size(), 2) << f8.join(" / ").toStdString();
    EXPECT_EQ(f8[1], zprava);
    EXPECT_TRUE(radkyZ(QStringLiteral("select * from H052 where DOKLAD = %1").arg(doklad)).isEmpty());
}

// A debit note of 6 000 on a card of 120 000 (60 months of 2 000 from
// February): the accounting plan shows the remaining values of the new price
// while the change is typed and after it is written.
TEST(UzivatelZauctovaniMajetku, ThePlansRemainingValuesFollowAPriceChangeAtOnce)
{
    UzivatelskyProgram p;
    auto* k = testim::otevri(p);
    ASSERT_TRUE(k);
    const int rok = TH002.Rok.str().toInt();
    const QString leden = QStringLiteral("15.1.%1").arg(rok);
    EXPECT_TRUE(pohybZ(p, k, {{"DATZAPIS", leden}, {"DPZAPIS", "10"}, {"DATZARAZ", leden}, {"PORIZCENA", "120000"},
                              {"NAZEV", uZc("Soustruh")}, {"DRUH", "22"}, {"ODPSKUP", "2"}})
                    .isEmpty());
    const auto zustatky = [k] {
        QStringList out;
        for (int r = 0; r < 3 && r < k->CRDBGrid23->rowCount(); ++r)
            out << k->CRDBGrid23->item(r, 1)->text() + QLatin1Char('|') + k->CRDBGrid23->item(r, 3)->text();
        out << k->CRDBGrid23->item(k->CRDBGrid23->rowCount() - 1, 3)->text();
        return out;
    };
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(zustatky(), (QStringList{"2000,00|118000,00", "2000,00|116000,00", "2000,00|114000,00", "0,00"}));

    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    for (const auto& [n, t] : std::vector<std::pair<const char*, QString>>{
             {"DATZAPIS", leden}, {"DPZAPIS", "31"}, {"INVCIS", "1"}, {"ZMENACENY", "6000"}})
        testim::napis(k, n, t);
    // 126 000 over the 60 months: 2 100 a month
    const QStringList nove = {"2100,00|123900,00", "2100,00|121800,00", "2100,00|119700,00", "0,00"};
    EXPECT_EQ(zustatky(), nove);
    p.odpovedi().clear();
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(" / ").toStdString();
    k->PageControl1->setCurrentIndex(1);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_EQ(zustatky(), nove);
}
