#pragma once
// The trade evaluation of the address book ("Obchodní vztah"), without
// widgets: which suppliers or customers account for how much in a period
// (received or issued invoices, or the stock sale documents), or what was
// bought from or sold to one firm (the stock document lines) by item, by
// line, by document or by period. Reads only; writes nothing.
#include <QDate>
#include <QString>
#include <QStringList>
#include "platform/currency.h"

class MemTable;
namespace db { class Database; }

namespace obchodnivztah {

enum class Vyhodnotit { Dodavatele = 0, Odberatele = 1, Nakup = 2, Prodej = 3 };
enum class Rozpis { PolozkyCelkem = 0, PolozkyDetailne = 1, PoDokladech = 2, PoObdobich = 3 };

struct Kriteria {
    QDate Datum1, Datum2;
    Currency Castka;          // the minimum amount; 0 = none
    QString Mena;             // empty = every currency
    int Pocet = 0;            // the maximum number of firms; 0 = no limit
    QString NazevDO;          // the firm of the item modes
    Vyhodnotit vyhodnotit = Vyhodnotit::Dodavatele;
    Rozpis rozpis = Rozpis::PolozkyCelkem;
    bool podleSkladu = false;        // customers from the stock sale documents
    bool vynechatOznacene = false;   // leave the marked firms out
};

// The criteria as typed: dates "d.M.yyyy", the amount in Czech form, the
// count a whole number. False with the message for the user when one of
// them is no value of its kind or the period runs backwards.
bool CtiKriteria(const QString& datum1, const QString& datum2, const QString& castka, const QString& mena,
                 const QString& pocet, Kriteria& k, QString& zprava);

// The statement of the evaluation (parameters :Datum1, :Datum2, :MENA, :NazevDO).
QString Dotaz(const Kriteria& k);
// The result table's fields (DatA51).
void DefinujVysledek(MemTable& DatA51);
// Runs the evaluation into `DatA51` (emptied first). `oznacene` are the
// book's marked firms, left out when the criteria say so. Throws db::DbError.
void Vyhodnot(db::Database& data, const Kriteria& k, const QStringList& oznacene, MemTable& DatA51);
// The firms of the result (NazevDO of every row, in order).
QStringList FirmyVysledku(MemTable& DatA51);

} // namespace obchodnivztah
