// This is the stock road test: a joinery's stock walked through the windows
// from the first start, every figure worked by hand. Boards received twice
// at different prices, a delivery note that takes them out at their average
// (not at the last price the picker offers), the inventory that finds one
// missing, a job's material issued to production and valued there as
// production in progress, the tables made of it received at the value of
// that material, the job's consumption printed.
// Bad input on the way: a price and a quantity no line holds, and a sale the
// stock no longer covers because another workstation took it meanwhile; a
// table lent and its rental settled; strips received with their freight spread
// over the lines and delivered at the average that carries it; the boards
// reordered from their sawmill
// and the delivery marked on its day; the month's documents sent to the
// branch as a batch. A later stock road extends it rather than copy it.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include "documents/sklad/zapisradku.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts001.h"
#include "stock/ceniky/formsdi.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "shared/dialogs/formhdi.h"
#include "platform/memtable/memtable.h"
#include <QTemporaryDir>
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prenoscesta.h"
#include "uzivatel/skladcesta.h"
#include "uzivatel/skladcesta_dodavky.h"
#include <QLocale>

namespace skladcesta_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace skladcesta;

TEST(UzivatelSkladovaCesta, BoardsAtTheirAverageThroughSaleInventoryAndProduction)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    novaPolozka(p, o, "LAK", "Lak");
    novaPolozka(p, o, "STUL", "Stůl");

    // Two receipts of boards: 40 at 312,50 and 20 at 330,00, 60 worth 19 100,00.
    const int64_t prijem1 = novyDoklad(p, o, "10", {{"prkno", "40", "312,5"}, {"lak", "12", "189,9"}});
    ASSERT_GT(prijem1, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(prijem1), (QStringList{u("PRKNO|40|12500|A"), u("LAK|12|2278.8|A")}));
    const int64_t prijem2 = novyDoklad(p, o, "10", {{"prkno", "20", "330"}});
    ASSERT_GT(prijem2, 0) << zpravy(p).toStdString();
    EXPECT_EQ(karta("PRKNO"), u("60|19100"));

    // A delivery note of 25 boards takes them out at the card's average,
    // 25 × 19 100,00 / 60 = 7 958,33, not at the last price 330,00.
    const int64_t dodak = novyDoklad(p, o, "52", {{"prkno", "25"}});
    ASSERT_GT(dodak, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, KC, BZ from S022 where DOKLAD = %1").arg(dodak)), QStringList{u("PRKNO|25|7958.33|A")});
    EXPECT_EQ(karta("PRKNO"), u("35|11141.67"));

    // The inventory counts 34 boards: the shortage of one goes out at
    // 11 141,67 / 35 = 318,33, and 34 boards are worth 10 823,34.
    QStringList manka;
    const QString inv = inventura(p, {{"PRKNO", "34"}}, &manka);
    ASSERT_FALSE(inv.isEmpty());
    EXPECT_EQ(manka, QStringList{u("PRKNO|-1,000|-318,33")});
    EXPECT_EQ(radky(u("select A.DP, B.CISLO, B.MNOZ, B.KC from S022 B join S021 A on A.DOKLAD = B.DOKLAD"
                      " where A.OBJEDNAVKA = 'Inv.č.%1'").arg(inv)),
              QStringList{u("71|PRKNO|1|318.33")});
    EXPECT_EQ(karta("PRKNO"), u("34|10823.34"));
    EXPECT_EQ(karta("LAK"), u("12|2278.8"));

    // The month's posting: the sale at its cost 504000/132000, the shortage 549000/132000.
    EXPECT_EQ(zauctovaniMesice(p, u("'52', '71'")),
              (QStringList{u("52|504000|132000|7958.33"), u("71|549000|132000|318.33")}));

    // A table is made of 3 boards and half a tin of lacquer; a job, an order
    // of 2 tables for it, its material issued: 6 boards at the average
    // 10 823,34 / 34 (1 910,00) and a tin of lacquer 189,90.
    ASSERT_NO_FATAL_FAILURE(kusovnik(p, "STUL", {{"PRKNO", "3", "A"}, {"LAK", "0,5", "A"}}));
    const QString zak = zakazka(p, "Novák Jan", "Stoly do jídelny");
    ASSERT_FALSE(zak.isEmpty());
    TFormV13* prikazy = vyrobniPrikaz(p, {{"CISLOVP", u("STUL")}, {"ZAKAZKA", zak}, {"MNOZSTVI", u("2")},
                                          {"MENA", u("CZK")}, {"KURZ", u("1")}, {"CENA", u("3500")},
                                          {"DATZARDOV", dnes()},
                                          {"TERMIN", programtime::today().addDays(7).toString(u("dd.MM.yyyy"))}});
    ASSERT_TRUE(prikazy);
    EXPECT_EQ(radky(u("select CISLO, MNOZ, SKUP from V047 where CISLOVP = 'STUL' order by CISLO")),
              (QStringList{u("LAK|0.5|A"), u("PRKNO|3|A")}));
    const int64_t vydej = vydejMaterialu(p, prikazy);
    ASSERT_GT(vydej, 0) << zpravy(p).toStdString();
    // F8 "Kontrola výdeje materiálu" of the marked order: its lines and the issue document agree
    {
        prikazy->PageControl1->setCurrentIndex(0);
        prikazy->DBGrid1->setFocus();
        QTest::keyClick(prikazy->DBGrid1, Qt::Key_Space);
        zpracuj();
        ASSERT_EQ(prikazy->f5key, QStringList{u("STUL")});
        QStringList kontrola;
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormHD4*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            MemTable* t = d->polozky();
            ASSERT_TRUE(t);
            for (t->First(); !t->Eof(); t->Next())
                kontrola << t->FieldByName(u("CISLO")).AsString() + u("|") + t->FieldByName(u("MNOZDOKL")).AsString() + u("|") +
                                t->FieldByName(u("MNOZRADKY")).AsString() + u("|") + t->FieldByName(u("ROZDIL")).AsString();
            d->reject();
        });
        p.odpovedi().clear();
        prikazy->mnuKontrolaVydeje->trigger();
        zpracuj();
        EXPECT_TRUE(p.odpovedi().saw(u("Byl proveden výpočet..."))) << zpravy(p).toStdString();
        EXPECT_EQ(kontrola, (QStringList{u("LAK|1|1|0"), u("PRKNO|6|6|0")}));
        QTest::keyClick(prikazy->DBGrid1, Qt::Key_Space);
        zpracuj();
        ASSERT_TRUE(prikazy->f5key.isEmpty());
    }
    EXPECT_EQ(radky(u("select CISLO, MNOZ, KC, ZAKAZKA from S022 where DOKLAD = %1 order by CISLO").arg(vydej)),
              (QStringList{u("LAK|1|189.9|") + zak, u("PRKNO|6|1910|") + zak}));
    EXPECT_EQ(karta("PRKNO"), u("28|8913.34"));
    EXPECT_EQ(karta("LAK"), u("11|2088.9"));
    // Still in production at the end of the stock period, the order is valued at its issued
    // material, 1 910,00 + 189,90 = 2 099,90.
    const QString oceneni = nedokoncenaVyroba(p, prikazy, {}, {ui::No, ui::No, ui::No});
    EXPECT_TRUE(oceneni.contains(u("STUL"))) << oceneni.toStdString();
    EXPECT_TRUE(oceneni.contains(u("2 099,90"))) << oceneni.toStdString();

    // The screws of the next batch come with the joinery's sheet of group B
    // ("SRB-006" is the item SRB0000006): read into the order's clipboard from
    // the group's button and put in, the order has its line of group B beside
    // the issued group A.
    o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "SRB0000006", "Šrouby");
    QTemporaryDir slozka;
    const QString sesit = slozka.filePath(u("STUL.xlsx"));
    ASSERT_NO_FATAL_FAILURE(sesitSkupiny(sesit, {{"SRB-006", 8}}));
    ASSERT_NO_FATAL_FAILURE(zasobnikZeSesitu(p, prikazy, "btnSkupB", sesit));
    EXPECT_EQ(radky(u("select SKUP, CISLO, MNOZ, MNOZVYD from V047 where CISLOVP = 'STUL' order by SKUP, CISLO")),
              (QStringList{u("A|LAK|0.5|0.5"), u("A|PRKNO|3|3"), u("B|SRB0000006|8|0")}));
    // Planned against issued for the 2 tables (by item LAK, PRKNO, SRB0000006, column by column):
    // 6 boards planned at the card's last price 330,00 (1 980,00) and issued at its average
    // (1 910,00), 70,00 less; a tin of lacquer 189,90 both; the 16 screws planned and not issued.
    const QString porovnani = porovnaniVydeje(p, prikazy);
    for (const char* t : {"porovnání se skutečným výdejem", "STUL 2", "LAK PRKNO SRB0000006",
                          "1 6 16 189,90 1 980,00 0,00 1 6 0 189,90 1 910,00 0,00 0 0 -16 0,00 -70,00 0,00"})
        EXPECT_TRUE(porovnani.contains(u(t))) << t << " in " << porovnani.toStdString();

    // The 2 tables made received for the job at the value of its material.
    const int64_t vyroba = novyDoklad(p, o, "20", {{"stul", "2"}}, zak);
    ASSERT_GT(vyroba, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(vyroba), QStringList{u("STUL|2|2099.9|A")});
    EXPECT_EQ(karta("STUL"), u("2|2099.9"));
    // the job's material cost: its consumption print lists both lines, 2 099,90 together
    const QString spotreba = tiskZakazky(p, "TZAKVYH2");
    EXPECT_TRUE(spotreba.contains(u("Spotřeba materiálu na zakázky"))) << spotreba.toStdString();
    EXPECT_TRUE(spotreba.contains(u("Novák Jan"))) << spotreba.toStdString();
    EXPECT_TRUE(spotreba.contains(u("189,90 1 910,00"))) << spotreba.toStdString();
    EXPECT_EQ(radky(u("select sum(KC) from S022 where ZAKAZKA = %1 and TYPDP = 'SP'").arg(zak)), QStringList{u("2099.9")});

    // A table lent for two days at 605,00 a day against a deposit of 500,00,
    // the rent settled at the end: 1 210,00 with 210,00 VAT less the deposit
    // given back is 710,00 of takings; the table stays on its card.
    TS001.PronUhrNaj = 0;
    const int64_t najem = pronajem(p, "STUL", "605", "500");
    ASSERT_GT(najem, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DP, KCND, KCBD2, KCDPH2, FAKTCELK from S021 where DOKLAD = %1").arg(najem)),
              QStringList{u("56|-500|1000|210|710")});
    EXPECT_EQ(radky(u("select TYP, OSTPRIJMY, TRZBY from S017 order by ID")), (QStringList{u("OP|500|0"), u("PR|0|710")}));
    EXPECT_EQ(karta("STUL"), u("2|2099.9"));

    // The lacquer's selling price raised to 250,00 by a repricing, 302,50 with
    // VAT; the document is in force, and the next sale of it takes the price.
    const int64_t prec = preceneni(p, "LAK", "250");
    ASSERT_GT(prec, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select STAV from S131 where DOKLAD = %1").arg(prec)), QStringList{u("2")});
    EXPECT_EQ(radky(u("select PCENA, PCENAD from S010 where CISLO = 'LAK'")), QStringList{u("250|302.5")});
    o = pohybZasob(p);
    ASSERT_TRUE(o);
    const int64_t prodej = novyDoklad(p, o, "52", {{"lak", "1"}});
    ASSERT_GT(prodej, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, PCENA from S022 where DOKLAD = %1").arg(prodej)), QStringList{u("LAK|250")});
    o->close();
    zpracuj();

    // The dealers' price of the lacquer made by "Tvorba cen" of the items
    // book: the marked lacquer's C1 is its C0 × 0,9, 225,0 (tenths between
    // 50 and 500); the other items keep theirs.
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* polozky = p.okno<TFormS11>();
    ASSERT_TRUE(polozky);
    polozky->pFIBDataSet1->FetchAll();
    ASSERT_TRUE(polozky->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {u("LAK")}));
    polozky->activateWindow();
    polozky->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(polozky->f5key, QStringList{u("LAK")});
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormSDI*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            TFormSDI::RadekUrovne* r = d->radek(u("C1"));
            ASSERT_TRUE(r);
            klikni(r->zapnout);
            testsupport::prepis(r->zaklad, u("C0"));
            testsupport::prepis(r->koeficient, u("0,9"));
            klikni(d->rbOznacene);
            klikni(d->btnVypocet);
        });
        polozky->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
        zpracuj();
        QAction* a = polozky->findChild<QAction*>(u("mnuTvorbaCen"));
        ASSERT_TRUE(a && a->isEnabled());
        if (polozky->MenuF8) polozky->MenuF8->close();
        a->trigger();
        zpracuj();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Přepočet cen byl proveden !")});
    EXPECT_EQ(radky(u("select CISLO, PCENA, PCENA1 from S010 where CISLO in ('LAK', 'PRKNO') order by CISLO")),
              (QStringList{u("LAK|250|225"), u("PRKNO|0|0")}));
    // "Export CSV" of the items book: the items of the lacquer's name into a
    // file for another program, read back.
    {
        QTemporaryDir export_;
        const QString soubor = export_.filePath(u("lak.csv"));
        ASSERT_TRUE(polozky->pFIBDataSet1->Locate(QStringLiteral("CISLO"), {u("LAK")}));
        ASSERT_TRUE(polozky->btnExpWeb && polozky->btnExpWeb->isEnabled());
        EXPECT_EQ(polozky->btnExpWeb->text(), u("Export CSV"));
        p.odpovedi().clear();
        p.odpovedi().answerFile(soubor);
        klikni(polozky->btnExpWeb);
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << zpravy(p).toStdString();
        const QString text = codepage::decode(f.readAll(), "windows-1250");
        EXPECT_TRUE(text.contains(u("LAK"))) << text.toStdString();
        EXPECT_FALSE(text.contains(u("PRKNO"))) << text.toStdString();
    }
    polozky->close();
    zpracuj();

    // Strips and dowels received with 10,00 of freight: the freight goes onto
    // the lines by their value, 100,00 and 200,00 taking 3,33 and 6,67, and
    // each card's value and average price carry their share.
    o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "LISTA", "Lišta");
    novaPolozka(p, o, "KOLIK", "Kolík");
    novaPolozka(p, o, "DOPRAVA", "Doprava", {{"POPIS", "Doprava zboží"}, {"DRUH", "8"}, {"TYP1", "3"}});
    ASSERT_EQ(radky(u("select DRUH from S010 where CISLO = 'DOPRAVA'")), QStringList{u("8")});
    napisDoklad(p, o, "10", {{"lista", "10", "10"}, {"kolik", "20", "10"}});
    ASSERT_NO_FATAL_FAILURE(naklady(o, "DOPRAVA", "10"));
    EXPECT_EQ(o->pamet.S092.CastkaPole(QStringLiteral("PORIZNAK")).toDouble(), 3.33);
    const int64_t sDopravou = zapisDoklad(p, o);
    ASSERT_GT(sDopravou, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, KC, PORIZNAK from S022 where DOKLAD = %1 and CISLO <> 'DOPRAVA' order by RADEK").arg(sDopravou)),
              (QStringList{u("LISTA|100|3.33"), u("KOLIK|200|6.67")}));
    EXPECT_EQ(radky(u("select CISLO, ZUST, KZUST, PNZUST from S011 where SKLAD = 1 and CISLO in ('LISTA', 'KOLIK')"
                      " order by CISLO")),
              (QStringList{u("KOLIK|20|200|6.67"), u("LISTA|10|100|3.33")}));
    // Half the strips delivered go out at the average with their freight: 103,33 / 2.
    const int64_t lista = novyDoklad(p, o, "52", {{"lista", "5"}});
    ASSERT_GT(lista, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select KC + PORIZNAK from S022 where DOKLAD = %1").arg(lista)), QStringList{u("51.67")});

    // The boards reordered from the sawmill: the supplier added to the address
    // book, an order of 40 boards at 315,00 written, the sawmill's delivery date
    // of today recorded, and on the day the delivery marked delivered.
    p.odpovedi().clear();
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Pila Šumava s.r.o.", "Lesní 1", "Vimperk", "38501", "25596641", "CZ25596641"}));
    const QString obj = objednavkaDodavateli(p, "Pila Šumava s.r.o.", "prkno", "40", "315");
    ASSERT_FALSE(obj.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ, CENA from S044 where EVIDCIS = %1").arg(obj)), QStringList{u("PRKNO|40|315")});
    const QStringList den = dodanoDnes(p, obj);
    EXPECT_EQ(den.mid(0, 5).join(u("|")), programtime::today().toString(u("dd.MM.yyyy")) + u("|")
                                              + QLocale(QLocale::Czech).dayName(programtime::today().dayOfWeek()).left(1).toUpper()
                                              + QLocale(QLocale::Czech).dayName(programtime::today().dayOfWeek()).mid(1) + u("|1|1|1"));
    EXPECT_EQ(radky(u("select cast(DODANO as date) from S043 where EVIDCIS = %1").arg(obj)),
              QStringList{programtime::today().toString(u("dd.MM.yyyy"))});
    EXPECT_TRUE(radky(u("select TEXT from S074 where EVIDCIS = %1").arg(obj)).contains(u("Zapsána informace o dodání objednávky")));

    // The month's stock documents go to the branch: "Přenos dat", a batch of
    // every document not sent yet, its files in the folder the nodes share.
    QTemporaryDir sdilena;
    ASSERT_NO_FATAL_FAILURE(prenoscesta::sitUzlu(p, 1, sdilena.path()));
    TFormH11* prenos = prenoscesta::oknoPrenosu(p);
    ASSERT_TRUE(prenos);
    const QString doklady = radky(u("select count(*) from S021")).value(0);
    int vybrano = 0;
    const qint64 davka = prenoscesta::vystupSkladu(p, prenos, &vybrano);
    ASSERT_GT(davka, 0) << zpravy(p).toStdString();
    EXPECT_EQ(QString::number(vybrano), doklady);
    EXPECT_EQ(radky(u("select count(*) from S021 where BP <> 'A'")), QStringList{u("0")});
    EXPECT_TRUE(QFileInfo::exists(QDir(sdilena.path()).filePath(u("SD%1_PRUV.DAT").arg(davka))));
    QFile protokol(QDir(sdilena.path()).filePath(u("SD%1_PROT.TXT").arg(davka)));
    ASSERT_TRUE(protokol.open(QIODevice::ReadOnly));
    EXPECT_TRUE(codepage::decode(protokol.readAll(), codepage::CP1250).contains(u("počet vět: %1").arg(doklady)));
}

// Another workstation's issue of `mnoz` boards, written through the one
// writer on its own connection and committed.
void vydejJineStanice(const char* mnoz)
{
    db::Database jina;
    jina.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
    {
        db::Transaction tr(jina);
        db::TransactionGuard g(tr);
        const qlonglong cislo = 1000;   // below this firm's numbers
        db::Query h(tr, u("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO) values (:DOKLAD, '60', 'SP', :DATUM, 'Dílna')"));
        h.ParamByName(u("DOKLAD")).setInt64(cislo);
        h.ParamByName(u("DATUM")).setDate(programtime::today());
        h.ExecQuery();
        doklad::TZapisRadkuSkladu z(tr);
        z.vychozi();
        for (const auto& [pole, hodnota] : {std::pair{"DOKLAD", QVariant(cislo)}, {"RADEK", 1}, {"DATUM", programtime::today()},
                                           {"DP", u("60")}, {"TYPDP", u("SP")}, {"DRUHDP", 2}, {"BZ", u("A")}, {"BS", u("N")},
                                           {"BU", u("N")}, {"DRUH", u("1")}, {"SKLAD", 1}, {"CISLO", u("PRKNO")},
                                           {"MNOZ", QVariant::fromValue(*Currency::parse(QLatin1String(mnoz)))}})
            z.nastav(QLatin1String(pole), hodnota);
        z.proved();
        g.commit();
    }
    jina.disconnect();
}

// Bad input on the road: a price of 10^13 and a quantity of five decimals
// are refused in their cells; a line whose value is 10^13 or more and a sale
// of boards another workstation took meanwhile (the warehouse forbids
// negative stock) are refused by the write with a message naming the line,
// nothing written and the document kept in the window; the sale of what is
// left then takes the card's whole value.
TEST(UzivatelSkladovaCesta, AbsurdLinesAndASaleNoLongerCoveredAreRefusedNamingTheLine)
{
    UzivatelskyProgram p;
    TFormS21* o = pohybZasob(p);
    ASSERT_TRUE(o);
    novaPolozka(p, o, "PRKNO", "Prkno smrk");
    ASSERT_GT(novyDoklad(p, o, "10", {{"prkno", "40", "312,5"}}), 0) << zpravy(p).toStdString();
    const QString doklady = u("select count(*) from S021");
    ASSERT_EQ(radky(doklady), QStringList{u("1")});

    // in the cells: the value is not taken
    p.odpovedi().clear();
    napisDoklad(p, o, "10", {{"prkno", "1", "10000000000000"}});
    EXPECT_TRUE(p.odpovedi().saw(u("Hodnota ve sloupci Cena je příliš velká !"))) << zpravy(p).toStdString();
    EXPECT_EQ(textBunky(o->DBGrid1, 0, "CENA"), u("312,50"));
    zrusDoklad(p, o);
    p.odpovedi().clear();
    napisDoklad(p, o, "10", {{"prkno", "1,12345"}});
    EXPECT_TRUE(p.odpovedi().saw(u("Hodnota ve sloupci Množství má víc než 4 desetinná místa !"))) << zpravy(p).toStdString();
    EXPECT_NE(textBunky(o->DBGrid1, 0, "MNOZ"), u("1,12345"));
    zrusDoklad(p, o);

    // 20 000 boards at 999 999 999,00: a value beyond any line
    napisDoklad(p, o, "10", {{"prkno", "20000", "999999999"}});
    p.odpovedi().clear();
    EXPECT_EQ(zapisDoklad(p, o), 0);
    const QString radek = u("Řádek 1 dokladu %1 (položka PRKNO): ").arg(programtime::today().year() * 10000 + 2);
    EXPECT_TRUE(p.odpovedi().saw(radek + u("hodnota 19999999980000 je příliš velká nebo není číslo !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(doklady), QStringList{u("1")});
    EXPECT_EQ(karta("PRKNO"), u("40|12500"));
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1);
    zrusDoklad(p, o);

    // a sale of 30 typed while 40 are there; the workshop takes 20 meanwhile
    napisDoklad(p, o, "52", {{"prkno", "30"}});
    ASSERT_EQ(textBunky(o->DBGrid1, 0, "MNOZ"), u("30,00")) << zpravy(p).toStdString();
    vydejJineStanice("20");
    ASSERT_EQ(karta("PRKNO"), u("20|6250"));
    p.odpovedi().clear();
    EXPECT_EQ(zapisDoklad(p, o), 0);
    EXPECT_TRUE(p.odpovedi().saw(radek + u("výdej 30 je víc, než skladová karta 1/PRKNO má na skladě (20); výdej do mínusu není povolen !")))
        << zpravy(p).toStdString();
    EXPECT_EQ(radky(doklady), QStringList{u("2")});
    EXPECT_EQ(karta("PRKNO"), u("20|6250"));
    ASSERT_EQ(o->pamet.S092.RecordCount(), 1);

    // the 20 left, typed over the line: the whole rest takes the card's whole value
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGrid1, 0, "MNOZ", u("20")));
    p.odpovedi().clear();
    const int64_t prodej = zapisDoklad(p, o);
    ASSERT_GT(prodej, 0) << zpravy(p).toStdString();
    EXPECT_EQ(radkyDokladu(prodej), QStringList{u("PRKNO|20|6250|A")});
    EXPECT_EQ(karta("PRKNO"), u("0|0"));
}

} // namespace skladcesta_test
