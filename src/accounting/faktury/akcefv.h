#pragma once
// The batch commands of the issued-invoice book's action menu, without
// widgets: the posting state, the user's mark and the posting account of the
// marked invoices (or of the current one), each with its history line where
// the book keeps one, the delete of invoices with nothing paid, and the marked
// invoices copied into the next year's database; in the runner's transactions.
#include "accounting/fakturyp/akcefp.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct TTransakceKnihy;
namespace db { class Database; }

namespace fv {

// The batch commands the issued book shares with the received one, on its
// own tables (heads H023, history H074).
inline void ZapisStavZauctovaniFV(TTransakceKnihy& t, const std::vector<int64_t>& faktury, const QString& zauct, int cu)
{
    fp::ZapisStavZauctovani(t, fp::TabulkyFV, faktury, zauct, cu);
}
inline void ZapisZnakFV(TTransakceKnihy& t, const std::vector<int64_t>& faktury, const QString& znak)
{
    fp::ZapisZnak(t, fp::TabulkyFV, faktury, znak);
}
inline bool JeUcetZauctovaniFV(const QString& ucet) { return fp::JeUcetZauctovaniFP(ucet); }
inline void ZapisUcetZauctovaniFV(TTransakceKnihy& t, const std::vector<int64_t>& faktury, const QString& ucet, int cu)
{
    fp::ZapisUcetZauctovani(t, fp::TabulkyFV, faktury, ucet, cu);
}

inline QString TextVymazuSUhradou(int64_t faktura) { return fp::TextVymazuSUhradou(faktura); }
// Every invoice deleted with its lines and history; refused (TOdmitnutiUkonu,
// nothing deleted) when any of them has a payment.
void VymazFakturyFV(TTransakceKnihy& t, const std::vector<int64_t>& faktury);

// The marked invoices copied with their lines, payments and history into the
// next year's database (t.dalsiRok), those it has already left alone; the
// number copied.
int PrevodDoDalsihoRoku(TTransakceKnihy& t, const std::vector<int64_t>& faktury);

// The invoices of VAT period `obdobiDPH` whose control-statement period
// differs from it, in number order. Throws on a database failure.
QStringList FakturyRozdilnehoObdobiKHFV(db::Database& d, int obdobiDPH);
// The control-statement period of every invoice of `faktury` (each by its own
// key: any number of them) that belongs to VAT period `obdobiDPH` and differs
// from it becomes the VAT period.
void OpravObdobiKHFV(TTransakceKnihy& t, int obdobiDPH, const std::vector<int64_t>& faktury);

} // namespace fv
