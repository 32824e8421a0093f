// A received invoice offset against an issued one, as a user does it on a
// fresh start: the partner's invoice of 1 210,00 typed into "Faktury
// přijaté", an invoice of 86,00 to the same firm into "Faktury vystavené",
// the page "Zápočty" of the issued book computed and "Zápis do faktur"
// answered with Enter: the issued invoice is paid in full, the received one
// 86,00 of its 1 210,00, both marked ZAP with the offset in their histories,
// and a new calculation offers only the 1 124,00 left.
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QAction>
#include <QMenu>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "fakturyptest.h"
#include "support/fakturytest.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "platform/programtime.h"

namespace zapocetfp {

using namespace fakturyptest;

class ZapocetFPTest : public FakturyPTest {};

TEST_F(ZapocetFPTest, AnOffsetPaysBothInvoicesAndANewCalculationOffersTheRest)
{
    TU001.FPUctPoZap = 0;
    TU001.FVUctPoZap = 0;
    TU002.FVTiskFa = 0;
    ASSERT_TRUE(zacni()) << vse();
    napis("NAZEV", u("Kappa s.r.o."));
    napis("VARSYM", u("1001"));
    radek(u("310"), u("1000"), u("Služby"));
    zapsat();
    const QString fp = hodnota(u("select max(FAKTURA) from H021"));
    ASSERT_FALSE(fp.isEmpty()) << vse();

    // The issued invoice of 86,00 to the same firm, the address book's.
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
    ASSERT_NO_FATAL_FAILURE(fakturytest::pridejRadek(fv, u("Práce"), u("1"), u("86"), u("000")));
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
    ASSERT_EQ(hodnota(u("select cast(KCCELC as numeric(18,2)) from H023")), u("86")) << vse();
    ASSERT_EQ(hodnota(u("select cast(KCCELC as numeric(18,2)) from H021")), u("1210")) << vse();

    // "Zápočty": computed; the received invoice offsets 86,00 of its 1 210,00.
    QTabBar* tb = fv->PageControl1->tabBar();
    UzivatelskyProgram::klikni(tb, tb->tabRect(fv->PageControl1->indexOf(fv->TabSheet3)).center());
    UzivatelskyProgram::klikni(fv->btnVypocet);
    EXPECT_EQ(fv->LabelStavZap->text(), u("Hotovo !"));
    const auto kc = [](int c) { return format::formatN(Currency::fromInt(c), 12).trimmed(); };
    const auto sloupec = [](QTableView* g, const char* pole) {
        QAbstractItemModel* m = g->model();
        QStringList out;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == QLatin1String(pole))
                for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    };
    EXPECT_EQ(sloupec(fv->CRDBGridA32, "KCNEZAPL"), QStringList{kc(1210)});
    EXPECT_EQ(sloupec(fv->CRDBGridA32, "CASTKAZAP"), QStringList{kc(86)});
    EXPECT_EQ(sloupec(fv->CRDBGridA33, "CASTKAZAP"), QStringList{kc(86)});

    // Both sides taken out ("Zruš vše"): an offset of 0,00 is refused before the question.
    const auto menu = [fv](QTableView* g, const char* akce) {
        UzivatelskyProgram::klikni(g->viewport(), g->visualRect(g->model()->index(0, 1)).center());
        zpracuj();
        ASSERT_TRUE(g->hasFocus());
        QAction* a = fv->PopupMenuA32->findChild<QAction*>(QLatin1String(akce));
        ASSERT_TRUE(a) << akce;
        a->trigger();
        zpracuj();
    };
    menu(fv->CRDBGridA32, "mnuA32_2");
    menu(fv->CRDBGridA33, "mnuA32_2");
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Ok);
    UzivatelskyProgram::klikni(fv->btnZapisZapocet);
    EXPECT_EQ(program->odpovedi().texts(), QStringList{u("Částka zápočtu je 0,00, není co zapsat !")});
    EXPECT_EQ(hodnota(u("select (select count(*) from H071) + (select count(*) from H073) from RDB$DATABASE")), u("0"));
    EXPECT_EQ(hodnota(u("select count(*) from H023 where ZNAK = 'ZAP'")), u("0"));
    // Taken in whole ("Vyber vše") the sides differ; "Vyrovnat zápočet" balances them again.
    menu(fv->CRDBGridA32, "mnuA32_1");
    menu(fv->CRDBGridA33, "mnuA32_1");
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Ok);
    UzivatelskyProgram::klikni(fv->btnZapisZapocet);
    EXPECT_EQ(program->odpovedi().texts(),
              QStringList{u("Závazky a pohledávky zápočtu se neshodují (závazky ") + kc(1210) + u(", pohledávky ") + kc(86)
                          + u(") !")});
    EXPECT_EQ(hodnota(u("select (select count(*) from H071) + (select count(*) from H073) from RDB$DATABASE")), u("0"));
    menu(fv->CRDBGridA33, "mnuA32_V");
    EXPECT_EQ(sloupec(fv->CRDBGridA32, "CASTKAZAP"), QStringList{kc(86)});

    // "Zápis do faktur", the question answered with Enter: written.
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Ok);
    UzivatelskyProgram::klikni(fv->btnZapisZapocet);
    EXPECT_EQ(program->odpovedi().texts(), QStringList{u("Opravdu zapsat zápočet do faktur ?")});
    EXPECT_EQ(fv->LabelStavZap->text(), u("Hotovo !")) << vse();
    const QString den = programtime::today().toString(u("dd.MM.yyyy"));
    const QString text = u("Zápočet č. 1 ke dni ") + programtime::today().toString(u("dd.MM.yyyy")) + u(" - Kappa s.r.o.");
    EXPECT_EQ(radky(u("select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, cast(KC as numeric(18,2)), TEXT from H071")),
              QStringList{fp + u("|ZA|1|1|") + den + u("|86|") + text});
    EXPECT_EQ(radky(u("select FAKTURA, ZDROJ, DOKLAD, RADEK, DATUM, cast(KC as numeric(18,2)), TEXT from H073")),
              QStringList{vydana + u("|ZA|1|2|") + den + u("|86|") + text});
    EXPECT_EQ(radky(u("select ZNAK, cast(KCZAPL as numeric(18,2)), DATZAPL from H021 where FAKTURA = :P1"), {fp}),
              QStringList{u("ZAP|86|") + den});
    EXPECT_EQ(radky(u("select ZNAK, cast(KCZAPL as numeric(18,2)), DATZAPL from H023 where FAKTURA = :P1"), {vydana}),
              QStringList{u("ZAP|86|") + den});
    const QString historie = u("Proveden zápočet na částku ") + format::formatN(Currency::fromInt(86), 12) + u("CZK ke dni ")
                             + programtime::today().toString(u("dd.MM.yyyy"));
    EXPECT_EQ(radky(u("select TEXT from H072 where FAKTURA = :P1 and TEXT starting with 'Proveden'"), {fp}),
              QStringList{historie});
    EXPECT_EQ(radky(u("select TEXT from H074 where FAKTURA = :P1 and TEXT starting with 'Proveden'"), {vydana}),
              QStringList{historie});

    // Pressed again, the written offset is not paid twice.
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Ok);
    UzivatelskyProgram::klikni(fv->btnZapisZapocet);
    EXPECT_EQ(program->odpovedi().texts(),
              QStringList{u("Zápočet již byl zapsán, pro další zápočet proveďte nový výpočet !")});
    EXPECT_EQ(hodnota(u("select (select count(*) from H071) + (select count(*) from H073) from RDB$DATABASE")), u("2"));

    // A new calculation offers no offset; the firm's list shows the 1 124,00 left.
    program->odpovedi().clear();
    UzivatelskyProgram::klikni(fv->btnVypocet);
    EXPECT_EQ(fv->CRDBGridA31->model()->rowCount(), 0);
    UzivatelskyProgram::klikni(fv->CheckBoxA32);
    EXPECT_EQ(sloupec(fv->CRDBGridA31, "ZAV"), QStringList{kc(1124)});
    EXPECT_EQ(sloupec(fv->CRDBGridA31, "POH"), QStringList{kc(0)});
    EXPECT_EQ(sloupec(fv->CRDBGridA32, "KCNEZAPL"), QStringList{kc(1124)});
    EXPECT_EQ(sloupec(fv->CRDBGridA33, "FAKTURA"), QStringList{});
}

} // namespace zapocetfp
