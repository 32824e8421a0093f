#pragma once
// The business trips' data work without widgets: the legs of a trip with
// their distance compensation rounded as the office settings say and their
// per diems by the hours of each day at the rates valid on the trip's date,
// the trip summed, written (its head, its legs and the expenditure cash
// document that pays it, through the cash book's own write) and cancelled.
// The window TFormK24 only shows and edits; every write runs as one piece of
// work in the transactions it is given.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>
#include "admin/sluzbak23.h"
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class MemTable;

// One leg (a row of K016), the date and time of departure and arrival apart.
struct UsekPC {
    QDate datum, datumKon;
    QTime odjezd, prijezd;
    QString odkud, kam, druh = QStringLiteral("AUV"), ucel;
    Currency sazba, km, kc, ostatVyd, celkem;
    bool zpet = false;   // a return leg: carries the per diems of the way there and back
    int cas = 0;         // travel time in minutes
    QDate datum1;        // on a return leg: the departure of its outbound leg
    QTime odjezd1;
};

// A trip: the head (vehicle, traveller, rate, accounting date, the cash
// document) and its legs.
struct CestaPC {
    qint64 doklad = 0;         // 0: a new trip, numbered by the write
    qint64 ulozeneCislo = 0;   // the number the trip was read under (0: new)
    int knihaPrik = 1;         // the vehicle's "PC" series
    int vozidlo = 0, ridic = 0;
    QString spz, typ, jmeno, odkud, kam, ucel, poznamka;
    Currency sazba, km, kc, ostatVyd, celkem;
    QDate datumUc;
    QDateTime datumPoc, datumKon;
    qint64 cisDok = 0;         // the expenditure cash document paying it
    std::vector<UsekPC> useky;
    bool stornovana() const { return ucel.startsWith(QStringLiteral("*STORNO*")); }
};

// One row of the per-diem rates (KC09).
struct SazbaStravnehoPC {
    QDate od, do_;
    Currency z08, z12, z18, p12, p18;
};

// The office settings a trip reads, as they stand when the work starts.
struct NastaveniCestPC {
    int zpusob = 2;        // 1 one by one, 2 in bulk, 3 summary
    int zaokrCest = 0;     // per-km amount: 0 crowns, 1 tenths, 2 hellers
    int knihaPokl = 1;     // the cash book paying the trips; 0: none
    QString dpCestPrik = QStringLiteral("59");
    bool jednoduche = false;   // single-entry books
    QString pkZapisPol = QStringLiteral("0");
    int cu = 0;
};

struct VozidloPC {
    VozidloKJ v;
    Currency nahrKm;
};

class TSluzbaPracCest : public TSluzbaKnihy {
public:
    static constexpr qint64 kMaxKm = 99999;

    // The compensation of a leg: rate × distance, halves away from zero, to
    // crowns, tenths or hellers (`zaokr` 0, 1, 2; any other counts as 0).
    static Currency KcZaKm(Currency sazba, Currency km, int zaokr);
    // The per diem of a leg by the rates `sazby` (ordered by their start),
    // the Z set for employees (`sadaZ`), else the P set. A leg that carries
    // none (not a return leg while trips are not summary ones, or without its
    // dates and times) gets 0; a leg that carries one but finds no rate
    // valid on its date gets nothing and `chyba` says so.
    static std::optional<Currency> Stravne(const UsekPC& u, const std::vector<SazbaStravnehoPC>& sazby, int zpusob, bool sadaZ,
                                           QString* chyba = nullptr);
    // The leg's compensation, per diem (of a leg that carries one; another
    // keeps its other expenses) and total again; false (the message in
    // `chyba`) when its per diem has no rate.
    static bool PrepoctiUsek(UsekPC& u, const std::vector<SazbaStravnehoPC>& sazby, int zpusob, int zaokr, bool sadaZ,
                             QString* chyba = nullptr);
    // The head's sums, its total to whole crowns, start and end from the legs.
    static void Secti(CestaPC& c);
    // What is wrong with a leg to be written; empty when nothing.
    static QString KontrolaUseku(const UsekPC& u);
    // A leg to be kept: it has its date, destination and departure time.
    static bool JeUsek(const UsekPC& u);
    // The Z set is the employees' (traveller numbers above 99).
    static bool SadaZ(int ridic) { return ridic > 99; }

    std::vector<SazbaStravnehoPC> Sazby() const;
    std::optional<VozidloPC> Vozidlo(int vozidlo) const;
    QString JmenoRidice(int ridic) const { return kj_.JmenoRidice(ridic); }
    qint64 NabidniCislo(int kniha) const { return kj_.NabidniCislo(kniha); }
    std::optional<TrasaKJ> Trasa(const QString& odkud, const QString& kam) const { return kj_.Trasa(odkud, kam); }
    std::optional<CestaPC> Nacti(qint64 doklad) const;
    // The rows the trip's print lays out: its legs in order, each with the
    // head's number, vehicle, traveller, accounting date, cash document and
    // sums (SUMKM, SUMKC, SUMOSTATVYD, SUMCELKEM), the vehicle's engine size
    // and the name of the user who wrote it. No rows when it is not there.
    void NactiTisk(qint64 doklad, MemTable& radky) const;

    // The trip written anew under its number (a new one, or one whose vehicle
    // moved it to another series, reserves one; the rows of the number it was
    // read under go), with its cash document: a new trip's document numbered
    // by the cash book's counter, a saved one's rewritten under its number.
    void Zapis(TTransakceKnihy& t, CestaPC& c, const NastaveniCestPC& n) const;
    // The trip and its cash document cancelled: amounts 0, texts "*STORNO*".
    void Storno(TTransakceKnihy& t, qint64 doklad, const NastaveniCestPC& n) const;

private:
    TSluzbaKnihyJizd kj_;
};
