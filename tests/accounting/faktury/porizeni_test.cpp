// Starting an issued invoice as a bookkeeper does: F2 for a new one, Shift+F2
// for a copy of the list's invoice, and the action menu's opening balance,
// corrective tax document and tax document to a received payment.
#include <QCheckBox>
#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "support/fakturytest.h"
#include "platform/ui.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/globaly.h"
#include "shared/context/modulforma.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace {

using fakturytest::FakturyTest;

class PorizeniFakturyTest : public FakturyTest {
protected:
    void SetUp() override
    {
        FakturyTest::SetUp();
        // Payment forms: "F" 14 days to bank account 2, "T" 3 days, "C" 14 days.
        testsupport::proved(data(), QStringLiteral("update or insert into HC07 (FORMAUHR, NAZEV, TYP, SPLATNOST, KOD) values ('F', 'Fakturou', '1', 14, 2) matching (FORMAUHR)"));
        testsupport::proved(data(), QStringLiteral("update or insert into HC07 (FORMAUHR, NAZEV, SPLATNOST, KOD) values ('T', 'Terminal', 3, 1) matching (FORMAUHR)"));
        testsupport::proved(data(), QStringLiteral("update or insert into HC07 (FORMAUHR, NAZEV, SPLATNOST, KOD) values ('C', 'Převodem', 14, 1) matching (FORMAUHR)"));
        testsupport::proved(data(), QStringLiteral("insert into HC03 (KOD, CISLOUCTU, SMER) values (2, '123456789', '0100')"));
        ObnovCis(QStringLiteral("HC07"));
        TU001.FVFUhr = QStringLiteral("F");
    }
    // The book opened at invoice `cislo`, the list focused, key `k` pressed.
    TFormU13* stiskniNaFakture(qint64 cislo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        TFormU13* kn = otevriKnihu();
        if (!kn) return nullptr;
        EXPECT_TRUE(naFakturu(cislo));
        kn->DBGrid1->setFocus();
        program->odpovedi().clear();
        klavesa(k, m);
        return kn;
    }
    QString text(const char* p) const { return kniha()->U223.FieldByName(QLatin1String(p)).AsString().trimmed(); }
    Currency castka(const char* p) const { return kniha()->U223.FieldByName(QLatin1String(p)).AsCurrency(); }
    QDate datum(const char* p) const { return kniha()->U223.FieldByName(QLatin1String(p)).AsDate(); }
    bool prazdne(const char* p) const { return kniha()->U223.FieldByName(QLatin1String(p)).isNull(); }
    Currency radek(int r, const char* p) const
    {
        kniha()->U224.setRecNo(r);
        return kniha()->U224.FieldByName(QLatin1String(p)).AsCurrency();
    }
    bool popisek(const QString& t) const
    {
        for (QLabel* l : ramec()->findChildren<QLabel*>())
            if (l->text() == t) return true;
        return false;
    }
    void zrus()
    {
        // A typed invoice is given up only after the question.
        if (kniha() && (kniha()->bF2 || kniha()->bF9)) {
            program->odpovedi().answer(ui::Yes);
            klikni(kniha()->btnZrusit);
        }
    }
};

// What F2 says of the number the series proposes, as the series and the
// invoices stand: nothing for a free number, a used number (the series' current
// one, or the one after the highest handed out) said, a series past its range
// warned of; the entry starts each time.
TEST_F(PorizeniFakturyTest, F2SaysOfTheProposedNumberOnlyWhatIsWrongWithIt)
{
    const qint64 akt = testsupport::hodnota(data(), QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")).toLongLong();
    const QString pouzito = QStringLiteral(" je již použito !\rOpravte si nastavení číselné řady !");
    const QString rozsah = QStringLiteral("POZOR ! Překročen rozsah nastavení číselné řady !\rProveďte nastavení nové číselné řady FV-1");
    struct Pripad {
        const char* nazev;
        qint64 vydano;      // the highest number handed out (H016), 0 for none
        qint64 faktura;     // an invoice written under this number, 0 for none
        qint64 maximum;     // the series' maximum, 0 as the template has it
        QString zprava;     // what is said, empty for nothing
    };
    const Pripad pripady[] = {
        {"free current number", 0, akt - 5, 0, {}},
        {"current number used", 0, akt, 0, QStringLiteral("Číslo faktury ") + QString::number(akt) + pouzito},
        {"free number after the handed out", akt + 3, akt + 5, 0, {}},
        {"number after the handed out used", akt + 3, akt + 4, 0, QStringLiteral("Číslo faktury ") + QString::number(akt + 4) + pouzito},
        {"past the range", 0, akt - 5, akt - 1, rozsah},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::proved(data(), QStringLiteral("delete from H016 where TYP = 'FV'"));
        testsupport::proved(data(), QStringLiteral("delete from H024"));
        testsupport::proved(data(), QStringLiteral("delete from H023"));
        testsupport::proved(data(), QStringLiteral("update H015 set MAXCISLO = %1 where TYPKNIHY = 'FV' and KOD = 1")
                                        .arg(p.maximum ? p.maximum : akt + 999999));
        if (p.vydano)
            testsupport::proved(data(), QStringLiteral("insert into H016 (TYP, KOD, CISDOK, CU) values ('FV', 1, %1, 1)").arg(p.vydano));
        vlozFakturu({p.faktura, {}});
        // The book opened for an earlier case shows the invoices as they are now.
        if (kniha()) kniha()->btnObnovitClick();
        TFormU13* k = stiskniNaFakture(p.faktura, Qt::Key_F2);
        ASSERT_TRUE(k);
        const QStringList r = program->odpovedi().texts();
        QStringList oCisle;
        for (const QString& t : r)
            if (t.contains(QStringLiteral("číselné řady"))) oCisle << t;
        EXPECT_EQ(oCisle, p.zprava.isEmpty() ? QStringList() : QStringList{p.zprava}) << r.join(" | ").toStdString();
        EXPECT_TRUE(k->bF2);
        zrus();
    }
}

TEST_F(PorizeniFakturyTest, F2TakesThePaymentFormsTermsAndAUsedNumberIsOnlySaid)
{
    const qint64 dalsi = testsupport::hodnota(data(), QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")).toLongLong();
    vlozFakturu({dalsi, {}});
    TFormU13* k = stiskniNaFakture(dalsi, Qt::Key_F2);
    ASSERT_TRUE(k);
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Číslo faktury ") + QString::number(dalsi)
                                        + QStringLiteral(" je již použito !\rOpravte si nastavení číselné řady !")))
        << zpravy().join(" | ").toStdString();
    ASSERT_TRUE(k->bF2);
    EXPECT_FALSE(k->f2shift);
    ASSERT_EQ(k->U223.RecordCount(), 1);
    const QDate vyst = TH002.DatumZapis;
    EXPECT_EQ(datum("DATVYST"), vyst);
    EXPECT_EQ(datum("DATDPH"), vyst);
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger(), VratObdobiDPH(vyst));
    EXPECT_EQ(text("FORMAUHR"), QStringLiteral("F"));
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KU1")).AsInteger(), 2);
    EXPECT_EQ(datum("DATSPLAT"), vyst.addDays(14));
    EXPECT_EQ(text("CISLOUCTU"), QStringLiteral("123456789"));
    EXPECT_EQ(text("SMER"), QStringLiteral("0100"));
    EXPECT_EQ(text("NAZEVFUHR"), QStringLiteral("Fakturou"));
    EXPECT_EQ(k->S003.FUhrTypC, QStringLiteral("1"));
    for (const char* p : {"KCND", "KCBD10", "KCBD14", "KCBD2", "KCDPH2", "FAKTCELK", "KCCELC", "KRCM"}) {
        EXPECT_FALSE(prazdne(p)) << p;
        EXPECT_EQ(castka(p), Currency()) << p;
    }
    EXPECT_EQ(castka("DPH2"), Currency::fromInt(21));
    // What the user sees: the date, the rate labels, an empty lines grid ready for typing.
    EXPECT_EQ(ramec()->EditPole(QStringLiteral("DATSPLAT"))->text(), format::dateToStr(vyst.addDays(14)));
    EXPECT_TRUE(popisek(QStringLiteral("Základní sazba 21%")));
    EXPECT_EQ(ramec()->DBGridA2->model()->rowCount(), 0);
    // The base is computed, not typed, unless the firm enters line totals.
    EXPECT_TRUE(k->U224.fieldDef(k->U224.fieldIndex(QStringLiteral("KCBD"))).readOnly);
    EXPECT_FALSE(k->U224.fieldDef(k->U224.fieldIndex(QStringLiteral("POPIS"))).readOnly);
    EXPECT_FALSE(ramec()->DBEditA01->isReadOnly());
    EXPECT_TRUE(ramec()->DBEditA01B->isReadOnly());
    EXPECT_FALSE(ramec()->GroupStavUhrad->isVisible());
    zrus();
}

// Every F2 shows the payment form's name and terms as its list stands then:
// the list saved in its window (read again whole), a list read again with a
// form added ahead of the default one, the default form removed.
TEST_F(PorizeniFakturyTest, F2ShowsThePaymentFormAsItsListStandsNow)
{
    const QDate vyst = TH002.DatumZapis;
    struct Pripad {
        const char* co;
        std::function<void()> zmena;
        const char* nazev;
        const char* typ;
        int dnu;
        int ucet;
    };
    const auto proved = [this](const char* sql) { testsupport::proved(data(), QString::fromUtf8(sql)); };
    const Pripad pripady[] = {
        {"as set up", [] {}, "Fakturou", "1", 14, 2},
        {"the same again", [] {}, "Fakturou", "1", 14, 2},
        {"the list saved in its window",
         [&] {
             proved("update HC07 set NAZEV = 'Příkazem', TYP = '2', SPLATNOST = 30 where FORMAUHR = 'F'");
             // As the code-list window reads the accounting lists again after a save.
             VlastnikCis(QStringLiteral("HC07"))->NactiCiselniky(true);
         },
         "Příkazem", "2", 30, 2},
        {"a form added ahead of it",
         [&] {
             proved("insert into HC07 (FORMAUHR, NAZEV, TYP, SPLATNOST, KOD) values ('A', 'Hotově', '3', 0, 1)");
             proved("update HC07 set NAZEV = 'Zálohou', SPLATNOST = 7 where FORMAUHR = 'F'");
             ObnovCis(QStringLiteral("HC07"));
         },
         "Zálohou", "2", 7, 2},
        {"the form removed",
         [&] {
             proved("delete from HC07 where FORMAUHR = 'F'");
             ObnovCis(QStringLiteral("HC07"));
         },
         "", "", 0, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        p.zmena();
        TFormU13* k = zacniNovou();
        ASSERT_TRUE(k);
        EXPECT_EQ(text("FORMAUHR"), QStringLiteral("F"));
        EXPECT_EQ(text("NAZEVFUHR"), QString::fromUtf8(p.nazev));
        EXPECT_EQ(ramec()->EditPole(QStringLiteral("NAZEVFUHR"))->text(), QString::fromUtf8(p.nazev));
        EXPECT_EQ(k->S003.FUhrTypC, QString::fromUtf8(p.typ));
        EXPECT_EQ(datum("DATSPLAT"), vyst.addDays(p.dnu));
        EXPECT_EQ(ramec()->EditPole(QStringLiteral("DATSPLAT"))->text(), format::dateToStr(vyst.addDays(p.dnu)));
        EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KU1")).AsInteger(), p.ucet);
        zrus();
        ASSERT_FALSE(k->bF2);
    }
}

TEST_F(PorizeniFakturyTest, ShiftF2CopiesAStockInvoiceAsANewUnpaidUnpostedOne)
{
    const QDate dnes = programtime::today();
    vlozFakturu({71, {{"PUVOD", "S"}, {"KNIHA", 3}, {"DATVYST", dnes.addDays(-40)}, {"DATDPH", dnes.addDays(-40)},
                      {"DATZAPL", dnes.addDays(-30)}, {"KCZAPL", 1210}, {"FORMAUHR", "F"}, {"CMZAPL", 0}, {"ZAUCT", "A"}, {"UCETUC", "311100"},
                      {"VARSYM", 71}, {"DOKLAD", 555}, {"DODLIST", "DL 7"}, {"UPOMINKA", "2"}, {"BP", "A"},
                      {"KCBD2", 1000}, {"KCDPH2", 210}, {"FAKTCELK", 1210}, {"KCCELC", 1210}, {"TEXT1", "Montáž"}}},
                {{{"POPIS", "Práce"}, {"MNOZ", 2}, {"PCENA", 300}, {"KCBD", 600}, {"TYPDPH", "210"}, {"SAZBADPH", 21}},
                 {{"POPIS", "Materiál"}, {"MNOZ", 1}, {"PCENA", 400}, {"KCBD", 400}, {"TYPDPH", "210"}, {"SAZBADPH", 21}}});
    TFormU13* k = stiskniNaFakture(71, Qt::Key_F2, Qt::ShiftModifier);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->bF2) << zpravy().join(" | ").toStdString();
    EXPECT_TRUE(k->f2shift);
    EXPECT_EQ(k->zdrojovaFaktura, 71);
    EXPECT_EQ(text("PUVOD"), QStringLiteral("F"));
    EXPECT_EQ(datum("DATVYST"), dnes);
    EXPECT_EQ(datum("DATDPH"), dnes);
    EXPECT_EQ(datum("DATSPLAT"), dnes.addDays(14));   // the copy's payment form "F"
    EXPECT_EQ(castka("KCZAPL"), Currency());
    EXPECT_TRUE(prazdne("DATZAPL"));
    EXPECT_EQ(text("ZAUCT"), QStringLiteral("N"));
    EXPECT_EQ(text("BP"), QStringLiteral("N"));
    for (const char* p : {"VARSYM", "DOKLAD", "DODLIST", "UPOMINKA", "UCETUC"}) EXPECT_TRUE(prazdne(p)) << p;
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("KNIHA")).AsInteger(), TU001.FVKniha);
    EXPECT_EQ(text("NAZEV"), QStringLiteral("ALFA"));
    EXPECT_EQ(text("TEXT1"), QStringLiteral("Montáž"));
    EXPECT_EQ(castka("FAKTCELK"), Currency::fromInt(1210));
    // The same lines, as the grid shows them.
    ASSERT_EQ(k->U224.RecordCount(), 2);
    EXPECT_EQ(ramec()->DBGridA2->model()->rowCount(), 2);
    EXPECT_EQ(radek(1, "KCBD"), Currency::fromInt(600));
    EXPECT_EQ(radek(2, "KCBD"), Currency::fromInt(400));
    EXPECT_EQ(k->rad2, 2);
    EXPECT_EQ(ramec()->EditPole(QStringLiteral("DATVYST"))->text(), format::dateToStr(dnes));
    EXPECT_EQ(ramec()->EditPole(QStringLiteral("NAZEV"))->text().trimmed(), QStringLiteral("ALFA"));
    EXPECT_TRUE(popisek(QStringLiteral("Základní sazba 21%")));
    EXPECT_FALSE(ramec()->CheckBoxOpravnyDD->isChecked());
    // The source invoice is untouched.
    EXPECT_EQ(testsupport::hodnota(data(), QStringLiteral("select PUVOD || ZAUCT || KCZAPL from H023 where FAKTURA = 71")),
              QStringLiteral("SA1210.0000"));
    zrus();
    EXPECT_FALSE(k->bF2);
}

TEST_F(PorizeniFakturyTest, ACopyOfANonPayerHasNoVatDate)
{
    TH002.PlatceDPH = QStringLiteral("N");
    vlozFakturu({72, {}}, {{{"POPIS", "Práce"}, {"MNOZ", 1}, {"KCBD", 100}}});
    TFormU13* k = stiskniNaFakture(72, Qt::Key_F2, Qt::ShiftModifier);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->bF2);
    EXPECT_TRUE(prazdne("DATDPH"));
    EXPECT_TRUE(prazdne("OBDOBIDPH"));
    EXPECT_FALSE(ramec()->EditPole(QStringLiteral("DATDPH"))->isEnabled());
    zrus();
}

TEST_F(PorizeniFakturyTest, ThePartnersDueDaysReplaceOnlyAPaymentFormsLongerTerm)
{
    // A name with an apostrophe is found as any other.
    testsupport::vloz(data(), "H031", {{"CISLO", 1}, {"NAZEV", "O'Brien a syn"}, {"SPLATNOST", 30}, {"DEALER", "2"},
                                       {"FORMAUHR", "C"}, {"KODOZ", 7}});
    struct Pripad {
        const char* forma;
        int dnu;
    } const pripady[] = {{"T", 3}, {"C", 30}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.forma);
        testsupport::proved(data(), QStringLiteral("delete from H023"));
        vlozFakturu({73, {{"FORMAUHR", p.forma}, {"NAZEV", "O'Brien a syn"}}});
        TFormU13* k = stiskniNaFakture(73, Qt::Key_F2, Qt::ShiftModifier);
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->bF2);
        EXPECT_EQ(datum("DATSPLAT"), programtime::today().addDays(p.dnu));
        EXPECT_EQ(k->S003.FirSplat, 30);
        EXPECT_EQ(k->S003.Dealer, QStringLiteral("2"));
        EXPECT_EQ(k->S003.FirFUhr, QStringLiteral("C"));
        EXPECT_EQ(k->S003.FirKodOZ, 7);
        zrus();
        k->close();
        zpracuj();
    }
}

TEST_F(PorizeniFakturyTest, ACorrectiveDocumentNegatesTheLinesAndOpensItsText)
{
    vlozFakturu({74, {{"KCBD2", 1000}, {"KCDPH2", 210}, {"FAKTCELK", 1210}, {"KCCELC", 1210}, {"KCZAPL", 1210}}},
                {{{"POPIS", "A"}, {"MNOZ", 2}, {"PCENA", 100}, {"KCBD", 200}, {"TYPDPH", "210"}, {"SAZBADPH", 21}},
                 {{"POPIS", "B"}, {"MNOZ", 3}, {"PCENA", 100}, {"KCBD", 300}, {"TYPDPH", "210"}, {"SAZBADPH", 21}},
                 {{"POPIS", "C"}, {"MNOZ", 5}, {"PCENA", 100}, {"KCBD", 500}, {"TYPDPH", "210"}, {"SAZBADPH", 21}}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(74));
    k->VytvoritOpravnyDD();
    zpracuj();
    ASSERT_TRUE(k->bF2);
    EXPECT_TRUE(k->f2opravnyDD);
    ASSERT_EQ(k->U224.RecordCount(), 3);
    const int mnoz[] = {-2, -3, -5}, kcbd[] = {-200, -300, -500};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(radek(r, "MNOZ"), Currency::fromInt(mnoz[r - 1])) << r;
        EXPECT_EQ(radek(r, "KCBD"), Currency::fromInt(kcbd[r - 1])) << r;
    }
    EXPECT_TRUE(ramec()->CheckBoxOpravnyDD->isChecked());
    EXPECT_TRUE(text("TEXT1").startsWith(QStringLiteral("Původní daňový doklad: 74"))) << text("TEXT1").toStdString();
    EXPECT_TRUE(ramec()->DBMemoA1->toPlainText().startsWith(QStringLiteral("Původní daňový doklad: 74")));
    EXPECT_EQ(ramec()->PageControlA1->currentIndex(), 3);
    EXPECT_EQ(datum("DATVYST"), programtime::today());
    EXPECT_EQ(castka("KCZAPL"), Currency());
    zrus();
    EXPECT_FALSE(k->f2opravnyDD);
}

TEST_F(PorizeniFakturyTest, ATaxDocumentToAReceivedPaymentIsDatedByThePayment)
{
    const QDate dnes = programtime::today();
    // Paid within the list's 60 days of paid invoices.
    const QDate zaplaceno = dnes.addDays(-20);
    vlozFakturu({75, {{"DATVYST", zaplaceno.addDays(-5)}, {"DATZAPL", zaplaceno}, {"KCZAPL", 12100}, {"KCBD2", 10000},
                      {"KCDPH2", 2100}, {"FAKTCELK", 12100}, {"KCCELC", 12100}}},
                {{{"POPIS", "Záloha"}, {"MNOZ", 1}, {"PCENA", 10000}, {"KCBD", 10000}, {"TYPDPH", "210"}, {"SAZBADPH", 21}}});
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    ASSERT_TRUE(naFakturu(75));
    k->VytvoritDanDokladPP();
    zpracuj();
    ASSERT_TRUE(k->bF2);
    EXPECT_TRUE(k->f2dandokkPP);
    EXPECT_EQ(datum("DATDPH"), zaplaceno);
    EXPECT_EQ(k->U223.FieldByName(QStringLiteral("OBDOBIDPH")).AsInteger(), VratObdobiDPH(zaplaceno));
    EXPECT_EQ(datum("DATVYST"), dnes);
    EXPECT_TRUE(ramec()->CheckBoxDDPP->isChecked());
    ASSERT_EQ(k->U224.RecordCount(), 2);
    EXPECT_EQ(radek(1, "PCENAD"), Currency::fromInt(12100));
    EXPECT_EQ(radek(1, "PCENA"), Currency::fromInt(10000));
    EXPECT_EQ(radek(1, "SAZBADPH"), Currency::fromInt(21));
    EXPECT_EQ(radek(2, "KCBD"), Currency::fromInt(-12100));
    EXPECT_EQ(k->U224.FieldByName(QStringLiteral("TYPDPH")).AsString().trimmed(), QStringLiteral("009"));
    EXPECT_EQ(ramec()->DBGridA2->model()->rowCount(), 2);
    zrus();
}

TEST_F(PorizeniFakturyTest, AnOpeningBalanceIsTypedWithItsOwnNumberAndDate)
{
    TFormU13* k = otevriKnihu();
    ASSERT_TRUE(k);
    k->ZapisPocatecnihoStavu();
    zpracuj();
    ASSERT_TRUE(k->bF2);
    EXPECT_TRUE(k->zapisPS);
    EXPECT_TRUE(ramec()->zapisPSFa);
    EXPECT_TRUE(prazdne("FAKTURA"));
    EXPECT_TRUE(prazdne("DATVYST"));
    EXPECT_TRUE(prazdne("DATDPH"));
    EXPECT_FALSE(ramec()->DBEditA01B->isReadOnly());
    zrus();
    // A plain F2 afterwards is no opening balance.
    k->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    ASSERT_TRUE(k->bF2);
    EXPECT_FALSE(k->zapisPS);
    EXPECT_FALSE(prazdne("DATVYST"));
    EXPECT_TRUE(ramec()->DBEditA01B->isReadOnly());
    zrus();
}

TEST_F(PorizeniFakturyTest, ACopyWrittenByZapsatGetsANewNumberAndIsNoLongerAStockInvoice)
{
    bezTiskuAZauctovani();
    const QDate dnes = programtime::today();
    vlozFakturu({76, {{"PUVOD", "S"}, {"DATVYST", dnes.addDays(-10)}, {"DATDPH", dnes.addDays(-10)}, {"FORMAUHR", "F"},
                      {"KCZAPL", 1210}, {"DATZAPL", dnes.addDays(-5)}, {"ZAUCT", "A"}, {"VARSYM", 76},
                      {"KCBD2", 1000}, {"KCDPH2", 210}, {"FAKTCELK", 1210}, {"KCCELC", 1210}}},
                {{{"POPIS", "Práce"}, {"MNOZ", 2}, {"PCENA", 300}, {"KCBD", 600}, {"TYPDPH", "210"}, {"SAZBADPH", 21}},
                 {{"POPIS", "Materiál"}, {"MNOZ", 1}, {"PCENA", 400}, {"KCBD", 400}, {"TYPDPH", "210"}, {"SAZBADPH", 21}}});
    const qint64 cislo =
        testsupport::hodnota(data(), QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")).toLongLong();
    ASSERT_NE(cislo, 76);
    const QString zdroj = testsupport::radky(data(), QStringLiteral("select * from H023 where FAKTURA = 76")).join(u'|');
    TFormU13* k = stiskniNaFakture(76, Qt::Key_F2, Qt::ShiftModifier);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->bF2 && k->f2shift);
    program->odpovedi().clear();
    program->odpovedi().fallback = ui::Yes;
    ASSERT_TRUE(k->btnZapsat->isEnabled());
    klikni(k->btnZapsat);
    zpracuj();
    EXPECT_FALSE(zpravy().contains(QStringLiteral("Fakturu se nepodařilo zapsat !"))) << zpravy().join(" | ").toStdString();
    // A copy is written once: the book browses again, at the new invoice.
    EXPECT_FALSE(k->bF2);
    EXPECT_TRUE(cislaSeznamu().contains(cislo));
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select PUVOD, ZAUCT, cast(KCZAPL as numeric(18,2)), DATVYST, DATZAPL,"
                                                        " VARSYM, NAZEV from H023 where FAKTURA = :P1"),
                                 {cislo}),
              QStringList{QStringLiteral("F|N|0|") + testsupport::hodnota(data(), QStringLiteral("select current_date from RDB$DATABASE"))
                          + QStringLiteral("||") + QString::number(cislo) + QStringLiteral("|ALFA")});
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select RADEK, POPIS, cast(KCBD as numeric(18,2)) from H024 where FAKTURA = :P1"
                                                        " and coalesce(CISLO, '') <> 'ZAOK' order by RADEK"),
                                 {cislo}),
              (QStringList{QStringLiteral("1|Práce|600"), QStringLiteral("2|Materiál|400")}));
    // The source invoice stays as it was.
    EXPECT_EQ(testsupport::radky(data(), QStringLiteral("select * from H023 where FAKTURA = 76")).join(u'|'), zdroj);
}

} // namespace
