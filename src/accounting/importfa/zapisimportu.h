#pragma once
// Writing the invoices the import prepared, without widgets: every head of
// the work table, its lines (those of the file, or one a VAT band for a
// format that gives only totals) and one history row, into the issued
// (H023, H024, H074) or the received book (H021, H022, H072), as one piece
// of work in the runner's transactions; in an archive year every statement
// is repeated in the next year's database. Nothing here commits.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include "accounting/importfa/mapovanifa.h"

class MemTable;
struct TTransakceKnihy;

namespace importfa {

inline const QString textHistorieImportu = QStringLiteral("Import faktur z jiného SW");
inline const QString textChybaZapisu = QStringLiteral("Během zápisu načtených faktur došlo k chybě !");

struct ParametryZapisu {
    int typFa = 2;                // 1 received, 2 issued
    int format = FormatVlastniCSV;
    Cislovani cislovani = Cislovani::CisloFaktury;
    QString stred;                // "Středisko:" over the file's when not empty
    int cu = 0;
    bool platceDPH = true;        // the firm files VAT returns
    bool khPodleDataDPH = false;  // its control statement runs by another period than its return
    bool nahraditZauctovane = false;   // the user agreed that posted or paid invoices are replaced
};

struct VysledekZapisu {
    int64_t prvniFa = 9999999999LL;   // the lowest number written
    QList<int64_t> cisla;             // the numbers written, in the order written
    int pocet = 0;
};

// The formats whose lines come from their line table (the rest get one line a band).
bool MaTabulkuRadek(int format);

// The corrections among the prepared heads whose stored invoice is posted or
// paid (as the preparation read it): "Faktura 12 (zaúčtovaná)".
QStringList ZauctovaneNeboUhrazene(const MemTable& a2);

// Writes every head of `a2` (its filter off) with its lines of `a4`. Refused,
// nothing written, when a head or line is marked as unreadable, when a series
// gives no number, when an invoice stored under a number is posted or paid
// and the user did not agree to replace it, or when it was written elsewhere
// since the preparation. Database errors go up to the runner.
VysledekZapisu ZapisFaktury(TTransakceKnihy& t, MemTable& a2, MemTable& a4, const ParametryZapisu& p);

} // namespace importfa
