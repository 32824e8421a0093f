#pragma once
// The overviews of the received-invoice book, without widgets: the sums of
// the invoices by supplier and month or year ("TKNZAV81" by firms, "TKNZAV82"
// by periods), the invoices with their postings on the accounts 518002 and
// 112900 across the firm's yearly databases ("TKNZAV89", an export), and the
// invoices of foreign suppliers by their VAT date ("TKNZAV31", by names
// "TKNZAV32"). Every value of the range is bound; the marked invoices and the
// marked firms are taken from the books' keys in ZNACKY.
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>

class MemTable;
namespace db {
class Database;
class Transaction;
}

namespace prehledyfp {

// The range of "Zadání rozsahu přehledu"; zero, empty and invalid mean "any".
struct Rozsah {
    int kniha1 = 0, kniha2 = 0;
    qint64 faktura1 = 0, faktura2 = 0;
    QDate datVyst1, datVyst2, datDPH1, datDPH2, datSplat1, datSplat2;
    QString nazevDO;
    int kodOZ1 = 0, kodOZ2 = 0;
    QString ucet1, ucet2;
    bool jenOznaceneFa = false;      // the book's marks (H021) in ZNACKY
    bool jenOznaceneFirmy = false;   // the address book's marks (H031) in ZNACKY
};

struct Dotaz {
    QString sql;
    QVariantMap parametry;
};

// The conditions of the range, each line starting with "   and".
Dotaz PodminkyRozsahu(const Rozsah& r);

// The sums: by months ("yyyymm") or by years of the issue date, grouped by
// supplier first (`podleObdobi` false) or by period first.
Dotaz DotazSouctu(const Rozsah& r, bool podleRoku, bool podleObdobi);
// "TKNZAV81" by firm names, "TKNZAV82" by periods.
QString SablonaSouctu(bool podleObdobi);

// The accounting years the issue-date range runs through: from `od` by one
// month while `do_` is later, each date's accounting period divided by 100.
QList<int> RokyRozsahu(const QDate& od, const QDate& do_, const std::function<int(const QDate&)>& obdobiUc);

// The export of postings. For each year Y of the range the invoices of the
// current database are read; their journal rows on the two accounts come from
// the current database when Y is the current accounting year `rokUcetni` and
// it has some, otherwise from the database `otevriRok` opens (that of Y − 1
// for the current year or later, else of Y; null: none). One row of `cil`
// per journal row; `cil` is defined afresh. `prubeh` hears first the number
// of steps (years × invoices, step 0), then each invoice done.
void NactiZauctovani(db::Transaction& bezny, const Rozsah& r, bool podleNazvu, const QList<int>& roky, int rokUcetni,
                     const std::function<db::Database*(int rok)>& otevriRok, MemTable& cil,
                     const std::function<void(int krok, int celkem)>& prubeh = {});

// The invoices of suppliers whose VAT number is not Czech, with a VAT date in
// the range and, when `typyDPH` lists VAT types (comma list), with a line of
// one of them; ordered by invoice (0) or by name (1).
Dotaz DotazDodavateluEU(const QDate& od, const QDate& do_, const QString& typyDPH, int trideni);

// Binds what the statement names of `d.parametry` and reads the rows into `cil`.
void Nacti(db::Transaction& t, const Dotaz& d, MemTable& cil);

} // namespace prehledyfp
