#pragma once
// The VAT documents of a period by their source, and the check of their
// posting, without widgets: the received and issued invoices, the cash
// receipts and expenses and the general VAT documents that carry VAT in a VAT
// period; and, for the four sources the journal knows, every document whose
// VAT of the two rates differs from what the journal holds on its 343
// account under the rate's analytic, with the postings of that source that
// have no document in the period. Nothing is written to the database.
#include <QChar>
#include <QString>

class MemTable;
namespace db { class Transaction; }

namespace dph {

// The sources, in the order of the tab's buttons; the code of each is the
// journal's source code ("FP", "FV", "PP", "PV") and "OD" for the general
// VAT documents.
enum class ZdrojDokladu { FP, FV, PP, PV, OD };
QString KodZdroje(ZdrojDokladu z);
// The title of the check of a source ("Faktury přijaté" …).
QString NazevKontroly(ZdrojDokladu z);
// The table whose saved column layout the list of a source takes.
QString TabulkaZdroje(ZdrojDokladu z);

// The documents of the source in the VAT period `obdobiDPH` into `t` (its
// fields made from the list's columns): the invoices as stored, the cash
// documents with their lines' bases and VAT summed by rate class, the
// general VAT documents one row a line. A VAT type of rate class '3' counts
// in neither column.
void NactiDokladyDPH(db::Transaction& tr, ZdrojDokladu z, int obdobiDPH, MemTable& t);

// The check table: DOKLAD (the invoice, or book × 1000000 + the cash
// document), the document's VAT KCDPH2 and KCDPH1, the journal's KCDPH2UC and
// KCDPH1UC, DATDPH and TEXT.
void DefinujU075(MemTable& t);

struct VysledekKontroly {
    QString titulek;      // the check's title
    int zkontrolovano = 0;   // the documents and the journal-only postings compared
    int chyb = 0;            // the rows left in the table: their VAT differs
    int nezapsano = 0;       // rows the table refused: counted, not dropped unseen
    // "Byly nalezeny chyby ( n )  !!!" or "Nebyla nalezena žádná chyba !".
    QString text() const;
    bool chybne() const { return chyb > 0; }
    // The notice of the rows the table refused; empty when there were none.
    QString textNezapsanych() const;
};

// The journal's periods of a VAT period: the accounting period of its first
// month (as the code list of accounting periods maps it) and, for a quarterly
// payer, two months on.
struct ObdobiDeniku {
    int od = 0, do_ = 0;
};
ObdobiDeniku ObdobiDenikuDPH(int obdobiDPH, QChar platce);

// The check of the source (not OD) for the VAT period into `u075` (defined,
// emptied and filled here). `au1` and `au2` are the analytics of the 343
// account for the reduced and the basic rate.
VysledekKontroly ZkontrolujZauctovani(db::Transaction& tr, ZdrojDokladu z, int obdobiDPH, QChar platce,
                                      const QString& au1, const QString& au2, MemTable& u075);

} // namespace dph
