// The figures of a stock document as a user sees them: "Sklady → Pohyb
// zásob", items taken through the picker and their quantities typed into the
// lines grid; the status line's quantity, weight and total after each post,
// and the head's VAT bands once the rate in the head changes.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/souctypohybu.h"
#include "support/castky.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace pohyb_soucty_uzivatel_test {

using testsupport::UzivatelskyProgram;
using testsupport::kc;
using namespace cesta;

Currency hlava(TFormS21* o, const char* pole) { return o->pamet.S091.FieldByName(QLatin1String(pole)).AsCurrency(); }

// The item found by its number in the picker and taken into the line with
// Enter; then its quantity typed into the line's quantity cell.
void vezmi(UzivatelskyProgram& p, TFormS21* o, const char* cislo, const char* mnoz)
{
    radkypohybu::novyRadek(o);
    napis(o->EditCislo, QLatin1String(cislo));
    o->DBGrid2->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    const int c = o->ModelS092->columnOf(QStringLiteral("MNOZ"));
    ASSERT_GE(c, 0);
    MemTable& r = o->pamet.S092;
    o->DBGrid1->setFocus();
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(r.shownCurrentRow(), c));
    zpracuj();
    UzivatelskyProgram::pis(QLatin1String(mnoz));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    // Down to the next row posts the line as the grid does.
    if (r.state() != MemTable::State::Browse) ASSERT_TRUE(r.Post()) << zpravy(p).toStdString();
    (void)p;
}

TEST(UzivatelPohybSoucty, TheStatusLineAndTheBandsFollowTheLinesTheUserTakes)
{
    UzivatelskyProgram p;
    for (const char* sql : {
             "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, VAHA, PCENA, PCENAD) values ('KLA', 'KLADIVO', 'ks', '1', '30', '2', 1.5, 100, 121)",
             "insert into S010 (CISLO, NAZEV, MJ, DRUH, SK, TYPD, VAHA, PCENA, PCENAD) values ('MAT', 'MATICE', 'ks', '1', '30', '2', 0.25, 10, 12.1)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'KLA', 'KLADIVO', 'ks', 20, 1600, 80, 100, 121)",
             "insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values (1, 'MAT', 'MATICE', 'ks', 50, 400, 8, 10, 12.1)"})
        testsupport::proved(DataModule1->pFIBDBData, QString::fromUtf8(sql));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    TFormS21* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("51"));
    p.odpovedi().clear();

    ASSERT_NO_FATAL_FAILURE(vezmi(p, o, "KLA", "3"));
    MemTable& r = o->pamet.S092;
    EXPECT_EQ(r.TextPole(QStringLiteral("CISLO")).trimmed(), QStringLiteral("KLA"));
    EXPECT_EQ(r.CastkaPole(QStringLiteral("MNOZ")), kc("3"));
    EXPECT_EQ(o->LabelStatus[0]->text(), stock::pohyb::TextMnozstvi(kc("3")));
    EXPECT_EQ(o->LabelStatus[1]->text(), stock::pohyb::TextVahy(kc("4.5")));
    EXPECT_EQ(o->LabelStatus[4]->text(), stock::pohyb::TextCelkem(kc("300")));

    ASSERT_NO_FATAL_FAILURE(vezmi(p, o, "MAT", "10"));
    EXPECT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(o->LabelStatus[0]->text(), stock::pohyb::TextMnozstvi(kc("13")));
    EXPECT_EQ(o->LabelStatus[1]->text(), stock::pohyb::TextVahy(kc("7")));
    EXPECT_EQ(o->LabelStatus[4]->text(), stock::pohyb::TextCelkem(kc("400")));
    EXPECT_EQ(o->sluzba->VratMnozDok(1, QStringLiteral("MAT")), kc("10"));

    // A rate typed into the head: asked, the prices follow it (100 and 10 at
    // the rate 1 are 50 and 5 at the rate 2), and the head carries the bands
    // of the lines.
    TH002.ZaokDPH = QStringLiteral("2");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    napis(o->pole.value(QStringLiteral("KURZ")), u("2"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Došlo ke změně měny - kurzu !\rChcete provést přepočet prodejních cen ?")})
        << zpravy(p).toStdString();
    const Currency sazba = Currency::fromDouble(double(o->stav.S003.DPH2));
    EXPECT_EQ(hlava(o, "KCBD2"), kc("200"));
    EXPECT_EQ(hlava(o, "KCDPH2"), kc("200") * sazba / kc("100"));
    EXPECT_EQ(hlava(o, "FAKTCELK"), hlava(o, "KCBD2") + hlava(o, "KCDPH2"));
    EXPECT_EQ(hlava(o, "KCCELC"), hlava(o, "FAKTCELK") * kc("2"));
    EXPECT_EQ(hlava(o, "KC_CEL2"), hlava(o, "FAKTCELK"));
    r.First();
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), kc("50"));
    r.Last();
    EXPECT_EQ(r.CastkaPole(QStringLiteral("PCENA")), kc("5"));
    EXPECT_NE(o->LabelStatus[5]->text(), u("Ceny položek nebyly přepočteny."));
}

} // namespace pohyb_soucty_uzivatel_test
