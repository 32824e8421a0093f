// The year-end revaluation worked as a bookkeeper works it: a fresh
// installation, a euro invoice half paid, "Účetnictví → Faktury vystavené",
// the page "Kurzové rozdíly", the currency and the year-end rate typed,
// "Výpočet" and "Zapsat"; then what the page shows and what the revaluation
// table, the journal and the invoice's history hold.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/preceneni.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace preceneni {

using testsupport::hodnota;
using testsupport::radky;

const QString kZapsano = QStringLiteral("Přecenění pohledávek kurzovými rozdíly bylo zapsáno a zaúčtováno !");

class PreceneniTest : public fakturytest::FakturyTest {
protected:
    const QDate dnes = programtime::today();

    // An invoice of `cm` in `mena` at `kurz` per `koef` units, `zaplaceno` of it paid.
    void eurovaFaktura(qint64 cislo, const char* mena, int cm, const char* kurz, int koef, int zaplaceno)
    {
        const Currency k = *Currency::parse(QLatin1String(kurz));
        const Currency kc = k * Currency::fromInt(cm) / Currency::fromInt(koef);
        vlozFakturu({cislo,
                     {{"MENA", mena}, {"KURZ", QVariant::fromValue(k)}, {"KOEFKURZU", koef}, {"FAKTCELK", cm},
                      {"KCCELC", QVariant::fromValue(kc)}, {"KCBD10", QVariant::fromValue(kc)}}});
        if (zaplaceno)
            testsupport::vloz(data(), "H073",
                              {{"FAKTURA", cislo}, {"ZDROJ", "RZ"}, {"DOKLAD", 1}, {"RADEK", 1}, {"DATUM", dnes},
                               {"KC", QVariant::fromValue(k * Currency::fromInt(zaplaceno) / Currency::fromInt(koef))},
                               {"CM", zaplaceno}, {"MENA", mena}});
    }

    TFormU13* stranka()
    {
        TFormU13* k = otevriKnihu();
        if (!k) return nullptr;
        QTabBar* tb = k->PageControl1->tabBar();
        klikni(tb, tb->tabRect(k->PageControl1->indexOf(k->TabSheet4)).center());
        EXPECT_EQ(k->PageControl1->currentWidget(), k->TabSheet4);
        return k;
    }
    void zadej(TFormU13* k, const QString& mena, const QString& kurz)
    {
        k->EditMenaKR->selectAll();
        testsupport::pis(k->EditMenaKR, mena);
        k->EditKurzKR->selectAll();
        k->EditKurzKR->clear();
        testsupport::pis(k->EditKurzKR, kurz);
    }
    static QStringList sloupec(QTableView* g, const QString& pole)
    {
        QAbstractItemModel* m = g->model();
        int c = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == pole) c = i;
        EXPECT_GE(c, 0) << pole.toStdString();
        QStringList out;
        for (int r = 0; c >= 0 && r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    static QStringList titulky(QTableView* g)
    {
        QStringList t;
        for (int i = 0; i < g->model()->columnCount(); ++i) t << g->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return t;
    }
    static QString kc(const char* c) { return format::formatN(*Currency::parse(QLatin1String(c)), 12).trimmed(); }
    QStringList h078()
    {
        return radky(data(), "select ROK, FAKTURA, MENA, cast(CMNEZAPL as numeric(18,2)), cast(KURZ1 as numeric(18,2)), "
                             "cast(KURZ2 as numeric(18,2)), cast(KCROZDIL as numeric(18,2)) from H078 order by FAKTURA");
    }
    QStringList kv()
    {
        return radky(data(), "select DOKLAD, RADEK, DATUM, OBDOBI, DP, UCETM, UCETD, cast(KC as numeric(18,2)), POZNAMKA, "
                             "FAKTURAM, FAKTURAD, char_length(GUID) from H052 where ZDROJ = 'KV' order by DOKLAD, RADEK");
    }
};

// The grid shows the stored layout's columns with their Czech titles and
// the status bar the current row among the rows, following the row moved.
TEST_F(PreceneniTest, TheGridHasItsStoredTitlesAndTheStatusBarTheRowPosition)
{
    eurovaFaktura(101, "EUR", 1000, "25", 1, 500);
    eurovaFaktura(103, "EUR", 200, "25", 1, 0);
    TFormU13* k = stranka();
    ASSERT_TRUE(k);
    EXPECT_EQ(TextPanelu(1), QStringLiteral("0/0"));
    EXPECT_EQ(titulky(k->CRDBGridA41),
              (QStringList{QStringLiteral("Faktura"), QStringLiteral("Odběratel"), QStringLiteral("Rok"), QStringLiteral("Měna"),
                           QStringLiteral("Celkem v měně"), QStringLiteral("Neuhrazeno v měně"), QStringLiteral("Kurz původní"),
                           QStringLiteral("Kurz nový"), QStringLiteral("Kurzový rozdíl Kč"), QStringLiteral("Uživatel")}));
    zadej(k, QStringLiteral("EUR"), QStringLiteral("24"));
    klikni(k->btnVypocetKR);
    ASSERT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("FAKTURA")), (QStringList{QStringLiteral("101"), QStringLiteral("103")}));
    EXPECT_EQ(TextPanelu(1), QStringLiteral("1/2"));
    k->CRDBGridA41->setFocus();
    klavesa(Qt::Key_Down);
    zpracuj();
    EXPECT_EQ(TextPanelu(1), QStringLiteral("2/2"));
    // Back from another page: the position is shown again.
    QTabBar* tb = k->PageControl1->tabBar();
    klikni(tb, tb->tabRect(0).center());
    UkazPoziciDetailu(7, 9);
    klikni(tb, tb->tabRect(k->PageControl1->indexOf(k->TabSheet4)).center());
    EXPECT_EQ(TextPanelu(1), QStringLiteral("2/2"));
}

// A layout of this workstation's own: its columns in its order with its titles.
TEST_F(PreceneniTest, TheWorkstationsOwnLayoutIsShown)
{
    eurovaFaktura(101, "EUR", 1000, "25", 1, 500);
    testsupport::proved(DataModule1->pFIBDBSys,
                        "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                        " values (:P1, 'H023', 'H078', 'B', 10, 'KCROZDIL', 'Rozdíl', 90)",
                        {TH002.LanCisloPC});
    testsupport::proved(DataModule1->pFIBDBSys,
                        "insert into HCD2 (CISLOPC, TABULKA, TABULKA2, VARIANTA, PORADI, FIELDNAME, TITLECAPTION, WIDTH)"
                        " values (:P1, 'H023', 'H078', 'B', 20, 'FAKTURA', 'Číslo faktury', 80)",
                        {TH002.LanCisloPC});
    TFormU13* k = stranka();
    ASSERT_TRUE(k);
    EXPECT_EQ(titulky(k->CRDBGridA41), (QStringList{QStringLiteral("Rozdíl"), QStringLiteral("Číslo faktury")}));
    zadej(k, QStringLiteral("EUR"), QStringLiteral("24"));
    klikni(k->btnVypocetKR);
    EXPECT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("KCROZDIL")), QStringList{kc("-500")});
    EXPECT_EQ(k->CRDBGridA41->model()->index(0, 1).data().toString(), QStringLiteral("101"));
}

// 1 000 EUR at 25,00, half paid, revalued at 24,00 at the year's end: open
// 500 EUR, a loss of 500,00 posted 563000 against the receivable (the
// invoice's account 000000 read as 311000) on the last day of the year, the
// history line; written again, the year's rows are replaced, not doubled.
TEST_F(PreceneniTest, AHalfPaidEuroInvoiceIsRevaluedPostedAndReplacedOnARerun)
{
    eurovaFaktura(101, "EUR", 1000, "25", 1, 500);
    eurovaFaktura(102, "USD", 100, "22", 1, 0);   // another currency stays out
    TFormU13* k = stranka();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->LabelRokKR->text(), QString::number(TU001.Rok));
    EXPECT_EQ(k->EditMenaKR->text(), QStringLiteral("EUR"));
    EXPECT_FALSE(k->btnZapisKR->isEnabled());

    zadej(k, QStringLiteral("eur"), QStringLiteral("24"));
    EXPECT_EQ(k->EditMenaKR->text(), QStringLiteral("EUR"));
    klikni(k->btnVypocetKR);
    EXPECT_EQ(zpravy(), QStringList{});
    EXPECT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("FAKTURA")), QStringList{QStringLiteral("101")});
    EXPECT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("CMNEZAPL")), QStringList{kc("500")});
    EXPECT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("KCROZDIL")), QStringList{kc("-500")});
    EXPECT_TRUE(k->LabelSoucetA41->text().contains(kc("-500"))) << k->LabelSoucetA41->text().toStdString();
    ASSERT_TRUE(k->btnZapisKR->isEnabled());

    // No: nothing written.
    program->odpovedi().answer(ui::No);
    klikni(k->btnZapisKR);
    EXPECT_EQ(h078(), QStringList{});
    EXPECT_EQ(kv(), QStringList{});

    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZapisKR);
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Opravdu chcete zapsat a zaúčtovat kurzové rozdíly ?"), kZapsano}));
    const QString rok = QString::number(TU001.Rok);
    EXPECT_EQ(h078(), QStringList{rok + QStringLiteral("|101|EUR|500|25|24|-500")});
    const QDate d3112 = TS001.Datum3112;
    const QString obdobi = QString::number(d3112.year() * 100 + 12);
    const QStringList radekKV = {QStringLiteral("101|1|%1|%2|01|563000|311000|500|kurz.rozdíl - 101|101|101|36")
                                     .arg(d3112.toString(QStringLiteral("dd.MM.yyyy")), obdobi)};
    EXPECT_EQ(kv(), radekKV);
    EXPECT_EQ(radky(data(), "select FAKTURA, TEXT from H074 where TEXT starting with 'zaúčtování kurz'"),
              QStringList{QStringLiteral("101|") + fv::TextHistoriePreceneni(*Currency::parse(QStringLiteral("-500")), d3112)});

    // The rerun replaces the year's revaluation of the currency and the invoice's posting.
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    klikni(k->btnVypocetKR);
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Přecenění kurzových rozdílů bude přepsáno !\rOpravdu chcete provést výpočet ?")));
    klikni(k->btnZapisKR);
    program->odpovedi().fallback = ui::No;
    EXPECT_EQ(h078(), QStringList{rok + QStringLiteral("|101|EUR|500|25|24|-500")});
    EXPECT_EQ(kv(), radekKV);

    // Next year starts from this year's rate.
    const std::vector<fv::RadekPreceneni> dalsi =
        fv::SpocitejPreceneni(data(), TU001.Rok + 1, QStringLiteral("EUR"), *Currency::parse(QStringLiteral("23")));
    ASSERT_EQ(dalsi.size(), 1u);
    EXPECT_EQ(dalsi[0].kurz1, Currency::fromInt(24));
    EXPECT_EQ(dalsi[0].kcRozdil, -Currency::fromInt(500));
}

// Two invoices revalued at once: each difference is a journal document of its
// invoice, its one row numbered 1 (not the second of a count run over the
// whole set), with one row of posting history.
TEST_F(PreceneniTest, EachInvoicesDifferenceIsADocumentOfOneRowWithItsHistory)
{
    eurovaFaktura(101, "EUR", 1000, "25", 1, 500);
    eurovaFaktura(103, "EUR", 200, "25", 1, 0);
    TFormU13* k = stranka();
    ASSERT_TRUE(k);
    zadej(k, QStringLiteral("EUR"), QStringLiteral("24"));
    klikni(k->btnVypocetKR);
    ASSERT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("FAKTURA")), (QStringList{QStringLiteral("101"), QStringLiteral("103")}));
    program->odpovedi().fallback = ui::Yes;
    klikni(k->btnZapisKR);
    program->odpovedi().fallback = ui::No;
    EXPECT_EQ(radky(data(), "select DOKLAD, RADEK, cast(KC as numeric(18,2)) from H052 where ZDROJ = 'KV' order by DOKLAD"),
              (QStringList{QStringLiteral("101|1|500"), QStringLiteral("103|1|200")}));
    EXPECT_EQ(radky(data(), "select DOKLAD, TEXT, cast(KC as numeric(18,2)) from H079 where ZDROJ = 'KV' order by DOKLAD"),
              (QStringList{QStringLiteral("101|zápis dokladu (1)|500"), QStringLiteral("103|zápis dokladu (1)|200")}));
}

// "Opravit" reloads the saved revaluation and lets the difference be typed:
// written, the corrected amount is kept and posted; letters in the cell are refused.
TEST_F(PreceneniTest, ACorrectedDifferenceIsKeptAndPosted)
{
    eurovaFaktura(101, "EUR", 1000, "25", 1, 500);
    TFormU13* k = stranka();
    ASSERT_TRUE(k);
    zadej(k, QStringLiteral("EUR"), QStringLiteral("24"));
    klikni(k->btnVypocetKR);
    program->odpovedi().fallback = ui::Yes;
    klikni(k->btnZapisKR);
    ASSERT_TRUE(k->btnOpravKR->isEnabled());
    klikni(k->btnOpravKR);
    EXPECT_FALSE(k->btnOpravKR->isEnabled());
    ASSERT_TRUE(k->btnZapisKR->isEnabled());
    QAbstractItemModel* m = k->CRDBGridA41->model();
    int c = -1;
    for (int i = 0; i < m->columnCount(); ++i)
        if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String("KCROZDIL")) c = i;
    ASSERT_GE(c, 0);
    const auto napis = [&](const QString& text) {
        k->CRDBGridA41->setFocus();
        k->CRDBGridA41->setCurrentIndex(m->index(0, c));
        QTest::keyClick(k->CRDBGridA41, Qt::Key_F2);
        zpracuj();
        auto* e = k->CRDBGridA41->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        testsupport::napisAOdesli(e, text);
        zpracuj();
    };
    program->odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(napis(QStringLiteral("abc")));
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Chybně zadaná částka !")});
    ASSERT_NO_FATAL_FAILURE(napis(QStringLiteral("-450")));
    EXPECT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("KCROZDIL")), QStringList{kc("-450")});
    klikni(k->btnZapisKR);
    program->odpovedi().fallback = ui::No;
    EXPECT_EQ(radky(data(), "select cast(KCROZDIL as numeric(18,2)) from H078"), QStringList{QStringLiteral("-450")});
    EXPECT_EQ(radky(data(), "select UCETM, UCETD, cast(KC as numeric(18,2)) from H052 where ZDROJ = 'KV'"),
              QStringList{QStringLiteral("563000|311000|450")});
}

// "Zrušit zápis" answered Yes drops a calculation not written: the page shows
// what is saved (nothing), "Zapsat" is off, nothing is written.
TEST_F(PreceneniTest, CancellingDropsAnUnwrittenCalculation)
{
    eurovaFaktura(101, "EUR", 1000, "25", 1, 0);
    TFormU13* k = stranka();
    ASSERT_TRUE(k);
    zadej(k, QStringLiteral("EUR"), QStringLiteral("26"));
    klikni(k->btnVypocetKR);
    EXPECT_EQ(sloupec(k->CRDBGridA41, QStringLiteral("KCROZDIL")), QStringList{kc("1000")});
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);
    klikni(k->btnZrusitZapisKR);
    EXPECT_EQ(k->CRDBGridA41->model()->rowCount(), 1);
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZrusitZapisKR);
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Opravdu zrušit zápis kurzových rozdílů ?"),
                                     QStringLiteral("Opravdu zrušit zápis kurzových rozdílů ?")}));
    EXPECT_EQ(k->CRDBGridA41->model()->rowCount(), 0);
    EXPECT_FALSE(k->btnZapisKR->isEnabled());
    EXPECT_EQ(h078(), QStringList{});
    EXPECT_EQ(kv(), QStringList{});
}

// A rate typed as letters, 0, an absurd number, or no currency: the message,
// nothing computed, nothing written.
TEST_F(PreceneniTest, BadRatesAreRefusedWithAMessage)
{
    eurovaFaktura(101, "EUR", 1000, "25", 1, 0);
    TFormU13* k = stranka();
    ASSERT_TRUE(k);
    const struct {
        const char* mena;
        const char* kurz;
        const char* zprava;
    } pripady[] = {
        {"EUR", "abc", "Chybně zadaný kurz !"},
        {"EUR", "0", "Není zadán kurz !"},
        {"EUR", "", "Není zadán kurz !"},
        {"EUR", "10000000000000", "Chybně zadaný kurz !"},
        {"EUR", "-24", "Chybně zadaný kurz !"},
        {"", "24", "Není zadána měna !"},
    };
    for (const auto& p : pripady) {
        program->odpovedi().clear();
        k->EditMenaKR->clear();
        zadej(k, QString::fromUtf8(p.mena), QString::fromUtf8(p.kurz));
        klikni(k->btnVypocetKR);
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)}) << p.kurz;
        EXPECT_EQ(k->CRDBGridA41->model()->rowCount(), 0) << p.kurz;
        EXPECT_FALSE(k->btnZapisKR->isEnabled()) << p.kurz;
    }
    EXPECT_EQ(h078(), QStringList{});
    EXPECT_EQ(kv(), QStringList{});
}

// A currency quoted per 100 units: the open amount converted per 100 at each
// rate (10 000 HUF at 7,50 and at 8,00 per 100 differ by 50,00), not by the
// rate per unit (5 000,00).
TEST_F(PreceneniTest, ACurrencyQuotedPerHundredIsDividedByItsUnits)
{
    eurovaFaktura(103, "HUF", 10000, "7.5", 100, 0);
    const std::vector<fv::RadekPreceneni> r =
        fv::SpocitejPreceneni(data(), TU001.Rok, QStringLiteral("HUF"), Currency::fromInt(8));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kcRozdil, Currency::fromInt(50));
    EXPECT_EQ(fv::RozdilPreceneni(Currency::fromInt(10000), *Currency::parse(QStringLiteral("7.5")), Currency::fromInt(8),
                                  Currency::fromInt(1)),
              Currency::fromInt(5000));
}

} // namespace preceneni
