// The lists that hang on an item, edited from "Sklady → Položky" as a user
// does: the supplier data under the list's "Dodavatelé" (F9 opens
// "Dodavatelské údaje", a supplier typed by the beginning of its name, the
// rows written back whole) and the values of item parameters linked to many
// items at once.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "stock/polozky/formsdl.h"
#include "stock/polozky/forms11.h"
#include "stock/karty/forms12.h"
#include <QLabel>
#include "stock/polozky/opravypolozky.h"
#include "stock/sluzby/dokumenty.h"
#include "support/soubory.h"
#include <QDir>
#include <QTemporaryDir>
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace polozky_uzivatel_opravy_test {

using cesta::klikni;
using cesta::proved;
using cesta::radky;
using cesta::zpracuj;
using cesta::zpravy;
inline QString t8(const char* t) { return QString::fromUtf8(t); }

void udaje()
{
    proved(t8("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (51, 'Alfa Dodávky s.r.o.', 'Alfa Dodávky s.r.o.', 'Brno')"));
    proved(t8("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (52, 'Beta Trade a.s.', 'Beta Trade a.s.', 'Praha')"));
    proved(t8("insert into H031 (CISLO, NAZEV, NAZEV1, MISTO) values (53, 'Beta Servis s.r.o.', 'Beta Servis s.r.o.', 'Praha')"));
    proved(t8("insert into S010 (CISLO, NAZEV, POPIS, MJ, TYPD, CENA, PCENA, PCENAD, SK, DRUH, TYP1) values "
             "('KLA', 'Kladivo', 'ocelové', 'ks', '2', 100, 200, 242, '30', '1', '1')"));
    proved(t8("insert into S013 (CISLO, CISDOD, KATALOG, KOEF) values ('KLA', 51, 'A-1', 1)"));
    // a row of no supplier, as an older program left it
    proved(t8("insert into S013 (CISLO, CISDOD, KATALOG, KOEF) values ('KLA', 0, 'BEZ', 1)"));
}

// A text typed into cell `pole` of the current row of the dialog's grid, ended by Enter.
void napisDoBunky(TFormRadkyPolozky* d, const QString& pole, const QString& text)
{
    QTableView* grid = d->DBGrid1;
    const int c = d->Model->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    grid->setFocus();
    grid->setCurrentIndex(d->Model->index(std::max(0, d->Tabulka.shownCurrentRow()), c));
    zpracuj();
    QTest::keyClick(grid, Qt::Key_F2);
    zpracuj();
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(e) << "no cell editor";
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    QTest::keyClick(e, Qt::Key_Return);
    zpracuj();
}

TFormS11* polozky(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({t8("Sklady"), t8("Položky")}));
    return p.okno<TFormS11>();
}

// The variant tab under the list named `popis`.
void zalozka(TFormS11* k, const QString& popis)
{
    ASSERT_TRUE(k->TabControlH1);
    for (int i = 0; i < k->TabControlH1->count(); ++i)
        if (k->TabControlH1->tabText(i).remove(QLatin1Char('&')) == popis) {
            k->TabControlH1->setCurrentIndex(i);
            zpracuj();
            return;
        }
    FAIL() << "no tab " << popis.toStdString();
}

TEST(UzivatelOpravyPolozky, TheSupplierDataAreEditedInTheirDialogAndWrittenBackWhole)
{
    UzivatelskyProgram p;
    udaje();
    TFormS11* k = polozky(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(zalozka(k, t8("Dodavatelé")));
    p.odpovedi().clear();
    QString titulek;
    int radku = -1;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDL*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulek = d->windowTitle();
            radku = d->Tabulka.RecordCount();
            EXPECT_FALSE(d->btnZapsat->isEnabled());
            // "beta" alone names two firms: said, nothing taken
            QTest::keyClick(d, Qt::Key_Insert);
            zpracuj();
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("NAZEVDO"), t8("beta")));
            EXPECT_EQ(d->Tabulka.FieldByName(t8("CISDOD")).AsInteger(), 0);
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("NAZEVDO"), t8("beta tr")));
            EXPECT_EQ(d->Tabulka.FieldByName(t8("CISDOD")).AsInteger(), 52);
            EXPECT_EQ(d->Tabulka.FieldByName(t8("NAZEVDO")).AsString(), t8("Beta Trade a.s."));
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("KATALOG"), t8("B-7")));
            EXPECT_TRUE(d->btnZapsat->isEnabled());
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        klikni(k->btnOpravit);
        zpracuj();
    }
    EXPECT_EQ(titulek, t8("Opravy dodavatelských údajů - položka: KLA Kladivo ocelové"));
    EXPECT_EQ(radku, 2);
    EXPECT_TRUE(p.odpovedi().saw(t8("Název \"beta\" odpovídá více firmám adresáře, zadejte jej přesněji !")))
        << zpravy(p).toStdString();
    // the row of no supplier is named, then gone; the new one written with the coefficient 1
    EXPECT_TRUE(p.odpovedi().saw(t8("Řádky bez dodavatele se nezapíší: BEZ"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(t8("select CISDOD, KATALOG, KOEF from S013 where CISLO = 'KLA' order by CISDOD")),
              (QStringList{t8("51|A-1|1"), t8("52|B-7|1")}));

    // Esc after a change asks, and No keeps the dialog; Yes leaves without writing.
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDL*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("KATALOG"), t8("ZMENA")));
            QTest::keyClick(d, Qt::Key_Escape);
        });
        klikni(k->btnOpravit);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(t8("Přerušit zápis dodavatelských cen ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(t8("select count(*) from S013 where KATALOG = 'ZMENA'")), QStringList{t8("0")});
}

TEST(UzivatelOpravyPolozky, AValueOfAParameterIsLinkedOnceToEachListedItem)
{
    UzivatelskyProgram p;
    udaje();
    proved(t8("insert into S010 (CISLO, NAZEV, MJ) values ('1234', 'Pila', 'ks')"));
    proved(t8("insert into S010 (CISLO, NAZEV, MJ) values ('1235', 'Vrták', 'ks')"));
    proved(t8("insert into S153 (CISLO, HODNOTA_ID) values ('1235', 7)"));
    auto pocet = std::make_shared<int>(0);
    db::Transaction tr(DataModule1->pFIBDBData);
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(stock::polozky::UkonHodnotyS153(7, {t8("A##1234"), t8("1235")}, pocet),
                                                       t8("S153"));
    ASSERT_TRUE(v.hotovo()) << v.chyba.toStdString();
    EXPECT_EQ(*pocet, 1);
    EXPECT_EQ(radky(t8("select CISLO from S153 where HODNOTA_ID = 7 order by CISLO")), (QStringList{t8("1234"), t8("1235")}));
    EXPECT_EQ(stock::polozky::CisloZeZaznamu(t8("X##Y##Z")), t8("Y##Z"));
}

TEST(UzivatelOpravyPolozky, APackageNeverHoldsItselfAndTheMarkedItemsGetTheSameContents)
{
    UzivatelskyProgram p;
    udaje();
    proved(t8("insert into S010 (CISLO, NAZEV, MJ) values ('BED', 'Bedna', 'ks')"));
    proved(t8("insert into S010 (CISLO, NAZEV, MJ) values ('PAL', 'Paleta', 'ks')"));
    MemTable t(t8("S029"));
    t.addField(t8("CISLONL"), MemFieldType::String, 15);
    t.addField(t8("OBSAH"), MemFieldType::Currency);
    t.Open();
    t.Append();
    t.FieldByName(t8("CISLONL")).setAsString(t8("KLA"));
    t.FieldByName(t8("OBSAH")).setAsCurrency(Currency::fromInt(12));
    t.Post();
    db::Transaction tr(DataModule1->pFIBDBData);
    ASSERT_TRUE(TProvadecUkonu(tr).Proved(stock::polozky::UkonZapisuObalu({t8("BED"), t8("PAL")}, t), t8("S029")).hotovo());
    EXPECT_EQ(radky(t8("select CISLO, CISLONL, OBSAH from S029 order by CISLO")), (QStringList{t8("BED|KLA|12"), t8("PAL|KLA|12")}));
    // the hammer's own contents may not hold the hammer
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(stock::polozky::UkonZapisuObalu({t8("KLA")}, t), t8("S029"));
    EXPECT_FALSE(v.hotovo());
    EXPECT_EQ(v.zprava, t8("Položka KLA nemůže být obsahem sama sebe !"));
    EXPECT_EQ(radky(t8("select count(*) from S029 where CISLO = 'KLA'")), QStringList{t8("0")});
}

// The serial numbers of a card from "Sklady → Skladové karty", tab
// "Evidenční čísla": only those of a quantity are shown and replaced; a
// number of no quantity stays as it was.
TEST(UzivatelOpravyPolozky, TheSerialNumbersShownAreReplacedAndThoseOfNoQuantityStay)
{
    UzivatelskyProgram p;
    udaje();
    proved(t8("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD) values "
              "(1, 'KLA', 'Kladivo', 'ocelové', 'ks', 3, 300, 100, 200, 242)"));
    proved(t8("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'KLA', 'SN-1', 1)"));
    proved(t8("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ, MNOZREZ) values (1, 'KLA', 'SN-2', 2, 1)"));
    proved(t8("insert into S014 (SKLAD, CISLO, EVCISLO, MNOZ) values (1, 'KLA', 'SN-OLD', 0)"));
    ASSERT_TRUE(p.menu({t8("Sklady"), t8("Skladové karty")}));
    auto* k = p.okno<TFormS12>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->TabControlH1);
    bool nalezena = false;
    for (int i = 0; i < k->TabControlH1->count() && !nalezena; ++i)
        if (k->TabControlH1->tabText(i).remove(QLatin1Char('&')) == t8("Evidenční čísla")) {
            k->TabControlH1->setCurrentIndex(i);
            nalezena = true;
        }
    ASSERT_TRUE(nalezena);
    zpracuj();
    p.odpovedi().clear();
    QStringList videne;
    QString zustatek, popisek;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDJ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            for (d->Tabulka.First(); !d->Tabulka.Eof(); d->Tabulka.Next())
                videne << d->Tabulka.FieldByName(t8("EVCISLO")).AsString();
            zustatek = d->Edit1->text();
            popisek = d->Label1->text();
            d->Tabulka.First();
            d->DBGrid1->setCurrentIndex(d->Model->index(0, 0));
            // SN-1 sold out: its quantity 0 leaves it out; a new number of 1
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("MNOZ"), t8("0")));
            QTest::keyClick(d, Qt::Key_Insert);
            zpracuj();
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("EVCISLO"), t8("SN-3")));
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("MNOZ"), t8("1")));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        klikni(k->btnOpravit);
        zpracuj();
    }
    EXPECT_EQ(videne, (QStringList{t8("SN-1"), t8("SN-2")}));
    EXPECT_TRUE(zustatek.startsWith(t8("3"))) << zustatek.toStdString();
    EXPECT_EQ(popisek, t8("Aktuální zůstatek položky na skladě 1"));
    // the number of no quantity is named before it is dropped; the reservation of SN-2 stays as it was
    EXPECT_EQ(p.odpovedi().texts(), QStringList{t8("Evidenční čísla bez množství se nezapíší: SN-1")});
    EXPECT_EQ(radky(t8("select EVCISLO, MNOZ, MNOZREZ from S014 where CISLO = 'KLA' order by EVCISLO")),
              (QStringList{t8("SN-2|2|1"), t8("SN-3|1|0"), t8("SN-OLD|0|0")}));
}

// One document for three marked items: one stored row, one copy, three links;
// a file that is not there, or a link table that is no name, writes nothing.
TEST(UzivatelOpravyPolozky, ADocumentAttachedToThreeItemsIsStoredOnce)
{
    UzivatelskyProgram p;
    udaje();
    for (const char* c : {"PILA", "VRTAK"})
        proved(t8("insert into S010 (CISLO, NAZEV, MJ) values ('%1', '%1', 'ks')").arg(QLatin1String(c)));
    QTemporaryDir slozka, zdroj;
    const QString soubor = zdroj.filePath(t8("návod.pdf"));
    ASSERT_TRUE(testsupport::zapisSoubor(soubor, "%PDF-1.4"));
    stock::PripojeniDokumentu d;
    d.tabulka = t8("S035");
    d.sloupec = t8("CISLO");
    d.klice = {t8("KLA"), t8("PILA"), t8("VRTAK")};
    d.soubor = soubor;
    d.popis = t8("Návod");
    d.slozka = slozka.path();
    d.cu = 1;
    auto v = std::make_shared<stock::VysledekPripojeni>();
    db::Transaction tr(DataModule1->pFIBDBData);
    ASSERT_TRUE(TProvadecUkonu(tr).Proved(stock::UkonPripojeniDokumentu(d, v), t8("S035")).hotovo());
    EXPECT_EQ(radky(t8("select count(*) from H017")), QStringList{t8("1")});
    EXPECT_EQ(radky(t8("select ID from H017")), QStringList{QString::number(v->id)});
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{t8("dok_") + QString::number(v->id) + t8(".pdf")});
    EXPECT_EQ(radky(t8("select CISLO from S035 where DOKID = ") + QString::number(v->id) + t8(" order by CISLO")),
              (QStringList{t8("KLA"), t8("PILA"), t8("VRTAK")}));
    EXPECT_EQ(stock::ZpravaPripojeni(soubor, t8("položkám"), 3, false), t8("Dokument \"návod.pdf\"\rbyl připojen k označeným položkám (3)"));

    for (const auto& [tabulka, cesta] : {std::pair{t8("S035"), zdroj.filePath(t8("chybi.pdf"))},
                                         std::pair{t8("S035 (CISLO) values ('X'); --"), soubor}}) {
        stock::PripojeniDokumentu z = d;
        z.tabulka = tabulka;
        z.soubor = cesta;
        const TVysledekUkonu w = TProvadecUkonu(tr).Proved(stock::UkonPripojeniDokumentu(z, std::make_shared<stock::VysledekPripojeni>()), t8("S035"));
        EXPECT_FALSE(w.hotovo()) << tabulka.toStdString();
    }
    EXPECT_EQ(radky(t8("select count(*) from H017")), QStringList{t8("1")});
    EXPECT_EQ(radky(t8("select count(*) from S035")), QStringList{t8("3")});
}

} // namespace polozky_uzivatel_opravy_test

namespace polozky_uzivatel_opravy_test {

// The contents of a returnable package from "Sklady → Položky", tab "Obsah
// obalů" under the list: F9 opens "Editace obalů", the packed item typed by
// its number brings its name and unit; with two crates marked "Vložit
// ozn.položkám" gives both the same contents, "Zapsat změny" only the
// current one; the tab shows what was written.
TEST(UzivatelOpravyPolozky, ThePackageContentsAreTypedUnderTheListsTabForTheMarkedItems)
{
    UzivatelskyProgram p;
    udaje();
    proved(t8("insert into S010 (CISLO, NAZEV, POPIS, MJ) values ('BED', 'Bedna', 'dřevěná', 'ks')"));
    proved(t8("insert into S010 (CISLO, NAZEV, POPIS, MJ) values ('PAL', 'Paleta', 'EUR', 'ks')"));
    TFormS11* k = polozky(p);
    ASSERT_TRUE(k);
    ASSERT_NO_FATAL_FAILURE(zalozka(k, t8("Obsah obalů")));
    // BED, KLA, PAL in the list: the crate and the pallet marked
    k->DBGrid1->setFocus();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    UzivatelskyProgram::klavesa(Qt::Key_Down);
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(k->f5key.size(), 2) << k->f5key.join(t8(",")).toStdString();
    k->DBGrid1->setCurrentIndex(k->DBGrid1->model()->index(0, 0));
    zpracuj();
    p.odpovedi().clear();
    QString titulek, nazev, mj;
    bool vlozitNaZacatku = true;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDZ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            titulek = d->windowTitle();
            vlozitNaZacatku = d->btnVlozit->isEnabled();
            EXPECT_TRUE(d->btnVlozit->isVisible());
            QTest::keyClick(d, Qt::Key_Insert);
            zpracuj();
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("CISLONL"), t8("kla")));
            nazev = d->Tabulka.FieldByName(t8("NAZEV")).AsString();
            mj = d->Tabulka.FieldByName(t8("MJ")).AsString();
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("OBSAH"), t8("12")));
            ASSERT_TRUE(d->btnVlozit->isEnabled());
            QTest::mouseClick(d->btnVlozit, Qt::LeftButton);
        });
        klikni(k->btnOpravit);
        zpracuj();
    }
    EXPECT_EQ(titulek, t8("Zadání obsahu obalů - položka: BED Bedna dřevěná"));
    EXPECT_FALSE(vlozitNaZacatku);
    EXPECT_EQ(nazev, t8("Kladivo"));
    EXPECT_EQ(mj, t8("ks"));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(t8("select CISLO, CISLONL, OBSAH from S029 order by CISLO")),
              (QStringList{t8("BED|KLA|12"), t8("PAL|KLA|12")}));
    // the tab under the list shows the crate's contents with the packed item's name
    ASSERT_TRUE(k->DBGrid2 && k->DBGrid2->model());
    QStringList videne;
    for (int c = 0; c < k->DBGrid2->model()->columnCount(); ++c)
        videne << k->DBGrid2->model()->index(0, c).data().toString();
    EXPECT_TRUE(videne.contains(t8("KLA"))) << videne.join(t8("|")).toStdString();
    EXPECT_TRUE(videne.contains(t8("Kladivo"))) << videne.join(t8("|")).toStdString();

    // "Zapsat změny": the crate alone gets 10 hammers, the pallet keeps its 12
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDZ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->Tabulka.RecordCount(), 1);
            d->DBGrid1->setCurrentIndex(d->Model->index(0, 0));
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("OBSAH"), t8("10")));
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
        });
        klikni(k->btnOpravit);
        zpracuj();
    }
    EXPECT_EQ(radky(t8("select CISLO, CISLONL, OBSAH from S029 order by CISLO")),
              (QStringList{t8("BED|KLA|10"), t8("PAL|KLA|12")}));

    // an item that does not exist is said and not taken
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDZ*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            QTest::keyClick(d, Qt::Key_Insert);
            zpracuj();
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("CISLONL"), t8("NENI")));
            EXPECT_TRUE(d->Tabulka.FieldByName(t8("NAZEV")).AsString().isEmpty());
            // by the beginning of the name, by a part of the description; a text that fits several is said
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("NAZEV"), t8("pal")));
            EXPECT_EQ(d->Tabulka.FieldByName(t8("CISLONL")).AsString(), t8("PAL"));
            EXPECT_EQ(d->Tabulka.FieldByName(t8("POPIS")).AsString(), t8("EUR"));
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("POPIS"), t8("ocel")));
            EXPECT_EQ(d->Tabulka.FieldByName(t8("CISLONL")).AsString(), t8("KLA"));
            EXPECT_EQ(d->Tabulka.FieldByName(t8("NAZEV")).AsString(), t8("Kladivo"));
            ASSERT_NO_FATAL_FAILURE(napisDoBunky(d, t8("POPIS"), t8("e")));
            EXPECT_EQ(d->Tabulka.FieldByName(t8("CISLONL")).AsString(), t8("KLA"));
            p.odpovedi().fallback = ui::Yes;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        klikni(k->btnOpravit);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(t8("Položka NENI neexistuje !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(t8("Text \"E\" odpovídá více položkám, zadejte jej přesněji !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(t8("select count(*) from S029 where CISLONL = 'NENI'")), QStringList{t8("0")});
}

} // namespace polozky_uzivatel_opravy_test
