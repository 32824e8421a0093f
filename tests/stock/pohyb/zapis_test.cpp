// The write command's services: the checks before the first attempt refuse a
// document that must not be written and write nothing; the attempts take
// their numbers inside their own transaction, so another workstation's lock
// costs attempts, never a number, and ten failures leave the document in the
// window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/context/th002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/zapispokusy.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace zapis_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;
using namespace stock::pohyb;

// Runs the steps of the write command against a stock window opened through the program's menu.
// The helpers fill the window by keyboard or directly in its head table; KontrolaZapisu and
// ZapisPokusy are then built on the window's own pamet and stav, with TDotazyBezObsluhy collecting
// the messages. CiziZamek plays the second workstation: over its own connection it locks the
// number series, and the prubeh callback releases it at a chosen attempt. The outcome is read back
// from the documents in S021, the reserved numbers in H016 and the log in H005.
Currency kc(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// The two conditions share the limit, the date and the exceptions and differ in the buyer: one
// looks for a company id without a VAT id, the other for a VAT id. The limit is strict, so 10
// 000.00 passes unasked and 10 000.01 does not.
TEST(VelkyProdej, AskedAboveTenThousandWithCompanyIdButNoVatId)
{
    const QDate d(2026, 3, 1);
    struct Pripad {
        const char* popis;
        QDate datum;
        const char* celkem;
        const char* bezDph;
        bool pprodej;
        const char* ico;
        const char* dic;
        bool bezDic;
        bool platce;
    };
    // A total equal to the amount without VAT, 20 000 and 20 000, means a document with no VAT at
    // all. A company id of "0" counts as none.
    const Pripad pripady[] = {
        {"10 000.01 with IČO", d, "10000.01", "0", false, "25596641", "", true, false},
        {"exactly 10 000.00", d, "10000.00", "0", false, "25596641", "", false, false},
        {"no VAT at all", d, "20000", "20000", false, "25596641", "", false, false},
        {"the cash sale", d, "20000", "0", true, "25596641", "", false, false},
        {"before 2016", QDate(2015, 12, 31), "20000", "0", false, "25596641", "", false, false},
        {"no company id", d, "20000", "0", false, "", "", false, false},
        {"company id 0", d, "20000", "0", false, "0", "", false, false},
        {"VAT payer", d, "20000", "0", false, "25596641", "CZ25596641", false, true},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(VelkyProdejBezDic(p.datum, kc(p.celkem), kc(p.bezDph), p.pprodej, u(p.ico), u(p.dic)), p.bezDic)
            << p.popis;
        EXPECT_EQ(VelkaProdejkaPlatci(p.datum, kc(p.celkem), kc(p.bezDph), p.pprodej, QStringLiteral("2"), u(p.dic)),
                  p.platce)
            << p.popis;
        // With "1" in place of "2" the second condition must stay false in every row, including
        // the VAT payer's, where "2" gives true.
        EXPECT_FALSE(VelkaProdejkaPlatci(p.datum, kc(p.celkem), kc(p.bezDph), p.pprodej, QStringLiteral("1"), u(p.dic)))
            << p.popis;
    }
}

// An item on stock in warehouse 1, as the items book and the cards write it.
void zbozi()
{
    // The catalogue item; its price pair belongs to 21 % VAT, 50 / 1.21 = 41.322.
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
             " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    // The card in warehouse 1: 500 pieces cover the largest quantity sold here, 200, and KMNOZ
    // 3500 is 500 × 7.
    proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
             " values (1, 'SROUB', 'ŠROUB M6', 'ks', 500, 3500, 7, 41.322, 50)"));
}

// The line of `mnoz` pieces typed through the picker into the open window.
void radek(TFormS21* o, const QString& mnoz)
{
    napis(o->EditCislo, u("sroub"));
    // Return below takes the row the picker stands on, so the search must leave exactly one. A
    // failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(o->vyber.RecordCount(), 1);
    o->DBGrid2->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    UzivatelskyProgram::pis(mnoz);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    // The last Return may leave the line in edit; it is posted here so that the services find a
    // finished row.
    if (o->pamet.S092.state() != MemTable::State::Browse) o->pamet.S092.Post();
}

TFormS21* pohyb(UzivatelskyProgram& p)
{
    // Null when the menu path cannot be followed; callers check the pointer before using the
    // window.
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    return p.okno<TFormS21>();
}

// The window on a sale on a delivery note ("52"), typed into the head.
TFormS21* prodejNaDodaciList(UzivatelskyProgram& p)
{
    TFormS21* o = pohyb(p);
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("52"));
    zpracuj();
    // The window is handed over only if the typed movement type has brought DanDokl to "0";
    // otherwise the caller gets null although the window is open.
    return o->stav.S003.DanDokl.str() == QLatin1String("0") ? o : nullptr;
}

// Writes one head field straight into S091, not through its edit box. Each call posts, so several
// can follow one another, and a row already being edited is not put into edit again.
void nastav(TFormS21* o, const char* pole, const QVariant& h)
{
    MemTable& t = o->pamet.S091;
    if (t.state() == MemTable::State::Browse) t.Edit();
    t.FieldByName(QLatin1String(pole)).setValue(h);
    t.Post();
}

TEST(KontrolaZapisu, RefusesWhatMustNotBeWrittenAndWritesNothing)
{
    UzivatelskyProgram p;
    zbozi();
    // uprav spoils a document that is otherwise ready, after its line has been typed; radek tells
    // whether a line is typed at all.
    struct Pripad {
        const char* popis;
        bool radek;
        std::function<void(TFormS21*)> uprav;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"no lines", false, [](TFormS21*) {}, "Nebyly zadány žádné položky !\rDoklad není možné zapsat !"},
        {"a rate in CZK", true,
         [](TFormS21* o) {
             nastav(o, "MENA", u("CZK"));
             nastav(o, "KURZ", QVariant::fromValue(Currency::fromInt(25)));
         },
         "Je zadán kurz, ale měna je \"CZK\" - doklad nelze zapsat !"},
        {"a transfer into its own warehouse", true,
         [](TFormS21* o) {
             o->stav.S003.Typ = QStringLiteral("PV");
             nastav(o, "PSKL", 1);
         },
         "Převodka na stejný sklad nemá smysl - doklad nelze zapsat !"},
        // Last: the window keeps the user's last movement type for the next one.
        {"an unknown movement type", true, [](TFormS21* o) { nastav(o, "DP", u("xx")); },
         "Neznámý druh pohybu (xx) - doklad nelze zapsat !"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        TFormS21* o = pohyb(p);
        ASSERT_TRUE(o);
        if (c.radek) radek(o, QStringLiteral("2"));
        c.uprav(o);
        TDotazyBezObsluhy d;
        KontrolaZapisu k(o->pamet, o->stav, d);
        VstupKontroly v;
        // The check has no totals of its own; it calls back into the window to have them computed.
        v.vypocetSouctu = [o](int r) { o->VypocetSouctu(r); };
        EXPECT_FALSE(k.Kontroluj(v).pokracovat);
        // Only the last message is compared, since others may come before it. With no message the
        // index is -1, for which value() returns an empty string, so the case fails instead of
        // crashing.
        EXPECT_EQ(d.texty.value(d.texty.size() - 1), u(c.zprava)) << d.texty.join(u(" / ")).toStdString();
        EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
        // H016 must be empty as well: a refused document may not use up a number.
        EXPECT_EQ(radky(u("select count(*) from H016")), QStringList{u("0")});
        // The window goes and the pending events are run before the next case opens a new one from
        // the menu.
        o->Uvolni();
        zpracuj();
    }
}

TEST(KontrolaZapisu, AskedOnceAboveTenThousandAndNotAtTenThousand)
{
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = pohyb(p);
    ASSERT_TRUE(o);
    radek(o, QStringLiteral("200"));   // 200 × 50.00 = 10 000.00 with VAT
    // A company id with an empty VAT id is the combination that leads to the question.
    nastav(o, "ICO", u("25596641"));
    nastav(o, "DIC", QString());
    const QString otazka = u("Prodejní doklad je na částku nad 10.000 Kč !\r"
                             "Není zadán DIČ odběratele pro kontrolní hlášení DPH !\r"
                             "Pokračovat v zápisu prodejního dokladu ?");
    for (const char* celkem : {"10000.00", "10000.01"}) {
        TDotazyBezObsluhy d;
        KontrolaZapisu k(o->pamet, o->stav, d);
        VstupKontroly v;
        // The totals as the window gives them, the total then set as tested.
        v.vypocetSouctu = [o, celkem](int r) {
            o->VypocetSouctu(r);
            nastav(o, "KC_ZAOK", QVariant::fromValue(Currency()));
            nastav(o, "KCCELC", QVariant::fromValue(kc(celkem)));
        };
        const bool dal = k.Kontroluj(v).pokracovat;
        const bool zeptal = d.texty.contains(otazka);
        EXPECT_EQ(zeptal, QLatin1String(celkem) == QLatin1String("10000.01")) << celkem << ": "
                                                                                << d.texty.join(u(" / ")).toStdString();
        // The question's default is No: the write stops there.
        EXPECT_EQ(dal, !zeptal) << celkem;
    }
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
}

// Another workstation holds the series of stock documents: it has reserved a
// number and not yet ended its transaction.
struct CiziZamek {
    // A separate connection, because the lock has to come from a transaction foreign to the
    // program's own. The transaction below belongs to this connection and must end before it.
    db::Database d;
    std::unique_ptr<db::Transaction> t;
    CiziZamek()
    {
        d.connect({}, DataModule1->pFIBDBData.path(), testsupport::dbUser(), testsupport::dbPassword());
        t = std::make_unique<db::Transaction>(d);
        t->start();
        // Setting KOD to itself changes no data, but until the transaction ends the updated rows
        // stay locked against other writers.
        db::Query q(*t, QStringLiteral("update H015 set KOD = KOD where TYPKNIHY = 'SD'"));
        q.ExecQuery();
    }
    void uvolni()
    {
        // May be called repeatedly: a test releases the lock early and the destructor calls this
        // again, when no transaction is active any more.
        if (t && t->active()) t->rollback();
    }
    ~CiziZamek()
    {
        uvolni();
        // The transaction object is destroyed before its database is disconnected.
        t.reset();
        d.disconnect();
    }
};

TEST(ZapisPokusy, ALockHeldThreeAttemptsLongCostsThreeAttemptsAndNoNumber)
{
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = prodejNaDodaciList(p);
    ASSERT_TRUE(o);
    radek(o, QStringLiteral("2"));
    // Shortens the wait for a locked series so that the failing attempts end quickly. The setting
    // is not tied to this window, so it is put back to 10000 right after the write, before any
    // assertion can end the test.
    NastavCekaniNaCislo(50);
    CiziZamek zamek;
    TDotazyBezObsluhy d;
    ZapisPokusy z(o->pamet, o->stav, d);
    QList<int> pokusy;
    z.prubeh = [&](int n) {
        pokusy << n;
        // The callback comes before the attempt it announces: releasing the lock at 4 lets the
        // fourth attempt succeed after three failures.
        if (n == 4) zamek.uvolni();
    };
    const VysledekPokusu v = z.Zapis();
    NastavCekaniNaCislo(10000);
    EXPECT_EQ(v.stav, VysledekPokusu::Stav::Zapsano) << v.chyba.toStdString() << v.zprava.toStdString() << d.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(v.pokus, 4);
    EXPECT_EQ(pokusy, (QList<int>{1, 2, 3, 4}));
    const QString doklad = QString::number(o->stav.zapisDokladu.doklad);
    EXPECT_GT(o->stav.zapisDokladu.doklad, 0);
    // One log row for the whole write, naming the attempt that succeeded; the three failed ones
    // leave none.
    EXPECT_EQ(radky(u("select POPISZMENY from H005 where TABULKA = 'S021'")), QStringList{u("4. pokus")});
    // One number reserved, the one the document carries.
    EXPECT_EQ(radky(u("select CISDOK from H016 where TYP = 'SD'")), QStringList{doklad});
    EXPECT_EQ(radky(u("select DOKLAD from S021")), QStringList{doklad});
}

TEST(ZapisPokusy, TenFailuresWriteNothingAndKeepTheDocument)
{
    UzivatelskyProgram p;
    zbozi();
    TFormS21* o = prodejNaDodaciList(p);
    ASSERT_TRUE(o);
    radek(o, QStringLiteral("2"));
    // The number offered by the window is noted first, to show at the end that ten failures did
    // not change it.
    const int64_t nabidnuty = o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsInt64();
    NastavCekaniNaCislo(20);
    CiziZamek zamek;
    TDotazyBezObsluhy d;
    // No prubeh is set, so nothing releases the lock and every attempt runs into it.
    ZapisPokusy z(o->pamet, o->stav, d);
    const VysledekPokusu v = z.Zapis();
    NastavCekaniNaCislo(10000);
    zamek.uvolni();
    EXPECT_EQ(v.stav, VysledekPokusu::Stav::Selhalo);
    EXPECT_EQ(v.pokus, 10);
    EXPECT_FALSE(v.chyba.isEmpty());
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("0")});
    // Since numbers are taken inside the attempt's transaction, each failure gives its number back
    // and none remains reserved.
    EXPECT_EQ(radky(u("select count(*) from H016")), QStringList{u("0")});
    EXPECT_EQ(radky(u("select POPISZMENY from H005 where TABULKA = 'S021'")),
              QStringList{u("Doklad se nepodařilo zapsat !")});
    // The document is still in the window, as it was.
    EXPECT_EQ(o->pamet.S092.RecordCount(), 1);
    EXPECT_EQ(o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsInt64(), nabidnuty);
}

// In an archive year the document goes into the next year's database too,
// both years committed as one; the attempts a lock cost leave nothing in
// either year, and both years' transactions are ended after the write.
TEST(ZapisPokusy, InAnArchiveYearBothYearsGetTheDocumentOnceAfterFailedAttempts)
{
    UzivatelskyProgram p;
    zbozi();
    // A second database file for the next year. It is connected as the program's DBDalsiRok, which
    // is disconnected at the end of the test, before this object goes out of scope.
    testsupport::TempDatabase dalsi{u("DATA.FDB"), u("dalsi.fdb")};
    DataModule1->DBDalsiRok.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    // The next year needs the same item and card, because the document's line is written there as
    // well.
    testsupport::proved(DataModule1->DBDalsiRok, u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYPD, CENA, PCENA, PCENAD)"
                                                   " values ('SROUB', 'ŠROUB M6', 'Pozink', 'ks', '1', '30', '2', 7, 41.322, 50)"));
    testsupport::proved(DataModule1->DBDalsiRok, u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                                                   " values (1, 'SROUB', 'ŠROUB M6', 'ks', 500, 3500, 7, 41.322, 50)"));
    // The firm's current year is the one after the stock year: the stock year is an archive year.
    testsupport::proved(DataModule1->pFIBDBSys, u("update or insert into H003 (CISLOFIRMY, NAZEV, ROK) values (%1, 'Firma', '%2')"
                                                  " matching (CISLOFIRMY)")
                                                    .arg(TH002.CisloFirmy)
                                                    .arg(TU001.Rok + 1));
    // Checks the arrangement itself: if the next year did not count as open, the test would not
    // exercise the write into two years.
    ASSERT_TRUE(TSluzbaKnihy::DalsiRokOtevren(TU001.Rok));
    TFormS21* o = prodejNaDodaciList(p);
    ASSERT_TRUE(o);
    radek(o, QStringLiteral("2"));
    NastavCekaniNaCislo(50);
    // The lock is held only in the stock year's database, yet a failed attempt must leave the next
    // year without rows too.
    CiziZamek zamek;
    TDotazyBezObsluhy d;
    ZapisPokusy z(o->pamet, o->stav, d);
    z.prubeh = [&](int n) {
        if (n == 3) zamek.uvolni();
    };
    const VysledekPokusu v = z.Zapis();
    NastavCekaniNaCislo(10000);
    EXPECT_EQ(v.stav, VysledekPokusu::Stav::Zapsano) << v.chyba.toStdString() << d.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(v.pokus, 3);
    const QString doklad = QString::number(o->stav.zapisDokladu.doklad);
    EXPECT_EQ(radky(u("select DOKLAD from S021")), QStringList{doklad});
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->DBDalsiRok, u("select DOKLAD from S021")), QStringList{doklad});
    // The line in the next year carries the same document number, row, item and quantity as the
    // one typed in the window.
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->DBDalsiRok, u("select DOKLAD, RADEK, CISLO, MNOZ from S022")),
              QStringList{doklad + u("|1|SROUB|2")});
    // One reserved number serves both years.
    EXPECT_EQ(radky(u("select CISDOK from H016 where TYP = 'SD'")), QStringList{doklad});
    EXPECT_EQ(radky(u("select POPISZMENY from H005 where TABULKA = 'S021'")), QStringList{u("3. pokus")});
    // The next year's transaction must not stay open after the write.
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    // The window is let go while the next year's database is still connected; only then is the
    // connection closed.
    o->Uvolni();
    zpracuj();
    DataModule1->DBDalsiRok.disconnect();
}

} // namespace zapis_test
