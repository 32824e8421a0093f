// The firm in its next year, as a user meets it at the turn of the year: a
// fresh first start in December 2026, an issued invoice of December; then the
// clock in January 2027: "Otevření dalšího roku" opens 2027, January's invoice
// is posted in its own periods, the payroll says which statutory values of
// 1/2027 its table lacks, the user types them in "Číselníky - mzdy" and the
// January wage is computed; the year 2026 stays reachable as the archive year
// with its invoice.
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "payroll/formm12.h"
#include "payroll/formmc1.h"
#include "payroll/pracovnicitest.h"
#include "payroll/tm001.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/mesic.h"

namespace dalsirok {

using namespace mesic;

// One line of 10 × 100,00 at 21 %.
void radekMontaze(TFormU13* k)
{
    ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Montáž"}, {"MNOZ", "10"},
                                                                 {"PCENA", "100"}, {"TYPDPH", "210"}}));
}

// The statutory values of 2027 as the user types them from the year's laws
// and decrees: where the law itself fixes a value (the tax rate and credits,
// the insurance rates, the agreements' hours), it is the law's; the values a
// decree sets each year (the minimum wage, the caps drawn from the average
// wage, the limits of the agreements and of the sickness insurance, the
// reduction thresholds) are the figures a user reads from them. The month's
// wage below lies under every cap and limit: its figures are the law's rates.
struct Hodnota {
    const char* nazev;
    const char* castka;
};
const Hodnota kHodnoty2027[] = {
    {"SazbaSrazDane", "15"},      {"LimitSrazDane", "12500"},     {"MinMzda", "23300"},
    {"MaxSoc", "2441088"},        {"MaxZdr", "999999999"},        {"VZStatPoj", "14074"},
    {"LimitNemPoj", "4700"},      {"SlevaPoplatnikMes", "2570"},  {"HraniceSolDan", "152568"},
    {"SlevaStudentMes", "0"},     {"SlevaInv12Mes", "210"},       {"SlevaInv3Mes", "420"},
    {"SlevaZTPPMes", "1345"},     {"MaxBonus", "99999999"},       {"MaxBonusR", "99999999"},
    {"SlevaDite1Mes", "1267"},    {"SlevaDite2Mes", "1860"},      {"SlevaDite3Mes", "2320"},
    {"SazbaRizPrace", "5"},       {"LimitDPP", "12500"},          {"MaxHodDPP", "300"},
    {"RedHranice1", "298.06"},    {"RedHranice2", "447.03"},      {"RedHranice3", "894.06"},
    {"SZN1", "0.6"},              {"SZN2", "2.1"},
};

// "Číselníky → Mzdy", the list "Zákonné hodnoty", each value typed as a new
// row of the months 1–12/2027 and the list saved.
void zakonneHodnoty2027(UzivatelskyProgram& p)
{
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Mzdy")}));
    auto* okno = p.okno<TFormMC1>();
    ASSERT_TRUE(okno);
    QPushButton* tlacitko = nullptr;
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        if (b->text() == u("Zákonné hodnoty")) tlacitko = b;
    ASSERT_TRUE(tlacitko);
    klikni(tlacitko);
    ASSERT_EQ(okno->Tabulka, QStringLiteral("MS05"));
    const int pred = okno->CRDBGrid1->model()->rowCount();
    klikni(okno->CRDBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    for (const Hodnota& h : kHodnoty2027) {
        UzivatelskyProgram::klavesa(Qt::Key_Insert);
        for (const char* text : {h.nazev, "202701", "202712", h.castka}) {
            UzivatelskyProgram::pis(u(text));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        }
    }
    p.odpovedi().clear();
    klikni(okno->btnUloz);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(okno->CRDBGrid1->model()->rowCount(), pred + int(std::size(kHodnoty2027)));
}

TEST(UzivatelDalsiRok, TheFirmTurnsIntoJanuaryItsInvoiceAndWagesRunAndDecemberStaysInTheArchive)
{
    testsupport::PevnyCas prosinec(QDate(2026, 12, 15));
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"NAZEV", "Korvan Test s.r.o."}, {"ULICE", "Hlavní 1"}, {"MISTO", "Praha"},
                                               {"PSC", "11000"}, {"ICO", "28154410"}, {"DIC", "CZ28154410"},
                                               {"PLATCEDPH", "M"}, {"ROK", "2026"}}));
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));
    const QString prosincova = fakturaVydana(p, radekMontaze, "1210,00", u("10.12.2026"));
    ASSERT_FALSE(prosincova.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select OBDOBIDPH, DATVYST from H023 where FAKTURA = ") + prosincova), "202612|10.12.2026");

    // ---- January 2027: the year opened, the firm in it
    testsupport::PevnyCas leden(QDate(2027, 1, 4), QTime(9, 0));
    ASSERT_NO_FATAL_FAILURE(otevriDalsiRok(p, 2026));
    EXPECT_EQ(TU001.Rok, 2027);
    EXPECT_TRUE(TH002.DataDBName.endsWith(u("data2027.fdb"))) << TH002.DataDBName.toStdString();
    // the unpaid December invoice is carried into the new year as an open item
    EXPECT_EQ(vypis(u("select FAKTURA, OBDOBIDPH from H023")), (prosincova + u("|202612")).toStdString());

    // ---- January's invoice, dated today, in January's periods
    const QString lednova = fakturaVydana(p, radekMontaze, "1210,00", u("04.01.2027"));
    ASSERT_FALSE(lednova.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select OBDOBIDPH, DATVYST, DATDPH from H023 where FAKTURA = ") + lednova),
              "202701|04.01.2027|04.01.2027");
    EXPECT_EQ(vypis(u("select distinct OBDOBI from H052 where ZDROJ = 'FV' and DOKLAD = ") + lednova), "202701");
    EXPECT_EQ(zauctovani("FV", lednova), "311000|343021|210 / 311000|602000|1000");

    // ---- the payroll of January 2027: its statutory values are missing, and said so
    ASSERT_EQ(TM001.ObdobiMzdy, 202701);
    pracovnicitest::Pracovnik pracovnik;
    pracovnik.dalsi = {{"DANPROH", QStringLiteral("A")}};
    pracovnik.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::zalozPracovnika(p, pracovnik));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        ASSERT_TRUE(p.menu({u("Mzdy"), u("Nastavení parametrů")}));
    }
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().front().startsWith(
        u("Pro období 1/2027 nejsou v tabulce zákonných hodnot mezd (MS05) hodnoty: SazbaSrazDane, LimitSrazDane, MinMzda")))
        << zpravy(p).toStdString();

    // ---- typed in, the month computes with them
    ASSERT_NO_FATAL_FAILURE(zakonneHodnoty2027(p));
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        ASSERT_TRUE(p.menu({u("Mzdy"), u("Nastavení parametrů")}));
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(TM001.MinMzda, Currency::fromInt(23300));
    ASSERT_TRUE(p.menu({u("Mzdy"), u("Výpočet mezd")}));
    auto* mzdy = p.okno<TFormM12>();
    ASSERT_TRUE(mzdy);
    ASSERT_NO_FATAL_FAILURE(pracovnicitest::spocitejMzdu(p, mzdy, 0));
    // 30 000: social 7,1 % 2 130, health 4,5 % 1 350, tax 15 % 4 500 less the credit 2 570 = 1 930
    EXPECT_EQ(vypis(u("select CPRACOV, OBDOBI, cast(HRMZDA as integer), cast(POJSOC as integer), cast(POJZDRPRAC as integer),"
                      " cast(ZALOHADAN as integer), cast(CIMZDA as integer) from M030")),
              "1|202701|30000|2130|1350|1930|24590");

    // ---- the year 2026 as the archive year, its December invoice there
    ASSERT_NO_FATAL_FAILURE(archivFirmy(p, u("2026"), u("2026")));
    ASSERT_EQ(TH002.Archiv.str().trimmed().toStdString(), "2026");
    EXPECT_EQ(vypis(u("select FAKTURA, OBDOBIDPH from H023")), (prosincova + u("|202612")).toStdString());
    ASSERT_NO_FATAL_FAILURE(archivFirmy(p, u("2025"), u("2027")));
    EXPECT_EQ(TU001.Rok, 2027);
    EXPECT_EQ(vypis(u("select FAKTURA from H023 order by FAKTURA")), (prosincova + u(" / ") + lednova).toStdString());
}

} // namespace dalsirok
