#pragma once
// The overview of the statutory insurance of the employer's liability for
// work injuries: per employee the gross wage and the assessment base of a
// range of months, normally the calendar quarter the premium is paid for,
// with the insurance parameters of the payroll. No widgets.
#include <QString>
#include <QStringList>

class MemTable;
namespace db { class Transaction; }

namespace ZakPojOdp {

struct Mesice {
    int mes1 = 0, mes2 = 0, rok = 0;
};
// The quarter offered by the payroll month: the one that ended last, or the
// one that ends in the month itself (March, June, September, December).
Mesice VychoziMesice(int mes, int rok);
// The quarter's number by its first month ("1" … "4"), else one blank.
QString Ctvrtleti(int mes1);
// Why the months cannot be printed; empty when they can.
QString ProcNeniObdobi(const QString& mes1, const QString& mes2, const QString& rok);

// The rows of the months from `obdobi1` to `obdobi2` (yyyymm), one per
// employee, summed: HRMZDA, CIMZDA, ZAKLAD1 (the gross wage), ZAKLAD (the
// gross wage and other income for employment, the social-insurance base for
// agreements, which are left out without one; kinds from 900 never).
void Nacti(db::Transaction& tr, int obdobi1, int obdobi2, bool podleJmena, MemTable& radky);

// The parameter lines of the report after its name and the firm's lines: the
// months, the rate and the insurance's parameters, the quarter.
struct Parametry {
    QString promile, okec, ekCinnost, organizace, ucet, smer, vs, ks;
};
QStringList Radky(const Mesice& m, const Parametry& p);

}   // namespace ZakPojOdp
