// A received invoice offset against an issued one, as a user does it on a
// fresh start: the supplier's invoice typed into "Faktury přijaté", an
// invoice of 2 000,00 to the same firm into "Faktury vystavené", the page
// "Zápočty" of the issued book computed and "Zápis do faktur" answered Yes:
// both invoices are marked ZAP and their histories name the offset.
#include <QTabBar>
#include <QTabWidget>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "fakturyptest.h"
#include "platform/format.h"
#include "platform/ui.h"

namespace zapocetfp {

using namespace fakturyptest;

class ZapocetFPTest : public FakturyPTest {};

TEST_F(ZapocetFPTest, AReceivedInvoiceIsOffsetAgainstAnIssuedOne)
{
    TU001.FPUctPoZap = 0;
    TU001.FVUctPoZap = 0;
    TU002.FVTiskFa = 0;
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Kappa s.r.o."));
    radek(u("310"), u("1000"), u("Služby"));
    zapsat();
    const QString fp = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(fp.isEmpty()) << vse();

    // The issued invoice of 2 000,00 to the same firm, the address book's.
    ASSERT_TRUE(program->menu({u("Účetnictví"), u("Faktury vystavené")}));
    zpracuj();
    auto* fv = program->okno<TFormU13>();
    ASSERT_TRUE(fv);
    fv->DBGrid1->setFocus();
    klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(fv->bF2);
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        QLineEdit* e = fv->FrameUF3->EditPole(u("NAZEV"));
        e->setFocus();
        zpracuj();
        testsupport::pis(e, u("Kappa s.r.o."));
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
    MemTable& t = fv->U224;
    fv->FrameUF3->DBGridA2->setFocus();
    zpracuj();
    if (t.state() == MemTable::State::Browse) t.Append();
    t.FieldByName(u("POPIS")).setAsString(u("Práce"));
    t.FieldByName(u("MNOZ")).setAsCurrency(Currency::fromInt(1));
    t.FieldByName(u("PCENA")).setAsCurrency(Currency::fromInt(2000));
    t.FieldByName(u("TYPDPH")).setAsString(u("000"));
    t.Post();
    zpracuj();
    program->odpovedi().fallback = ui::Yes;
    UzivatelskyProgram::klikni(fv->btnZapsat);
    zpracuj();
    program->odpovedi().fallback = ui::No;
    if (fv->bF2) {
        UzivatelskyProgram::klikni(fv->btnZrusit);
        zpracuj();
    }
    const QString vydana = hodnota(u("select max(FAKTURA) from H023"));
    ASSERT_FALSE(vydana.isEmpty()) << vse();
    ASSERT_EQ(hodnota(u("select cast(KCCELC as numeric(18,2)) from H023")), u("2000")) << vse();

    // "Zápočty": computed, written into the invoices.
    QTabBar* tb = fv->PageControl1->tabBar();
    UzivatelskyProgram::klikni(tb, tb->tabRect(fv->PageControl1->indexOf(fv->TabSheet3)).center());
    UzivatelskyProgram::klikni(fv->btnVypocet);
    EXPECT_EQ(fv->LabelStavZap->text(), u("Hotovo !"));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    UzivatelskyProgram::klikni(fv->btnZapisZapocet);
    EXPECT_EQ(fv->LabelStavZap->text(), u("Hotovo !")) << vse();
    EXPECT_EQ(hodnota(u("select ZNAK from H021 where FAKTURA = :P1"), {fp}), u("ZAP"));
    EXPECT_EQ(hodnota(u("select ZNAK from H023 where FAKTURA = :P1"), {vydana}), u("ZAP"));
    const QString text = u("Proveden zápočet na částku ") + format::formatN(Currency::fromInt(1210), 12) + u("CZK ke dni ")
                         + QDate::currentDate().toString(u("d.M.yyyy"));
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = :P1 and TEXT starting with 'Proveden'"), {fp}), QStringList{text});
    EXPECT_EQ(radky(u("select TEXT from H074 where FAKTURA = :P1 and TEXT starting with 'Proveden'"), {vydana}), QStringList{text});
}

} // namespace zapocetfp
