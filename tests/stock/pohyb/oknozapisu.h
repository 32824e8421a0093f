#pragma once
// The open stock window of a fresh firm and its writer run in a transaction
// the test commits or rolls back: what the writer's tests share.
#include <gtest/gtest.h>
#include <QApplication>
#include <memory>
#include <utility>
#include <vector>
#include "books/provadecukonu.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/zapisdokladu.h"
#include "stock/pohyb/radekvyberu.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace zapistest {

using namespace stock::pohyb;
using testsupport::UzivatelskyProgram;

inline QString u(const char* t) { return QString::fromUtf8(t); }
inline Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }
inline db::Database& data() { return DataModule1->pFIBDBData; }
inline QStringList radky(db::Database& d, const QString& sql) { return testsupport::orezaneRadky(d, sql); }

// An item of group `sk` with its card in warehouse 1, holding nothing: the
// picker row offers 100 pieces, and the workstation of these tests may issue
// below zero (its issues wait for their value on the card).
inline void polozka(const char* cislo, const char* sk = "30", db::Database& d = data())
{
    testsupport::proved(d, u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD, KOEFMJ)"
                                  " values ('%1', 'Zboží %1', 'Popis', 'ks', '%2', '1', '2', 30, 41.322, 50, 1)")
                                    .arg(QLatin1String(cislo), QLatin1String(sk)));
    testsupport::proved(d, u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD)"
                                  " values (1, '%1', 'Zboží %1', 'Popis', 'ks', 30, 41.322, 50)")
                                    .arg(QLatin1String(cislo)));
}

// The open stock window of a fresh firm on the movement type `dp`.
struct Okno {
    UzivatelskyProgram p;
    TFormS21* o = nullptr;
    TDotazyBezObsluhy dotazy;

    // `prodDp`: the workstation's cash-sale movement type, the window "Pokladní prodej".
    explicit Okno(const char* dp, const char* prodDp = nullptr)
    {
        const bool pokladna = prodDp != nullptr;
        TS002.VydejNul = true;
        if (pokladna) TS002.ProdDp = QLatin1String(prodDp);
        if (!p.menu({u("Sklady"), pokladna ? u("Pokladní prodej") : u("Pohyb zásob")})) return;
        o = pokladna ? static_cast<TFormS21*>(p.okno<TFormS22>()) : p.okno<TFormS21>();
        if (!o) return;
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        if (dp) hlava("DP", QLatin1String(dp), "DBEdit2");
        p.odpovedi().clear();
    }

    // A head field written and left as the user leaves it.
    void hlava(const char* pole, const QVariant& hodnota, const char* edit = "") { pohybtest::OpustHlavu(o, pole, hodnota, edit); }

    // A line of `mnoz` pieces of item `cislo` taken from the picker.
    void radek(const char* cislo, const char* mnoz)
    {
        const std::vector<std::pair<const char*, QVariant>> pole{
            {"CISLO", QLatin1String(cislo)}, {"NAZEV", u("Zboží ") + QLatin1String(cislo)}, {"POPIS", u("Popis")},
            {"MJ", u("ks")}, {"DRUH", u("1")}, {"SKLAD", u("1")}, {"SK", u("30")}, {"TYP1", u("1")},
            {"TYP2", u("1")}, {"TYPD", u("2")}, {"CENA", QVariant::fromValue(kc("30"))},
            {"PCENA", QVariant::fromValue(kc("41.322"))}, {"PCENAD", QVariant::fromValue(kc("50"))},
            {"ZUST", QVariant::fromValue(kc("100"))}, {"KZUST", QVariant::fromValue(kc("3000"))},
            {"KOEFMJ", QVariant::fromValue(kc("1"))}};
        pohybtest::RadekVyberu(o->vyber, pole);
        o->NaplnPol();
        MemTable& r = o->pamet.S092;
        if (r.state() == MemTable::State::Browse) r.Edit();
        r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc(mnoz));
        ASSERT_TRUE(r.Post()) << cislo;
    }

    // The next number of the document book reserved as the write command
    // reserves it and put into the head, which is left in edit for the
    // caller's own head fields.
    int64_t cisloDoHlavy()
    {
        int64_t cislo = 0;
        {
            db::Transaction tr(data());
            tr.start();
            db::Query q(tr);
            cislo = DalsiCislo(QStringLiteral("SD"), TS002.KnihaSDok, true, q);
            q.Close();
            tr.commit();
        }
        MemTable& h = o->pamet.S091;
        h.First();
        h.Edit();
        h.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(cislo);
        return cislo;
    }

    int64_t doklad() const
    {
        o->pamet.S091.First();
        return o->pamet.S091.FieldByName(QStringLiteral("DOKLAD")).AsString().toLongLong();
    }

    // The writer in a transaction of this year (and of `dalsi`): committed
    // when it wrote, else the rows it left in each are counted and rolled back.
    struct Vysledek {
        bool zapsano = false;
        int hlavy = 0, hlavyDalsi = 0;   // S021 rows seen before a rollback
    };
    Vysledek zapis(db::Database* dalsi = nullptr, int pokus = 1)
    {
        Vysledek v;
        db::Transaction tr(data());
        tr.start();
        std::unique_ptr<db::Transaction> tr2;
        if (dalsi) {
            tr2 = std::make_unique<db::Transaction>(*dalsi);
            tr2->start();
        }
        o->stav.zapisDokladu.chybaZapis = false;
        KontextZapisu k{o->pamet, o->stav, dotazy, tr, tr2.get()};
        ZapisSkladDokladu(k, dalsi != nullptr, pokus);
        if (!o->stav.zapisDokladu.chybaZapis) {
            if (tr2) tr2->commit();
            tr.commit();
            v.zapsano = true;
            return v;
        }
        auto pocet = [](db::Transaction& t) {
            db::Query q(t, QStringLiteral("select count(*) from S021"));
            q.ExecQuery();
            return q.field(0).AsInteger();
        };
        v.hlavy = pocet(tr);
        if (tr2) v.hlavyDalsi = pocet(*tr2);
        if (tr2) tr2->rollback();
        tr.rollback();
        return v;
    }
};

} // namespace zapistest
