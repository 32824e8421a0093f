// The service jobs a written document opens: one job head and one job line
// per service item of a new sale, issue or consumption, numbered from the
// workstation's book of jobs inside the document's own transaction; none for
// a correction or another movement class; a number a job already holds is
// passed over; a firm without the book's series refuses the document. And
// the warning of a sale below the minimum invoice before the write.
#include <gtest/gtest.h>
#include <QApplication>
#include <utility>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/servisnizakazka.h"
#include "stock/pohyb/zapisdokladu.h"
#include "stock/pohyb/radekvyberu.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace servisnizakazka_test {

using namespace stock::pohyb;
using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }
Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }
db::Database& data() { return DataModule1->pFIBDBData; }
QStringList radky(const char* sql) { return testsupport::orezaneRadky(data(), QString::fromUtf8(sql)); }

// An item on the card of warehouse 1; `typ1` "4" makes it a service.
void polozka(const char* cislo, const char* typ1)
{
    testsupport::proved(data(), u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYPD, CENA, PCENA, PCENAD, KOEFMJ)"
                                  " values ('%1', 'Práce %1', 'Výměna oleje', 'hod', '30', '1', '%2', '2', 30, 400, 484, 1)")
                                    .arg(QLatin1String(cislo), QLatin1String(typ1)));
    testsupport::proved(data(), u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD)"
                                  " values (1, '%1', 'Práce %1', 'Výměna oleje', 'hod', 30, 400, 484)")
                                    .arg(QLatin1String(cislo)));
}

// The stock window of a fresh firm on movement type `dp`, lines taken from
// the picker; the workstation may issue below zero (the goods of these
// tests lie on no card).
struct OknoZakazek {
    UzivatelskyProgram p;
    TFormS21* o = nullptr;
    TDotazyBezObsluhy dotazy;

    explicit OknoZakazek(const char* dp)
    {
        TS002.VydejNul = true;
        if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return;
        o = p.okno<TFormS21>();
        if (!o) return;
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        hlava("DP", QLatin1String(dp), "DBEdit2");
        p.odpovedi().clear();
    }

    // A head field written and left as the user leaves it.
    void hlava(const char* pole, const QVariant& hodnota, const char* edit = "") { pohybtest::OpustHlavu(o, pole, hodnota, edit); }

    // A head field written as a file read into the window brings it, without its rules.
    void nastav(const char* pole, const QVariant& hodnota)
    {
        MemTable& h = o->pamet.S091;
        if (h.state() == MemTable::State::Browse) h.Edit();
        h.FieldByName(QLatin1String(pole)).setValue(hodnota);
        h.Post();
    }

    void radek(const char* cislo, const char* typ1, const char* mnoz)
    {
        const std::vector<std::pair<const char*, QVariant>> pole{
            {"CISLO", QLatin1String(cislo)}, {"NAZEV", u("Práce ") + QLatin1String(cislo)}, {"POPIS", u("Výměna oleje")},
            {"MJ", u("hod")}, {"DRUH", u("1")}, {"SKLAD", u("1")}, {"SK", u("30")}, {"TYP1", QLatin1String(typ1)},
            {"TYP2", u("1")}, {"TYPD", u("2")}, {"CENA", QVariant::fromValue(kc("30"))},
            {"PCENA", QVariant::fromValue(kc("400"))}, {"PCENAD", QVariant::fromValue(kc("484"))},
            {"ZUST", QVariant::fromValue(kc("100"))}, {"KZUST", QVariant::fromValue(kc("3000"))},
            {"KOEFMJ", QVariant::fromValue(kc("1"))}};
        pohybtest::RadekVyberu(o->vyber, pole);
        MemTable& r = o->pamet.S092;
        // a further line below the last one, as Down on the last row gives it
        if (r.state() == MemTable::State::Browse && !r.IsEmpty()) r.Append();
        o->NaplnPol();
        if (r.state() == MemTable::State::Browse) r.Edit();
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(mnoz));
        ASSERT_TRUE(r.Post()) << cislo;
    }

    int64_t doklad() const { return o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsString().toLongLong(); }

    // The writer in a transaction of its own: committed when it wrote, else
    // rolled back. Gives whether it wrote.
    bool zapis()
    {
        db::Transaction tr(data());
        tr.start();
        o->stav.zapisDokladu.chybaZapis = false;
        KontextZapisu k{o->pamet, o->stav, dotazy, tr, nullptr};
        try {
            ZapisSkladDokladu(k, false, 1);
        } catch (...) {
            tr.rollback();
            throw;
        }
        if (o->stav.zapisDokladu.chybaZapis) {
            tr.rollback();
            return false;
        }
        tr.commit();
        return true;
    }
};

// The next number the book's series gives (not reserved).
int64_t dalsiZakazka(int kniha = 1)
{
    db::Transaction tr(data());
    tr.start();
    db::Query q(tr);
    const int64_t n = DalsiCislo(QStringLiteral("ZK"), kniha, false, q);
    tr.rollback();
    return n;
}

TEST(ServisniZakazka, OnlyANewDocumentOfASaleIssueOrConsumptionOpensAJobForAServiceItem)
{
    struct Pripad {
        int druhZap;
        const char* typ;
        const char* typ1;
        bool otevira;
    };
    const Pripad pripady[] = {
        {RezimZapis, "PR", "4", true},   {RezimZapis, "SP", "4", true},  {RezimZapis, "SM", " 4", true},
        {RezimZapis, "PR", "1", false},  {RezimZapis, "NA", "4", false}, {RezimZapis, "PV", "4", false},
        {RezimOprava, "PR", "4", false}, {RezimZapis, "", "4", false},   {RezimZapis, "PR", "", false},
    };
    for (const Pripad& c : pripady)
        EXPECT_EQ(OteviraServisniZakazku(c.druhZap, QLatin1String(c.typ), QLatin1String(c.typ1)), c.otevira)
            << c.druhZap << " " << c.typ << " " << c.typ1;
    EXPECT_EQ(ZpravaServisniZakazky(20260007), u("Byla vytvořena servisní zakázka 20260007 !"));
}

TEST(ServisniZakazka, ASaleWithTwoServiceItemsOpensTwoJobsWithTheirLines)
{
    OknoZakazek w("52");
    ASSERT_TRUE(w.o);
    polozka("OLEJ", "4");
    polozka("FILTR", "1");
    polozka("MYTI", "4");
    w.nastav("NAZEVDO", u("Autoservis Novák"));
    w.nastav("ZEME", u("Česká republika"));
    w.nastav("KODZEME", u("CZ"));
    w.nastav("TEL1", u("+420 777 123 456"));
    w.radek("OLEJ", "4", "1.5");
    w.radek("FILTR", "1", "2");
    w.radek("MYTI", "4", "1");
    const int64_t prvni = dalsiZakazka();
    ASSERT_GT(prvni, 0) << "a fresh firm has the series of service jobs of book 1";
    ASSERT_TRUE(w.zapis()) << w.dotazy.texty.join(u(" / ")).toStdString();
    const QString doklad = QString::number(w.doklad());
    const QString z1 = QString::number(prvni), z2 = QString::number(prvni + 1);

    EXPECT_EQ(radky("select ZAKAZKA, KNIHA, NAZEV, NAZEVZAK, ZEME, JMENO, TEL1, DATPRE, DATDOH from V021 order by ZAKAZKA"),
              (QStringList{z1 + u("|1|Autoservis Novák|Práce OLEJ Výměna oleje|CZ||+420 777 123 456||"),
                           z2 + u("|1|Autoservis Novák|Práce MYTI Výměna oleje|CZ||+420 777 123 456||")}));
    EXPECT_EQ(radky("select count(*) from V021 where DATPRI = (select DATUM from S021)"), QStringList{u("2")});
    // Each job's line is the document's line: its item, quantity and prices, and where it came from.
    EXPECT_EQ(radky("select ZAKAZKA, TYPPOL, SKLAD, CISLO, MJ, MNOZ, PCENA, PCENAD, TYPD, ZDROJ, DOKLAD, RADEK, DRUH"
                    " from V022 order by ZAKAZKA"),
              (QStringList{z1 + u("|1|1|OLEJ|hod|1.5|400|484|2|SD|") + doklad + u("|1|1"),
                           z2 + u("|1|1|MYTI|hod|1|400|484|2|SD|") + doklad + u("|3|1")}));
    EXPECT_EQ(radky("select V.RADEK, S.CISLO from V022 V join S022 S on S.DOKLAD = V.DOKLAD and S.RADEK = V.RADEK"
                    " order by V.RADEK"),
              (QStringList{u("1|OLEJ"), u("3|MYTI")}));
    // Both numbers are reserved in the series; the user hears of both once the document is in.
    EXPECT_EQ(radky("select CISDOK from H016 where TYP = 'ZK' order by CISDOK"), (QStringList{z1, z2}));
    EXPECT_EQ(w.o->stav.zapisDokladu.hlaseniPoZapisu,
              (QStringList{ZpravaServisniZakazky(prvni), ZpravaServisniZakazky(prvni + 1)}));
    EXPECT_TRUE(w.dotazy.texty.isEmpty()) << w.dotazy.texty.join(u(" / ")).toStdString();
}

TEST(ServisniZakazka, ANumberAJobAlreadyHoldsIsPassedOver)
{
    OknoZakazek w("52");
    ASSERT_TRUE(w.o);
    polozka("OLEJ", "4");
    w.radek("OLEJ", "4", "1");
    const int64_t obsazena = dalsiZakazka();
    testsupport::proved(data(), u("insert into V021 (ZAKAZKA, KNIHA, NAZEV) values (%1, 1, 'Starší zakázka')").arg(obsazena));
    ASSERT_TRUE(w.zapis()) << w.dotazy.texty.join(u(" / ")).toStdString();
    EXPECT_EQ(radky("select ZAKAZKA, NAZEV from V021 order by ZAKAZKA"),
              (QStringList{QString::number(obsazena) + u("|Starší zakázka"), QString::number(obsazena + 1) + u("|")}));
    EXPECT_EQ(radky("select ZAKAZKA from V022"), QStringList{QString::number(obsazena + 1)});
}

TEST(ServisniZakazka, AFirmWithoutTheSeriesOfTheBookRefusesTheDocumentAndSaysWhy)
{
    OknoZakazek w("52");
    ASSERT_TRUE(w.o);
    polozka("OLEJ", "4");
    w.radek("OLEJ", "4", "1");
    const int kniha = TS002.KnihaZakS;
    TS002.KnihaZakS = 9;
    const bool zapsano = w.zapis();
    TS002.KnihaZakS = kniha;
    EXPECT_FALSE(zapsano);
    EXPECT_EQ(w.dotazy.texty, QStringList{u("Není nastavena číselná řada servisních zakázek (ZK 9) - doklad nelze zapsat !")});
    EXPECT_EQ(radky("select count(*) from S021"), QStringList{u("0")});
    EXPECT_EQ(radky("select count(*) from V021"), QStringList{u("0")});
    EXPECT_EQ(w.o->pamet.S092.RecordCount(), 1);
}

TEST(ServisniZakazka, AJobInsertTheDatabaseRefusesTakesTheWholeDocumentBack)
{
    OknoZakazek w("52");
    ASSERT_TRUE(w.o);
    polozka("OLEJ", "4");
    w.radek("OLEJ", "4", "1");
    testsupport::proved(data(), u("create exception E_V022_TEST 'job lines refused'"));
    testsupport::proved(data(), u("create trigger V022_TEST for V022 active before insert position 9 as"
                                  " begin exception E_V022_TEST; end"));
    EXPECT_THROW(w.zapis(), std::exception);
    EXPECT_EQ(radky("select count(*) from S021"), QStringList{u("0")});
    EXPECT_EQ(radky("select count(*) from S022"), QStringList{u("0")});
    EXPECT_EQ(radky("select count(*) from V021"), QStringList{u("0")});
    EXPECT_EQ(radky("select count(*) from H016 where TYP = 'ZK'"), QStringList{u("0")});
}

// The write of a small sale, where the installation warns of it: the user
// may stop to add the carriage (the question's default), or go on.
TEST(ServisniZakazka, ASaleBelowTheMinimumInvoiceIsWarnedAboutBeforeTheWriteWhereTheInstallationSays)
{
    OknoZakazek w("52");
    ASSERT_TRUE(w.o);
    polozka("OLEJ", "4");
    w.radek("OLEJ", "4", "1");
    w.nastav("MENA", u("CZK"));
    const QString varovani = u("POZOR ! Cena na fakturu je < 600 Kč\rVyúčtujte 150 Kč dopravné a balné !");
    const QString otazka = u("Přerušit zápis a zadat dopravné ?");
    for (const bool volba : {false, true}) {
        SCOPED_TRACE(volba);
        TDotazyBezObsluhy d;
        KontrolaZapisu k(w.o->pamet, w.o->stav, d);
        VstupKontroly v;
        v.vypocetSouctu = [&w](int r) { w.o->VypocetSouctu(r); };
        v.minFaktura = volba;
        const bool dal = k.Kontroluj(v).pokracovat;
        EXPECT_EQ(d.texty.contains(varovani), volba) << d.texty.join(u(" / ")).toStdString();
        EXPECT_EQ(d.texty.contains(otazka), volba);
        EXPECT_EQ(dal, !volba);
    }
    EXPECT_EQ(radky("select count(*) from S021"), QStringList{u("0")});
}

} // namespace servisnizakazka_test
