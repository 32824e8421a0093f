// The life of a written order as the user of the order book works it: F8
// into the stock window or into delivery notes of one term with their
// preview, the cancellation of marked orders, the confirmation date, the
// advance invoice in the issued-invoice book, and the delivered quantities
// corrected by hand. The main roads start from a fresh firm whose user types
// the customer, the goods and the orders; the other cases write their orders
// as the order write leaves them.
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
#include "uzivatel/prvnifirma.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace zivot_test {

using namespace cesta;

struct Nastaveni {
    int16_t vnitro = TS001.ObjPVnitro;
    int16_t zpusFakt = TS001.ObjPZpusFakt;
    QDate rok = TS001.Datum0101;
    float dph2 = TH002.DPH2;
    ~Nastaveni()
    {
        TS001.ObjPVnitro = vnitro;
        TS001.ObjPZpusFakt = zpusFakt;
        TS001.Datum0101 = rok;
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

// The goods a new firm's user types into the item list (F2 of "Sklady →
// Položky"): number and name, pieces, the basic VAT band, the selling price.
void zbozi(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, const char*>> polozky)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Položky")}));
    auto* seznam = p.okno<TFormS11>();
    ASSERT_TRUE(seznam);
    for (const auto& polozka : polozky) {
        const QString cislo = u(polozka.first), cena = u(polozka.second);
        SCOPED_TRACE(cislo.toStdString());
        seznam->DBGrid1->setFocus();
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormS02*>(w);
            ASSERT_TRUE(d);
            for (const auto& [pole, text] : {std::pair{"CISLO", cislo}, {"NAZEV", cislo}, {"MJ", u("ks")}, {"TYPD", u("2")},
                                             {"TYPDPH", u("210")}, {"PCENA", cena}}) {
                QLineEdit* e = d->FrameSF1->pole(QLatin1String(pole));
                if (!e) e = d->FrameSF1->poleCen(QLatin1String(pole));
                napis(e, text, Qt::Key_Tab);
            }
            QTest::mouseClick(d->btnZapsat, Qt::LeftButton);
            if (d->isVisible()) QTest::mouseClick(d->btnZrusit, Qt::LeftButton);
        });
        UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select count(*) from S010")), QStringList{QString::number(polozky.size())}) << zpravy(p).toStdString();
    klikni(seznam->btnZavrit);
}

QString sloupec(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()) : QString();
}

// An order typed through F2 of the order book: the customer the address book
// has, the term, the lines (item, quantity); written. Its number.
int64_t napisObjednavku(UzivatelskyProgram& p, TFormS31* k, const QDate& termin,
                        std::initializer_list<std::pair<const char*, const char*>> polozky)
{
    EXPECT_TRUE(k);
    if (!k) return 0;
    const QString pred = radky(u("select coalesce(max(EVIDCIS), 0) from S041")).value(0);
    p.odpovedi().clear();
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    EXPECT_TRUE(k->bF2) << zpravy(p).toStdString();
    if (!k->bF2) return 0;
    TFrameSF5* f = k->FrameSF5;
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
        napis(f->DBEditA02, u("Delta s.r.o."), Qt::Key_Tab);
    }
    napis(f->DBEditA13, termin.toString(QStringLiteral("dd.MM.yyyy")), Qt::Key_Tab);
    QTableView* g = f->DBGridA2;
    klikni(g->viewport());
    for (const auto& [cislo, mnoz] : polozky) {
        const int kolik = k->pamet.S242.RecordCount();
        if (sloupec(g) == QLatin1String("SKLAD")) {
            UzivatelskyProgram::pis(QStringLiteral("1"));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
        }
        EXPECT_EQ(sloupec(g), QStringLiteral("CISLO")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(u(cislo));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        for (int i = 0; i < 20 && sloupec(g) != QLatin1String("MNOZ"); ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(sloupec(g), QStringLiteral("MNOZ")) << zpravy(p).toStdString();
        UzivatelskyProgram::pis(u(mnoz));
        for (int i = 0; i < 25 && k->pamet.S242.RecordCount() == kolik; ++i) UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_EQ(k->pamet.S242.RecordCount(), kolik + 1) << zpravy(p).toStdString();
    }
    const ui::Answer drive = p.odpovedi().fallback;
    p.odpovedi().fallback = ui::Yes;
    {
        testsupport::ModalniSkript s;
        s.pak(zavriNahled());   // the order written, in the preview
        klikni(k->btnZapsat);
        zpracuj();
    }
    p.odpovedi().fallback = drive;
    // Writing asks nothing (no other order is touched by it).
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_FALSE(k->bF2) << zpravy(p).toStdString();
    const QString cislo = radky(u("select coalesce(max(EVIDCIS), 0) from S041")).value(0);
    EXPECT_NE(cislo, pred) << zpravy(p).toStdString();
    p.odpovedi().clear();
    return cislo.toLongLong();
}

QString datum(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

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

// F8 under delivery notes by term, from a fresh firm with its default
// settings: a term of letters, one before the stock year or of a day that
// does not exist does nothing; the term typed with commas makes one document
// of each of the two orders of the customer due on it, shown in the preview;
// the order of the next day stays open.
TEST(ObjednavkyZivot, DeliveryNotesOfATermAreWrittenAndPreviewed)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    Nastaveni n;
    prvnifirma::odberatelDelta(p);
    zbozi(p, {{"SROUB", "10"}, {"MATICE", "4"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    const QDate t = programtime::today();
    const int64_t o1 = napisObjednavku(p, k, t, {{"SROUB", "5"}, {"MATICE", "3"}});
    const int64_t o2 = napisObjednavku(p, k, t, {{"MATICE", "7"}});
    const int64_t o3 = napisObjednavku(p, k, t.addDays(1), {{"SROUB", "1"}});
    ASSERT_TRUE(o1 > 0 && o2 > o1 && o3 > o2);
    TS001.ObjPZpusFakt = 2;
    naObjednavku(k, o1);

    const QDate rok = TS001.Datum0101;
    for (const QString& spatny : {u("abc"), u("31,12,%1").arg(rok.year() - 1), u("31,2,%1").arg(rok.year()), u("1,x,%1").arg(rok.year())}) {
        SCOPED_TRACE(spatny.toStdString());
        p.odpovedi().clear();
        testsupport::ModalniSkript s;
        s.pak(odpovez(spatny, u("Tvorba dodacích listů")));
        klikni(k->btnF8);
        zpracuj();
        EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{"0"});
        EXPECT_EQ(radky(u("select count(*) from S041 where DATVYRIZ is not null")), QStringList{"0"});
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    }

    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(odpovez(t.toString(QStringLiteral("d,M,yyyy")), u("Tvorba dodacích listů")));
        s.pak(ulozNahled(vystup.path(), QStringLiteral("dl")));
        klikni(k->btnF8);
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Byly vystaveny dodací listy (2)"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select OBJEDNAVKA, DP, POL, DATUM, iif(coalesce(DODLIST, '') = '', '-', 'DL') from S021 order by DOKLAD")),
              (QStringList{u("%1|51|2|%2|DL").arg(o1).arg(datum(t)), u("%1|51|1|%2|DL").arg(o2).arg(datum(t))}));
    EXPECT_EQ(radky(u("select EVIDCIS, coalesce(DATVYRIZ, '-') from S041 order by EVIDCIS")),
              (QStringList{u("%1|%2").arg(o1).arg(t.toString(Qt::ISODate)), u("%1|%2").arg(o2).arg(t.toString(Qt::ISODate)),
                           u("%1|-").arg(o3)}));
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S072 where TEXT starting 'Vystavení' order by ID")),
              (QStringList{u("%1|Vystavení DL podle termínu").arg(o1), u("%1|Vystavení DL podle termínu").arg(o2)}));
    EXPECT_EQ(radky(u("select CISLO, MNOZ from S022 order by DOKLAD, RADEK")),
              (QStringList{u("SROUB|5"), u("MATICE|3"), u("MATICE|7")}));
    EXPECT_EQ(radky(u("select count(*) from S042 where MNOZDOD <> MNOZOBJ")), QStringList{"1"});   // the next day's order
    const QString pdf = vystup.filePath(QStringLiteral("dl.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u("Delta s.r.o."), u("Objednávka %1").arg(o1), u("Objednávka %1").arg(o2), u("SROUB"), u("MATICE")})
        EXPECT_TRUE(text.contains(co)) << co.toStdString() << " in\n" << text.toStdString();
}

// "STORNO" of two marked orders typed in a fresh firm: no date, no
// reservation, the name marked once; a confirmation date typed is kept, one
// of the 31st of February is refused, an empty one clears the date. (The
// cards' reservations coming back is the cancellation service's test: a fresh
// firm's typed goods have no cards before their first receipt.)
TEST(ObjednavkyZivot, MarkedOrdersAreCancelledAndTheConfirmationDateCleared)
{
    UzivatelskyProgram p;
    Nastaveni n;
    prvnifirma::odberatelDelta(p);
    zbozi(p, {{"SROUB", "10"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    const QDate t = programtime::today();
    const int64_t o1 = napisObjednavku(p, k, t, {{"SROUB", "4"}});
    const int64_t o2 = napisObjednavku(p, k, t, {{"SROUB", "2"}});
    const int64_t o3 = napisObjednavku(p, k, t, {{"SROUB", "1"}});
    ASSERT_TRUE(o1 > 0 && o2 > o1 && o3 > o2);
    const QString obe = u("(%1, %2)").arg(o1).arg(o2);
    naObjednavku(k, o1);
    k->OznacKlice({QString::number(o1), QString::number(o2)});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu chcete stornovat označené (2) objednávky ?"))) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Označené objednávky (2) byly stornovány !"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select EVIDCIS, NAZEVDO, coalesce(DATUM, '-'), coalesce(DATREZER, '-') from S041 order by EVIDCIS")),
              (QStringList{u("%1|*STORNO* Delta s.r.o.|-|-").arg(o1), u("%1|*STORNO* Delta s.r.o.|-|-").arg(o2),
                           u("%1|Delta s.r.o.|%2|-").arg(o3).arg(t.toString(Qt::ISODate))}));
    EXPECT_EQ(radky(u("select sum(MNOZREZ) from S042 where EVIDCIS in ") + obe), QStringList{"0"});
    EXPECT_EQ(radky(u("select EVIDCIS, TEXT from S072 where TEXT starting 'STORNO' order by ID")),
              (QStringList{u("%1|STORNO objednávky").arg(o1), u("%1|STORNO objednávky").arg(o2)}));

    k->OznacKlice({});
    naObjednavku(k, o3);
    const QDate potvrzeno(t.year(), 3, 1);
    const struct {
        QString text;
        const char* zprava;
        QString zustane;
    } pripady[] = {
        {datum(potvrzeno), nullptr, datum(potvrzeno)},
        {u("31.2.%1").arg(t.year()), "Chybné zadání datumu !", datum(potvrzeno)},
        {u("abc"), "Chybné zadání datumu !", datum(potvrzeno)},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.text.toStdString());
        p.odpovedi().clear();
        {
            testsupport::ModalniSkript s;
            s.pak(odpovez(c.text, u("Zápis datumu potvrzení objednávky")));
            k->mnuF8A16->trigger();
            zpracuj();
        }
        if (c.zprava) {
            EXPECT_TRUE(p.odpovedi().saw(u(c.zprava))) << zpravy(p).toStdString();
        } else {
            EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
        }
        EXPECT_EQ(radky(u("select DATPOTVRZ from S041 where EVIDCIS = %1").arg(o3)), QStringList{c.zustane});
        naObjednavku(k, o3);
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    {
        testsupport::ModalniSkript s;
        s.pak(odpovez(QString()));
        k->mnuF8A16->trigger();
        zpracuj();
    }
    EXPECT_TRUE(p.odpovedi().saw(u("Zrušit datum potvrzení ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select coalesce(DATPOTVRZ, '-') from S041 where EVIDCIS = %1").arg(o3)), QStringList{"-"});
    EXPECT_EQ(radky(u("select TEXT from S072 where EVIDCIS = %1 and TEXT starting 'Zru' order by ID").arg(o3)),
              QStringList{u("Zrušen datum potvrzení")});
}

// "Zálohová fakt." of an order typed in a fresh firm: the issued-invoice
// book on a new invoice of the order's lines without VAT and the VAT as a
// line of its own, due after the days of the advance payment form; written,
// it marks the order, and a second one is warned of the first.
TEST(ObjednavkyZivot, AnAdvanceInvoiceIsStartedInTheInvoiceBook)
{
    UzivatelskyProgram p;
    Nastaveni n;
    prvnifirma::odberatelDelta(p);
    zbozi(p, {{"SROUB", "100"}, {"MATICE", "50"}});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    const int64_t o = napisObjednavku(p, k, programtime::today(), {{"SROUB", "10"}, {"MATICE", "1"}});
    ASSERT_GT(o, 0);
    EXPECT_EQ(radky(u("select CISLO, MNOZOBJ, PCENA, SAZBADPH from S042 order by RADEK")),
              (QStringList{u("SROUB|10|100|21"), u("MATICE|1|50|21")}));
    naObjednavku(k, o);
    p.odpovedi().clear();
    klikni(k->btnZalFa);
    zpracuj();
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv) << zpravy(p).toStdString();
    ASSERT_TRUE(fv->bF2) << zpravy(p).toStdString();
    EXPECT_EQ(fv->evidCis, o);
    std::vector<QStringList> r;
    for (fv->U224.First(); !fv->U224.Eof(); fv->U224.Next())
        r.push_back({fv->U224.TextPole("POPIS").trimmed(), fv->U224.TextPole("TYPDPH").trimmed(),
                     fv->U224.FieldByName("KCBD").AsCurrency().toString(2)});
    ASSERT_EQ(r.size(), 3u) << zpravy(p).toStdString();
    EXPECT_EQ(r[0][2], u("1000.00"));
    EXPECT_EQ(r[1][2], u("50.00"));
    EXPECT_EQ(r[2][0], u("hodnota DPH"));
    EXPECT_EQ(r[2][2], u("220.50"));
    for (const auto& l : r) EXPECT_EQ(l[1], u("009"));
    const int splatnost = radky(u("select SPLATNOST from HC07 where FORMAUHR = 'Z'")).value(0).toInt();
    EXPECT_EQ(fv->U223.FieldByName("DATSPLAT").AsDate(), programtime::today().addDays(splatnost));
    EXPECT_EQ(fv->U223.TextPole("FORMAUHR").trimmed(), u("Z"));

    // Written (no preview kept, not posted), the invoice marks the order.
    {
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); });
        p.odpovedi().clear();
        p.odpovedi().fallback = ui::No;
        klikni(fv->btnZapsat);
        zpracuj();
    }
    const QString faktura = radky(u("select max(FAKTURA) from H023")).value(0);
    ASSERT_FALSE(faktura.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select ZPUSPLATBY from S041 where EVIDCIS = %1").arg(o)), QStringList{u("ZAFA ") + faktura});
    if (fv->bF2) {
        p.odpovedi().answer(ui::Yes);
        klikni(fv->btnZrusit);
    }
    naObjednavku(k, o);
    p.odpovedi().clear();
    klikni(k->btnZalFa);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("POZOR !! K objednávce již byla vystavena zálohová faktura č.") + faktura + u(" !")))
        << zpravy(p).toStdString();
    // The invoice book busy with that second one: the order book waits for it.
    ASSERT_TRUE(fv->bF2) << zpravy(p).toStdString();
    naObjednavku(k, o);
    p.odpovedi().clear();
    klikni(k->btnZalFa);
    zpracuj();
    EXPECT_TRUE(p.odpovedi().saw(u("Musíte dokončit zápis vystavené faktury !"))) << zpravy(p).toStdString();
}

// "Zálohová fakt." of an order whose lines hold prices of two decimals (as
// an order taken over from elsewhere has them): each line's value and the
// VAT of their sum rounded once; a second one is warned of the first while
// the invoice book is still busy with the first.
TEST(ObjednavkyZivot, AnAdvanceInvoiceTakesTheOrdersOwnPrices)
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
    EXPECT_EQ(fv->U223.FieldByName("DATSPLAT").AsDate(), programtime::today().addDays(splatnost));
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
    // Letters typed into the cell are no quantity: the line keeps its own.
    auto pisDoBunky = [g](const QString& text) {
        g->setFocus();
        g->edit(g->currentIndex());
        zpracuj();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor);
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        zpracuj();
    };
    p.odpovedi().clear();
    pisDoBunky(u("abc"));
    EXPECT_EQ(k->pamet.S242.FieldByName(QStringLiteral("MNOZDOD")).AsCurrency(), Currency::fromInt(1));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Hodnota \"abc\" ve sloupci Dodáno není platné číslo !")});
    p.odpovedi().clear();
    pisDoBunky(u("3"));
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
              QStringList{TH002.DatumZapis.toString(QStringLiteral("dd.MM.yyyy"))});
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
    EXPECT_EQ(radky(u("select coalesce(DATVYRIZ, '-'), TISKOBJ, TERMIN from S041")), QStringList{u("-|0|20.03.2024 0:00:00")});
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
        s.pak(odpovez(u("20.03.2024")));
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
    EXPECT_EQ(s24->pamet.S091.FieldByName("DATUM").AsDate(), programtime::today());
    QStringList polozky;
    for (s24->pamet.S092.First(); !s24->pamet.S092.Eof(); s24->pamet.S092.Next())
        polozky << s24->pamet.S092.TextPole("CISLO").trimmed() + QLatin1Char('|') + s24->pamet.S092.FieldByName("MNOZ").AsCurrency().toString(0);
    EXPECT_EQ(polozky, QStringList{u("MATICE|6")}) << zpravy(p).toStdString();
}

// An installation that invoices web orders fills the open correction from the
// shop's data as a new invoice of the order would be filled: the web mark,
// the line at the web price less the shop's discount of the order's memo.
TEST(ObjednavkyZivot, F8InvoicesAWebOrderInAnOpenCorrectionFromTheShopsData)
{
    UzivatelskyProgram p;
    Nastaveni n;
    struct Volba {
        ~Volba() { Volby.ProdejPLN = false; }
    } volba;
    TS001.ObjPZpusFakt = 2;
    TS001.Datum0101 = QDate(2024, 1, 1);
    polozka("SROUB", "Šroub");
    polozka("MATICE", "Matice");
    objednavka(9001, "Beta", "2024-03-20", {{"SROUB", "2", "0", "10"}});
    objednavka(9002, "Beta", "2024-03-25", {{"MATICE", "6", "0", "10"}});
    testsupport::proved(DataModule1->pFIBDBData, u("update S041 set POZNAMKAI = :P1 where EVIDCIS = 9002"),
                        {u("Beta\r\nDlouhá 5\r\nBrno\r\n60200\r\n\r\n\r\n\r\n\r\n10")});
    TFormS31* k = otevri(p);
    ASSERT_TRUE(k);
    naObjednavku(k, 9001);
    {
        testsupport::ModalniSkript s;
        s.pak(odpovez(u("20.03.2024")));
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
    TS001.ObjPZpusFakt = 0;
    Volby.ProdejPLN = true;
    naObjednavku(k, 9002);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.odpovedi().fallback = ui::Yes;
    klikni(k->btnF8);
    zpracuj();
    EXPECT_EQ(s24->stav.CisFaObj, 9002);
    EXPECT_EQ(s24->pamet.S091.TextPole("ZNAK").trimmed(), u("WWW")) << zpravy(p).toStdString();
    QStringList polozky;
    for (s24->pamet.S092.First(); !s24->pamet.S092.Eof(); s24->pamet.S092.Next())
        polozky << s24->pamet.S092.TextPole("CISLO").trimmed() + QLatin1Char('|') + s24->pamet.S092.FieldByName("MNOZ").AsCurrency().toString(0)
                       + QLatin1Char('|') + s24->pamet.S092.FieldByName("PCENA").AsCurrency().toString(0);
    EXPECT_EQ(polozky, QStringList{u("MATICE|6|9")}) << zpravy(p).toStdString();
}

} // namespace zivot_test
