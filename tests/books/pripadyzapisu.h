#pragma once
// The ways a book's write can end, for every book: the work writes and
// returns, fails, commits itself (when the book says so), leaves its write
// pending although it said it commits itself, commits the base's transaction
// without saying so, ends the transaction and writes in a new one, or leaves a
// further transaction pending. What the base does: commits the document with
// its change-log row, or rolls both back and reports why, once.
#include <QString>
#include <vector>
#include "books/formh90.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace pripadyzapisu {

enum class Zpusob { Zapise, Selze, PotvrdiSam, NechaNepotvrzene, PotvrdiPotaji, ZacneJinou, NechaDalsi };

struct Pripad {
    const char* nazev;
    Zpusob zpusob;
    bool zapsano;    // the document and its change-log row are committed
    QString duvod;   // in the application log and the error row of the change log; empty: no error
};

inline const QString kChyba = QStringLiteral("Zápis změn se nepovedl !");

inline std::vector<Pripad> pripady()
{
    return {
        {"writes", Zpusob::Zapise, true, {}},
        {"fails", Zpusob::Selze, false, QStringLiteral("zápis selhal")},
        {"commits itself", Zpusob::PotvrdiSam, true, {}},
        {"leaves the write pending", Zpusob::NechaNepotvrzene, false,
         QStringLiteral("ZapisData nechal zápis nepotvrzený, ač ho měl potvrdit sám")},
        {"commits the base's transaction", Zpusob::PotvrdiPotaji, true,
         QStringLiteral("ZapisData sám ukončil transakci zápisu, kterou potvrzuje kniha")},
        {"starts another transaction", Zpusob::ZacneJinou, false,
         QStringLiteral("ZapisData ukončil transakci zápisu a nechal nepotvrzený zápis v nové")},
        {"leaves a further transaction pending", Zpusob::NechaDalsi, false,
         QStringLiteral("ZapisData nechal nepotvrzený zápis v další transakci")},
    };
}

// Makes the next write of book `k` end as `zpusob`, right after the book's own
// work: `dalsi` is a further transaction that outlives the book, `vlozDalsi`
// the statement it leaves pending.
struct Zpusobi {
    Zpusobi(TFormH90& k, Zpusob zpusob, db::Transaction& dalsi, const QString& vlozDalsi) : kniha(k)
    {
        k.zapisPotvrzujePotomek = zpusob == Zpusob::PotvrdiSam || zpusob == Zpusob::NechaNepotvrzene;
        k.PridejTransakciZapisu(dalsi);
        k.poPraciUkonu = [zpusob, &dalsi, vlozDalsi](TTransakceKnihy& t) {
            switch (zpusob) {
            case Zpusob::Selze: throw std::runtime_error("zápis selhal");
            case Zpusob::PotvrdiSam:
            case Zpusob::PotvrdiPotaji: t.rok.commit(); break;
            case Zpusob::ZacneJinou:
                t.rok.rollback();
                t.rok.start();
                break;
            case Zpusob::NechaDalsi: {
                dalsi.start();
                db::Query q(dalsi, vlozDalsi);
                q.ExecQuery();
                break;
            }
            default: break;
            }
        };
    }
    ~Zpusobi()
    {
        kniha.poPraciUkonu = nullptr;
        kniha.zapisPotvrzujePotomek = false;
    }
    TFormH90& kniha;
};

}   // namespace pripadyzapisu
