// A received invoice as its user types it on a fresh first start: the book
// opened by its menu command, F2, a supplier typed by hand with its bank
// account, two recapitulation lines at two VAT rates, "Zapsat"; then the
// rows of the head, the lines, the history, the address book and the
// supplier's account, the posting offered and the invoice opened again; the
// invoice's VAT periods taken from its VAT date and the control statement of
// that period listing it; an invoice with VAT but no VAT date refused.
#include "fakturyptest.h"
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include "accounting/dph/formu51.h"
#include "accounting/formu11.h"
#include "platform/ui.h"
#include "shared/text/dates.h"
#include "platform/programtime.h"

namespace uzivatelfp {

using namespace fakturyptest;

class PrvniFakturaPTest : public FakturyPTest {};

TEST_F(PrvniFakturaPTest, ATypedSupplierInvoiceWithTwoRatesIsWrittenAsShown)
{
    ASSERT_TRUE(zacni()) << vse();
    EXPECT_EQ(UzivatelskyProgram::fokus(), ramec()->EditPole(u("DATVYST")));
    // due today + 10, not the issue date + 10
    EXPECT_EQ(naObrazovce("DATSPLAT"), programtime::today().addDays(10).toString(u("dd.MM.yyyy")));
    napis("NAZEV", u("Dodavatel Beta"));
    napis("ICO", u("25596641"));
    napis("CISLOUCTU", u("19-2000145399"));
    napis("SMER", u("0800"));
    napis("PUVDOKLAD", u("FA-2026-77"));
    napis("VARSYM", u("2026076"));
    napis("TEXTFA", u("Služby"));
    radek(u("310"), u("1000"));
    ASSERT_EQ(kniha->U222.RecordCount(), 1) << vse();
    const auto obrazovka = [this](std::initializer_list<const char*> pole) {
        QStringList s;
        for (const char* p : pole) s << naObrazovce(p);
        return s.join('|').toStdString();
    };
    EXPECT_EQ(obrazovka({"KCBD2", "KCDPH2", "KCCEL2", "FAKTCELK", "KCCELC"}), "1 000,00|210,00|1 210,00|1 210,00|1 210,00");
    radek(u("315"), u("100"), u("Materiál"));
    ASSERT_EQ(kniha->U222.RecordCount(), 2) << vse();
    // the reduced rate of today is 12 %
    EXPECT_EQ(obrazovka({"KCBD2", "KCDPH2", "KCBD1", "KCDPH1", "KCCEL1", "FAKTCELK", "KCCELC", "KCZAOK"}),
              "1 000,00|210,00|100,00|12,00|112,00|1 322,00|1 322,00|0,00");
    program->odpovedi().answer(ui::Yes);  // "Dodavatel nenalezen v adresáři ! … ?"
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat(true);
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    EXPECT_TRUE(zpravy().contains(u("Byla zapsána faktura číslo ") + n)) << vse();
    EXPECT_TRUE(zpravy().contains(u("Zaúčtovat fakturu ?"))) << vse();
    // the next invoice begins at once, empty, and is left with "Zrušit zápis"
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(naObrazovce("NAZEV"), QString());
    EXPECT_EQ(kniha->U222.RecordCount(), 0);
    UzivatelskyProgram::klikni(kniha->btnZrusit);
    zpracuj();
    EXPECT_FALSE(kniha->bF2 || kniha->bF9);
    // the head as the screen showed it, the supplier joined the address book with its account once
    EXPECT_EQ(radky(u("select DRUH, ZAUCT, NAZEV, ICO, CISLOUCTU, SMER, PUVDOKLAD, KCBD2, KCDPH2, KCBD1, FAKTCELK, DATSPLAT, "
                      "HLASENIDPH, BP, MENA, KURZ from H021")),
              QStringList{u("B|N|Dodavatel Beta|25596641|19-2000145399|0800|FA-2026-77|1000|210|100|1322|") + programtime::today().addDays(10).toString(u("dd.MM.yyyy")) + u("|N|N|CZK|1")})
        << vse();
    EXPECT_EQ(radky(u("select RADEK, TYPDPH, KCBD, MJ, MNOZ, CENA, POPIS, UCET from H022 order by RADEK")),
              (QStringList{u("1|310|1000|Kč|1|1000|Služby|000000"), u("2|315|100|Kč|1|100|Materiál|000000")}));
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = :P1"), {n}), QStringList{u("Zápis faktury ")});
    const QString cislo = hodnota(u("select CISLO from H021"));
    EXPECT_EQ(radky(u("select CISLO, NAZEV, ICO, DAN from H031")), QStringList{cislo + u("|Dodavatel Beta|25596641|N")});
    EXPECT_EQ(radky(u("select CISLO, RADEK, CISLOUCTU, SMER from H032")), QStringList{cislo + u("|1|19-2000145399|0800")});

    // Opened again with F9, its variable symbol typed and written: the same number, its history says so.
    ASSERT_TRUE(zacni(Qt::NoModifier, Qt::Key_F9)) << vse();
    EXPECT_EQ(naObrazovce("FAKTURA"), n);
    EXPECT_EQ(naObrazovce("KCBD2"), u("1 000,00"));
    EXPECT_EQ(naObrazovce("NAZEV"), u("Dodavatel Beta"));
    napis("VARSYM", u("2026077"));
    zapsat();
    EXPECT_EQ(radky(u("select FAKTURA, VARSYM, KCBD2, KCBD1 from H021")), QStringList{n + u("|2026077|1000|100")}) << vse();
    EXPECT_EQ(radky(u("select RADEK, TYPDPH, KCBD from H022 order by RADEK")), (QStringList{u("1|310|1000"), u("2|315|100")}));
    EXPECT_EQ(hodnota(u("select count(*) from H021")), u("1")) << vse();
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = :P1 order by ID"), {n}),
              (QStringList{u("Zápis faktury "), u("Oprava faktury ")}));
    EXPECT_EQ(hodnota(u("select count(*) from H032")), u("1"));
    EXPECT_EQ(hodnota(u("select count(*) from H031")), u("1"));
}

} // namespace uzivatelfp

namespace uzivatelfp {

TEST_F(PrvniFakturaPTest, AnsweringYesToPostingWritesTheJournalAndMarksTheInvoicePosted)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Omega"));
    napis("VARSYM", u("11"));
    napis("TEXTFA", u("Služby"));
    napis("UCETUC", u("321000"));
    radek(u("310"), u("1000"), QString(), u("518000"));
    program->odpovedi().answer(ui::Yes);   // "Dodavatel nenalezen v adresáři ! … ?"
    program->odpovedi().answer(ui::Yes);   // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    TFormU11* d = program->okno<TFormU11>();
    ASSERT_TRUE(d) << vse();
    ASSERT_TRUE(d->bF2) << vse();
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(d->btnZapsat);
    zpracuj();
    const QString ucetDph = hodnota(u("select UCETDPH from HC06 where TYPDPH = '310'")).trimmed();
    EXPECT_EQ(hodnota(u("select count(*) from H052 where ZDROJ = 'FP' and DOKLAD = :P1 and KC = 210 and UCETM = :P2"), {n, ucetDph}),
              u("1")) << radky(u("select UCETM, UCETD, KC from H052")).join('\n').toStdString() << vse();
    EXPECT_EQ(hodnota(u("select ZAUCT from H021 where FAKTURA = :P1"), {n}), u("A")) << vse();
}

} // namespace uzivatelfp

namespace uzivatelfp {

class KontrolniHlaseniFPTest : public PrvniFakturaPTest {
protected:
    // "Účetnictví → DPH", the period typed, the control statement's tab
    // clicked, F8; the messages of the computation are left to read.
    TFormU51* kontrolniHlaseni(int obdobi)
    {
        EXPECT_TRUE(program->menu({u("Účetnictví"), u("DPH")}));
        zpracuj();
        TFormU51* w = program->okno<TFormU51>();
        if (!w) {
            ADD_FAILURE() << "the VAT window did not open";
            return nullptr;
        }
        UzivatelskyProgram::klikni(w->DBEdit1);
        testsupport::prepis(w->DBEdit1, QString::number(obdobi));
        klavesa(Qt::Key_Tab);
        zpracuj();
        EXPECT_EQ(w->U004.FieldByName(u("ObdobiDPH")).AsInteger(), obdobi) << vse();
        QTabBar* zalozky = w->PageControl1->tabBar();
        QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(5).center());
        zpracuj();
        EXPECT_EQ(w->PageControl1->currentIndex(), 5);
        program->odpovedi().clear();
        klavesa(Qt::Key_F8);
        zpracuj();
        EXPECT_TRUE(w->vypKH) << vse();
        return w;
    }
};

// A payer's received invoice belongs to the VAT return and the control
// statement of its VAT date even when nobody touches a date: written with
// F2, it carries both periods, and "Kontrolní hlášení → Výpočet" of that
// period lists it in B.2 with the supplier's VAT number.
TEST_F(KontrolniHlaseniFPTest, AnInvoiceWrittenWithF2ReachesTheControlStatementOfItsVatDate)
{
    ASSERT_NE(TH002.PlatceDPH.str().trimmed(), u("N"));
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel a.s."));
    napis("DIC", u("CZ26030110"));
    napis("PUVDOKLAD", u("FP-2026-1"));
    napis("VARSYM", u("20261"));
    napis("TEXTFA", u("Služby"));
    radek(u("310"), u("10000"));
    program->odpovedi().answer(ui::Yes);  // "Dodavatel nenalezen v adresáři ! … ?"
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    const QDate datum = TH002.DatumZapis;
    const int obdobi = VratObdobiDPH(datum);
    EXPECT_EQ(radky(u("select DATDPH, OBDOBIDPH, OBDOBIKH, KCCELC from H021 where FAKTURA = :P1"), {n}),
              QStringList{datum.toString(u("dd.MM.yyyy")) + u("|%1|%2|12100").arg(obdobi).arg(VratObdobiKH(datum))})
        << vse();

    TFormU51* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(w = kontrolniHlaseni(obdobi));
    ASSERT_TRUE(w);
    // Nothing of the period left out, so nothing to say.
    EXPECT_TRUE(zpravy().isEmpty()) << vse();
    EXPECT_EQ(radky(u("select DOKLAD, DIC, EVCISDOK, KCBD2, KCDPH2 from U142 where CU = :P1 and VETA = 'B2'"),
                    {int(TH002.LanCisloPC)}),
              QStringList{n + u("|CZ26030110|FP-2026-1|10000|2100")})
        << vse();
    EXPECT_EQ(radky(u("select POCET, KCBD2, KCDPH2 from U141 where CU = :P1 and VETA = 'B2'"), {int(TH002.LanCisloPC)}),
              QStringList{u("1|10000|2100")});
    EXPECT_EQ(w->DBGridKH1->item(6, 0)->text(), u("B2"));
    EXPECT_EQ(w->DBGridKH1->item(6, 1)->text(), u("1"));
}

// An invoice whose control-statement period the user moved to the next
// month (and whose VAT period he kept) is not in this month's statement: the
// computation names it.
TEST_F(KontrolniHlaseniFPTest, AnInvoiceOfTheVatPeriodOutsideTheStatementIsNamed)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Delta"));
    napis("DIC", u("CZ26030110"));
    napis("PUVDOKLAD", u("D-7"));
    napis("VARSYM", u("7"));
    napis("TEXTFA", u("Služby"));
    radek(u("310"), u("20000"));
    const int obdobi = VratObdobiDPH(TH002.DatumZapis);
    const int dalsi = VratObdobiKH(TH002.DatumZapis.addMonths(1));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::No);   // "Nastavit období DPH na … ?"
    napis("OBDOBIKH", QString::number(dalsi));
    EXPECT_EQ(zpravy(), QStringList{u("Nastavit období DPH na %1 ?").arg(dalsi)});
    EXPECT_EQ(kniha->U221.FieldByName(u("OBDOBIDPH")).AsInteger(), obdobi) << vse();
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);  // "Dodavatel nenalezen v adresáři ! … ?"
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat();
    const QString n = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(n.isEmpty()) << vse();
    ASSERT_EQ(radky(u("select OBDOBIDPH, OBDOBIKH from H021 where FAKTURA = :P1"), {n}),
              QStringList{u("%1|%2").arg(obdobi).arg(dalsi)});

    TFormU51* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(w = kontrolniHlaseni(obdobi));
    ASSERT_TRUE(w);
    EXPECT_EQ(hodnota(u("select count(*) from U142 where CU = :P1"), {int(TH002.LanCisloPC)}), u("0"));
    ASSERT_EQ(zpravy().size(), 1) << vse();
    EXPECT_TRUE(zpravy().front().startsWith(u("Doklady s obdobím DPH %1, které nejsou v kontrolním hlášení").arg(obdobi))) << vse();
    EXPECT_TRUE(zpravy().front().contains(u("\rFP %1 - období KH %2").arg(n).arg(dalsi))) << vse();
}

// A payer's invoice with VAT whose VAT date the user emptied is refused with
// a message; nothing is written and the entry stays open with its data; the
// date typed again brings its period back without a question.
TEST_F(PrvniFakturaPTest, AnInvoiceWithVatButWithoutAVatDateIsRefused)
{
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Dodavatel Gama"));
    napis("VARSYM", u("3"));
    napis("TEXTFA", u("Služby"));
    radek(u("310"), u("1000"));
    // The VAT date deleted: its text selected, Delete, Tab.
    QLineEdit* duzp = ramec()->EditPole(u("DATDPH"));
    ASSERT_TRUE(duzp);
    duzp->setFocus();
    zpracuj();
    duzp->selectAll();
    QTest::keyClick(duzp, Qt::Key_Delete);
    QTest::keyClick(duzp, Qt::Key_Tab);
    zpracuj();
    ASSERT_TRUE(kniha->U221.FieldByName(u("DATDPH")).isNull()) << duzp->text().toStdString();
    program->odpovedi().clear();
    zapsat();
    EXPECT_TRUE(zpravy().contains(u("Nebylo zadáno datum uskutečnění zdanitelného plnění (DUZP) !\rFakturu s DPH nelze zapsat !")))
        << vse();
    for (const char* t : {"H021", "H022", "H072", "H031"})
        EXPECT_EQ(hodnota(u("select count(*) from ") + QLatin1String(t)), u("0")) << t;
    EXPECT_TRUE(kniha->bF2);
    EXPECT_EQ(naObrazovce("NAZEV"), u("Dodavatel Gama"));
    EXPECT_EQ(kniha->U222.RecordCount(), 1);

    // The VAT date typed again: the emptied VAT period takes its period
    // without a question, and the invoice is written with both periods.
    const QDate datum = TH002.DatumZapis;
    program->odpovedi().clear();
    napis("DATDPH", datum.toString(u("dd.MM.yyyy")));
    EXPECT_TRUE(zpravy().isEmpty()) << vse();
    EXPECT_EQ(kniha->U221.FieldByName(u("OBDOBIDPH")).AsInteger(), VratObdobiDPH(datum));
    program->odpovedi().answer(ui::Yes);  // "Dodavatel nenalezen v adresáři ! … ?"
    program->odpovedi().answer(ui::No);   // "Zaúčtovat fakturu ?"
    zapsat();
    EXPECT_EQ(radky(u("select DATDPH, OBDOBIDPH, OBDOBIKH from H021")),
              QStringList{datum.toString(u("dd.MM.yyyy")) + u("|%1|%2").arg(VratObdobiDPH(datum)).arg(VratObdobiKH(datum))})
        << vse();
}

} // namespace uzivatelfp
