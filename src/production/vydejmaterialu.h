#pragma once
// The issue of production orders' material from stock, without widgets: the
// open material lines of the chosen groups taken into one stock issue
// document (head, lines, document log), the lines marked issued, the orders'
// issue state and log written, all as one piece of work.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include "books/provadecukonu.h"

namespace db { class Transaction; }

namespace vydej {

// The groups a choice issues: "V" all material groups, else the choice itself.
QString SkupinyVolby(QChar volba);
// Whether a key or button choice is one the issue knows ("1", "A"–"I", "K", "V").
bool ZnamaVolba(QChar volba);

// The captions of the groups "A"–"I" and "K" by group (VC11); a group without one has none.
QMap<QString, QString> NazvySkupin(db::Transaction& tr);

// The store and movement type of the issue checked against their code lists:
// the message, empty when both exist.
QString KontrolaNastaveni(db::Transaction& tr, int sklMat, const QString& dp);

// The checks of the issue date against the stock period: the message, empty
// when the date is allowed (the stock year or the next, no closed period).
QString KontrolaObdobi(const QDate& datum, int rokSkladu, int mesSkladu, int32_t obdobiSkladu);

// The day code of an item (S010.STAT2): a number, 1 when it is none.
int DenPolozky(const QString& stat2);

struct VydejMaterialu {
    QChar volba;             // "1", "A"–"I", "K" or "V"
    QStringList prikazy;     // the production orders, in any order
    QDate datum;
    int den = 999;           // the production day of write-off material
    int sklMat = 1;          // the store of write-off material
    QString dp;              // the movement type of the issue
    QString stred;           // the cost centre of every line
    int kniha = 1;           // the book of the number
    int cu = 0, uzel = 0;
    Currency dph1, dph2;     // the firm's VAT rates
    bool dalsiRok = false;
};

// The issue as one piece of work; `doklad` receives the number of the written
// document. Nothing to issue refuses it with "Nebyl nalezen žádný materiál
// pro výdej !", leaving the number unused.
TUkonKnihy UkonVydeje(std::shared_ptr<const VydejMaterialu> v, std::shared_ptr<int64_t> doklad);

} // namespace vydej
