#pragma once
// The customer order write on a fresh firm, as the tests of the write and of
// its robustness use it: the order being entered in its edit tables, lines
// as the entry leaves them, the check and the write as the window runs them.
#include <QDate>
#include <QDateTime>
#include "books/provadecukonu.h"
#include "platform/db/query.h"
#include "production/tv001.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/objednavky/zapisobjednavky.h"
#include "support/castky.h"
#include "support/qtprint.h"

namespace zapis_test {

using namespace stock::objednavky;
using testsupport::kc;

// The order being entered: the edit tables and the state, as the window holds them.
struct Objednavka {
    PametObjednavky p;
    StavObjednavky s;
    TDotazyBezObsluhy dotazy;
    void hlava(const char* pole, const QVariant& v)
    {
        if (p.S241.state() == MemTable::State::Browse) p.S241.Edit();
        p.S241.FieldByName(QLatin1String(pole)).setValue(v);
        p.S241.Post();
    }
};

// One line as the entry leaves it.
struct Radek {
    const char* cislo;
    const char* mnoz;
    const char* pcena = "100";
    const char* pcenad = "121";
    int sklad = 1;
    const char* typD = "2";
    const char* sazba = "21";
    const char* poznamka3 = nullptr;
};

class ZapisObjednavkyTest : public firmatest::FirmaTest {
protected:
    ZapisObjednavkyTest() { sSystemem = true; }

    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TV001 = TV001Rec{};
        Volby = InstallOptions{};
        TH002.CU = 4;
        TH002.Uzel = 3;
        TH002.CisloFirmy = 1;
        TH002.DatumZapis = QDate(2024, 3, 13);
        TH002.DPH1 = 12;
        TH002.DPH2 = 21;
        TH002.DPH3 = 10;
        TS002.KnihaPObj = 1;
        // A firm made by the program gets its number series so.
        inst.h02().NastavNovouDB();
        polozka("A1", "Šroub");
        polozka("B2", "Matice");
    }
    void TearDown() override
    {
        NastavHodinyObjednavek({});
        Volby = InstallOptions{};
        TS001 = TS001Rec{};
        TV001 = TV001Rec{};
        FirmaTest::TearDown();
    }

    // An item with its card in warehouse 1 holding `zustatek`, as the item book writes them.
    void polozka(const char* cislo, const char* nazev, const char* zustatek = "50", const char* info7 = "",
                 const char* info8 = "")
    {
        proved("insert into S010 (CISLO, NAZEV, MJ, TYPD, INFO7, INFO8) values (:C, :N, 'ks', '2', :I7, :I8)", [&](db::Query& q) {
            q.ParamByName("C").setString(cislo);
            q.ParamByName("N").setString(QString::fromUtf8(nazev));
            q.ParamByName("I7").setString(info7);
            q.ParamByName("I8").setString(info8);
        });
        proved("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, MNOZREZ) values (1, :C, :N, 'ks', :M, 0)", [&](db::Query& q) {
            q.ParamByName("C").setString(cislo);
            q.ParamByName("N").setString(QString::fromUtf8(nazev));
            q.ParamByName("M").setCurrency(kc(zustatek));
        });
    }

    // A new order with its head as the entry starts it.
    void nova(Objednavka& o, const char* odberatel = "Beta a.s.")
    {
        {
            db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            DefinujPametObjednavky(tr, o.p);
        }
        for (MemTable* t : {&o.p.S241, &o.p.S242, &o.p.S242F4, &o.p.DatP1}) t->Open();
        o.p.S241.Append();
        o.p.S241.FieldByName("KNIHA").setAsInteger(TS002.KnihaPObj);
        o.p.S241.FieldByName("DATUM").setAsDate(TH002.DatumZapis);
        o.p.S241.FieldByName("NAZEVDO").setAsString(QString::fromUtf8(odberatel));
        o.p.S241.FieldByName("MENA").setAsString("CZK");
        o.p.S241.Post();
        o.s = StavObjednavky{};
        o.s.zapis = true;
        o.s.S003.TypDPH = "000";
        o.s.S003.CisDod = 31;
        o.s.S003.Sklad1 = 1;
    }
    // The written order loaded for a correction, as the entry loads it.
    void oprava(Objednavka& o, int64_t evidCis)
    {
        {
            db::Transaction tr(dm.pFIBDBData, db::Transaction::ReadOnly);
            db::TransactionGuard g(tr);
            DefinujPametObjednavky(tr, o.p);
            for (MemTable* t : {&o.p.S241, &o.p.S242, &o.p.S242F4, &o.p.DatP1}) t->Open();
            ASSERT_TRUE(NactiObjednavku(tr, evidCis, o.p));
        }
        o.s = StavObjednavky{};
        o.s.oprava = true;
        o.s.evidCis = evidCis;
        o.s.S003.TypDPH = "000";
        o.s.S003.CisDod = 31;
        o.s.S003.Sklad1 = 1;
    }
    static void radek(Objednavka& o, const Radek& r)
    {
        MemTable& t = o.p.S242;
        t.Append();
        if (r.cislo) {
            t.FieldByName("CISLO").setAsString(r.cislo);
            t.FieldByName("NAZEV").setAsString(QStringLiteral("Položka ") + r.cislo);
        }
        t.FieldByName("SKLAD").setAsInteger(r.sklad);
        t.FieldByName("MNOZ").setAsCurrency(kc(r.mnoz));
        t.FieldByName("PCENA").setAsCurrency(kc(r.pcena));
        t.FieldByName("PCENAD").setAsCurrency(kc(r.pcenad));
        t.FieldByName("TYPD").setAsString(r.typD);
        t.FieldByName("SAZBADPH").setAsCurrency(kc(r.sazba));
        if (r.poznamka3) t.FieldByName("POZNAMKA3").setAsString(QString::fromUtf8(r.poznamka3));
        t.Post();
    }
    // The check, then the write, as the window runs them.
    int64_t zapis(Objednavka& o)
    {
        if (!KontrolaPredZap(o.p, o.s, o.dotazy)) return 0;
        return ZapisData(o.p, o.s, o.dotazy);
    }

    QStringList radky(const QString& sql) { return testsupport::radky(dm.pFIBDBData, sql); }
    QString hodnota(const QString& sql) { return testsupport::hodnota(dm.pFIBDBData, sql); }
    QStringList nicZapsano()
    {
        return {hodnota("select count(*) from S041"), hodnota("select count(*) from S042"),
                hodnota("select count(*) from S072"), hodnota("select count(*) from H016 where TYP = 'OP'")};
    }
};

} // namespace zapis_test
