// The life of a written order as the user of the order book works it: F8
// into the stock window or into delivery notes of one term with their
// preview, the cancellation of marked orders, the confirmation date, the
// advance invoice in the issued-invoice book, and the delivered quantities
// corrected by hand. The orders are written as the order write leaves them.
#include <gtest/gtest.h>
#include <QAction>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/objednavky/forms31.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/otevreni.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace zivot_test {

using namespace cesta;

struct Nastaveni {
    int16_t vnitro = TS001.ObjPVnitro;
    int16_t zpusFakt = TS001.ObjPZpusFakt;
    QDate rok = TS001.Datum0101;
    QString dpFakt = TS001.ObjPDpFakt;
    float dph2 = TH002.DPH2;
    ~Nastaveni()
    {
        TS001.ObjPVnitro = vnitro;
        TS001.ObjPZpusFakt = zpusFakt;
        TS001.Datum0101 = rok;
        TS001.ObjPDpFakt = dpFakt;
        TH002.DPH2 = dph2;
    }
};

TFormS31* otevri(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u("Sklady"), u("Přijaté objednávky")}));
    zpracuj();
    return p.okno<TFormS31>();
}

void polozka(const char* cislo, const char* nazev)
{
    proved(u("insert into S010 (CISLO, NAZEV, MJ, TYPD, SK, CENA) values ('%1', '%2', 'ks', '2', '1', 6)").arg(u(cislo), u(nazev)));
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MNOZREZ) values (1, '%1', '%2', 'ks', 50, 0)").arg(u(cislo), u(nazev)));
}

// An order with its lines (item, ordered, delivered, price), as the order write leaves it.
void objednavka(int64_t cislo, const char* partner, const char* termin,
                std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> radky)
{
    proved(u("insert into S041 (EVIDCIS, KNIHA, DATUM, NAZEVDO, NAZEV1, MISTO, CISLOOBJ, TERMIN, DATREZER, MENA) "
             "values (%1, 1, current_date, '%2', '%2', 'Brno', 'OBJ-%1', '%3', current_timestamp, 'CZK')")
               .arg(cislo)
               .arg(u(partner), u(termin)));
    int r = 0;
    for (const auto& [c, obj, dod, cena] : radky)
        proved(u("insert into S042 (EVIDCIS, RADEK, SKLAD, CISLO, NAZEV, MJ, MNOZOBJ, MNOZDOD, MNOZREZ, PCENA, PCENAD, PCENAP, TYPD) "
                 "values (%1, %2, 1, '%3', '%3', 'ks', %4, %5, %4, %6, %6, %6, '2')")
                   .arg(cislo)
                   .arg(++r)
                   .arg(u(c), u(obj), u(dod), u(cena)));
}

void naObjednavku(TFormS31* k, int64_t cislo)
{
    k->btnObnovitClick(nullptr);
    zpracuj();
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QString::number(cislo)}));
    zpracuj();
}

// The answer of an input box: the text typed over what it offers, then OK.
testsupport::ModalniSkript::Krok odpovez(const QString& text, const QString& titulek = {})
{
    return [text, titulek](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        if (!titulek.isEmpty()) EXPECT_EQ(d->windowTitle(), titulek);
        auto* e = d->findChild<QLineEdit*>();
        ASSERT_TRUE(e);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        if (!text.isEmpty()) QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    };
}

// F8 of a released order opens the stock window in its invoicing mode on
// the order; a second F8 meanwhile is told to finish it. An internal order
// not yet released is refused.
TEST(ObjednavkyZivot, F8HandsTheOrderToTheStockWindowOnce)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "Šroub");
    objednavka(1001, "Beta", "2024-03-20", {{"SROUB", "4", "0", "10"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 1001);

    TS001.ObjPVnitro = 9;
    p.odpovedi().clear();
    klikni(k->btnF8);
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka není připravena k výdeji !"))) << zpravy(p).toStdString();
    EXPECT_FALSE(OtevreneOkno<TFormS24>());

    TS001.ObjPVnitro = 0;
    TS001.ObjPZpusFakt = 0;
    p.odpovedi().clear();
    klikni(k->btnF8);
    zpracuj();
    auto* s24 = OtevreneOkno<TFormS24>();
    ASSERT_TRUE(s24) << zpravy(p).toStdString();
    EXPECT_EQ(s24->stav.DruhZap, 4);
    EXPECT_EQ(s24->stav.CisFaObj, 1001);
    ASSERT_EQ(s24->pamet.S092.RecordCount(), 1);
    s24->pamet.S092.First();
    EXPECT_EQ(s24->pamet.S092.TextPole("CISLO").trimmed(), u("SROUB"));
    EXPECT_EQ(s24->pamet.S092.FieldByName("MNOZ").AsCurrency(), Currency::fromInt(4));
    EXPECT_EQ(s24->pamet.S091.TextPole("NAZEVDO").trimmed(), u("Beta"));
    p.odpovedi().clear();
    klikni(k->btnF8);
    EXPECT_TRUE(p.odpovedi().saw(u("Musíte dokončit fakturaci objednávky !"))) << zpravy(p).toStdString();
    EXPECT_EQ(OtevreneOkno<TFormS24>(), s24);
}

// F8 under delivery notes by term: the term typed with commas; two orders
// of one customer become two documents shown in the preview, a fully
// delivered order of the term stays open.
TEST(ObjednavkyZivot, DeliveryNotesOfATermAreWrittenAndPreviewed)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    Nastaveni n;
    TS001.ObjPZpusFakt = 2;
    TS001.Datum0101 = QDate(2024, 1, 1);
    TS001.ObjPDpFakt = QStringLiteral("52");   // sales on delivery notes
    polozka("SROUB", "Šroub");
    polozka("MATICE", "Matice");
    objednavka(2001, "Beta", "2024-03-20", {{"SROUB", "5", "2", "10"}, {"MATICE", "3", "3", "4"}});
    objednavka(2002, "Beta", "2024-03-20", {{"MATICE", "7", "0", "4"}});
    objednavka(2003, "Alfa", "2024-03-20", {{"SROUB", "1", "1", "10"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 2001);
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(odpovez(u("20,3,2024"), u("Tvorba dodacích listů")));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("dl")));
        klikni(k->btnF8);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Byly vystaveny dodací listy (2)"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select OBJEDNAVKA, POL, DATUM from S021 order by DOKLAD")),
              (QStringList{"2001|1|20.3.2024", "2002|1|20.3.2024"}));
    EXPECT_EQ(radky(u("select EVIDCIS, coalesce(DATVYRIZ, '-') from S041 order by EVIDCIS")),
              (QStringList{"2001|2024-03-20", "2002|2024-03-20", "2003|-"}));
    EXPECT_EQ(radky(u("select TEXT from S072 order by ID")), (QStringList{u("Vystavení DL podle termínu"), u("Vystavení DL podle termínu")}));
    const QString pdf = vystup.filePath(QStringLiteral("dl.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Beta"), u("Objednávka 2001"), u("Objednávka 2002"), u("SROUB"), u("MATICE")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// "STORNO" of two marked orders: no date, no reservation, the name marked
// once, the cards' reservations back; a confirmation date of the 31st of
// February is refused, an empty one clears the date.
TEST(ObjednavkyZivot, MarkedOrdersAreCancelledAndTheConfirmationDateCleared)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "Šroub");
    objednavka(3001, "Alfa", "2024-03-20", {{"SROUB", "4", "1", "10"}});
    objednavka(3002, "Beta", "2024-03-20", {{"SROUB", "2", "0", "10"}});
    objednavka(3003, "Gama", "2024-03-20", {{"SROUB", "1", "0", "10"}});
    proved(u("update S041 set DATPOTVRZ = '2024-03-01' where EVIDCIS = 3003"));
    EXPECT_EQ(radky(u("select MNOZREZ from S011")), QStringList{"6"});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 3001);
    k->OznacKlice({"3001", "3002"});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete stornovat označené (2) objednávky ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Označené objednávky (2) byly stornovány !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select EVIDCIS, NAZEVDO, coalesce(DATUM, '-'), coalesce(DATREZER, '-') from S041 order by EVIDCIS")).mid(0, 2),
              (QStringList{u("3001|*STORNO* Alfa|-|-"), u("3002|*STORNO* Beta|-|-")}));
    EXPECT_EQ(radky(u("select MNOZREZ from S011")), QStringList{"1"});
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S072 order by ID")),
              (QStringList{u("3001|STORNO objednávky"), u("3002|STORNO objednávky")}));

    k->OznacKlice({});
    naObjednavku(k, 3003);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(odpovez(u("31.2.2024"), u("Zápis datumu potvrzení objednávky")));
        k->mnuF8A16->trigger();
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Chybné zadání datumu !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DATPOTVRZ from S041 where EVIDCIS = 3003")), QStringList{"1.3.2024"});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak(odpovez(QString()));
        k->mnuF8A16->trigger();
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Zrušit datum potvrzení ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select coalesce(DATPOTVRZ, '-') from S041 where EVIDCIS = 3003")), QStringList{"-"});
    EXPECT_EQ(radky(u("select TEXT from S072 where EVIDCIS = 3003")), QStringList{u("Zrušen datum potvrzení")});
}

// "Zálohová fakt.": the issued-invoice book on a new invoice of the order's
// lines without VAT and the VAT as a line of its own, due after the days of
// the advance payment form; a second one is warned of the first.
TEST(ObjednavkyZivot, AnAdvanceInvoiceIsStartedInTheInvoiceBook)
{
    UzivatelskyProgram p;
    Nastaveni n;
    TH002.DPH2 = 21;
    polozka("SROUB", "Šroub");
    polozka("MATICE", "Matice");
    objednavka(4001, "Beta", "2024-03-20", {{"SROUB", "10", "0", "100"}, {"MATICE", "1", "0", "55.55"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 4001);
    p.odpovedi().clear();
    klikni(k->btnZalFa);
    zpracuj();
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv) << zpravy(p).toStdString();
    ASSERT_TRUE(fv->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(fv->evidCis, 4001);
    std::vector<QStringList> r;
    for (fv->U224.First(); !fv->U224.Eof(); fv->U224.Next())
        r.push_back({fv->U224.TextPole("POPIS").trimmed(), fv->U224.TextPole("TYPDPH").trimmed(),
                     fv->U224.FieldByName("KCBD").AsCurrency().toString(2)});
    ASSERT_EQ(r.size(), 3u) << zpravy(p).toStdString();
    EXPECT_EQ(r[0][2], u("1000.00"));
    EXPECT_EQ(r[1][2], u("55.55"));
    EXPECT_EQ(r[2][0], u("hodnota DPH"));
    EXPECT_EQ(r[2][2], u("221.67"));
    for (const auto& l : r) EXPECT_EQ(l[1], u("009"));
    const int splatnost = radky(u("select SPLATNOST from HC07 where FORMAUHR = 'Z'")).value(0).toInt();
    EXPECT_EQ(fv->U223.FieldByName("DATSPLAT").AsDate(), QDate::currentDate().addDays(splatnost));
    EXPECT_EQ(fv->U223.TextPole("FORMAUHR").trimmed(), u("Z"));

    // The order carries the mark of an advance invoice written for it.
    proved(u("update S041 set ZPUSPLATBY = 'ZAFA 240017' where EVIDCIS = 4001"));
    naObjednavku(k, 4001);
    p.odpovedi().clear();
    klikni(k->btnZalFa);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("POZOR !! K objednávce již byla vystavena zálohová faktura č.240017 !"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Musíte dokončit zápis vystavené faktury !"))) << zpravy(p).toStdString();
}

// "Dodáno-oprav": the last open line typed full settles the order when the
// user leaves it and answers Yes.
TEST(ObjednavkyZivot, DeliveredQuantitiesTypedByHandSettleTheOrder)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "Šroub");
    objednavka(5001, "Alfa", "2024-03-20", {{"SROUB", "5", "5", "10"}, {"SROUB", "3", "1", "10"}});
    objednavka(5002, "Beta", "2024-03-20", {{"SROUB", "1", "0", "10"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 5001);
    klikni(k->btnMnozDod);
    zpracuj();
    ASSERT_TRUE(k->editMnozDod);
    QTableView* g = k->FrameSF5->DBGridA2;
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    ASSERT_EQ(m->fieldName(g->currentIndex().column()).toUpper(), u("MNOZDOD"));
    QTest::keyClick(g, Qt::Key_Down);
    g->setFocus();
    g->edit(g->currentIndex());
    zpracuj();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor);
    if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
    QTest::keyClicks(editor, u("3"));
    QTest::keyClick(editor, Qt::Key_Return);
    zpracuj();
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    // Leaving the order asks first.
    k->pFIBDataSet1->Locate(QStringLiteral("EVIDCIS"), {QStringLiteral("5002")});
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Zapsat změny ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka je tímto vyřízena"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select MNOZDOD from S042 where EVIDCIS = 5001 order by RADEK")), (QStringList{"5", "3"}));
    EXPECT_EQ(radky(u("select iif(DATVYRIZ is null, 'open', 'settled') from S041 where EVIDCIS = 5001")), QStringList{"settled"});
    EXPECT_FALSE(k->editMnozDod);
}

} // namespace zivot_test

namespace zivot_test {

// The user's right `kod` on `tabulka` set to `ano`, as the rights dialog leaves it.
void pravo(const char* tabulka, const char* kod, bool ano)
{
    ASSERT_TRUE(FormH02 && FormH02->Prava && FormH02->Prava->isActive());
    MemTable& prava = *FormH02->Prava;
    if (prava.Locate(QStringLiteral("Tabulka;Kod"), QVariantList{u(tabulka), u(kod)}, MemTable::CaseInsensitive)) {
        prava.Edit();
    } else {
        prava.Append();
        prava.FieldByName(QStringLiteral("Tabulka")).setAsString(u(tabulka));
        prava.FieldByName(QStringLiteral("Kod")).setAsString(u(kod));
    }
    prava.FieldByName(QStringLiteral("Pravo")).setAsString(ano ? QStringLiteral("A") : QStringLiteral("N"));
    prava.Post();
}

// Settlement by hand, the waiting-for-payment mark of marked orders and the
// release of an internal order for issue, each with its history line; the
// action menu offers no repair of prices.
TEST(ObjednavkyZivot, SettlementMarksAndReleaseWriteTheirHistory)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "Šroub");
    objednavka(6001, "Alfa", "2024-03-20", {{"SROUB", "5", "2", "10"}});
    objednavka(6002, "Beta", "2024-03-20", {{"SROUB", "1", "0", "10"}});
    objednavka(6003, "Gama", "2024-03-20", {{"SROUB", "1", "0", "10"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    for (QAction* a : k->MenuF8->actions()) EXPECT_FALSE(a->text().contains(u("Opravit ceny"))) << a->text().toStdString();
    naObjednavku(k, 6001);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->mnuF8A2->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu označit objednávku jako vyřízenou ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select DATVYRIZ from S041 where EVIDCIS = 6001")),
              QStringList{TH002.DatumZapis.toString(QStringLiteral("d.M.yyyy"))});
    EXPECT_EQ(radky(u("select MNOZREZ from S042 where EVIDCIS = 6001")), QStringList{"3"});

    k->OznacKlice({"6002", "6003"});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    k->mnuF8A18->trigger();
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Nastavit označené objednávky (2) jako čekající na platbu ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select EVIDCIS, TISKOBJ from S041 order by EVIDCIS")), (QStringList{"6001|0", "6002|7", "6003|7"}));
    k->OznacKlice({});

    TS001.ObjPVnitro = 9;
    naObjednavku(k, 6002);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZalFa);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Označit objednávku jako připravenou ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select iif(DATVLIST is null, '-', 'set') from S041 where EVIDCIS = 6002")), QStringList{"set"});
    naObjednavku(k, 6002);
    p.odpovedi().clear();
    klikni(k->btnZalFa);
    EXPECT_TRUE(p.odpovedi().saw(u("Objednávka je již ozačena jako připravena !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S072 order by ID")),
              (QStringList{u("6001|ruční vyřizení objednávky"), u("6002|Objednávka označena jako čekající na platbu"),
                           u("6003|Objednávka označena jako čekající na platbu"), u("6002|Objednávka označena jako připravená")}));
}

// Without the right to correct orders nothing of their state changes; a
// user the invoice book does not let start an invoice gets no advance
// invoice filled into the invoice shown.
TEST(ObjednavkyZivot, StateChangesFollowTheRightsOfTheBooks)
{
    UzivatelskyProgram p;
    Nastaveni n;
    polozka("SROUB", "Šroub");
    objednavka(7001, "Alfa", "2024-03-20", {{"SROUB", "5", "2", "10"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 7001);
    pravo("S041", "F9", false);
    const std::function<void()> prikazy[] = {[k] { k->mnuF8A2->trigger(); }, [k] { k->mnuF8A18->trigger(); },
                                             [k] { k->mnuF8A15->trigger(); }, [k] { klikni(k->btnMnozDod); }};
    for (const auto& prikaz : prikazy) {
        p.odpovedi().clear();
        p.odpovedi().answer(ui::Yes);
        prikaz();
        zpracuj();
        EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nemáte oprávnění pro opravy !")});
    }
    EXPECT_FALSE(k->editMnozDod);
    EXPECT_EQ(radky(u("select coalesce(DATVYRIZ, '-'), TISKOBJ, TERMIN from S041")), QStringList{u("-|0|20.3.2024 0:00:00")});
    EXPECT_EQ(radky(u("select count(*) from S072")), QStringList{"0"});
    pravo("S041", "F9", true);

    pravo("H023", "F2", false);
    p.odpovedi().clear();
    klikni(k->btnZalFa);
    zpracuj();
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    EXPECT_FALSE(fv->bF2);
    EXPECT_EQ(fv->evidCis, 0);
    for (fv->U224.First(); fv->U224.isActive() && !fv->U224.Eof(); fv->U224.Next())
        EXPECT_NE(fv->U224.TextPole("POPIS").trimmed(), u("hodnota DPH"));
    pravo("H023", "F2", true);
}

// F8 with three marked orders of one customer and Yes: the stock window takes all three.
TEST(ObjednavkyZivot, F8TakesTheMarkedOrdersOnYes)
{
    UzivatelskyProgram p;
    Nastaveni n;
    TS001.ObjPZpusFakt = 0;
    polozka("SROUB", "Šroub");
    for (int64_t c : {8001, 8002, 8003}) objednavka(c, "Beta", "2024-03-20", {{"SROUB", "1", "0", "10"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 8001);
    k->OznacKlice({"8001", "8002", "8003"});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnF8);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Vybrat označené objednávky ?"))) << zpravy(p).toStdString();
    auto* s24 = OtevreneOkno<TFormS24>();
    ASSERT_TRUE(s24) << zpravy(p).toStdString();
    EXPECT_EQ(s24->stav.seznObj, (QStringList{"8001", "8002", "8003"}));
}

} // namespace zivot_test

namespace zivot_test {

// With a correction of a sale open, F8 asks whether to invoice the order in
// it: on Yes the document takes today's date and the order's lines instead
// of its own; any other open work of the stock window is told to be finished.
TEST(ObjednavkyZivot, F8InvoicesTheOrderInAnOpenCorrectionOfASale)
{
    UzivatelskyProgram p;
    Nastaveni n;
    TS001.ObjPZpusFakt = 2;
    TS001.Datum0101 = QDate(2024, 1, 1);
    TS001.ObjPDpFakt = QStringLiteral("52");
    polozka("SROUB", "Šroub");
    polozka("MATICE", "Matice");
    objednavka(9001, "Beta", "2024-03-20", {{"SROUB", "2", "0", "10"}});
    objednavka(9002, "Beta", "2024-03-25", {{"MATICE", "6", "0", "4"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 9001);
    {
        // The sale to correct: the delivery note of the first order.
        testsupport::ModalniSkript s;
        s.pak(odpovez(u("20.3.2024")));
        s.jinak([](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); });
        klikni(k->btnF8);
        zpracuj();
    }
    const int64_t doklad = radky(u("select DOKLAD from S021")).value(0).toLongLong();
    ASSERT_GT(doklad, 0) << zpravy(p).toStdString();
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); });
        stock::pohyb::OtevriDoklad(2, doklad);
        zpracuj();
    }
    auto* s24 = OtevreneOkno<TFormS24>();
    ASSERT_TRUE(s24) << zpravy(p).toStdString();
    ASSERT_EQ(s24->stav.DruhZap, 2);

    TS001.ObjPZpusFakt = 0;
    naObjednavku(k, 9002);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    klikni(k->btnF8);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("POZOR je otevřena oprava skladového dokladu !\rPřejete si fakturovat objednávku v opraveném dokladu ?")))
        << zpravy(p).toStdString();
    EXPECT_EQ(s24->stav.CisFaObj, 0);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnF8);
    zpracuj();
    EXPECT_EQ(OtevreneOkno<TFormS24>(), s24);
    EXPECT_EQ(s24->stav.CisFaObj, 9002);
    EXPECT_EQ(s24->pamet.S091.FieldByName("DATUM").AsDate(), QDate::currentDate());
    QStringList polozky;
    for (s24->pamet.S092.First(); !s24->pamet.S092.Eof(); s24->pamet.S092.Next())
        polozky << s24->pamet.S092.TextPole("CISLO").trimmed() + QLatin1Char('|') + s24->pamet.S092.FieldByName("MNOZ").AsCurrency().toString(0);
    EXPECT_EQ(polozky, QStringList{u("MATICE|6")}) << zpravy(p).toStdString();
}

} // namespace zivot_test
