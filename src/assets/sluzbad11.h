#pragma once
// The data work of the small-asset register without widgets: the kinds and
// lists, the stock queue, the opening depreciation, the checks of a document,
// the write of one movement document (acquisition, evidence change or
// retirement) with its cards, lines, numbers and postings, the monthly
// closing and the period snapshots. The window TFormD11 only shows and edits;
// every write runs as one piece of work in the transactions it is given.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <map>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

namespace db { class Transaction; }

// One line of a movement document: the columns of D043 by upper-case name,
// plus the names shown beside them (SEZNAZEV, DRUNAZEV, ZPUSODP, ODPNAZEV).
struct RadekDM {
    QVariantMap pole;
    QString text(const char* n) const { return pole.value(QLatin1String(n)).toString().trimmed(); }
    Currency castka(const char* n) const;
    qint64 velke(const char* n) const { return pole.value(QLatin1String(n)).toLongLong(); }
    QDate datum(const char* n) const { return pole.value(QLatin1String(n)).toDate(); }
    void nastav(const char* n, const QVariant& v) { pole.insert(QLatin1String(n), v); }
    void nastav(const char* n, Currency c) { pole.insert(QLatin1String(n), QVariant::fromValue(c)); }
};

// A kind of small assets (DC01).
struct DruhDM {
    QString druh, nazev, sazba, zpusOdp, ucetMaj, ucetZar, ucetOpr, ucetOdp, zapisUc;
    // The default rate: the typed text, 50 when empty or unreadable.
    Currency vychoziSazba() const;
};

// A list of small assets (DC02).
struct SeznamDM {
    QString seznam, nazev, druh;
    qint64 invCis = 0;   // the next inventory number of the list
};

enum class DruhDokladuDM { Zarazeni, Zmena, Vyrazeni, Oprava };

// A movement document as the window hands it to the write.
struct DokladDM {
    DruhDokladuDM druh = DruhDokladuDM::Zarazeni;
    int kniha = 0;
    qint64 doklad = 0;                 // the number of a document edited (Oprava)
    bool castecne = false;             // a partial retirement (one card)
    bool knihaInvCis = false;          // inventory numbers from their series
    bool zFronty = false;              // the stock queue was taken over
    qint64 maxIdFronty = 0;            // its highest row when the entry began
    std::vector<RadekDM> radky;
};

class TSluzbaDrobnehoMajetku : public TSluzbaKnihy {
public:
    // The first and last day of the open year.
    static QDate PrvniDenRoku();
    static QDate PosledniDenRoku();

    std::optional<DruhDM> Druh(const QString& druh) const;
    std::optional<SeznamDM> Seznam(const QString& seznam) const;
    std::map<QString, SeznamDM> Seznamy() const;
    // The name of a responsible place (HC56); empty when none.
    QString NazevOdp(qint64 odp) const;
    // Whether the firm's database keeps the list of responsible places.
    bool MaOdpMista() const;
    // The next number of the series ("DM", kniha) without reserving it; the
    // first number when the first write is yet to make the series; 0 none.
    qint64 NabidniCislo(int kniha) const;
    // The next inventory number of the series `kniha` when it exists, else 0.
    qint64 NabidniInvCislo(int kniha) const;
    // The queue of items issued from stock: its rows and highest ID.
    struct RadekFronty {
        qint64 id = 0;
        QDate datum;
        QString nazev, popis, stred, anal, vykon, evCislo, dp, cislo;
        qint64 odp = 0, zakazka = 0, doklad = 0;
        Currency mnoz, kc;
    };
    std::vector<RadekFronty> Fronta(qint64 maxId = 0) const;
    std::optional<RadekDM> NactiKartu(qint64 invCis) const;
    std::vector<RadekDM> NactiKarty(const std::vector<qint64>& karty, bool jenAktivni) const;
    // The lines of one document, or of one card (all its documents).
    std::vector<RadekDM> NactiDoklad(qint64 doklad) const;
    std::vector<RadekDM> NactiPohybyKarty(qint64 invCis) const;
    std::vector<RadekDM> NactiVsechnyPohyby() const;

    // Rounded up to the hundredth: 0.0049 added, then half away from zero.
    static Currency NahoruNaHaler(Currency x);
    // The opening depreciation of an acquisition by the kind's method: method
    // "1" the yearly rate of the price, any other none.
    static Currency OpravkyZarazeni(Currency kc, Currency sazba, const QString& zpusOdp);
    // Why a rate cannot be taken for the method: a percentage 0-100 for "1",
    // a number of months 0-1200 for "2"; empty when it can.
    static QString ChybaSazby(Currency sazba, const QString& zpusOdp);
    // A number typed in Czech ("1 000,01"); none when it is no number.
    static std::optional<Currency> Cislo(const QString& text);

    // The lines of a retirement of the cards on `datum` for `duvod`: the part
    // `mnoz` of one card at its share of price and depreciation, rounded to
    // hundredths; or each card whole, its residual value written off.
    static std::vector<RadekDM> RadkyVyrazeni(const std::vector<RadekDM>& karty, int kniha, qint64 doklad, const QDate& datum,
                                              const QString& duvod, std::optional<Currency> mnoz);

    // The checks of a document before its write; empty when it passes.
    QString Kontrola(const DokladDM& d) const;
    // Writes the document in the given transactions; `d.doklad` gets its
    // number and the lines their inventory numbers. Throws on failure.
    void Zapis(TTransakceKnihy& t, DokladDM& d, int cu, bool uctovat) const;

    // The monthly closing of period `obdobi`: snapshot before, the month's
    // depreciation as one document, MES advanced, the journal rows under the
    // conditions of a document's posting, snapshot of the next period. Gives
    // the new MES; `doklad` the number of the depreciation document (0 none).
    int MesOdpisy(db::Transaction& t, int obdobi, int kniha, int cu, bool uctovat, QStringList& log,
                  qint64& doklad) const;
    // The documents posted again: document `doklad`, or with 0 every document
    // of period `obdobi` but evidence changes; each replaces its own journal
    // rows (source "DM"). Gives the number of journal rows written.
    static int Zauctuj(db::Transaction& t, qint64 doklad, int obdobi, int cu);
    // The yearly closing of `rok`: the active cards and every movement line of
    // the closed year (`stary`, only read) replace those of the next year's
    // database (`novy`), which opens in January with its first snapshot.
    // `prepsat` is asked when the next year has cards already; No refuses.
    static void RocUzaverka(db::Transaction& stary, db::Transaction& novy, int rok, QStringList& log,
                            const std::function<bool(int novyRok)>& prepsat);
    // The snapshot of D001, D020 and D043 as of `obdobi` with mark `znak`.
    static void ArchivujDM(db::Transaction& t, int obdobi, int znak, QStringList& log);
};
