// A partner firm's stock document received as its user works it from a fresh
// first start: a sale on invoice typed in "Sklady → Pohyb zásob", sent with
// "Poslat doklad partnerské firmě" of "Sklady → Příjemky, výdejky", then read
// as a receipt with Alt+F2 in "Pohyb zásob": its lines are the sale's at the
// partner's selling prices, the item the receiving firm lacks is made from
// the partner's items file when the receipt is written, and the files go.
// Files that are no partner's document fill nothing and write nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "uzivatel/radkypohybu.h"

namespace skladdoklady_prijem_pf_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// What the user wrote earlier through the items book: two items on stock.
void polozky()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('VRTACKA', 'Vrtačka', 'Příklepová', 'ks', '1', '30', '1', '2', 1500, 2000, 2420)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, VAHA, UCETPOL)"
             " values ('VRTAK', 'Vrták', 'Do betonu 8 mm', 'ks', '1', '30', '1', '2', 40, 100, 121, 0.25, '604100')"));
    for (const char* c : {"VRTACKA", "VRTAK"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
}

// The sale on invoice: two lines for "Železářství Kovář", written with Ctrl+Enter.
void prodej(UzivatelskyProgram& p, QString& cislo)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Železářství Kovář"));
    for (const auto& [hledat, mnoz] : {std::pair{"vrtacka", "2"}, std::pair{"vrtak", "10"}}) {
        radkypohybu::novyRadek(o);
        radkypohybu::vezmiPolozku(o, QString::fromUtf8(hledat), QString::fromUtf8(mnoz));
        if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QStringList zapsany = radky(u("select DOKLAD from S021"));
    ASSERT_EQ(zapsany.size(), 1) << zpravy(p).toStdString();
    cislo = zapsany[0];
}

// The partner sends its stock documents into `slozka` and we receive them from there.
void partner(const QString& slozka)
{
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into HP05 (NAZEVDO, TYPKNIHY, VYSTUPZPUSOB, VYSTUPSLOZKA, PRIJEMZPUSOB, PRIJEMSLOZKA)"
                          " values ('ŽELEZÁŘSTVÍ KOVÁŘ', 'SD', 1, :P1, 1, :P1)"),
                        {slozka});
}

// The sale sent from the stock document book's action menu.
void posli(UzivatelskyProgram& p, const QString& cislo)
{
    auto* kniha = knihadokladu::kniha(p);
    ASSERT_TRUE(kniha);
    knihadokladu::naDoklad(kniha, cislo.toLongLong());
    kniha->activateWindow();
    kniha->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    QAction* a = kniha->MenuF8->findChild<QAction*>(QStringLiteral("mnu_CF8_10"));
    ASSERT_TRUE(a && a->isEnabled());
    kniha->MenuF8->close();
    p.odpovedi().clear();
    a->trigger();
    zpracuj();
    ASSERT_EQ(p.odpovedi().texts(), QStringList{u("Doklad ") + cislo + u(" byl odeslán !")});
}

// "Pohyb zásob" again: a receipt (movement type 10) from the partner.
TFormS21* prijemka(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    p.odpovedi().clear();
    // confirming the partner looks into its folder already: the dialog cancelled
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Železářství Kovář"));
    zpracuj();
    return o;
}

void altF2(TFormS21* o)
{
    o->activateWindow();
    o->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::AltModifier);
    zpracuj();
}

QStringList radkyOkna(TFormS21* o)
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        s << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.FieldByName(QStringLiteral("MNOZ")).AsCurrency().toString(2)
                 + u("|") + r.FieldByName(QStringLiteral("CENA")).AsCurrency().toString(2);
    return s;
}

TEST(UzivatelPrijemPF, ASaleSentToThePartnerIsReceivedThroughAltF2WithItsLines)
{
    UzivatelskyProgram p;
    polozky();
    QString prodano;
    ASSERT_NO_FATAL_FAILURE(prodej(p, prodano));
    QTemporaryDir vymena;
    partner(vymena.path());
    ASSERT_NO_FATAL_FAILURE(posli(p, prodano));
    const QDir d(vymena.path());
    const QString sd1 = d.filePath(u("SD1_") + prodano + u(".DAT"));
    ASSERT_TRUE(QFileInfo::exists(sd1));
    // The receiving firm has no drill bit of its own.
    proved(u("delete from S011 where CISLO = 'VRTAK'"));
    proved(u("delete from S010 where CISLO = 'VRTAK'"));
    const QStringList prodej = radky(u("select CISLO, MNOZ, PCENA from S022 where DOKLAD = ") + prodano + u(" order by RADEK"));
    ASSERT_EQ(prodej.size(), 2);
    const QString hlavaProdeje = radky(u("select FAKTURA, DODLIST, CISLOOBJ from S021 where DOKLAD = ") + prodano).value(0);

    TFormS21* o = prijemka(p);
    ASSERT_TRUE(o);
    EXPECT_TRUE(p.odpovedi().saw(u("Doklady partnerské firmy - Železářství Kovář"))) << zpravy(p).toStdString();
    EXPECT_TRUE(o->pamet.S092.IsEmpty());

    p.odpovedi().clear();
    p.odpovedi().answerFile(sd1);
    altF2(o);
    EXPECT_EQ(radkyOkna(o), (QStringList{u("VRTACKA|2.00|2000.00"), u("VRTAK|10.00|100.00")})) << zpravy(p).toStdString();
    // the dialog alone: no question about cards the receipt makes itself
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Doklady partnerské firmy - Železářství Kovář")});
    const auto h = [o](const char* f) { return o->pamet.S091.TextPole(QLatin1String(f)).trimmed(); };
    EXPECT_EQ(h("FAKTURA") + u("|") + h("DODLIST") + u("|") + h("OBJEDNAVKA"), hlavaProdeje);
    // nothing is written before the receipt is
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO = 'VRTAK'")), QStringList{u("0")});

    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    testsupport::ModalniSkript tisk;
    tisk.jinak([](QWidget* w) {
        if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->reject();
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QString prijato = radky(u("select DOKLAD from S021 where DOKLAD <> ") + prodano).value(0);
    ASSERT_FALSE(prijato.isEmpty()) << zpravy(p).toStdString();
    // the receipt's lines are the sale's, bought at what the partner sold at
    EXPECT_EQ(radky(u("select CISLO, MNOZ, CENA from S022 where DOKLAD = ") + prijato + u(" order by RADEK")), prodej);
    // the drill bit made from the partner's item: its own data, our accounts
    EXPECT_EQ(radky(u("select NAZEV, POPIS, MJ, PCENA, PCENAD, VAHA, UCETPOL from S010 where CISLO = 'VRTAK'")),
              QStringList{u("Vrták|Do betonu 8 mm|ks|100|121|0.25|000000")});
    EXPECT_EQ(radky(u("select SKLAD, NAZEV from S011 where CISLO = 'VRTAK'")), QStringList{u("1|Vrták")});
    // taken over, the partner's files are gone
    EXPECT_TRUE(d.entryList(QDir::Files).isEmpty()) << d.entryList(QDir::Files).join(u(", ")).toStdString();
}

// Files that are no document of the partner: named, nothing filled, nothing written.
TEST(UzivatelPrijemPF, AForeignOrAbsurdFileFillsNothing)
{
    UzivatelskyProgram p;
    polozky();
    QString prodano;
    ASSERT_NO_FATAL_FAILURE(prodej(p, prodano));
    QTemporaryDir vymena;
    partner(vymena.path());
    ASSERT_NO_FATAL_FAILURE(posli(p, prodano));
    const QDir d(vymena.path());
    const QString sd1 = d.filePath(u("SD1_") + prodano + u(".DAT"));
    const QString sd2 = d.filePath(u("SD2_") + prodano + u(".DAT"));
    const QString sd3 = d.filePath(u("SD3_") + prodano + u(".DAT"));
    proved(u("delete from S011 where CISLO = 'VRTAK'"));
    proved(u("delete from S010 where CISLO = 'VRTAK'"));
    MemTable puvodni(QStringLiteral("SD2"));
    ASSERT_TRUE(puvodni.loadFromFile(sd2));
    const QByteArray radkyProdeje = puvodni.saveData();

    const auto uprav = [&](const std::function<void(MemTable&)>& zmena) {
        MemTable t(QStringLiteral("SD2"));
        ASSERT_TRUE(t.loadData(radkyProdeje));
        t.First();
        t.Edit();
        zmena(t);
        ASSERT_TRUE(t.Post());
        ASSERT_TRUE(t.saveToFile(sd2));
    };
    struct Pripad {
        const char* jmeno;
        std::function<void()> priprav;
        const char* zprava;   // a part of the message
    };
    const std::vector<Pripad> pripady{
        {"10^13 as quantity", [&] { uprav([](MemTable& t) { t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(Currency::fromInt(10000000000000LL)); }); },
         "MNOZ není platná"},
        {"lines of another document", [&] { uprav([](MemTable& t) { t.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(4711); }); },
         "nepatří k dokladu"},
        {"an item number of control characters", [&] { uprav([](MemTable& t) { t.FieldByName(QStringLiteral("CISLO")).setAsString(u("VR\x01TAK")); }); },
         "číslo položky není platné"},
        {"a file of another book", [&] {
             MemTable cizi(QStringLiteral("FV2"));
             cizi.addField(QStringLiteral("FAKTURA"), MemFieldType::LargeInt);
             cizi.addField(QStringLiteral("KCBD"), MemFieldType::Currency);
             cizi.Open();
             cizi.Append();
             cizi.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(1);
             cizi.Post();
             ASSERT_TRUE(cizi.saveToFile(sd2));
         },
         "chybí pole"},
        {"no saved table at all", [&] {
             QFile f(sd2);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(4096, '\xff'));
         },
         "není dokladem partnerské firmy"},
    };
    TFormS21* o = prijemka(p);
    ASSERT_TRUE(o);
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.jmeno);
        ASSERT_NO_FATAL_FAILURE(c.priprav());
        p.odpovedi().clear();
        p.odpovedi().answerFile(sd1);
        altF2(o);
        EXPECT_TRUE(o->pamet.S092.IsEmpty());
        EXPECT_TRUE(o->pamet.S091.TextPole(QStringLiteral("DODLIST")).trimmed().isEmpty());
        EXPECT_TRUE(zpravy(p).contains(u(c.zprava))) << zpravy(p).toStdString();
        EXPECT_TRUE(o->stav.zapisDokladu.polozkyPF.empty());
    }
    // nothing of the partner reached the database; its files stay
    EXPECT_EQ(radky(u("select count(*) from S010 where CISLO = 'VRTAK'")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("1")});
    EXPECT_TRUE(QFileInfo::exists(sd3));
}

} // namespace skladdoklady_prijem_pf_test
