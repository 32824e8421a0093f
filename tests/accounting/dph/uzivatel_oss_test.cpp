// "Účetnictví → DPH", tab "Přehled OSS", as a user works it from a fresh
// first start: F8 lists the distance sales by band with their sums, "Podle
// země" shows one country and all again, "Opravit kód země" is refused
// without the right to correct issued invoices and with it writes the code
// and the change log.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QInputDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "accounting/dph/formu51.h"
#include "platform/memtable/memtable.h"
#include "shared/context/globaly.h"
#include "shared/startup/formh02.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace uzivatel_oss {
namespace {

using testsupport::UzivatelskyProgram;
using cesta::u;
using cesta::zpracuj;

void faktura(int cislo, const char* kod, const char* zeme, const char* bd1, const char* bd2)
{
    cesta::proved(u("insert into H023 (FAKTURA, NAZEV, KODZEME, ZEME, DATVYST, DATDPH, OBDOBIDPH, MENA, KURZ, KOEFKURZU, "
                    "KCBD1, KCDPH1, DPH1, KCBD2, KCDPH2, DPH2, FAKTCELK, VYVOZ_TYP) values (%1, 'Kunde', '%2', '%3', "
                    "'2026-12-08', '2026-12-08', 202612, 'EUR', 25, 1, %4, 0, 7, %5, 0, 19, %4 + %5, '91')")
                      .arg(cislo)
                      .arg(u(kod), u(zeme), QLatin1String(bd1), QLatin1String(bd2)));
}

TEST(UzivatelOSS, PrehledFiltrAOpravaKoduZeme)
{
    UzivatelskyProgram p;
    faktura(202600301, "", "Německo", "100", "200");
    faktura(202600302, "AT", "", "0", "50");
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    zpracuj();
    auto* w = p.okno<TFormU51>();
    ASSERT_TRUE(w);
    UzivatelskyProgram::klikni(w->DBEdit1);
    testsupport::prepis(w->DBEdit1, QStringLiteral("202612"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    QTabBar* tb = w->PageControl1->tabBar();
    UzivatelskyProgram::klikni(tb, tb->tabRect(6).center());
    zpracuj();
    ASSERT_EQ(w->PageControl1->currentIndex(), 6);
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << cesta::zpravy(p).toStdString();
    // bands 1 and 2 of the first invoice, band 2 of the second
    ASSERT_EQ(w->CRDBGrid71->model()->rowCount(), 3);
    EXPECT_EQ(w->CRDBGrid72->model()->rowCount(), 3);
    ASSERT_EQ(w->ComboBox71->count(), 3);
    EXPECT_EQ(w->ComboBox71->itemText(1), u("DE"));

    // one country, then all again; the sums stay whole
    w->ComboBox71->setFocus();
    QTest::keyClick(w->ComboBox71, Qt::Key_Down);
    zpracuj();
    ASSERT_EQ(w->ComboBox71->currentText(), u("DE"));
    EXPECT_EQ(w->CRDBGrid71->model()->rowCount(), 2);
    EXPECT_EQ(w->CRDBGrid72->model()->rowCount(), 3);
    QTest::keyClick(w->ComboBox71, Qt::Key_Up);
    zpracuj();
    EXPECT_EQ(w->CRDBGrid71->model()->rowCount(), 3);

    // without the right to correct issued invoices the code stays
    ASSERT_TRUE(FormH02 && FormH02->Prava);
    MemTable& prava = *FormH02->Prava;
    const auto pravo = [&](const char* ano) {
        if (prava.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{u("H023"), u("F9")})) {
            prava.Edit();
        } else {
            prava.Append();
            prava.FieldByName(QStringLiteral("Tabulka")).setAsString(u("H023"));
            prava.FieldByName(QStringLiteral("Kod")).setAsString(u("F9"));
        }
        prava.FieldByName(QStringLiteral("Pravo")).setAsString(QLatin1String(ano));
        prava.Post();
    };
    pravo("N");
    w->CRDBGrid71->setCurrentIndex(w->CRDBGrid71->model()->index(0, 0));
    p.odpovedi().clear();
    w->mnuA71_1->trigger();
    zpracuj();
    EXPECT_EQ(cesta::zpravy(p), u("Nemáte oprávnění pro opravy !"));
    pravo("A");
    // the German invoice's row (the list is ordered by country: Austria first)
    w->CRDBGrid71->setCurrentIndex(w->CRDBGrid71->model()->index(1, 0));

    // with it: the invoice of the first row gets "AT" typed in lower case
    QString titulek, navrh;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* d) {
            auto* dotaz = qobject_cast<QInputDialog*>(d);
            ASSERT_TRUE(dotaz);
            titulek = dotaz->windowTitle();
            navrh = dotaz->textValue();
            dotaz->setTextValue(u(" at "));
            dotaz->accept();
        });
        p.odpovedi().clear();
        w->mnuA71_1->trigger();
        zpracuj();
    }
    EXPECT_EQ(titulek, u("Změna kódu země na faktuře č. 202600301"));
    EXPECT_EQ(navrh, u("DE"));
    EXPECT_EQ(cesta::zpravy(p), u("Kód země na faktuře byl opraven !"));
    EXPECT_EQ(cesta::radky(u("select KODZEME from H023 where FAKTURA = 202600301")), QStringList{u("AT")});
    EXPECT_EQ(cesta::radky(u("select KLICE, cast(SEZNAMZMEN as varchar(100)) from H005 where TABULKA = 'H023'")),
              QStringList{u("202600301|KodZeme: DE -> AT")});
    EXPECT_EQ(w->U081.TextPole(QStringLiteral("KodZeme")), u("AT"));
}

} // namespace
} // namespace uzivatel_oss
