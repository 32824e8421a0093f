#pragma once
// The data packet of a batch row: the changed rows of one table with their
// columns' names, types and sizes, every value kept as text (or as raw bytes
// for a binary blob) and NULL told apart from an empty value. Every site of
// the network reads what every other site writes, so the form is ours and
// fixed: a packet that does not read back whole is refused, never half used.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>
#include "platform/db/query.h"

struct TSloupecPaketu {
    QString jmeno;                       // upper-case column name
    db::Query::Type typ = db::Query::Type::VarChar;
    int velikost = 0;                    // characters of a text column
    int meritko = 0;                     // decimal places of a NUMERIC column
};

using THodnotaPaketu = std::optional<QByteArray>;   // nothing = NULL

class TPaketDat {
public:
    // Bounds of what a packet may hold; beyond them it is refused.
    static constexpr int kMaxSloupcu = 500;
    static constexpr int kMaxHodnota = 4 * 1024 * 1024;   // bytes of one value
    static constexpr int kMaxPaket = 64 * 1024 * 1024;

    std::vector<TSloupecPaketu> sloupce;
    std::vector<std::vector<THodnotaPaketu>> radky;

    int sloupec(const QString& jmeno) const;   // -1 when absent (ignores case)
    // The value of the current row of `q` at column `i` in the packet's text.
    static THodnotaPaketu hodnotaPole(const db::Query& q, int i);
    // The packet's value bound to a statement's parameter by its column's type;
    // a value that is not of that type throws.
    static void navaz(db::Param& p, const TSloupecPaketu& s, const THodnotaPaketu& v);

    QByteArray zapis() const;
    // Reads a packet; false with the reason when the bytes are no whole packet.
    static bool nacti(const QByteArray& data, TPaketDat& paket, QString* chyba);
};

// Whether two column types may carry each other's values (integers of any
// width, texts of any kind, NUMERIC of the same scale).
bool TypySlucitelne(db::Query::Type a, int meritkoA, db::Query::Type b, int meritkoB);
QString JmenoTypu(db::Query::Type t);
