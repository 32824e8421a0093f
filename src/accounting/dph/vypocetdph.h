#pragma once
// The computation of the VAT return from the documents of a period range:
// received invoice lines, issued invoice heads, cash document lines and
// general VAT documents, each read once in one read-only transaction and
// summed by VAT type into the line sums. No widgets and no writes; the caller
// moves the sums into its return (ZapisRadkyPriznani) and derives the totals.
#include <QString>
#include <functional>
#include "accounting/dph/radkydph.h"

namespace db { class Database; }

namespace dph {

struct VysledekPriznani {
    bool ok = false;
    Radky soucty;   // unrounded sums of the computed lines
    QString chyba;  // why nothing was computed (a document that cannot be converted)
};

class TVypocetPriznani {
public:
    explicit TVypocetPriznani(db::Database& db) : db_(db) {}
    // Told the progress text before each source.
    std::function<void(const QString&)> UkazStav;

    // The return of a year from 2009: every document whose VAT period lies in
    // obdobi1..obdobi2, by the rules of the year `rok`. Database failures are
    // thrown (db::DbError).
    VysledekPriznani VypocetPriznani2009(int obdobi1, int obdobi2, int rok, const SazbyObdobi& sazby);
    // The return of a year up to 2008 for one period; "yyyy99" takes the whole year.
    VysledekPriznani VypocetPriznani(const QString& obdobi, const SazbyObdobi& sazby);

private:
    db::Database& db_;
};

// A VAT type or export kind as a number; 0 for a text that is no number.
int CisloTypu(const QString& text);

} // namespace dph

namespace dph {
// The VAT year of the open accounting period: the calendar period the firm's
// code list of accounting periods maps it to, else the accounting year (also
// when the firm keeps no such code list).
int NactiRokDPH(db::Database& db, int obdobiUc, int rok);
} // namespace dph
