// The head's handlers and the service jobs of "Sklady → Pohyb zásob" as a user
// works them: a sale of two service items typed in and written with
// Ctrl+Enter opens a job for each, told once the document is in; the carrier
// chosen in its combo box goes into the written head and "Neplaťte, již
// uhrazeno" marks the head; a job line the database refuses takes the whole sale back.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace uzivatel_pohyb_obsluha_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book: two service items (an
// oil change by the hour, a car wash) and the carriers of the firm.
void sluzbyADopravci()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('OLEJ', 'Výměna oleje', 'Osobní vůz', 'hod', '1', '30', '4', '2', 0, 500, 605)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('MYTI', 'Mytí vozu', 'Ruční', 'ks', '1', '30', '4', '2', 0, 200, 242)"));
    for (const char* c : {"OLEJ", "MYTI"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, 0, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
    proved(u("insert into HC12 (ZPUSDOPR) values ('PPL')"));
    proved(u("insert into HC12 (ZPUSDOPR) values ('DPD')"));
}

// The item typed into the picker, taken with Enter, its quantity typed into the line.
void sluzba(TFormS21* o, const char* hledat, const char* mnoz)
{
    MemTable& radky = o->pamet.S092;
    radkypohybu::novyRadek(o);
    radkypohybu::vezmiPolozku(o, QString::fromUtf8(hledat), QString::fromUtf8(mnoz));
    // Leaving the row posts the line as the grid does.
    if (radky.state() != MemTable::State::Browse) ASSERT_TRUE(radky.Post());
}

// The next number of the service jobs' series of book 1.
int64_t dalsiZakazka()
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    db::Query q(tr);
    const int64_t n = DalsiCislo(QStringLiteral("ZK"), 1, false, q);
    tr.rollback();
    return n;
}

TEST(UzivatelPohybObsluha, ASaleOfTwoServiceItemsWrittenWithCtrlEnterOpensTwoJobsAndSaysSo)
{
    UzivatelskyProgram p;
    sluzbyADopravci();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("PR")) << zpravy(p).toStdString();

    // The discount calculator has no service behind it yet: disabled, saying so;
    // the VIES check is there.
    for (const auto& [t, zapnuto] : {std::pair{"Výpočet slev", false}, std::pair{"Kontrola VIES", true}}) {
        QPushButton* b = nullptr;
        for (QPushButton* x : o->findChildren<QPushButton*>())
            if (x->text() == u(t)) b = x;
        ASSERT_TRUE(b) << t;
        EXPECT_EQ(b->isEnabled(), zapnuto) << t;
        EXPECT_FALSE(b->toolTip().isEmpty()) << t;
    }

    // The head's handlers: the carrier from its list, the note not to pay.
    ASSERT_TRUE(o->ComboBoxZpusD);
    EXPECT_EQ(o->ComboBoxZpusD->count(), 5) << "the empty entry, the two carriers of the template and the two above";
    EXPECT_EQ(o->ComboBoxZpusD->currentText(), QString());
    o->ComboBoxZpusD->setFocus();
    zpracuj();
    EXPECT_TRUE(o->ComboBoxZpusD->styleSheet().contains(u("#87CEEB")));
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    zpracuj();
    EXPECT_EQ(o->ComboBoxZpusD->currentText(), u("DPD"));
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("ZPUSDOPR")).trimmed(), u("DPD"));
    klikni(o->CheckBoxNeplatte);
    EXPECT_TRUE(o->ComboBoxZpusD->styleSheet().isEmpty());
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("ZNAK")).trimmed(), u("NEP"));

    sluzba(o, "olej", "2");
    sluzba(o, "myti", "1");
    ASSERT_EQ(o->pamet.S092.RecordCount(), 2) << zpravy(p).toStdString();
    const int64_t prvni = dalsiZakazka();
    ASSERT_GT(prvni, 0);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();

    const QString z1 = QString::number(prvni), z2 = QString::number(prvni + 1);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu zapsat doklad ?"), u("Byla vytvořena servisní zakázka ") + z1 + u(" !"),
                           u("Byla vytvořena servisní zakázka ") + z2 + u(" !")}))
        << zpravy(p).toStdString();
    const QStringList doklad = radky(u("select DOKLAD, ZPUSDOPR from S021"));
    ASSERT_EQ(doklad.size(), 1) << zpravy(p).toStdString();
    EXPECT_TRUE(doklad[0].endsWith(u("|DPD"))) << doklad[0].toStdString();
    const QString cislo = doklad[0].section(QLatin1Char('|'), 0, 0);
    EXPECT_EQ(radky(u("select ZAKAZKA, KNIHA, NAZEVZAK from V021 order by ZAKAZKA")),
              (QStringList{z1 + u("|1|Výměna oleje Osobní vůz"), z2 + u("|1|Mytí vozu Ruční")}));
    EXPECT_EQ(radky(u("select ZAKAZKA, TYPPOL, CISLO, MNOZ, PCENA, ZDROJ, DOKLAD, RADEK from V022 order by ZAKAZKA")),
              (QStringList{z1 + u("|1|OLEJ|2|500|SD|") + cislo + u("|1"), z2 + u("|1|MYTI|1|200|SD|") + cislo + u("|2")}));
    EXPECT_EQ(radky(u("select CISDOK from H016 where TYP = 'ZK' order by CISDOK")), (QStringList{z1, z2}));
    // The next document is empty and ready.
    EXPECT_EQ(o->pamet.S092.RecordCount(), 0);
    EXPECT_TRUE(o->btnZapsat->isEnabled());
}

TEST(UzivatelPohybObsluha, AJobLineTheDatabaseRefusesTakesTheWholeSaleBackAndItStaysInTheWindow)
{
    UzivatelskyProgram p;
    sluzbyADopravci();
    // The firm's database refuses the job lines (as a broken firm would).
    proved(u("create exception E_V022_ODMITNUTO 'job lines refused'"));
    proved(u("create trigger V022_ODMITNUTO for V022 active before insert position 9 as"
             " begin exception E_V022_ODMITNUTO; end"));
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    sluzba(o, "olej", "1");
    p.odpovedi().clear();
    klikni(o->btnZapsat);
    zpracuj();
    const QStringList texty = p.odpovedi().texts();
    ASSERT_GE(texty.size(), 2) << zpravy(p).toStdString();
    EXPECT_TRUE(texty.contains(u("Doklad se nepodařilo zapsat !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(texty.last().contains(u("job lines refused"))) << zpravy(p).toStdString();
    EXPECT_FALSE(texty.join(u(" ")).contains(u("servisní zakázka"))) << zpravy(p).toStdString();
    for (const char* t : {"S021", "S022", "V021", "V022"})
        EXPECT_EQ(radky(u("select count(*) from %1").arg(QLatin1String(t))), QStringList{u("0")}) << t;
    EXPECT_EQ(radky(u("select count(*) from H016")), QStringList{u("0")});
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1);
}

// The firm's document text goes to a cash receipt only when the firm fills
// it into every kind (setting 4); the date edit stands out while the
// document is not dated today.
TEST(UzivatelPohybObsluha, ACashReceiptTakesTheDocumentTextByTheSettingAndTheDateStandsOut)
{
    UzivatelskyProgram p;
    const int naplnTextFa = TS001.NaplnTextFa;
    const QString textFA = TS002.TextFA;
    TS002.TextFA = u("Děkujeme za nákup.");
    TS001.NaplnTextFa = 4;
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("56"));
    EXPECT_EQ(o->Memo2->toPlainText(), u("Děkujeme za nákup.")) << zpravy(p).toStdString();
    TS001.NaplnTextFa = 3;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    EXPECT_EQ(o->Memo2->toPlainText(), u("Děkujeme za nákup.")) << zpravy(p).toStdString();
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("56"));
    EXPECT_EQ(o->Memo2->toPlainText(), QString()) << zpravy(p).toStdString();

    QLineEdit* datum = o->pole.value(QStringLiteral("DATUM"));
    const QDate dnes = programtime::today();
    const QDate jiny = dnes.day() > 1 ? dnes.addDays(-1) : dnes.addDays(1);
    p.odpovedi().clear();
    napis(datum, jiny.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(datum->styleSheet().contains(u("#00FF40"))) << zpravy(p).toStdString();
    napis(datum, dnes.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(datum->styleSheet().isEmpty()) << zpravy(p).toStdString();
    TS001.NaplnTextFa = naplnTextFa;
    TS002.TextFA = textFA;
}

} // namespace uzivatel_pohyb_obsluha_test
