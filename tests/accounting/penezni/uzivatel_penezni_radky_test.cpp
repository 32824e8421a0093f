// The lines of the cash journal as a bookkeeper of a single-entry firm types
// them from a fresh first start: posting templates, a second invoice picked
// into a paying line, the invoice list's F7, the colours of the lines, the
// rate of a foreign account, an other document, and the caption following
// the accounting period.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QtTest/QTest>
#include "accounting/formu01.h"
#include "accounting/formuc1.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/penezni/formu21.h"
#include "books/formc01.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace penezni_radky_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

QDate dnes() { return TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today(); }

// The journal opened from its menu item of a single-entry firm with a CZK
// bank account, F2 and the account typed: the first line open.
TFormU21* novyDoklad(UzivatelskyProgram& p, bool prvniRadek = true)
{
    [&] {
        ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
        ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")}, {"SMER", QStringLiteral("0800")}}));
    }();
    if (!p.menu({u("Účetnictví"), u("Peněžní deník")})) return nullptr;
    TFormU21* k = p.okno<TFormU21>();
    if (!k) return nullptr;
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    napis(k->EditKod, u("1"));
    if (prvniRadek) {
        k->DBGrid41->setFocus();
        zpracuj();
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    return k;
}

// The template's number typed into line `radek`: the picker shows the
// templates on the one typed, `klavesa` taken there (Enter chooses it).
void predkontace(TFormU21* k, int radek, const QString& cislo, QString& nabizeno, Qt::Key klavesa = Qt::Key_Return)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01);
        nabizeno = c01->pFIBDataSetC.TextPole(QStringLiteral("CISLO")).trimmed();
        QTest::keyClick(c01->DBGridC, klavesa);
    });
    bunka(k->DBGrid41, radek, "CISLO", cislo);
}

QString sloupec(TFormU21* k) { return k->ModelU042->fieldName(k->DBGrid41->currentIndex().column()); }

// Typed into the cell the entry stands on, then Enter.
void pisSem(const QString& text)
{
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// A firm offering posting templates: a template's number typed in lower case
// fills the line's posting kind with its sign, text and centre, and sends the
// entry to the amount, or to the symbol when the template has a unit.
TEST(UzivatelPenezniRadky, APostingTemplateFillsTheLineAndSendsTheEntryOn)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    testsupport::proved(DataModule1->pFIBDBData, "update U001 set BAPREDKONTACE = 1");
    TU001.BaPredkontace = 1;
    const auto zpet = qScopeGuard([] { TU001.BaPredkontace = 0; });
    // The templates as the item list keeps them: items of kind 4.
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, DP, STRED) values ('NAJEM', 'Nájem', 'Nájem kanceláře', '', '4', '55', '')");
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, DP, STRED) values ('TRZBA', 'Tržba', 'Tržba za služby', 'ks', '4', '21', '')");
    TFormU21* k = novyDoklad(p);
    ASSERT_TRUE(k);
    ASSERT_EQ(k->ModelU042->columnOf(u("CISLO")), 0);
    QString nabizeno;
    ASSERT_NO_FATAL_FAILURE(predkontace(k, 0, u("najem"), nabizeno));
    EXPECT_EQ(nabizeno, u("NAJEM"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(k->U042.TextPole(u("CISLO")).trimmed(), u("NAJEM"));
    EXPECT_EQ(k->U042.TextPole(u("DP")).trimmed(), u("55"));
    EXPECT_EQ(k->U042.TextPole(u("ZNAK")).trimmed(), u("V"));
    EXPECT_EQ(k->U042.TextPole(u("POZNAMKA")).trimmed(), u("Nájem kanceláře"));
    EXPECT_EQ(sloupec(k), u("CASTKA"));
    pisSem(u("8000"));
    k->DBGrid41->setCurrentIndex(k->ModelU042->index(0, k->ModelU042->columnCount() - 1));
    UzivatelskyProgram::klavesa(Qt::Key_Return);   // the next line
    zpracuj();
    ASSERT_EQ(k->ModelU042->rowCount(), 2);
    // The picker left with Esc: the line keeps what it holds.
    ASSERT_NO_FATAL_FAILURE(predkontace(k, 1, u("TRZBA"), nabizeno, Qt::Key_Escape));
    EXPECT_TRUE(k->U042.TextPole(u("DP")).trimmed().isEmpty());
    ASSERT_NO_FATAL_FAILURE(predkontace(k, 1, u("TRZBA"), nabizeno));
    EXPECT_EQ(nabizeno, u("TRZBA"));
    EXPECT_EQ(k->U042.TextPole(u("ZNAK")).trimmed(), u("P"));
    EXPECT_EQ(k->U042.TextPole(u("DP")).trimmed(), u("21"));
    EXPECT_EQ(sloupec(k), u("VARSYM"));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 1, "CASTKA", u("1500")));

    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the control balance left at 0
    klikni(k->btnZapsat);
    EXPECT_EQ(radky(u("select RADEK, ZNAK, DP, POZNAMKA, CASTKA from H042 order by RADEK")),
              (QStringList{u("1|V|55|Nájem kanceláře|8000"), u("2|P|21|Tržba za služby|1500")}))
        << zpravy(p).toStdString();
}

// A firm without templates does not show their column.
TEST(UzivatelPenezniRadky, WithoutTemplatesTheTemplateColumnIsNotShown)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_EQ(TU001.BaPredkontace, 0);
    TFormU21* k = novyDoklad(p);
    ASSERT_TRUE(k);
    EXPECT_LT(k->ModelU042->columnOf(u("CISLO")), 0);
}

// A line paying a received invoice, its amount lowered to a part payment
// (drawn on lime), then a second invoice picked into it: the amounts are
// taken only when the user agrees. F7 in the list shows the listed invoice.
TEST(UzivatelPenezniRadky, ASecondInvoicePickedIntoALineAsksBeforeTakingItsAmounts)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const char* h : {"(260001, 1, 'Beta s.r.o.', 7788, 1210, 1210, 0, 'CZK', 1, :P1)",
                          "(260002, 1, 'Gamma s.r.o.', 9900, 500, 500, 0, 'CZK', 1, :P1)"})
        testsupport::proved(DataModule1->pFIBDBData,
                            QStringLiteral("insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, KCZAPL, MENA, KURZ, DATVYST) "
                                           "values %1").arg(QString::fromUtf8(h)),
                            {dnes()});
    TFormU21* k = novyDoklad(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("v")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260001")));
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();   // a fresh line: nothing asked
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(1210));
    const int castka = k->ModelU042->columnOf(u("CASTKA"));
    const auto barva = [&](int r, int c, int role) { return k->ModelU042->data(k->ModelU042->index(r, c), role).value<QColor>(); };
    EXPECT_NE(barva(0, castka, Qt::BackgroundRole), QColor(0x00, 0xFF, 0x00));   // paid whole
    EXPECT_EQ(barva(0, 0, Qt::ForegroundRole), QColor(Qt::red));                  // an expense
    EXPECT_EQ(barva(0, 0, Qt::BackgroundRole), QColor(0xCE, 0xFF, 0xFF));         // the line worked on
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("1000")));
    EXPECT_EQ(barva(0, castka, Qt::BackgroundRole), QColor(0x00, 0xFF, 0x00));   // a part payment

    // The second invoice, the amounts kept.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260002")));
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(zpravy(p), u("Přepsat částky podle faktury ?"));
    EXPECT_EQ(k->U042.TextPole(u("FAKTURA")).trimmed(), u("260002"));
    EXPECT_EQ(k->U042.TextPole(u("VARSYM")).trimmed(), u("9900"));
    EXPECT_TRUE(k->U042.TextPole(u("POZNAMKA")).contains(u("Gamma s.r.o."))) << k->U042.TextPole(u("POZNAMKA")).toStdString();
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(1000));

    // Picked again, the amounts taken.
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    ASSERT_NO_FATAL_FAILURE(napis(k->EditFaktura, u("260002")));   // the search bar
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    EXPECT_EQ(zpravy(p), u("Přepsat částky podle faktury ?"));
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(500));

    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("52")));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the control balance left at 0
    klikni(k->btnZapsat);
    EXPECT_EQ(radky(u("select RADEK, ZNAK, FAKTURA, KNIHA, CASTKA from H042")), QStringList{u("1|V|260002|FP|500")})
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select FAKTURA, KCZAPL from H021 order by FAKTURA")), (QStringList{u("260001|0"), u("260002|500")}));

    // F7 in the invoice list shows the invoice the list stands on.
    ASSERT_TRUE(k->bF2);   // the next document
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("v")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "FAKTURA", u("260001")));
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->DBGrid42) << zpravy(p).toStdString();
    QTest::keyClick(k->DBGrid42, Qt::Key_F7);
    zpracuj();
    auto* fp = p.okno<TFormU12>();
    ASSERT_TRUE(fp) << zpravy(p).toStdString();
    EXPECT_EQ(fp->klic1v(), u("260001"));
}

// "Kurz" on a euro account loads the rate of the document's date from the
// rate list, into the head and the line being typed; on a CZK document it
// says in the status line that there is none to load.
TEST(UzivatelPenezniRadky, TheRateButtonLoadsTheRateOfAForeignAccountOnly)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
    // The euro in the currency list and the day's rate in the rate list, as the user keeps them.
    testsupport::proved(DataModule1->pFIBDBData, "insert into HS03 (KOD, NAZEVMENY, KURZ, MNOZSTVI) values ('EUR', 'Euro', 25, 1)");
    testsupport::proved(DataModule1->pFIBDBData, "insert into HS04 (KOD, DATUM, KURZ) values ('EUR', :P1, 25.125)", {dnes()});
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145401")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("EUR")}}));
    ASSERT_EQ(radky(u("select MENA from HC03 where KOD = 1")), QStringList{u("EUR")});
    const QStringList kniha = radky(u("select KOD from H015 where TYPKNIHY = 'U1' order by KOD"));
    ASSERT_FALSE(kniha.isEmpty());
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->btnKurz->isEnabled());   // browsing
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    k->DBComboBox401->setCurrentText(u("O"));   // an other document: in CZK
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, kniha[0]));
    UkazPrubeh(QString());
    klikni(k->btnKurz);
    EXPECT_EQ(TextPanelu(6), u("Pro CZK nelze načíst kurz !"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), k->DBGrid41);
    EXPECT_FALSE(k->EditKurz->isVisible());

    // The euro account.
    klikni(k->btnZrusit);
    ASSERT_FALSE(k->bF2);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1")));
    ASSERT_TRUE(k->CheckBoxCM->isChecked());
    EXPECT_TRUE(k->EditKurz->isVisible());
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);   // the first line
    zpracuj();
    ASSERT_EQ(k->ModelU042->rowCount(), 1);
    klikni(k->btnKurz);
    EXPECT_EQ(k->hlava.kurz, Currency::fromDouble(25.125));
    EXPECT_EQ(k->U042.CastkaPole(u("KURZ")), Currency::fromDouble(25.125));
    EXPECT_EQ(k->EditKurz->text(), u("25,125"));
    EXPECT_TRUE(k->EditKurz->styleSheet().contains(u("red")));
    EXPECT_EQ(UzivatelskyProgram::fokus(), k->DBGrid41);
    // The line in euros: its CZK amount at that rate.
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("21")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CM", u("100")));
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromDouble(2512.5));
}

// An other document of book "U1": its number shown at F2 is taken at the write.
TEST(UzivatelPenezniRadky, AnOtherDocumentIsWrittenFromTheWindowUnderTheNumberItShowed)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    TFormU21* k = novyDoklad(p, false);
    ASSERT_TRUE(k);
    const QStringList kniha = radky(u("select KOD, AKTCISLO from H015 where TYPKNIHY = 'U1' order by KOD"));
    ASSERT_FALSE(kniha.isEmpty()) << "a new firm has no book of other documents";
    const QString kod = kniha[0].section(u("|"), 0, 0), cislo = kniha[0].section(u("|"), 1, 1);
    klikni(k->btnZrusit);
    ASSERT_FALSE(k->bF2);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    k->DBComboBox401->setCurrentText(u("O"));
    zpracuj();
    EXPECT_EQ(UzivatelskyProgram::fokus(), k->EditKod);
    EXPECT_EQ(k->LabelVypis->text(), u("Doklad"));
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, kod));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString nahled = k->EditVypis->text();
    ASSERT_FALSE(nahled.isEmpty());
    EXPECT_EQ(k->EditDoklad->text(), nahled);
    // Only shown: the series has not moved.
    EXPECT_EQ(radky(u("select AKTCISLO from H015 where TYPKNIHY = 'U1' and KOD = ") + kod), QStringList{cislo});
    k->DBGrid41->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "ZNAK", u("v")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("55")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "POZNAMKA", u("Zápočet nájmu")));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("4000")));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();   // no control balance for a book
    EXPECT_EQ(radky(u("select TYP, KOD, DOKLAD, RADEK, ZNAK, DP, CASTKA from H042")),
              QStringList{u("O|") + kod + u("|") + nahled + u("|1|V|55|4000")});
    EXPECT_EQ(radky(u("select CISDOK from H016 where TYP = 'U1' and KOD = ") + kod), QStringList{nahled});
}

// The caption shows the accounting period: read again with another month,
// the open window follows.
TEST(UzivatelPenezniRadky, TheCaptionFollowsTheAccountingPeriod)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    zpracuj();
    const QString rok = QString::number(TU001.Rok);
    EXPECT_EQ(k->windowTitle(), u("Peněžní deník - ") + QString::number(TU001.Mes) + u("/") + rok);
    const int jiny = TU001.Mes == 7 ? 8 : 7;
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update U001 set MES = %1").arg(jiny));
    ASSERT_TRUE(FormU01->NactiU001(true));
    zpracuj();
    EXPECT_EQ(k->windowTitle(), u("Peněžní deník - %1/").arg(jiny) + rok);
}

// The texts of bank operations typed in "Číselníky → Účetnictví": a waiting
// statement's line whose counter-party name holds such a text is taken over
// with its posting kind.
TEST(UzivatelPenezniRadky, ABankOperationTextTypedInTheCodeListGivesATakenOverLineItsPostingKind)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}}));
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"VYPIS", QStringLiteral("17")}}));
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Účetnictví")}));
    auto* c = p.okno<TFormUC1>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->windowTitle(), u("Číselníky - účetnictví"));
    ASSERT_TRUE(c->btn22 && c->btn31 && c->btn32);
    // The posting kinds and the cash texts a new firm has.
    p.klikni(c->btn22);
    EXPECT_EQ(c->Tabulka, u("UC11"));
    EXPECT_GT(c->CRDBGrid1->model()->rowCount(), 10);
    p.klikni(c->btn31);
    EXPECT_EQ(c->Tabulka, u("UC23"));
    EXPECT_GT(c->CRDBGrid1->model()->rowCount(), 0);
    p.klikni(c->btn32);
    ASSERT_EQ(c->Tabulka, u("UC24"));
    EXPECT_EQ(c->CRDBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(c->CRDBGrid1->model()->headerData(0, Qt::Horizontal).toString(), u("Text bankovní operace"));
    p.klikni(c->CRDBGrid1);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    UzivatelskyProgram::pis(u("NÁJEM"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::pis(u("55"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    p.klikni(c->btnUloz);
    zpracuj();
    EXPECT_EQ(radky(u("select TEXT, DP from UC24")), QStringList{u("NÁJEM|55")}) << zpravy(p).toStdString();

    // A statement waiting, as the statement import leaves it.
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (1, 17, 10017, :P1, 0, -300)", {dnes()});
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, NAZEVPUCTU, MENA) values (1, 17, 1, :P1, -300, 'Nájem kanceláře', 'CZK')",
                        {dnes()});
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1"), Qt::Key_Tab));
    ASSERT_EQ(k->ModelU042->rowCount(), 1) << zpravy(p).toStdString();
    k->U042.First();
    EXPECT_EQ(k->U042.TextPole(u("DP")).trimmed(), u("55"));
    EXPECT_EQ(k->U042.TextPole(u("ZNAK")).trimmed(), u("V"));
}

// What a user may type wrong into the window: an amount with letters or one
// the journal cannot hold is told and left out of the line, a rate that is
// no rate is told, a date of another year is warned of and the write refused
// with nothing stored.
TEST(UzivatelPenezniRadky, BadInputTypedIntoTheWindowIsToldAndNothingWrongIsWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    TFormU21* k = novyDoklad(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "DP", u("13")));
    for (const char* castka : {"abc", "10000000000000", "1e5"}) {
        SCOPED_TRACE(castka);
        p.odpovedi().clear();
        ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u(castka)));
        EXPECT_EQ(zpravy(p), u("\"") + u(castka) + u("\" není platná částka !"));
        EXPECT_TRUE(k->U042.CastkaPole(u("CASTKA")).isZero());
    }
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("99999999999")));   // the most a line holds
    EXPECT_EQ(k->U042.CastkaPole(u("CASTKA")), Currency::fromInt(99999999999LL));
    ASSERT_NO_FATAL_FAILURE(bunka(k->DBGrid41, 0, "CASTKA", u("250")));
    for (const char* kurz : {"abc", "-1", "0"}) {
        SCOPED_TRACE(kurz);
        p.odpovedi().clear();
        k->EditKurz->setVisible(true);   // the rate of the head, as a foreign document shows it
        ASSERT_NO_FATAL_FAILURE(napis(k->EditKurz, u(kurz)));
        EXPECT_EQ(zpravy(p), u("\"") + u(kurz) + u("\" není platný kurz !"));
        EXPECT_EQ(k->hlava.kurz, Currency::fromInt(1));
    }
    // A date of next year: warned at once, refused at the write.
    p.odpovedi().clear();
    const QString jinyRok = QDate(TU001.Rok + 1, 1, 15).toString(u("dd.MM.yyyy"));
    ASSERT_NO_FATAL_FAILURE(napis(k->EditDatum, jinyRok));
    EXPECT_EQ(zpravy(p), u("Chybný datum - špatný rok !\rDoklad nebude možné zapsat !"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the control balance, should it be asked
    klikni(k->btnZapsat);
    EXPECT_TRUE(zpravy(p).contains(u("špatný rok"))) << zpravy(p).toStdString();
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(radky(u("select count(*) from H042")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select VYPIS, CR, DB from HC03 where KOD = 1")).value(0).section(u("|"), 1), u("0|0"));
}

// A firm that splits invoice payments by posting kinds (not a VAT payer): a
// waiting statement's payment of a received invoice is taken over as one
// line per posting kind of the invoice, each at its base amount and the last
// one taking the rest, written as such, and the invoice paid.
TEST(UzivatelPenezniRadky, ATakenOverPaymentIsSplitByThePostingKindsOfItsInvoiceAndWritten)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"JU", "A"}, {"PLATCEDPH", "N"}}));
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"VYPIS", QStringLiteral("17")}}));
    testsupport::proved(DataModule1->pFIBDBData, "update U001 set JUROZUCTDP = 1, JUZAOKROZ = 2");
    TU001.JURozuctDP = 1;
    TU001.JUZaokRoz = 2;
    const auto zpet = qScopeGuard([] { TU001.JURozuctDP = 0; TU001.JUZaokRoz = 0; });
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H021 (FAKTURA, KNIHA, NAZEV, VARSYM, KCCELC, FAKTCELK, KCZAPL, MENA, KURZ, DATVYST) "
                        "values (260040, 1, 'Beta s.r.o.', 940, 1210, 1210, 0, 'CZK', 1, :P1)",
                        {dnes()});
    int id = 0;
    for (const auto& [dp, kcbd] : {std::pair{"51", 600}, std::pair{"52", 400}})
        testsupport::vloz(DataModule1->pFIBDBData, "H022",
                          {{"ID", ++id}, {"FAKTURA", qlonglong(260040)}, {"RADEK", id}, {"POPIS", u("Zboží")}, {"SAZBADPH", 21},
                           {"KCBD", kcbd}, {"DP", u(dp)}});
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H043 (KNIHA, VYPIS, DOKLADUC, DATUM, KURZ, KONSTAV) values (1, 17, 10017, :P1, 0, -1210)", {dnes()});
    testsupport::proved(DataModule1->pFIBDBData,
                        "insert into H044 (KNIHA, VYPIS, RADEK, VALUTA, OBRAT, MENA, VARSYM) values (1, 17, 1, :P1, -1210, 'CZK', 940)",
                        {dnes()});
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Peněžní deník")}));
    TFormU21* k = p.okno<TFormU21>();
    ASSERT_TRUE(k);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_NO_FATAL_FAILURE(napis(k->EditKod, u("1"), Qt::Key_Tab));
    QStringList v;
    for (int r = 0; r < k->U042.shownRowCount(); ++r) {
        const auto h = [&](const char* n) { return k->U042.shownValueAt(r, k->U042.fieldIndex(QLatin1String(n))); };
        v << h("DP").toString() + u("|") + h("CASTKA").value<Currency>().toString(2) + u("|") + h("FAKTURA").toString();
    }
    EXPECT_EQ(v, (QStringList{u("51|600.00|260040"), u("52|610.00|260040")})) << zpravy(p).toStdString();
    EXPECT_EQ(k->LabelRozdil->text().remove(QChar(0x00A0)).remove(QLatin1Char(' ')), u("0,00"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select RADEK, ZNAK, DP, KNIHA, FAKTURA, CASTKA from H042 order by RADEK")),
              (QStringList{u("1|V|51|FP|260040|600"), u("2|V|52|FP|260040|610")}));
    EXPECT_EQ(radky(u("select KCZAPL from H021 where FAKTURA = 260040")), QStringList{u("1210")});
    EXPECT_EQ(radky(u("select count(*) from H043 where DOKLADUC = 10017 and DATUMUC is not null")), QStringList{u("1")});
}

} // namespace penezni_radky_test
