// The firm's own delivery routes under the route option of the installation:
// "Sklady → Kniha rozvozu", F2 proposes the route's number and today, the
// user types the route's header and three stops (a row with nothing but a
// phone would take no stop), "Zápis" writes the stops R × 1000 + 1 … 3 and
// leaves the route sheet as a PDF; F9 on a stop and "Zápis" replace the
// route's stops; a date that is no date writes nothing.
#include <gtest/gtest.h>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include "platform/settings.h"
#include "shared/context/th002.h"
#include "shared/startup/formh02.h"
#include "stock/rozvoz/forms41.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace uzivatel_pohyb_trasy_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

void zastavka(QTableWidget* g, int radek, std::initializer_list<std::pair<int, const char*>> bunky)
{
    for (const auto& [sloupec, text] : bunky) {
        g->setFocus();
        g->setCurrentCell(radek, sloupec);
        zpracuj();
        UzivatelskyProgram::pis(u(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
}

TEST(UzivatelPohybTrasy, ARouteOfThreeStopsIsWrittenInItsCodeRangeAndPrintsItsSheet)
{
    UzivatelskyProgram p;
    settings::write(u("\\Software\\Korvantis\\Rozvoz"), u("Trasy"), true);
    ASSERT_TRUE(p.menu({u("Sklady"), u("Kniha rozvozu")}));
    auto* k = p.okno<TFormS41>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->rezimTras);
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(k->bF2);
    const qint64 r = k->EditRozvoz->text().toLongLong();
    ASSERT_GT(r, 0);
    EXPECT_EQ(k->EditDatum->text(), programtime::today().toString(u("dd.MM.yyyy")));
    napis(k->EditDatum, u("den po"));
    napis(k->EditTrasa, u("Brno - sever"));
    napis(k->EditJmeno, u("Jan Dvořák"));
    napis(k->EditSPZ, u("1b2 3456"));
    EXPECT_EQ(k->EditSPZ->text(), u("1B2 3456"));
    zastavka(k->GridZastavky, 0, {{0, "Pneu Novák"}, {4, "Brno"}, {7, "zvonit dvakrát"}});
    zastavka(k->GridZastavky, 1, {{5, "60200"}});   // a post code alone is no stop
    zastavka(k->GridZastavky, 2, {{0, "Autodílna Malý"}, {4, "Kuřim"}});
    zastavka(k->GridZastavky, 3, {{7, "oběd"}});

    p.odpovedi().clear();
    klikni(k->btnZapsat);
    EXPECT_TRUE(zpravy(p).contains(u("Chybně zadané datum rozvozu !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S254")), QStringList{u("0")});

    // today's route: the book lists the rows of the last days
    const QString dnes = programtime::today().toString(u("dd.MM.yyyy"));
    napis(k->EditDatum, dnes);
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    const QString R = QString::number(r);
    EXPECT_EQ(radky(u("select CKOD, NAZEVDO, MISTO, DODNAZEV1, TRASA, JMENO, ZPUSDOPR, PORADIBAL, cast(DATUM as date) from S254 order by PORADIBAL")),
              (QStringList{R + u("001|Pneu Novák|Brno|zvonit dvakrát|Brno - sever|Jan Dvořák|1B2 3456|1|") + dnes,
                           R + u("002|Autodílna Malý|Kuřim||Brno - sever|Jan Dvořák|1B2 3456|2|") + dnes,
                           R + u("003|||oběd|Brno - sever|Jan Dvořák|1B2 3456|3|") + dnes}))
        << zpravy(p).toStdString();
    const QString pdf = QDir(FormH02->workDir.isEmpty() ? FormH02->programDir + TH002.WrkDirName : FormH02->workDir)
                            .filePath(u("Rozvoz_%1.pdf").arg(r));
    const QString text = testsupport::textPdf(pdf);
    EXPECT_TRUE(zpravy(p).contains(u("Rozvozový list je uložen v souboru ") + pdf)) << zpravy(p).toStdString();
    for (const QString& co : {u("Rozvozový list"), u("Příkaz číslo:"), R, u("Brno - sever"), u("Jan Dvořák"), u("Pneu Novák"),
                              u("Autodílna Malý"), u("zvonit dvakrát"), u("1B2 3456")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << "\n" << text.toStdString() << zpravy(p).toStdString();

    // Esc ends the entry; F6 on a stop: the route sheet through the report, every stop of the route in order
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    UzivatelskyProgram::klavesa(Qt::Key_Escape);
    zpracuj();
    k->PageControl1->setCurrentIndex(0);
    k->btnObnovitClick(nullptr);
    k->DBGrid1->setFocus();
    zpracuj();
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 3) << "the route's stops in the list";
    if (k->pFIBDataSet1->current() < 0) {
        UzivatelskyProgram::klavesa(Qt::Key_Home);
        zpracuj();
    }
    ASSERT_GE(k->pFIBDataSet1->current(), 0);
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(u("TSKROZ51")));
        s.pak(ulozNahled(vystup.path(), u("list")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString soubor = vystup.filePath(u("list.pdf"));
    ASSERT_TRUE(QFileInfo::exists(soubor)) << zpravy(p).toStdString();
    const QString list = testsupport::textPdf(soubor);
    for (const QString& co : {u("Rozvozový list"), R, u("Brno - sever"), u("Jan Dvořák"), u("1B2 3456"), u("zvonit dvakrát")})
        EXPECT_TRUE(list.contains(co)) << co.toStdString() << "\n" << list.toStdString();
    const qsizetype novak = list.indexOf(u("Pneu Novák")), maly = list.indexOf(u("Autodílna Malý"));
    EXPECT_TRUE(novak >= 0 && maly > novak) << list.toStdString();
}

} // namespace uzivatel_pohyb_trasy_test
