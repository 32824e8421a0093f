// The business trips "Kancelář → Pracovní cesty" as a user works them on a
// fresh installation: a vehicle typed into "Číselníky → Kancelář", a trip of
// one leg there and its way back typed with keys into the head and the legs,
// its compensation and per diem counted, the trip written with the cash
// document that pays it, corrected, cancelled; then the rows of K015, K016
// and the cash book. Legs the book must refuse write nothing.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/pokladny/formu14.h"
#include "admin/formk24.h"
#include "admin/formkc1.h"
#include "books/formc01.h"
#include "books/provadecukonu.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "support/hodiny.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/prostredi.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::UzivatelskyProgram;

namespace {

QString u8PC(const char* t) { return QString::fromUtf8(t); }
std::string radkyPC(const QString& sql)
{
    return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql).join(u'\n').toStdString();
}
std::string ocekavamPC(const QStringList& r) { return r.join(u'\n').toStdString(); }

// Vehicle `cislo` with its trips numbered in series `rada`, typed into the office code lists.
void vozidloPC(UzivatelskyProgram& p, const char* cislo, const char* rada)
{
    ASSERT_TRUE(p.menu({u8PC("Číselníky"), u8PC("Kancelář")}));
    auto* o = p.okno<TFormKC1>();
    ASSERT_TRUE(o);
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn21")));
    p.klikni(o->CRDBGrid1);
    if (!o->RezimOprav()) p.klavesa(Qt::Key_F9);
    ASSERT_TRUE(o->RezimOprav());
    p.klavesa(Qt::Key_Insert);
    for (const QString& h : {u8PC(cislo), u8PC("1AB 2345"), u8PC("Škoda Octavia"), u8PC(rada), u8PC("10000")}) {
        p.pis(h);
        p.klavesa(Qt::Key_Return);
    }
    p.klikni(o->btnUloz);
    ASSERT_FALSE(o->RezimOprav()) << p.odpovedi().texts().join(u'|').toStdString();
    o->close();
    UzivatelskyProgram::zpracujUdalosti();
}

TFormK24* otevriPC(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({u8PC("Kancelář"), u8PC("Pracovní cesty")}));
    return p.okno<TFormK24>();
}

QLineEdit* editPC(TFormK24* k, const char* n) { return k->findChild<QLineEdit*>(QLatin1String(n)); }

void napisPC(TFormK24* k, const char* n, const QString& text)
{
    QLineEdit* e = editPC(k, n);
    ASSERT_TRUE(e) << n;
    ASSERT_FALSE(e->isReadOnly()) << n;
    UzivatelskyProgram::klikni(e);
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

void bunkaPC(TFormK24* k, int radek, const char* sloupec, const QString& text)
{
    const int c = k->sloupec(sloupec);
    ASSERT_GE(c, 0) << sloupec;
    k->GridUseky->setFocus();
    k->GridUseky->setCurrentCell(radek, c);
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

QString textPC(TFormK24* k, int radek, const char* sloupec)
{
    auto* i = k->GridUseky->item(radek, k->sloupec(sloupec));
    return i ? i->text() : QString();
}

// F2 on the list and the head typed: vehicle 1, employee 101 "Jan Novák",
// 4,70 Kč per km, the accounting date; the grid has its first leg.
void novaCestaPC(UzivatelskyProgram& p, TFormK24* k, const QString& datum)
{
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    p.klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(UzivatelskyProgram::fokus(), editPC(k, "VOZIDLO"));
    napisPC(k, "VOZIDLO", QStringLiteral("1"));
    napisPC(k, "RIDIC", QStringLiteral("101"));
    napisPC(k, "JMENO", u8PC("Jan Novák"));
    napisPC(k, "SAZBA", QStringLiteral("4,70"));
    napisPC(k, "DATUMUC", datum);
    napisPC(k, "KAM", u8PC("Brno"));
    napisPC(k, "UCEL", u8PC("Jednání"));
    ASSERT_EQ(k->GridUseky->rowCount(), 1);
}

// The way there: Praha 7:00 → Brno 9:30, 123 km on `datum`.
void tamPC(TFormK24* k, const QString& datum)
{
    bunkaPC(k, 0, "DATUM", datum);
    bunkaPC(k, 0, "ODKUD", u8PC("Praha"));
    bunkaPC(k, 0, "ODJEZD", QStringLiteral("7:00"));
    bunkaPC(k, 0, "KAM", u8PC("Brno"));
    bunkaPC(k, 0, "PRIJEZD", QStringLiteral("9:30"));
    bunkaPC(k, 0, "KM", QStringLiteral("123"));
}

// F7: the way back, leaving at 15:00 and home at 16:30.
void zpetPC(UzivatelskyProgram& p, TFormK24* k)
{
    k->GridUseky->setCurrentCell(0, k->sloupec("KM"));
    k->GridUseky->setFocus();
    p.klavesa(Qt::Key_F7);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(k->GridUseky->rowCount(), 2);
    bunkaPC(k, 1, "ODJEZD", QStringLiteral("15:00"));
    bunkaPC(k, 1, "PRIJEZD", QStringLiteral("16:30"));
}

QString citacPC()
{
    return QString::fromStdString(radkyPC(QStringLiteral("select CISPD, CISVD from H015 where TYPKNIHY = 'PP' and KOD = 1")));
}

} // namespace

// A day's trip Praha → Brno and back, 123 km each way at 4,70 Kč: 578 Kč a
// way (rounded to crowns), the way back carrying the per diem of 9½ hours
// (the 5-12 hours rate of 2026, 156 Kč); written as the trip with its legs
// and one expenditure "Vyúčtování pracovní cesty" of one "009" line, the
// cash book's counter moved on; corrected under the same cash number;
// cancelled, and a second cancellation refused.
TEST(UzivatelPracovniCesty, ATripIsPaidByOneCashDocumentCorrectedAndCancelled)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    TFormK24* k = otevriPC(p);
    ASSERT_TRUE(k);
    const QString citacPred = citacPC();
    novaCestaPC(p, k, QStringLiteral("10.03.2026"));
    EXPECT_EQ(editPC(k, "SPZ")->text(), u8PC("1AB 2345"));
    const QString cislo = editPC(k, "DOKLAD")->text();
    EXPECT_FALSE(cislo.isEmpty());
    tamPC(k, QStringLiteral("10.03.2026"));
    EXPECT_EQ(textPC(k, 0, "KC"), QStringLiteral("578,00"));
    EXPECT_EQ(textPC(k, 0, "OSTATVYD"), QStringLiteral("0,00"));
    zpetPC(p, k);
    EXPECT_EQ(textPC(k, 1, "ODKUD"), u8PC("Brno"));
    EXPECT_EQ(textPC(k, 1, "KAM"), u8PC("Praha"));
    EXPECT_EQ(textPC(k, 1, "KM"), QStringLiteral("123"));
    EXPECT_EQ(textPC(k, 1, "OSTATVYD"), QStringLiteral("156,00")) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(editPC(k, "CELKEM")->text(), QStringLiteral("1\u00A0312,00"));
    p.odpovedi().clear();
    p.klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(u'|').toStdString();

    EXPECT_EQ(radkyPC(QStringLiteral("select DOKLAD, VOZIDLO, RIDIC, JMENO, KM, KC, OSTATVYD, CELKEM, DATUMUC from K015")),
              ocekavamPC(QStringList{cislo + u8PC("|1|101|Jan Novák|246|1156|156|1312|10.03.2026")}));
    EXPECT_EQ(radkyPC(QStringLiteral("select RADEK, ODKUD, KAM, ODJEZD, PRIJEZD, KM, KC, OSTATVYD, ZPET from K016 order by RADEK")),
              ocekavamPC((QStringList{u8PC("1|Praha|Brno|10.03.2026 7:00:00|10.03.2026 9:30:00|123|578|0|0"),
                           u8PC("2|Brno|Praha|10.03.2026 15:00:00|10.03.2026 16:30:00|123|578|156|1")})));
    const QStringList cisDok = testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select CISDOK from K015"));
    ASSERT_EQ(cisDok.size(), 1);
    EXPECT_EQ(radkyPC(QStringLiteral("select DOKLAD, POPIS, NAZEVDO, CASTKA, PUVDOKLAD, BP from H025 where ZNAK = 'V'")),
              ocekavamPC(QStringList{cisDok[0] + u8PC("|Vyúčtování pracovní cesty|Jan Novák|1312|") + cislo + u8PC("|N")}));
    EXPECT_EQ(radkyPC(QStringLiteral("select RADEK, TYPDPH, KCBD, KCDPH from H026 where ZNAK = 'V'")),
              ocekavamPC(QStringList{QStringLiteral("1|009|1312|0")}));
    EXPECT_NE(citacPC(), citacPred);
    // the cash book's own window lists the expense
    {
        ASSERT_TRUE(p.menu({u8PC("Účetnictví"), u8PC("Pokladny")}));
        auto* u14 = p.okno<TFormU14>();
        ASSERT_TRUE(u14);
        bool nalezen = false;
        for (int r = 0; r < u14->DBGrid1->model()->rowCount(); ++r)
            for (int c = 0; c < u14->DBGrid1->model()->columnCount(); ++c)
                nalezen = nalezen || u14->DBGrid1->model()->index(r, c).data().toString().contains(u8PC("Vyúčtování pracovní cesty"));
        EXPECT_TRUE(nalezen);
        u14->close();
        UzivatelskyProgram::zpracujUdalosti();
    }

    // corrected: the way there is 100 km; the same cash document carries the new total
    k->PageControl1->setCurrentIndex(0);
    k->btnObnovitClick();
    k->DBGrid1->setCurrentIndex(k->DataSource1->index(0, 0));
    k->DBGrid1->setFocus();
    const QString citacPoZapisu = citacPC();
    p.klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9);
    ASSERT_EQ(k->GridUseky->rowCount(), 2);
    bunkaPC(k, 0, "KM", QStringLiteral("100"));
    EXPECT_EQ(textPC(k, 0, "KC"), QStringLiteral("470,00"));
    p.klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(radkyPC(QStringLiteral("select DOKLAD, CISDOK, CELKEM from K015")), ocekavamPC(QStringList{cislo + u8PC("|") + cisDok[0] + u8PC("|1204")}));
    EXPECT_EQ(radkyPC(QStringLiteral("select DOKLAD, CASTKA from H025 where ZNAK = 'V'")), ocekavamPC(QStringList{cisDok[0] + u8PC("|1204")}));
    EXPECT_EQ(radkyPC(QStringLiteral("select count(*) from H026 where ZNAK = 'V'")), ocekavamPC(QStringList{QStringLiteral("1")}));
    EXPECT_EQ(citacPC(), citacPoZapisu);

    // cancelled after the question; a second time refused
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setCurrentIndex(k->DataSource1->index(0, 0));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.klikni(k->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(u8PC("Pracovní cesta ") + cislo + u8PC(" byla vystornována !")))
        << p.odpovedi().texts().join(u'|').toStdString();
    EXPECT_EQ(radkyPC(QStringLiteral("select UCEL, KM, KC, OSTATVYD, CELKEM from K015")), ocekavamPC(QStringList{u8PC("*STORNO* pracovní cesty|0|0|0|0")}));
    EXPECT_EQ(radkyPC(QStringLiteral("select POPIS, CASTKA, BP from H025 where ZNAK = 'V'")),
              ocekavamPC(QStringList{u8PC("*STORNO* vyúčtování prac.cesty|0|A")}));
    EXPECT_EQ(radkyPC(QStringLiteral("select POPIS, KCBD from H026 where ZNAK = 'V'")), ocekavamPC(QStringList{u8PC("*STORNO* vyúčtování prac.cesty|0")}));
    k->DBGrid1->setCurrentIndex(k->DataSource1->index(0, 0));
    p.odpovedi().clear();
    p.klikni(k->btnZrusit);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(u8PC("Pracovní cesta už je stornována !"))) << p.odpovedi().texts().join(u'|').toStdString();
}

// The per diem by the hours of each day at the rates the fresh firm brings
// for 2026 (Z: 156, 236, 370 Kč; the P set has no 5-12 hours rate), and the
// compensation of 4,70 Kč × 123 km as each rounding setting gives it. A trip
// on a day no rate row covers is told, never paid as 0.
TEST(UzivatelPracovniCesty, PerDiemsGoByTheHoursOfEachDayAndTheRatesOfTheDate)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    TSluzbaPracCest s;
    const std::vector<SazbaStravnehoPC> sazby = s.Sazby();
    ASSERT_GE(sazby.size(), 3u);
    const auto zpet = [](QDate od, QTime t1, QDate po, QTime t2) {
        UsekPC u;
        u.zpet = true;
        u.datum1 = od;
        u.odjezd1 = t1;
        u.datum = u.datumKon = po;
        u.odjezd = t2.addSecs(-3600);
        u.prijezd = t2;
        return u;
    };
    const QDate d1(2026, 3, 10), d3(2026, 3, 12);
    const struct {
        const char* jak;
        UsekPC u;
        bool sadaZ;
        int kc;
    } pripady[] = {
        {"07:00-16:30", zpet(d1, QTime(7, 0), d1, QTime(16, 30)), true, 156},
        {"07:00-16:30, P set", zpet(d1, QTime(7, 0), d1, QTime(16, 30)), false, 0},
        {"06:00-19:00", zpet(d1, QTime(6, 0), d1, QTime(19, 0)), true, 236},
        {"06:00-19:00, P set", zpet(d1, QTime(6, 0), d1, QTime(19, 0)), false, 236},
        {"04:00 of travel", zpet(d1, QTime(7, 0), d1, QTime(11, 59)), true, 0},
        {"14:00 day 1 - 10:00 day 3", zpet(d1, QTime(14, 0), d3, QTime(10, 0)), true, 156 + 156 + 370},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.jak);
        const auto kc = TSluzbaPracCest::Stravne(c.u, sazby, 2, c.sadaZ);
        ASSERT_TRUE(kc);
        EXPECT_EQ(*kc, Currency::fromInt(c.kc));
    }
    // a leg that is no way back carries none while trips are entered in bulk
    UsekPC tam = zpet(d1, QTime(7, 0), d1, QTime(16, 30));
    tam.zpet = false;
    EXPECT_EQ(TSluzbaPracCest::Stravne(tam, sazby, 2, true), Currency());
    QString chyba;
    EXPECT_FALSE(TSluzbaPracCest::Stravne(zpet(QDate(2031, 3, 10), QTime(7, 0), QDate(2031, 3, 10), QTime(16, 30)), sazby, 2,
                                          true, &chyba));
    EXPECT_EQ(chyba, u8PC("Pro datum 10.03.2031 není v číselníku sazeb stravného (KC09) platná sazba !"));

    const Currency sazba = *Currency::parse(QStringLiteral("4.70")), km = Currency::fromInt(123);
    EXPECT_EQ(TSluzbaPracCest::KcZaKm(sazba, km, 0), Currency::fromInt(578));
    EXPECT_EQ(TSluzbaPracCest::KcZaKm(sazba, km, 2), *Currency::parse(QStringLiteral("578.10")));
    EXPECT_EQ(TSluzbaPracCest::KcZaKm(*Currency::parse(QStringLiteral("4.75")), Currency::fromInt(3), 1),
              *Currency::parse(QStringLiteral("14.30")));
    EXPECT_EQ(TSluzbaPracCest::KcZaKm(sazba, km, 7), Currency::fromInt(578));
}

// A leg of −5 km or 10^7 km, an arrival before the departure, a per-km rate
// "abc", a way back on a day no per-diem rate covers: told, and the write
// adds nothing, neither the trip nor a cash document.
TEST(UzivatelPracovniCesty, ALegThatCannotBeIsToldAndNothingIsWritten)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    TFormK24* k = otevriPC(p);
    ASSERT_TRUE(k);
    const QString km = u8PC("Vzdálenost úseku musí být od 0 do 99999 km !");
    const QString prijezd = u8PC("POZOR ! Chybný čas příjezdu (dříve než čas odjezdu) !");
    const struct {
        const char* sloupec;
        QString hodnota, zprava;
        bool zpatky;
    } pripady[] = {
        {"KM", QStringLiteral("-5"), km, false},
        {"KM", QStringLiteral("10000000"), km, false},
        {"PRIJEZD", QStringLiteral("6:30"), prijezd, false},
        {"SAZBA", QStringLiteral("abc"), u8PC("Chybně zadaná hodnota: abc"), false},
        {"DATUM", QStringLiteral("10.03.2031"), u8PC("Pro datum 10.03.2031 není v číselníku sazeb stravného (KC09) platná sazba !"),
         true},
    };
    for (const auto& [sloupec, hodnota, zprava, zpatky] : pripady) {
        SCOPED_TRACE(hodnota.toStdString());
        novaCestaPC(p, k, QStringLiteral("10.03.2026"));
        tamPC(k, QStringLiteral("10.03.2026"));
        int radek = 0;
        if (zpatky) {
            zpetPC(p, k);
            radek = 1;
        }
        p.odpovedi().clear();
        bunkaPC(k, radek, sloupec, hodnota);
        if (zpatky) bunkaPC(k, radek, "DATUMKON", hodnota);
        p.klikni(k->btnZapsat);
        EXPECT_TRUE(k->bF2);
        EXPECT_TRUE(p.odpovedi().saw(zprava)) << p.odpovedi().texts().join(u'|').toStdString();
        EXPECT_EQ(radkyPC(QStringLiteral("select count(*) from K015")), "0");
        EXPECT_EQ(radkyPC(QStringLiteral("select count(*) from K016")), "0");
        EXPECT_EQ(radkyPC(QStringLiteral("select count(*) from H025 where ZNAK = 'V'")), "0");
        p.klikni(k->btnZrusit);
        UzivatelskyProgram::zpracujUdalosti();
        ASSERT_FALSE(k->bF2);
    }
}

// A saved trip moved to a vehicle of another series takes the number of that
// series; the rows of its old number go with it, and its cash document stays
// the one it was paid by.
TEST(UzivatelPracovniCesty, ATripMovedToAnotherVehicleLeavesNoRowsBehind)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    vozidloPC(p, "2", "2");
    TFormK24* k = otevriPC(p);
    ASSERT_TRUE(k);
    novaCestaPC(p, k, QStringLiteral("10.03.2026"));
    tamPC(k, QStringLiteral("10.03.2026"));
    p.klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(u'|').toStdString();
    const QStringList pred = testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select DOKLAD, CISDOK from K015"));
    ASSERT_EQ(pred.size(), 1);
    const QString stare = pred[0].section(u'|', 0, 0), cisDok = pred[0].section(u'|', 1, 1);

    k->PageControl1->setCurrentIndex(0);
    k->btnObnovitClick();
    k->DBGrid1->setCurrentIndex(k->DataSource1->index(0, 0));
    k->DBGrid1->setFocus();
    p.klavesa(Qt::Key_F9);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF9);
    napisPC(k, "VOZIDLO", QStringLiteral("2"));
    p.klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF9) << p.odpovedi().texts().join(u'|').toStdString();
    const QStringList po = testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select DOKLAD, VOZIDLO, CISDOK from K015"));
    ASSERT_EQ(po.size(), 1);
    const QString nove = po[0].section(u'|', 0, 0);
    EXPECT_NE(nove, stare);
    EXPECT_EQ(po[0].section(u'|', 1, 2), QStringLiteral("2|") + cisDok);
    EXPECT_EQ(radkyPC(QStringLiteral("select distinct DOKLAD from K016")), nove.toStdString());
    EXPECT_EQ(radkyPC(QStringLiteral("select DOKLAD, PUVDOKLAD from H025 where ZNAK = 'V'")), (cisDok + u'|' + nove).toStdString());
}

// For a firm of single-entry books the trip's payment is also a row of the
// cash journal under the settings' movement kind ("59"); the cancellation
// zeroes it with the document.
TEST(UzivatelPracovniCesty, SingleEntryBooksGetTheCashJournalRowOfTheTrip)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    TSluzbaPracCest s;
    CestaPC c;
    c.vozidlo = 1;
    c.ridic = 101;
    c.jmeno = u8PC("Jan Novák");
    c.datumUc = QDate(2026, 3, 10);
    UsekPC u;
    u.datum = u.datumKon = QDate(2026, 3, 10);
    u.odkud = u8PC("Praha");
    u.kam = u8PC("Kladno");
    u.odjezd = QTime(8, 0);
    u.prijezd = QTime(9, 0);
    u.sazba = Currency::fromInt(5);
    u.km = Currency::fromInt(30);
    c.useky = {u};
    NastaveniCestPC n = TFormK24::Nastaveni();
    n.jednoduche = true;
    ASSERT_EQ(n.dpCestPrik, QStringLiteral("59"));
    const auto proved = [](const std::function<void(TTransakceKnihy&)>& prace) {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        TUkonKnihy uk;
        uk.prace = prace;
        return provadec.Proved(uk, QStringLiteral("K015"));
    };
    const TVysledekUkonu v = proved([&](TTransakceKnihy& t) { s.Zapis(t, c, n); });
    ASSERT_TRUE(v.hotovo()) << v.zprava.toStdString() << v.chyba.toStdString();
    const std::string klic = std::to_string(c.cisDok);
    EXPECT_EQ(radkyPC(QStringLiteral("select KOD, TYP, DOKLAD, DP, CASTKA from H042")), "1|V|" + klic + "|59|150");
    EXPECT_EQ(radkyPC(QStringLiteral("select DP, KCBD from H026 where ZNAK = 'V'")), "59|150");
    ASSERT_TRUE(proved([&](TTransakceKnihy& t) { s.Storno(t, c.doklad, n); }).hotovo());
    EXPECT_EQ(radkyPC(QStringLiteral("select POZNAMKA, CASTKA from H042")), u8PC("*STORNO* vyúčtování prac.cesty|0").toStdString());
    const TVysledekUkonu znovu = proved([&](TTransakceKnihy& t) { s.Storno(t, c.doklad, n); });
    EXPECT_FALSE(znovu.hotovo());
    EXPECT_EQ(znovu.zprava, u8PC("Pracovní cesta už je stornována !"));
}

// A cash book whose counter points at a number another document holds (a
// counter set back by hand, another workstation's stale copy): the new trip
// passes over it to a free number, and the document that holds it stays whole.
TEST(UzivatelPracovniCesty, ACounterPointingAtAnotherDocumentLeavesThatDocumentWhole)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    TSluzbaPracCest s;
    const auto cesta = [](int km) {
        CestaPC c;
        c.vozidlo = 1;
        c.ridic = 101;
        c.jmeno = u8PC("Jan Novák");
        c.datumUc = QDate(2026, 3, 10);
        UsekPC u;
        u.datum = u.datumKon = QDate(2026, 3, 10);
        u.odkud = u8PC("Praha");
        u.kam = u8PC("Kladno");
        u.odjezd = QTime(8, 0);
        u.prijezd = QTime(9, 0);
        u.sazba = Currency::fromInt(5);
        u.km = Currency::fromInt(km);
        c.useky = {u};
        return c;
    };
    const NastaveniCestPC n = TFormK24::Nastaveni();
    const auto zapis = [&](CestaPC& c) {
        db::Transaction rok(DataModule1->pFIBDBData);
        TProvadecUkonu provadec(rok);
        TUkonKnihy uk;
        uk.prace = [&](TTransakceKnihy& t) { s.Zapis(t, c, n); };
        return provadec.Proved(uk, QStringLiteral("K015"));
    };
    CestaPC prvni = cesta(30);
    ASSERT_TRUE(zapis(prvni).hotovo());
    // the counter set back onto the first trip's document
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update H015 set CISPD = %1 where TYPKNIHY = 'PP' and KOD = 1 and CISVD = 0")
                                                     .arg(prvni.cisDok));
    testsupport::proved(DataModule1->pFIBDBData, QStringLiteral("update H015 set CISVD = %1 where TYPKNIHY = 'PP' and KOD = 1 and CISVD <> 0")
                                                     .arg(prvni.cisDok));
    CestaPC druha = cesta(40);
    ASSERT_TRUE(zapis(druha).hotovo());
    EXPECT_NE(druha.cisDok, prvni.cisDok);
    EXPECT_EQ(radkyPC(QStringLiteral("select DOKLAD, CASTKA, PUVDOKLAD from H025 where ZNAK = 'V' order by DOKLAD")),
              ocekavamPC({QStringLiteral("%1|150|%2").arg(prvni.cisDok).arg(prvni.doklad),
                          QStringLiteral("%1|200|%2").arg(druha.cisDok).arg(druha.doklad)}));
    EXPECT_EQ(radkyPC(QStringLiteral("select DOKLAD, KCBD from H026 where ZNAK = 'V' order by DOKLAD")),
              ocekavamPC({QStringLiteral("%1|150").arg(prvni.cisDok), QStringLiteral("%1|200").arg(druha.cisDok)}));
}

// The written trip printed from its book's print list: the head with the
// traveller, the vehicle and the cash document, both legs and the sums the
// head carries, read back from the PDF of the preview.
TEST(UzivatelPracovniCesty, TheWrittenTripIsPrintedWithItsLegsAndSums)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    TFormK24* k = otevriPC(p);
    ASSERT_TRUE(k);
    novaCestaPC(p, k, QStringLiteral("10.03.2026"));
    const QString cislo = editPC(k, "DOKLAD")->text();
    tamPC(k, QStringLiteral("10.03.2026"));
    zpetPC(p, k);
    p.klikni(k->btnZapsat);
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join(u'|').toStdString();
    const QString cisDok = QString::fromStdString(radkyPC(QStringLiteral("select CISDOK from K015")));

    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setCurrentIndex(k->DataSource1->index(0, 0));
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TKCEST01")));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("cesta")));
        p.klikni(k->btnF6);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("cesta.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << p.odpovedi().texts().join(u'|').toStdString();
    const QString text = testsupport::textPdf(pdf);
    for (const QString& co : {u8PC("Vyúčtování pracovní cesty"), cislo, cisDok, u8PC("Jan Novák"), u8PC("1AB 2345"),
                              u8PC("Škoda Octavia"), u8PC("Jednání"), u8PC("Praha"), u8PC("Brno"), u8PC("578,00"),
                              u8PC("156,00"), u8PC("1\u00A0156,00"), u8PC("1\u00A0312,00"), u8PC("246"), u8PC("10.03.2026 16:30")})
        EXPECT_TRUE(text.contains(co) || text.contains(QString(co).replace(QChar(0xA0), u' '))) << co.toStdString() << " in\n"
                                                                                                 << text.toStdString();
    EXPECT_LT(text.indexOf(u8PC("Praha")), text.indexOf(u8PC("Brno"))) << text.toStdString();
}

// F4 in the vehicle field offers the vehicles of the code list; the one chosen
// fills the head as if its number were typed and the entry goes on to the traveller.
TEST(UzivatelPracovniCesty, TheVehicleIsPickedFromItsListWithF4)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    vozidloPC(p, "2", "2");
    TFormK24* k = otevriPC(p);
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    p.klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(UzivatelskyProgram::fokus(), editPC(k, "VOZIDLO"));
    QStringList nabidnuto;
    bool otevreno = false;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            otevreno = true;
            MemTable& t = c01->pFIBDataSetC;
            const int i = t.fieldIndex(QLatin1String("VOZIDLO"));
            ASSERT_GE(i, 0);
            int radek = -1;
            for (int r = 0; r < t.RecordCount(); ++r) {
                nabidnuto << t.valueAt(r, i).toString().trimmed();
                if (nabidnuto.back() == u"2") radek = r;
            }
            ASSERT_GE(radek, 0);
            QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
            for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        p.klavesa(Qt::Key_F4);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_TRUE(otevreno);
    EXPECT_EQ(nabidnuto.join(u','), QStringLiteral("1,2"));
    EXPECT_EQ(editPC(k, "VOZIDLO")->text(), QStringLiteral("2"));
    EXPECT_EQ(editPC(k, "SPZ")->text(), u8PC("1AB 2345"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), editPC(k, "RIDIC"));
}

// The trip's purpose is picked from the purposes the user typed into the office's code lists.
TEST(UzivatelPracovniCesty, ThePurposeIsPickedFromItsListWithF4)
{
    testsupport::PevnyCas den(QDate(2026, 3, 10));
    UzivatelskyProgram p;
    vozidloPC(p, "1", "1");
    {
        ASSERT_TRUE(p.menu({u8PC("Číselníky"), u8PC("Kancelář")}));
        auto* o = p.okno<TFormKC1>();
        ASSERT_TRUE(o);
        p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn23")));
        p.klikni(o->CRDBGrid1);
        if (!o->RezimOprav()) p.klavesa(Qt::Key_F9);
        ASSERT_TRUE(o->RezimOprav());
        for (const char* ucel : {"Jednání u zákazníka", "Školení"}) {
            p.klavesa(Qt::Key_Insert);
            p.pis(u8PC(ucel));
            p.klavesa(Qt::Key_Return);
        }
        p.klikni(o->btnUloz);
        ASSERT_FALSE(o->RezimOprav()) << p.odpovedi().texts().join(u'|').toStdString();
        o->close();
        UzivatelskyProgram::zpracujUdalosti();
    }
    TFormK24* k = otevriPC(p);
    ASSERT_TRUE(k);
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    p.klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    UzivatelskyProgram::klikni(editPC(k, "UCEL"));
    editPC(k, "UCEL")->setFocus(Qt::MouseFocusReason);
    UzivatelskyProgram::zpracujUdalosti();
    QStringList nabidnuto;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01);
            MemTable& t = c01->pFIBDataSetC;
            const int i = t.fieldIndex(QLatin1String("UCEL"));
            ASSERT_GE(i, 0);
            for (int r = 0; r < t.RecordCount(); ++r) nabidnuto << t.valueAt(r, i).toString().trimmed();
            QTest::keyClick(c01->DBGridC, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        p.klavesa(Qt::Key_F4);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(nabidnuto.join(u','), u8PC("Jednání u zákazníka,Školení"));
    EXPECT_EQ(editPC(k, "UCEL")->text(), u8PC("Školení"));
}
