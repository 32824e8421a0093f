// Bulk invoicing of delivery notes as a user runs it: a fresh installation,
// delivery notes waiting for an invoice, "Účetnictví → Faktury vystavené",
// "Fakturace DL", the period typed, "Načíst DL" and "Zapsat faktury"; then
// what the dialog listed, the invoice, its lines and history, the notes
// marked with their log rows, and the preview of the written invoice.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "support/fakturytest.h"
#include "accounting/faktury/fakturacedl.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/formudp.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/soubory.h"
#include "platform/programtime.h"

namespace fakturacedl {

using testsupport::hodnota;
using testsupport::pocet;
using testsupport::radky;

struct Radek {
    const char* cislo;
    const char* popis;
    const char* mj;
    int mnoz;
    const char* cena;
    const char* typ;
    int sazba;
};

class FakturaceDLTest : public fakturytest::FakturyTest {
protected:
    const QDate od = programtime::today().addDays(-20), do_ = programtime::today().addDays(-5);
    QDate puvodniDatum;

    void SetUp() override
    {
        FakturyTest::SetUp();
        puvodniDatum = TH002.DatumZapis;
    }
    void TearDown() override
    {
        TH002.DatumZapis = puvodniDatum;
        FakturyTest::TearDown();
    }

    void dodak(qint64 doklad, const char* odberatel, const QString& dodList, const QDate& datum, const std::vector<Radek>& r)
    {
        Currency celkem;
        int radek = 0;
        for (const Radek& x : r) {
            const Currency cena = *Currency::parse(QLatin1String(x.cena));
            const Currency kc = QLatin1String(x.mj) == QLatin1String("%") ? cena * Currency::fromInt(x.mnoz) / Currency::fromInt(100)
                                                                             : cena * Currency::fromInt(x.mnoz);
            celkem += kc;
            testsupport::vloz(data(), "S022",
                              {{"DOKLAD", doklad}, {"RADEK", ++radek}, {"DATUM", datum}, {"DP", "51"}, {"SKLAD", 1},
                               {"CISLO", x.cislo}, {"NAZEV", x.cislo}, {"POPIS", x.popis}, {"MJ", x.mj}, {"MNOZ", x.mnoz},
                               {"CENA", QVariant::fromValue(cena)}, {"PCENA", QVariant::fromValue(cena)},
                               {"PCENAD", QVariant::fromValue(cena * Currency::fromInt(100 + x.sazba) / Currency::fromInt(100))},
                               {"TYPDPH", x.typ}, {"SAZBADPH", x.sazba}});
        }
        testsupport::vloz(data(), "S021",
                          {{"DOKLAD", doklad}, {"DP", "51"}, {"DATUM", datum}, {"NAZEVDO", odberatel}, {"NAZEV1", odberatel},
                           {"MISTO", "Brno"}, {"DODLIST", dodList}, {"BF", "1"}, {"BS", "N"},
                           {"KCCELC", QVariant::fromValue(celkem)}, {"FAKTCELK", QVariant::fromValue(celkem)},
                           {"KCBD2", QVariant::fromValue(celkem)}});
    }

    // "Fakturace DL" clicked; `krok` works the dialog.
    void fakturace(const std::function<void(TFormUDP*)>& krok)
    {
        TFormU13* k = otevriKnihu();
        ASSERT_TRUE(k);
        testsupport::ModalniSkript s;
        s.pak([krok](QWidget* w) {
            auto* d = qobject_cast<TFormUDP*>(w);
            ASSERT_TRUE(d);
            krok(d);
        });
        klikni(k->btnFakturaceDL);
        zpracuj();
    }
    void obdobi(TFormUDP* d, const QString& a, const QString& b)
    {
        d->DBEdit1->selectAll();
        testsupport::pis(d->DBEdit1, a);
        d->DBEdit2->selectAll();
        testsupport::pis(d->DBEdit2, b);
    }
    static QString dt(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
    static QStringList sloupec(QTableView* g, const QString& pole)
    {
        QAbstractItemModel* m = g->model();
        int c = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == pole) c = i;
        QStringList out;
        for (int r = 0; c >= 0 && r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    QStringList polozky(const QString& faktura)
    {
        return radky(data(), "select CISLO, cast(MNOZ as numeric(18,2)), cast(PCENA as numeric(18,2)), "
                             "cast(KCBD as numeric(18,2)), TYPDPH from H024 where FAKTURA = " + faktura +
                                 " and CISLO <> 'ZAOK' order by RADEK");
    }
};

// The proposed period by the working date's day.
TEST(ObdobiFakturaceDL, ThePeriodFollowsTheWorkingDatesDay)
{
    const struct {
        QDate dnes, od, do_;
    } pripady[] = {
        {QDate(2026, 3, 7), QDate(2026, 2, 21), QDate(2026, 2, 28)},
        {QDate(2026, 3, 1), QDate(2026, 2, 21), QDate(2026, 2, 28)},
        {QDate(2026, 1, 7), QDate(2025, 12, 21), QDate(2025, 12, 31)},
        {QDate(2024, 3, 5), QDate(2024, 2, 21), QDate(2024, 2, 29)},
        {QDate(2026, 3, 8), QDate(2026, 3, 1), QDate(2026, 3, 10)},
        {QDate(2026, 3, 14), QDate(2026, 3, 1), QDate(2026, 3, 10)},
        {QDate(2026, 3, 15), QDate(2026, 3, 11), QDate(2026, 3, 20)},
        {QDate(2026, 3, 31), QDate(2026, 3, 11), QDate(2026, 3, 20)},
    };
    for (const auto& p : pripady) {
        const fv::ObdobiDL o = fv::VychoziObdobiDL(p.dnes);
        EXPECT_EQ(o.od, p.od) << p.dnes.toString().toStdString();
        EXPECT_EQ(o.do_, p.do_) << p.dnes.toString().toStdString();
    }
}

// Two notes of one customer with one item at 10,00 and 12,00 (1 and 2 pieces)
// and a note of another customer outside the period: one invoice, an item
// line per price (10,00 and 24,00), the notes marked with their log rows, the
// history of the run, the invoice previewed; the other note untouched.
TEST_F(FakturaceDLTest, TheNotesOfACustomerBecomeOneInvoiceLineByItemAndPrice)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), od.addDays(1), {{"A1", "Šroub", "ks", 1, "10", "210", 21}});
    dodak(1002, "Beta s.r.o.", QStringLiteral("DL2"), od.addDays(2), {{"A1", "Šroub", "ks", 2, "12", "210", 21}});
    dodak(1003, "Gama a.s.", QStringLiteral("DL3"), do_.addDays(2), {{"A1", "Šroub", "ks", 5, "12", "210", 21}});
    TH002.DatumZapis = QDate(2026, 3, 7);
    fakturytest::NahledyPdf tisk(true);
    QStringList zobrazeno;
    fakturace([&](TFormUDP* d) {
        // The period proposed by the working date; the issue date is the working date.
        EXPECT_EQ(d->DBEdit1->text(), QStringLiteral("21.02.2026"));
        EXPECT_EQ(d->DBEdit2->text(), QStringLiteral("28.02.2026"));
        EXPECT_EQ(d->LabelDatVyst->text(), QStringLiteral("07.03.2026"));
        EXPECT_FALSE(d->btnZapis->isEnabled());
        obdobi(d, dt(od), dt(do_));
        klikni(d->btnNactiDL);
        zobrazeno = sloupec(d->CRDBGrid1, QStringLiteral("NAZEVDO"));
        EXPECT_EQ(sloupec(d->CRDBGrid1, QStringLiteral("POCET")), QStringList{QStringLiteral("2")});
        EXPECT_EQ(sloupec(d->CRDBGrid1, QStringLiteral("DATSPLAT")), QStringList{QStringLiteral("21.03.2026")});
        EXPECT_EQ(sloupec(d->CRDBGrid2, QStringLiteral("DODLIST")), (QStringList{QStringLiteral("DL1"), QStringLiteral("DL2")}));
        ASSERT_TRUE(d->btnZapis->isEnabled());
        klikni(d->btnZapis);
    });
    EXPECT_EQ(zobrazeno, QStringList{QStringLiteral("Beta s.r.o.")});
    EXPECT_EQ(zpravy(), QStringList{});
    ASSERT_EQ(pocet(data(), "select count(*) from H023"), 1);
    const QString f = hodnota(data(), "select FAKTURA from H023");
    EXPECT_EQ(polozky(f), (QStringList{QStringLiteral("A1|1|10|10|210"), QStringLiteral("A1|2|12|24|210")}));
    EXPECT_EQ(radky(data(), "select NAZEV, DATVYST, DATDPH, FORMAUHR, ZAUCT, cast(FAKTCELK as numeric(18,2)), VARSYM from H023"),
              QStringList{QStringLiteral("Beta s.r.o.|07.03.2026|%1|F|N|41|%2").arg(dt(do_), f)});
    EXPECT_TRUE(hodnota(data(), "select TEXT1 from H023").contains(QStringLiteral("Dodací listy: DL1, DL2")));
    EXPECT_EQ(radky(data(), "select DOKLAD, BF, BH, coalesce(FAKTURA, 0) from S021 order by DOKLAD"),
              (QStringList{QStringLiteral("1001|0|A|") + f, QStringLiteral("1002|0|A|") + f, QStringLiteral("1003|1|N|0")}));
    EXPECT_EQ(radky(data(), "select DOKLAD, TEXT, NAZEVDO, cast(FAKTCELK as numeric(18,2)) from S071 order by DOKLAD"),
              (QStringList{QStringLiteral("1001|Fakturace dod.listů za období %1 - %2|Beta s.r.o.|41").arg(dt(od), dt(do_)),
                           QStringLiteral("1002|Fakturace dod.listů za období %1 - %2|Beta s.r.o.|41").arg(dt(od), dt(do_))}));
    EXPECT_EQ(pocet(data(), "select count(*) from H074 where FAKTURA = " + f + " and TEXT = 'Fakturace dodacích listů za období " +
                                dt(od) + " - " + dt(do_) + "'"),
              1);
    // The rounding of the whole-crown total is a line, so the invoice is the sum of its lines.
    EXPECT_EQ(hodnota(data(), "select cast(sum(KCBD) as numeric(18,2)) from H024 where FAKTURA = " + f + " and CISLO <> 'ZAOK'"),
              QStringLiteral("34"));
    EXPECT_EQ(pocet(data(), "select count(*) from H024 where FAKTURA = " + f + " and CISLO = 'ZAOK'"), 1);
    // The written invoice is previewed.
    ASSERT_EQ(tisk.pdf.size(), 1);
    EXPECT_TRUE(testsupport::textPdf(tisk.pdf.first()).contains(f));
}

// A line of unit "%" is a hundredth of quantity × price: 10 × 500,00 gives 50,00.
TEST_F(FakturaceDLTest, APercentLineIsAHundredthOfQuantityTimesPrice)
{
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), od.addDays(1), {{"SL", "Přirážka", "%", 10, "500", "210", 21}});
    fakturytest::NahledyPdf tisk(true);
    fakturace([&](TFormUDP* d) {
        obdobi(d, dt(od), dt(do_));
        klikni(d->btnNactiDL);
        klikni(d->btnZapis);
    });
    const QString f = hodnota(data(), "select FAKTURA from H023");
    ASSERT_FALSE(f.isEmpty()) << zpravy().join('|').toStdString();
    EXPECT_EQ(polozky(f), QStringList{QStringLiteral("SL|10|500|50|210")});
}

// The invoice of a period of December 2023 takes the rates in force on its
// VAT date (the period's end: 15 % and 10 % reduced then), not today's.
TEST_F(FakturaceDLTest, TheInvoiceTakesTheRatesOfItsVatDate)
{
    const QDate d1(2023, 12, 1), d2(2023, 12, 10);
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), QDate(2023, 12, 5), {{"A1", "Šroub", "ks", 1, "100", "215", 15}});
    fakturytest::NahledyPdf tisk(true);
    fakturace([&](TFormUDP* d) {
        obdobi(d, dt(d1), dt(d2));
        klikni(d->btnNactiDL);
        klikni(d->btnZapis);
    });
    EXPECT_EQ(radky(data(), "select DATDPH, cast(DPH1 as numeric(18,0)), cast(DPH2 as numeric(18,0)), cast(DPH3 as numeric(18,0)), "
                            "cast(KCBD1 as numeric(18,2)), cast(KCDPH1 as numeric(18,2)) from H023"),
              QStringList{QStringLiteral("10.12.2023|15|21|10|100|15")})
        << zpravy().join('|').toStdString();
}

// A note another workstation invoiced between the load and the write is not
// invoiced again: the invoice takes the other note only, the user is told.
TEST_F(FakturaceDLTest, ANoteInvoicedElsewhereMeanwhileIsNotInvoicedTwice)
{
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), od.addDays(1), {{"A1", "Šroub", "ks", 1, "10", "210", 21}});
    dodak(1002, "Beta s.r.o.", QStringLiteral("DL2"), od.addDays(2), {{"B2", "Matice", "ks", 2, "12", "210", 21}});
    fakturytest::NahledyPdf tisk(true);
    fakturace([&](TFormUDP* d) {
        obdobi(d, dt(od), dt(do_));
        klikni(d->btnNactiDL);
        testsupport::proved(data(), QStringLiteral("update S021 set BF = '0', FAKTURA = 999 where DOKLAD = 1002"));
        klikni(d->btnZapis);
    });
    const QString f = hodnota(data(), "select FAKTURA from H023");
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(polozky(f), QStringList{QStringLiteral("A1|1|10|10|210")});
    EXPECT_EQ(radky(data(), "select DOKLAD, FAKTURA from S021 order by DOKLAD"),
              (QStringList{QStringLiteral("1001|") + f, QStringLiteral("1002|999")}));
    EXPECT_EQ(pocet(data(), "select count(*) from S071 where DOKLAD = 1002"), 0);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Dodací listy vyfakturované mezitím jinde nebyly fakturovány znovu: DL2")});
}

// A write that fails (a note held by another workstation's unfinished
// write) leaves nothing behind, says so, and the dialog stays open with its
// load; closed by "Konec" it is cancelled and nothing is previewed. A period
// that is no date is refused before anything is read.
TEST_F(FakturaceDLTest, AFailedWriteLeavesNothingAndTheDialogOpen)
{
    dodak(1001, "Beta s.r.o.", QStringLiteral("DL1"), od.addDays(1), {{"A1", "Šroub", "ks", 1, "10", "210", 21}});
    fakturytest::NahledyPdf tisk(true);
    db::Transaction cizi(data());
    fakturace([&](TFormUDP* d) {
        for (const char* spatne : {"31.02.", "31.02.2026", "202613", "abc"}) {
            program->odpovedi().clear();
            obdobi(d, QString::fromLatin1(spatne), dt(do_));
            klikni(d->btnNactiDL);
            EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Chybně zadané období !")}) << spatne;
            EXPECT_EQ(d->CRDBGrid1->model()->rowCount(), 0);
        }
        program->odpovedi().clear();
        obdobi(d, dt(od), dt(do_));
        klikni(d->btnNactiDL);
        ASSERT_EQ(d->CRDBGrid1->model()->rowCount(), 1);
        cizi.start();
        db::Query q(cizi, QStringLiteral("update S021 set POZNAMKA = 'jinde' where DOKLAD = 1001"));
        q.ExecQuery();
        klikni(d->btnZapis);
        EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Při zápisu faktur z dodacích listů došlo k chybě !")});
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->cisFa1, 0);
        cizi.rollback();
        klikni(d->btnKonec);
    });
    EXPECT_EQ(pocet(data(), "select count(*) from H023"), 0);
    EXPECT_EQ(pocet(data(), "select count(*) from H024"), 0);
    EXPECT_EQ(pocet(data(), "select count(*) from S071"), 0);
    EXPECT_EQ(radky(data(), "select DOKLAD, BF from S021"), QStringList{QStringLiteral("1001|1")});
    EXPECT_TRUE(tisk.pdf.isEmpty());
}

} // namespace fakturacedl
