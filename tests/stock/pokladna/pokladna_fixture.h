#pragma once
// A firm with the stock cash desk set up for tests: the report templates in
// the program folder, the accounting form's print hub writing real PDF files,
// the stock service form whose print frame hands every run to it (the names
// of the templates run are kept), the cash book 1 with its number series "PD"
// (statements) and "PX" (cash documents), and helpers that write journal rows
// and sale documents the way the sales desk leaves them.
#include <QDateTime>
#include <QStringList>
#include <memory>
#include "accounting/formu01.h"
#include "platform/currency.h"
#include "platform/db/query.h"
#include "reports/spoustectisku.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/tisk/ramec.h"
#include "support/castky.h"
#include "support/soubory.h"

namespace pokladnatest {

using testsupport::kc;

class PokladnaTest : public firmatest::FirmaTest {
protected:
    PokladnaTest() { sSystemem = true; }
    std::unique_ptr<TFormU01> u01;
    std::unique_ptr<TFormS01> s01;
    SpoustecTisku sp;
    QStringList predlohy;   // the template of each run handed to the print hub
    QList<int> zpusoby;     // and its output mode
    QList<int> kopie;       // and its copies

    void SetUp() override
    {
        FirmaTest::SetUp();
        testsupport::nakopirujPredlohy(inst.programDir());
        u01 = std::make_unique<TFormU01>();
        u01->NastavStrojSestav(&sp);
        s01 = std::make_unique<TFormS01>();
        s01->Ramec().Predej = [this](TiskovaUloha& u, int zpus) {
            predlohy << u.parametry.value(0);
            zpusoby << zpus;
            kopie << u.kopie;
            u01->TiskSestavy(u, zpus);
        };
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby = InstallOptions{};
        TS001.PrefixPH = "PH";
        TS002.KnihaSPok = 1;
        TS002.TypProdPP = 1;
        TH002.CU = 1;
        TH002.Uzel = 1;
        TH002.Uzivatel = QStringLiteral("Pokladní Jana");
        TH002.DatumZapis = QDate(2024, 3, 10);
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('PD', 1, 'Výpisy pokladny', 1, 999999, 1)");
        proved("insert into H015 (TYPKNIHY, KOD, NAZEVKNIHY, MINCISLO, MAXCISLO, AKTCISLO)"
               " values ('PX', 1, 'Pokladní doklady', 1, 999999, 1)");
        proved("insert into H014 (UZEL, NAZEV, MISTNI) values (1, 'Prodejna Žďár', 'A')");
    }
    void TearDown() override
    {
        s01.reset();
        u01.reset();
        Volby = InstallOptions{};
        FirmaTest::TearDown();
    }

    // The PDF the last run in modes 41 to 44 wrote.
    QString pdf() const { return u01->posledniPdf; }

    // Hands out the numbers of a series up to `posledni` (as earlier
    // statements or documents would have taken them).
    void vydanaCisla(const char* typ, int64_t posledni)
    {
        proved("insert into H016 (TYP, KOD, CISDOK, CU) values (:T, 1, :C, 1)", [&](db::Query& q) {
            q.ParamByName("T").setString(QLatin1String(typ));
            q.ParamByName("C").setInt64(posledni);
        });
    }

    // One journal row; `sloupec` names the amount column of its type.
    void radek(int64_t vypis, const char* typ, const QDateTime& datum, int64_t faktura, const char* sloupec, Currency castka,
               const QString& poznamka = {}, int64_t idS018 = 0, int64_t doklad = 0)
    {
        proved(QStringLiteral("insert into S017 (VYPIS, TYP, DATUM, FAKTURA, DOKLAD, POZNAMKA, ID_S018, KNIHA, UZEL, CU, ") +
                   QLatin1String(sloupec) + QStringLiteral(") values (:V, :T, :D, :F, :DOK, :P, :M, 1, 1, 1, :K)"),
               [&](db::Query& q) {
                   q.ParamByName("V").setInt64(vypis);
                   q.ParamByName("T").setString(QLatin1String(typ));
                   q.ParamByName("D").setDateTime(datum);
                   q.ParamByName("F").setInt64(faktura);
                   q.ParamByName("DOK").setInt64(doklad);
                   q.ParamByName("P").setString(poznamka);
                   q.ParamByName("M").setInt64(idS018);
                   q.ParamByName("K").setCurrency(castka);
               });
    }

    // A sale of statement `vypis` (S021 head, one S022 line, its "PR" journal
    // row): `zaklad` at 21 % VAT; `karta` marks a card payment (KodOZ 901).
    void prodej(int64_t doklad, int64_t faktura, int64_t vypis, const QDateTime& datum, Currency zaklad, bool karta = false,
                const QString& odberatel = QStringLiteral("Hotovostní prodej"), const QString& dic = {})
    {
        const Currency dph = zaklad * kc("0.21");
        const Currency celkem = zaklad + dph;
        proved("insert into S021 (DOKLAD, DP, TYPDP, DATUM, FAKTURA, VYPIS, NAZEVDO, NAZEV1, DIC, KODOZ, CU, KCBD2, KCDPH2, DPH2,"
               " KCCELC, FAKTCELK, KURZ, MENA, BS, BH, DATZAPIS)"
               " values (:DOK, '51', 'PR', :D, :F, :V, :N, :N, :DIC, :KOD, 1, :BD, :DPH, 21, :C, :C, 1, 'CZK', 'N', 'N', :DZ)",
               [&](db::Query& q) {
                   q.ParamByName("DOK").setInt64(doklad);
                   q.ParamByName("D").setDate(datum.date());
                   q.ParamByName("F").setInt64(faktura);
                   q.ParamByName("V").setInt64(vypis);
                   q.ParamByName("N").setString(odberatel);
                   q.ParamByName("DIC").setString(dic);
                   q.ParamByName("KOD").setInteger(karta ? 901 : 0);
                   q.ParamByName("BD").setCurrency(zaklad);
                   q.ParamByName("DPH").setCurrency(dph);
                   q.ParamByName("C").setCurrency(celkem);
                   q.ParamByName("DZ").setDateTime(datum);
               });
        proved("insert into S022 (DOKLAD, RADEK, SK, CISLO, MNOZ, PCENA, PCENAPD, PCENAD, CENA, SAZBADPH, TYPDP, BS, BZ, DATUM)"
               " values (:DOK, 1, 1, 'A100', 1, :P, :P, :P, 0, 21, 'PR', 'N', 'A', :D)",
               [&](db::Query& q) {
                   q.ParamByName("DOK").setInt64(doklad);
                   q.ParamByName("P").setCurrency(zaklad);
                   q.ParamByName("D").setDate(datum.date());
               });
        radek(vypis, "PR", datum, faktura, karta ? "TRZBYK" : "TRZBY", celkem, QStringLiteral("Prodej"), 0, doklad);
    }

    // A coin count row; returns its key.
    int64_t mincovka(const QList<QPair<const char*, int>>& kusy)
    {
        const int64_t id = cislo("select gen_id(S018_ID2, 1) from RDB$DATABASE");
        proved("insert into S018 (ID2, TYP, MENA) values (:I, 'PH', 'CZK')", [&](db::Query& q) { q.ParamByName("I").setInt64(id); });
        for (const auto& [pole, pocet] : kusy)
            proved(QStringLiteral("update S018 set ") + QLatin1String(pole) + QStringLiteral(" = :P where ID2 = :I"),
                   [&](db::Query& q) {
                       q.ParamByName("P").setInteger(pocet);
                       q.ParamByName("I").setInt64(id);
                   });
        return id;
    }

    // A text of the firm database ("" for null) by a statement.
    QString text(const QString& sql)
    {
        db::Transaction t(dm.pFIBDBData);
        db::Query q(t, sql);
        q.ExecQuery();
        return q.Eof() ? QString() : q.field(0).AsString().trimmed();
    }
};

} // namespace pokladnatest
