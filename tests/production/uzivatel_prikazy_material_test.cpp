// The material of the production orders "Výroba → Výrobní příkazy" as a user
// works it: issued into one stock document, the orders completed from a file
// and one by one, a product made from its issued material and posted, the
// missing material ordered in parts by their times.
#include <gtest/gtest.h>
#include "shared/context/globaly.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include "books/seznamknihy.h"
#include "production/formv12.h"
#include "production/formv11.h"
#include "production/formv13.h"
#include "production/formvd2.h"
#include "production/formvd3.h"
#include "production/formvd4.h"
#include "production/ukoncenivyroby.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QInputDialog>
#include <QRadioButton>
#include "stock/nastaveni/dialogs01.h"
#include "stock/polozky/forms02.h"
#include "stock/karty/forms04.h"
#include "stock/polozky/formsdk.h"
#include "shared/dialogs/formhdi.h"
#include "books/formc01.h"
#include "platform/memtable/memtable.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/framesf1.h"
#include "stock/pohyb/forms21.h"
#include "stock/uzaverka/forms61.h"
#include "uzivatel/radkypohybu.h"
#include "platform/ui.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"
#include "production/uzivatel_kusovnik.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace kusovnikyprikazy;

namespace {

// "Výdej materiálu" of the current (or the marked) orders: the dialog's choice clicked, the
// question answered Yes; each further dialog (the day of write-off material) given by `dalsi`.
void vydejK(UzivatelskyProgram& p, TFormV13* k, const char* volba, const QString& datum = {},
            std::function<void(QWidget*)> dalsi = {})
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormVD3*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Výdej materiálu"));
        if (!datum.isEmpty()) napis(d->EditDatum, datum);
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolba") + QLatin1String(volba)) return klikni(b);
        ADD_FAILURE() << "no choice " << volba;
        d->reject();
    });
    if (dalsi) s.pak(dalsi);
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnVydej);
}

QString dokladySD() { return radky(u("select count(*) from S021")).value(0); }

} // namespace

// An order of 10 products whose line of 2 pieces of M has 0,5 issued already: "V" issues the
// write-off material N from the production store and 15 of M from store 1 into one "61"
// document naming the order, the group "3" line stays; the lines, the order's state "V", the
// stock log and the order's log. A further issue is refused; an order with nothing of the
// chosen group issues nothing and leaves the number series; a day outside 1–5, 31.02. and a date two years on are
// said and nothing is written.
TEST(UzivatelVyrobniPrikazy, TheMaterialOfAnOrderIsIssuedIntoOneStockDocument)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"X", "5"}, {"P", "0"}, {"R", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", "A"}, {"N", "1", "1"}, {"X", "1", "3"}});
    zapsatK(p, kus);
    naPolozkuK(kus, "R");
    f9K(kus);
    napisRadkyK(kus, {{"X", "4", "A"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->btnVydej->isEnabled());
    for (const char* c : {"P", "R"}) {
        novyPrikazK(k);
        poleK(k, "CISLOVP", u(c));
        poleK(k, "ZAKAZKA", zak);
        poleK(k, "MNOZSTVI", u("10"));
        poleK(k, "CENA", u("100"));
        poleK(k, "KURZ", u("25"));
        poleK(k, "DATZARDOV", programtime::today().toString(u("dd.MM.yyyy")));
        klikni(k->btnZapsat);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    // half a piece of M went out with an earlier document
    proved(u("update V047 set MNOZVYD = 0.5 where CISLOVP = 'P' and CISLO = 'M'"));
    const QString sd = radky(u("select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 1")).value(0);

    // bad input: a day of 6, 31.02., a date two years on: said, nothing written
    naPrikazK(k, "P");
    p.odpovedi().clear();
    vydejK(p, k, "1", {}, [](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Zadání dne výroby"));
        d->setTextValue(u("6"));
        d->accept();
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Den výroby musí být 1 až 5 !"))) << zpravy(p).toStdString();
    p.odpovedi().clear();
    vydejK(p, k, "V", u("31.02.") + QString::number(programtime::today().year()));
    EXPECT_TRUE(p.odpovedi().saw(u("Chybně zadané datum výdeje !"))) << zpravy(p).toStdString();
    p.odpovedi().clear();
    vydejK(p, k, "V", programtime::today().addYears(2).toString(u("dd.MM.yyyy")));
    EXPECT_TRUE(p.odpovedi().texts().join('|').contains(u("Chybně zadaný rok (%1) !").arg(programtime::today().year() + 2)))
        << zpravy(p).toStdString();
    EXPECT_EQ(dokladySD(), u("0"));
    EXPECT_EQ(radky(u("select sum(MNOZVYD) from V047 where CISLOVP = 'P'")), QStringList{u("0.5")});

    // the issue of all groups, the written document shown as it prints
    p.odpovedi().clear();
    QTemporaryDir nahled;
    vydejK(p, k, "V", {}, cesta::ulozNahled(nahled.path(), QStringLiteral("vydejka")));
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu provést výdej materiálu (V) ?"))) << zpravy(p).toStdString();
    ASSERT_EQ(dokladySD(), u("1")) << zpravy(p).toStdString();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    EXPECT_EQ(k->posledniVydejka, doklad.toLongLong());
    EXPECT_EQ(radky(u("select DP, TYPDP, OBJEDNAVKA, POL, POZNAMKA, NAZEVDO from S021")),
              QStringList{u("61|SP|%1|2|P|Zak.%1 - Kontejnery").arg(zak)});
    EXPECT_EQ(radky(u("select RADEK, CISLO, SKLAD, MNOZ, VARSYMOBJ, ZAKAZKA, DP, DRUHDP, CENA from S022 order by RADEK")),
              (QStringList{u("1|N|1|10|P|%1|61|2|20").arg(zak), u("2|M|1|15|P|%1|61|2|50").arg(zak)}))
        << radky(u("select RADEK, CISLO from S022")).join(',').toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZVYD, coalesce(VYDEJKA, 0), coalesce(DATUM, '-') from V047 where CISLOVP = 'P' order by CISLO")),
              (QStringList{u("M|2|%1|%2").arg(doklad, programtime::today().toString(u("yyyy-MM-dd"))),
                           u("N|1|%1|%2").arg(doklad, programtime::today().toString(u("yyyy-MM-dd"))), u("X|0|0|-")}));
    EXPECT_EQ(radky(u("select STAV from V046 where CISLOVP = 'P'")), QStringList{u("V")});
    EXPECT_EQ(radky(u("select TEXT, DP from S071 where DOKLAD = %1").arg(doklad)),
              QStringList{u("Zápis výdejky z knihy VP - 1ABCDEFGHIK|61")});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P' and TEXT starting 'Výdej'")),
              QStringList{u("Výdej materiálu (V) - výdejka %1 ze dne %2").arg(doklad, programtime::today().toString(u("dd.MM.yyyy")))});
    ASSERT_TRUE(QFileInfo::exists(nahled.filePath(u("vydejka.pdf")))) << zpravy(p).toStdString();
    const QString vydejka = testsupport::textPdf(nahled.filePath(u("vydejka.pdf"))).simplified();
    EXPECT_TRUE(vydejka.contains(u("VÝDEJKA ") + doklad)) << vydejka.toStdString();
    EXPECT_TRUE(vydejka.contains(u("Zak.%1 - Kontejnery").arg(zak))) << vydejka.toStdString();
    EXPECT_TRUE(vydejka.contains(u("10,00 15,00"))) << vydejka.toStdString();
    // the stock cards followed the lines
    EXPECT_EQ(radky(u("select count(*) from S011 where CISLO in ('M', 'N')")), QStringList{u("2")});

    // a further issue of the finished order is refused
    naPrikazK(k, "P");
    p.odpovedi().clear();
    klikni(k->btnVydej);
    EXPECT_TRUE(p.odpovedi().saw(u("Na výrobní příkaz P byl již výdej materiálu dokončen !"))) << zpravy(p).toStdString();
    // on the detail page the quantities issued stand out in blue, a line not issued keeps the grid's colour
    k->PageControl1->setCurrentIndex(1);
    zpracuj();
    QStringList modre;
    for (int r = 0; r < k->GridRadky->rowCount(); ++r)
        if (k->GridRadky->item(r, 6)->foreground().color() == QColor(Qt::blue)) modre << k->GridRadky->item(r, 1)->text();
    modre.sort();
    EXPECT_EQ(modre, (QStringList{u("M"), u("N")}));
    EXPECT_EQ(k->GridRadky->rowCount(), 3);

    // an order of group "A" material only issued by group "B": nothing issued, the number not used up
    naPrikazK(k, "R");
    p.odpovedi().clear();
    vydejK(p, k, "B");
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyl nalezen žádný materiál pro výdej !"))) << zpravy(p).toStdString();
    EXPECT_EQ(dokladySD(), u("1"));
    EXPECT_EQ(radky(u("select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 1")).value(0), sd);
    EXPECT_EQ(radky(u("select count(*) from H016 where TYP = 'SD' and CISDOK > %1").arg(doklad)), QStringList{u("0")});
    EXPECT_EQ(radky(u("select coalesce(STAV, '-') from V046 where CISLOVP = 'R'")), QStringList{u("-")});
}

// "Ukonč. výroby": a file "KORVAN;TERMIN" completes "P 12 3" as P123 once though named twice,
// with the file in its log line and a production record priced CENA × KURZ; a line with 31.02.
// is said and left out. The current order Q (the file dialog cancelled) is warned of its
// unissued material and completed on the date typed; a second completion is refused; a file
// in the Windows code page is read as the other imports read it.
TEST(UzivatelVyrobniPrikazy, OrdersAreCompletedFromAFileAndOneByOne)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"P123", "0"}, {"Q", "0"}});
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    for (const char* c : {"P123", "Q"}) {
        naPolozkuK(kus, c);
        f9K(kus);
        napisRadkyK(kus, {{"M", "2", "A"}});
        zapsatK(p, kus);
    }
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnUkonceni->isEnabled());
    for (const char* c : {"P123", "Q"}) {
        novyPrikazK(k);
        poleK(k, "CISLOVP", u(c));
        poleK(k, "ZAKAZKA", zak);
        poleK(k, "MNOZSTVI", u("10"));
        poleK(k, "CENA", u("100"));
        poleK(k, "KURZ", u("25"));
        poleK(k, "DATZARDOV", programtime::today().toString(u("dd.MM.yyyy")));
        klikni(k->btnZapsat);
        ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    }
    const QString rok = QString::number(programtime::today().year());
    QTemporaryDir slozka;
    auto soubor = [&](const char* jmeno, const QByteArray& obsah) {
        const QString cesta = slozka.filePath(QLatin1String(jmeno));
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        return cesta;
    };

    // a file a spreadsheet saved in the Windows code page is read as any other import: its
    // line of a wrong date is said, nothing is written
    {
        const QString cesta = soubor("cp1250.csv", QByteArray("KORVAN;POZN\xc1MKA;TERMIN\nQ;\x8a\xe8;31.02.") + rok.toLatin1() + "\n");
        ModalniSkript s;
        s.pak(testsupport::vyberSoubor(cesta));
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_FALSE(p.odpovedi().saw(u("Soubor není v kódování UTF-8 !"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().texts().join('|').contains(u("Řádek 2: výrobní příkaz Q má chybné datum ukončení „31.02.%1“ !").arg(rok)))
            << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from V046 where DATUMUKON is not null")), QStringList{u("0")});
        EXPECT_EQ(radky(u("select count(*) from V038")), QStringList{u("0")});
    }
    // its Czech letters read right, as in the UTF-8 file with or without its mark
    for (const QByteArray& obsah : {QByteArray("KORVAN;TERMIN\nST\xd9L1;15.12.2026\n"),
                                    QByteArray("KORVAN;TERMIN\nST\xc5\xaeL1;15.12.2026\n"),
                                    QByteArray("\xef\xbb\xbfKORVAN;TERMIN\nST\xc5\xaeL1;15.12.2026\n")}) {
        QStringList chyby;
        const std::vector<ukonceni::UkoncenyPrikaz> v = ukonceni::NactiSoubor(obsah, chyby);
        EXPECT_TRUE(chyby.isEmpty()) << chyby.join('|').toStdString();
        ASSERT_EQ(v.size(), 1u) << obsah.toStdString();
        EXPECT_EQ(v[0].cisloVP, u("STŮL1"));
    }
    // the file
    {
        const QString cesta = soubor("ukonceni.csv", (u("KORVAN;POZN;TERMIN\nP 12 3;x;15.12.%1\np123;y;16.12.%1\nQ;z;31.02.%1\n").arg(rok)).toUtf8());
        ModalniSkript s;
        s.pak(testsupport::vyberSoubor(cesta));
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().texts().join('|').contains(u("Řádek 4: výrobní příkaz Q má chybné datum ukončení „31.02.%1“ !").arg(rok)))
            << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno ukončení výroby (počet = 1)"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select CISLOVP, DATUMUKON from V046 where DATUMUKON is not null")), QStringList{u("P123|15.12.%1").arg(rok)});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P123' and TEXT starting 'Ukon'")),
              QStringList{u("Ukončení výroby ke dni 15.12.%1 ze souboru ukonceni.csv").arg(rok)});
    EXPECT_EQ(radky(u("select DATUM, SKLAD, CISLO, MNOZ, MNOZPREV, PRUMCS, ZAKAZKA, ZPUSOBSM from V038")),
              QStringList{u("15.12.%1|1|P123|10|0|2500|%2|2").arg(rok, zak)});

    // the current order, the file dialog cancelled
    naPrikazK(k, "Q");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), u("Zápis ukončení výroby"));
            d->setTextValue(u("17.12.") + rok);
            d->accept();
        });
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().saw(u("Nebyl dokončen výdej materiálu !\rOpravdu zapsat ukončení výroby ?"))) << zpravy(p).toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno ukončení výroby (počet = 1)"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select DATUMUKON from V046 where CISLOVP = 'Q'")), QStringList{u("17.12.%1").arg(rok)});
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'Q' and TEXT starting 'Ukon'")),
              QStringList{u("Ukončení výroby ke dni 17.12.%1").arg(rok)});
    naPrikazK(k, "Q");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().saw(u("Výrobek již má zadán datum ukončení výroby !"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select count(*) from V038")), QStringList{u("2")});
}

namespace {

// A stock document typed into "Sklady → Pohyb zásob" dated today: its type, one item with its quantity, "Zapsat".
void dokladK(UzivatelskyProgram& p, const char* dp, const char* hledat, const char* mnoz)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u(dp));
    napis(o->pole.value(QStringLiteral("DATUM")), programtime::today().toString(u("dd.MM.yyyy")));
    radkypohybu::vezmiPolozku(o, u(hledat), u(mnoz));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // the item has no selling price yet: written all the same
    p.odpovedi().fallback = ui::No;
    klikni(o->btnZapsat);
    zpracuj();
    p.odpovedi().fallback = ui::Answer{};
    klikni(o->btnZavrit);
    zpracuj();
}

} // namespace

// The production of 2 tables T from a fresh start: 10 boards M received at 50,00; T's bill
// names 2 × M with no group, so the order's line is material of the card's group and the
// order waits for its issue; the issue takes 4 × M at 200,00 and ends the order's material;
// the completion records the day's production; the production receipt is reached from the
// date by Enter onto the edit captioned "Den výroby", its date fills the 2 tables and the
// write values them at the material issued for them; the month's posting puts the tables,
// products of group 20, on 123000 against the change of stock of own production 583000.
TEST(UzivatelVyrobniPrikazy, ATableIsMadeFromItsIssuedMaterialAndPostedAsAProduct)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"T", "0", "", "", "", "20"}});
    ASSERT_EQ(radky(u("select CISLO, SK from S010 order by CISLO")), (QStringList{u("M|30"), u("T|20")}));
    ASSERT_NO_FATAL_FAILURE(dokladK(p, "10", "m", "10"));
    ASSERT_EQ(radky(u("select CISLO, MNOZ, KC from S022 where DP = '10'")), QStringList{u("M|10|500")}) << zpravy(p).toStdString();
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "T");
    f9K(kus);
    napisRadkyK(kus, {{"M", "2", ""}});
    zapsatK(p, kus);
    EXPECT_EQ(bomK("T"), u("M|2|"));
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    ASSERT_FALSE(zak.isEmpty());
    const QString dnes = programtime::today().toString(u("dd.MM.yyyy"));

    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("t"));
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "MNOZSTVI", u("2"));
    poleK(k, "CENA", u("300"));
    poleK(k, "DATZARDOV", dnes);
    // the lines hold the material of one table, and say so
    EXPECT_EQ(k->GridRadky->horizontalHeaderItem(5)->text(), u("Množství na 1 ks"));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(radkyVP("T"), u("1|1|M|2"));
    EXPECT_EQ(radky(u("select coalesce(STAV, '-') from V046 where CISLOVP = 'T'")), QStringList{u("-")});

    // nothing issued yet: the issue is offered, not said to be done
    naPrikazK(k, "T");
    p.odpovedi().clear();
    vydejK(p, k, "V", {}, cesta::zavriNahled());
    EXPECT_FALSE(p.odpovedi().texts().join('|').contains(u("dokončen"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, KC, ZAKAZKA from S022 where DP = '61'")), QStringList{u("M|4|200|%1").arg(zak)})
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select STAV from V046 where CISLOVP = 'T'")), QStringList{u("V")});

    // the completion of the order: the day's production record
    naPrikazK(k, "T");
    {
        ModalniSkript s;
        s.pak([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            d->setTextValue(dnes);
            d->accept();
        });
        p.odpovedi().clear();
        klikni(k->btnUkonceni);
        EXPECT_TRUE(p.odpovedi().saw(u("Bylo zapsáno ukončení výroby (počet = 1)"))) << zpravy(p).toStdString();
    }
    EXPECT_EQ(radky(u("select CISLO, MNOZ, MNOZPREV, ZAKAZKA from V038")), QStringList{u("T|2|0|%1").arg(zak)});
    klikni(k->btnZavrit);

    // the production receipt: Enter from the date goes on to the production day, which says what it is
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), u("20"));
    ASSERT_EQ(o->stav.S003.Typ.str().trimmed(), u("VY"));
    auto* den = o->findChild<QLineEdit*>(QStringLiteral("DBEdit3A"));
    auto* popis = o->findChild<QLabel*>(QStringLiteral("Label3A"));
    ASSERT_TRUE(den && popis);
    EXPECT_TRUE(den->isVisible());
    EXPECT_TRUE(popis->isVisible());
    EXPECT_EQ(popis->text(), u("Den výroby"));
    EXPECT_EQ(popis->buddy(), den);
    for (QLabel* l : o->findChildren<QLabel*>())
        if (l->isVisible()) EXPECT_NE(l->text(), u("Splatnost")) << l->objectName().toStdString();
    napis(o->pole.value(QStringLiteral("DATUM")), dnes);
    ASSERT_EQ(QApplication::focusWidget(), den);
    UzivatelskyProgram::pis(dnes);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(o->pamet.S092.RecordCount(), 1) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed(), u("T"));
    // the line shows the value the write will give it: the material per table
    EXPECT_EQ(o->pamet.S092.FieldByName(QStringLiteral("CENA")).AsCurrency(), Currency::fromInt(100));
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    klikni(o->btnZapsat);
    zpracuj();
    p.odpovedi().fallback = ui::Answer{};
    const QString prijemka = radky(u("select max(DOKLAD) from S021 where DP = '20'")).value(0);
    ASSERT_FALSE(prijemka.isEmpty()) << zpravy(p).toStdString();
    // the tables come in at the material issued for them
    EXPECT_EQ(radky(u("select CISLO, SK, MNOZ, CENA, KC, ZAKAZKA from S022 where DP = '20'")), QStringList{u("T|20|2|100|200|%1").arg(zak)});
    EXPECT_EQ(radky(u("select MNOZPREV from V038")), QStringList{u("2")});
    klikni(o->btnZavrit);
    zpracuj();

    // the month's posting: the tables on the products' accounts, the boards as the goods rules say
    const QString obd = QString::number(programtime::today().year() * 100 + programtime::today().month());
    const QString sd = radky(u("select max(DOKLAD) from S021 where DP = '61'")).value(0);
    testsupport::ModalniSkript s;
    QStringList zauctovani;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormS61*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        testsupport::prepis(f->Edit1, QString::number(programtime::today().month()));
        zpracuj();
        ASSERT_TRUE(f->btnMUcVypocet->isEnabled());
        klikni(f->btnMUcVypocet);
        klikni(f->RadioGroup1->button(0));
        for (int i = 0; i < f->DBGrid1->rowCount(); ++i) {
            QStringList b;
            for (int c = 0; c < 7; ++c) b << (f->DBGrid1->item(i, c) ? f->DBGrid1->item(i, c)->text() : QString());
            zauctovani << b.join(QLatin1Char('|'));
        }
        f->reject();
    });
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Uzávěrka")}));
    EXPECT_TRUE(zauctovani.contains(u("%1|20|20|%2|123000|583000|200,00").arg(prijemka, obd))) << zauctovani.join(u(" / ")).toStdString();
    EXPECT_TRUE(zauctovani.contains(u("%1|61|30|%2|501000|132000|200,00").arg(sd, obd))) << zauctovani.join(u(" / ")).toStdString();
    for (const QString& r : zauctovani) EXPECT_FALSE(r.contains(u("|20|20|")) && r.contains(u("132000"))) << r.toStdString();
}

namespace {

// "Obj. materiálu" of the current order: the order dialog given `datum` and `cas` and the
// choice clicked; a refusal of the term is answered by `oprava` with the dialog still open.
void objednavkaK(TFormV13* k, const char* volba, const QString& datum, const QString& cas,
                 std::function<void(TFormVD3*)> oprava = {})
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TFormVD3*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), u("Objednávka materiálu"));
        EXPECT_TRUE(d->EditCas->isVisible());
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolba1") || b->objectName() == u("btnVolbaV")) EXPECT_FALSE(b->isEnabled());
        napis(d->EditDatum, datum);
        d->EditCas->setFocus();
        d->EditCas->selectAll();
        UzivatelskyProgram::pis(cas);
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolba") + QLatin1String(volba)) klikni(b);
        if (oprava && d->isVisible()) oprava(d);
        if (d->isVisible()) {
            ADD_FAILURE() << "the order dialog stayed open";
            d->zpusob = 0;
            d->reject();
        }
    });
    klikni(k->btnObjednavka);
}

} // namespace

// An order of 4 products whose bill has 3 × M (1 of it ordered already), 1 × K3 and 2 × K6 in group
// A (the items' sixth info field "3" and "6") and 1 × N in group B. "A" split for next Monday 08:00:
// part 1 orders 8 of M at the term, part 3 4 of K3 on Monday 13:15, part 6 8 of K6 the Friday
// before at 13:15, each its own received order with its log row; the lines are marked ordered and
// the production order's log names each order. A second "A" finds nothing. "B" unsplit orders 4 of N
// in one order. The term's rules: yesterday is moved to today and said, the dialog stays open.
TEST(UzivatelVyrobniPrikazy, TheMissingMaterialIsOrderedInPartsByTheirTimes)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyK(p, {{"M", "50"}, {"N", "20"}, {"K3", "10"}, {"K6", "5"}, {"P", "0"}});
    // the items' class digits, as the stock keeper filled them on the item card
    proved(u("update S010 set INFO6 = '3' where CISLO = 'K3'"));
    proved(u("update S010 set INFO6 = '6', INFO8 = 'regál 6' where CISLO = 'K6'"));
    TFormV12* kus = kusovnikK(p);
    ASSERT_TRUE(kus);
    naPolozkuK(kus, "P");
    f9K(kus);
    napisRadkyK(kus, {{"M", "3", "A"}, {"K3", "1", "A"}, {"K6", "2", "A"}, {"N", "1", "B"}});
    zapsatK(p, kus);
    klikni(kus->btnZavrit);
    const QString zak = zakazkaK(p);
    TFormV13* k = prikazyK(p);
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnObjednavka->isEnabled());
    novyPrikazK(k);
    poleK(k, "CISLOVP", u("P"));
    poleK(k, "ZAKAZKA", zak);
    poleK(k, "MNOZSTVI", u("4"));
    poleK(k, "CENA", u("100"));
    poleK(k, "KURZ", u("25"));
    poleK(k, "DATZARDOV", programtime::today().toString(u("dd.MM.yyyy")));
    klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << zpravy(p).toStdString();
    // one piece of M was ordered by hand before
    proved(u("update V047 set MNOZOBJ = 1 where CISLOVP = 'P' and CISLO = 'M'"));

    const QDate dnes = programtime::today();
    const QDate pondeli = dnes.addDays(8 - dnes.dayOfWeek());
    const QDate patek = pondeli.addDays(-3);
    const QString den = pondeli.toString(u("dd.MM.yyyy"));
    naPrikazK(k, "P");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // create the order
    p.odpovedi().answer(ui::Yes);   // split into six
    objednavkaK(k, "A", dnes.addDays(-1).toString(u("dd.MM.yyyy")), u("08:00"), [&](TFormVD3* d) {
        EXPECT_TRUE(p.odpovedi().saw(u("Den výdeje nesmí být před dnešním dnem !\rDen výdeje byl upraven - potvrďte zápis !")))
            << zpravy(p).toStdString();
        EXPECT_EQ(d->EditDatum->text(), dnes.toString(u("dd.MM.yyyy")));
        napis(d->EditDatum, den);
        for (QPushButton* b : d->volby)
            if (b->objectName() == u("btnVolbaA")) klikni(b);
    });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu vytvořit objednávku materiálu (A) ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Rozdělit výdej na 6 výdejek ?"))) << zpravy(p).toStdString();
    const QStringList cisla = radky(u("select EVIDCIS from S041 order by EVIDCIS"));
    ASSERT_EQ(cisla.size(), 3) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Byly zapsány objednávky materiálu: \r%1").arg(cisla.join(u(", "))))) << zpravy(p).toStdString();
    auto cas = [](const QDate& d, const char* t) { return d.toString(u("dd.MM.yyyy")) + u(" ") + u(t); };
    EXPECT_EQ(radky(u("select A.EVIDCIS, A.ZNAK1, A.TERMIN, A.POZNAMKA, coalesce(A.JMENO, '-'), B.RADEK, B.CISLO, B.MNOZOBJ,"
                      " B.ZNAK, B.ZAKAZKA, B.PCENA from S041 A join S042 B on B.EVIDCIS = A.EVIDCIS order by A.EVIDCIS")),
              (QStringList{u("%1|A|%2|P|-|1|M|8|A|%3|50").arg(cisla[0], cas(pondeli, "8:00:00"), zak),
                           u("%1|A|%2|P|-|1|K3|4|A|%3|10").arg(cisla[1], cas(pondeli, "13:15:00"), zak),
                           u("%1|A|%2|P|regál 6|1|K6|8|A|%3|5").arg(cisla[2], cas(patek, "13:15:00"), zak)}))
        << radky(u("select A.EVIDCIS, A.TERMIN, coalesce(A.JMENO, '-'), B.CISLO, B.MNOZOBJ, B.ZAKAZKA, B.PCENA"
                   " from S041 A join S042 B on B.EVIDCIS = A.EVIDCIS")).join(u(" / ")).toStdString();
    EXPECT_EQ(radky(u("select TEXT from S072 order by EVIDCIS")),
              (QStringList{u("Zápis objednávky materiálu A(1) - P"), u("Zápis objednávky materiálu A(3) - P"),
                           u("Zápis objednávky materiálu A(6) - P")}));
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ from V047 where CISLOVP = 'P' order by CISLO")),
              (QStringList{u("K3|1"), u("K6|2"), u("M|3"), u("N|0")}));
    EXPECT_EQ(radky(u("select TEXT from V049 where CISLOVP = 'P' and TEXT starting 'Objedn' order by TEXT")),
              (QStringList{u("Objednávka materiálu (A1) - %1 na den %2").arg(cisla[0], pondeli.toString(u("dd.MM.yyyy"))),
                           u("Objednávka materiálu (A3) - %1 na den %2").arg(cisla[1], pondeli.toString(u("dd.MM.yyyy"))),
                           u("Objednávka materiálu (A6) - %1 na den %2").arg(cisla[2], patek.toString(u("dd.MM.yyyy")))}));

    // everything of group A is ordered now
    naPrikazK(k, "P");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    objednavkaK(k, "A", den, u("10:00"));
    EXPECT_TRUE(p.odpovedi().saw(u("Nebyl nalezen žádný materiál pro objednání !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select count(*) from S041")), QStringList{u("3")});

    EXPECT_EQ(radky(u("select count(*) from HP21 where TABULKA = 'S041'")), QStringList{u("0")}) << "no change queue by default";

    // group B, not split: one order, announced in the change queue of an installation that passes its orders on
    Volby.ObjFrontaZmen = true;
    struct Obnova { ~Obnova() { Volby.ObjFrontaZmen = false; } } obnova;
    naPrikazK(k, "P");
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().answer(ui::No);
    objednavkaK(k, "B", den, u("10:00"));
    const QString b = radky(u("select max(EVIDCIS) from S041")).value(0);
    EXPECT_EQ(radky(u("select TABULKA, TYPZM, IDKOD1 from HP21 where TABULKA = 'S041'")), QStringList{u("S041|I|%1").arg(b)});
    EXPECT_TRUE(p.odpovedi().saw(u("Byla zapsána objednávka materiálu č. %1").arg(b))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select B.CISLO, B.MNOZOBJ, A.ZNAK1 from S042 B join S041 A on A.EVIDCIS = B.EVIDCIS where A.EVIDCIS = %1").arg(b)),
              QStringList{u("N|4|B")});
    EXPECT_EQ(radky(u("select TEXT from S072 where EVIDCIS = %1").arg(b)), QStringList{u("Zápis objednávky materiálu B - P")});
}
