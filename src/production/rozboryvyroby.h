#pragma once
// The analyses of the production orders without widgets: the evaluation of
// the product receipts against the orders' material and wages, the material
// issue of the production warehouse over a date range and the products on
// stock. They only read.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace rozboryvyroby {

// The ranges of the receipt evaluation as entered: an empty job end counts as 0,
// products from `cislo1` to `cislo2`, or starting with `cislo1` when only it is given.
struct RozsahVyhodnoceni {
    QDate datum1, datum2;
    QString zakazka1, zakazka2, cislo1, cislo2;
    int sklad = 21;   // the warehouse of the finished products received
    bool poMesicich = false;
};

// The ranges read: a message for what cannot be, else nothing.
std::optional<QString> ChybaRozsahu(const RozsahVyhodnoceni& r);

struct RadekVyhodnoceni {
    int64_t doklad = 0, faktura = 0, zakazka = 0;
    QString dp, nazevDO, dodList, mena, cislo, nazev, popis, mj, stred, obdobi;
    QDate datum;
    Currency kurz, mnoz, kc, porizNak, pCena, pKc, kcMat, kcMat2, kcMzdy, kcRoz;
};
// One row per receipt line of a product; the values of its whole order on every line of it.
std::vector<RadekVyhodnoceni> VyhodnoceniVyroby(db::Transaction& tr, const RozsahVyhodnoceni& r);

struct RadekRozboruVydeje {
    QString cislo, nazev, popis, mj;
    Currency zust, cena, prevod, spotreba;
};
// The items of warehouse `sklad` with a transfer in ("PP"), a consumption ("SP")
// within the days (both inclusive) or a balance.
std::vector<RadekRozboruVydeje> RozborVydeje(db::Transaction& tr, int sklad, const QDate& od, const QDate& do_);
// The range offered: the first day of the stock period's month and the day before the same day a month later.
QDate KonecRozboru(const QDate& od);

struct RadekStavu {
    int sklad = 0;
    int64_t zakazka = 0;
    QString cislo, nazev, popis, mj, mena;
    Currency zustSkut, cena;
    QDate termin, datumUkon;
};
// The items of warehouse `sklad` with an actual balance, with their order's job, deadline and completion.
std::vector<RadekStavu> StavVyrobku(db::Transaction& tr, int sklad);

struct RadekMezd {
    QString cisloVP, nazevVP, popisSestavy, cislo, nazev, popis, mj;
    int radekS = 0, sestava = 0, radekP = 0;
    int64_t zakazka = 0;
    Currency mnoz, cena, kcMzdy;
};
// The orders of the wage lines: `oznacene` when given, else those from `cislo1` to `cislo2`, only `cislo1`
// when the second is empty, or `aktualni` when neither is; within the job range as the receipt evaluation.
struct VyberMezd {
    QStringList oznacene;
    QString cislo1, cislo2, aktualni, zakazka1, zakazka2;
};
// The wage lines of every order under every wage-item set (VC09) that lists their items, the sets counted
// 1, 2 … (an empty set too), the lines within a set 1, 2 …; an item of two sets under both.
std::vector<RadekMezd> MzdySestav(db::Transaction& tr, const VyberMezd& v);
// The items of a set's list: the spaces removed, split at the commas.
QStringList PolozkySestavy(const QString& seznam);

} // namespace rozboryvyroby
