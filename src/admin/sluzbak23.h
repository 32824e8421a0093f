#pragma once
// The vehicle log book's data work without widgets: the vehicle and driver
// looked up, the journeys of a log document chained on the odometer, checked,
// written (routes travelled for the first time learnt, the vehicle's odometer
// moved on), deleted, and the odometer of a vehicle recounted from a journey on.
// The window TFormK23 only shows and edits; every write runs as one piece of
// work in the transactions it is given.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

namespace db { class Transaction; }

// One journey (a row of K010), the date and time of departure and arrival apart.
struct JizdaKJ {
    QDate datOdjezd, datPrijezd;
    QTime casOdjezd, casPrijezd;
    QString odkud, kam, ucel, druh = QStringLiteral("F"), poznamka;
    qint64 pocStav = 0, stav = 0, ujeto = 0;
    Currency mnozPHM, cenaPHM, celkPHM, ostatVyd, celkem;
    QDateTime odjezd() const { return QDateTime(datOdjezd, casOdjezd.isValid() ? casOdjezd : QTime(0, 0)); }
    QDateTime prijezd() const { return QDateTime(datPrijezd, casPrijezd.isValid() ? casPrijezd : QTime(0, 0)); }
};

// A log document: the head (vehicle, driver, first reading, totals) and its journeys.
struct DokladKJ {
    qint64 doklad = 0;          // 0: a new document, numbered by the write
    int knihaPrik = 1;          // the vehicle's "PC" series
    int vozidlo = 0, ridic = 0;
    QString spz, typ, jmeno;
    QDate datum;
    qint64 pocStav = 0, ujeto = 0, stav = 0;
    Currency celkPHM, ostatVyd, celkem;
    std::vector<JizdaKJ> jizdy;
};

struct VozidloKJ {
    int vozidlo = 0;
    QString spz, typ;
    int knihaPrik = 1;
    qint64 aktTacho = 0;
};

struct TrasaKJ {
    QString odkud, kam;
    qint64 km = 0;
    int cas = 0;   // minutes
};

class MemTable;

// What the log book's print asks: the dates, ranges (a first value of 0 asks
// for none; a second below 1 asks for the first alone), texts contained in
// the destination and purpose, the kind, and the order (0 date, 1 vehicle,
// 2 driver, 3 document, 4 destination, 5 purpose, 6 kind).
struct ZadaniTiskuKJ {
    QDate od, do_;
    qint64 vozidlo1 = 0, vozidlo2 = 0, ridic1 = 0, ridic2 = 0, doklad1 = 0, doklad2 = 0;
    QString kam, ucel, druh;
    int poradi = 0;
};

class TSluzbaKnihyJizd : public TSluzbaKnihy {
public:
    // The journeys the print lays out, with the vehicle's type, engine size,
    // rate and consumption, the driver's name (JMENO) and the distance and
    // total split into business (F_KM, F_KC) and private (S_KM, S_KC) ones.
    static QString SqlTisku(const ZadaniTiskuKJ& z);
    void NactiTisk(const ZadaniTiskuKJ& z, MemTable& radky) const;

    // The largest distance one journey may have.
    static constexpr qint64 kMaxUjeto = 99999;

    // The readings chained from the head's first reading: each journey starts
    // where the previous one ended; the head gets the distance and the sums.
    static void Prepocti(DokladKJ& d);
    // The fuel total (price × quantity, to hellers) and the journey's total.
    static void PrepoctiVydaje(JizdaKJ& j);
    // What is wrong with a journey to be written; empty when nothing.
    static QString KontrolaJizdy(const JizdaKJ& j);
    // A kind typed into a journey, upper case; the message when it is neither F nor S.
    static QString ChybaDruhu(const QString& druh);
    // A journey to be kept: it has its departure date and a destination or a purpose.
    static bool JeJizda(const JizdaKJ& j);

    std::optional<VozidloKJ> Vozidlo(int vozidlo) const;
    QString JmenoRidice(int ridic) const;
    // The next number of ("PC", kniha) without reserving it; the first when the
    // series is yet to be made by the first write.
    qint64 NabidniCislo(int kniha) const;
    // The route between two places in either direction, as seen from `odkud`.
    std::optional<TrasaKJ> Trasa(const QString& odkud, const QString& kam) const;
    // The document of the number with its journeys in line order; empty when none.
    std::optional<DokladKJ> Nacti(qint64 doklad) const;

    // The document written anew under its number (a new one reserves it),
    // routes learnt, the vehicle's odometer set to its largest reading.
    void Zapis(TTransakceKnihy& t, DokladKJ& d) const;
    void Zrus(TTransakceKnihy& t, qint64 doklad) const;
    // The next number of the vehicle's series ("PC", `kniha`) reserved and
    // unused in `tabulka` (DOKLAD), the series made on its first use. The log
    // book and the business trips number from the same series.
    static qint64 RezervujCislo(db::Transaction& tr, int kniha, const QString& tabulka);
    // The vehicle's journeys from `od` on rechained on the odometer; their count.
    int PrepoctiTachometr(TTransakceKnihy& t, int vozidlo, const QDateTime& od) const;
};
