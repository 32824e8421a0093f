#pragma once
// A document file attached to marked records: one row of the document store
// H017 (its number given by the insert), one copy of the file in the firm's
// document folder ("dok_" + number + the file's extension), and a link row in
// the caller's link table for each key — one piece of work. No widgets.
#include <QString>
#include <QStringList>
#include <memory>
#include "books/provadecukonu.h"

namespace stock {

struct PripojeniDokumentu {
    QString tabulka;        // the link table (S035 the items' documents)
    QString historie;       // an optional history table of the records
    QString sloupec;        // the records' key column in both
    QStringList klice;      // the marked records
    QString soubor;         // the file chosen
    QString popis;          // its description
    QString kod;            // the document's code, where the link table has one
    QString slozka;         // the firm's document folder
    int cu = 0;
};

struct VysledekPripojeni {
    int64_t id = 0;         // the document's number in H017
    QString kopie;          // the stored copy
};

// The work; `v` gets the number and the copy. A link table or column that is
// no plain name, a missing file or no document folder is refused.
TUkonKnihy UkonPripojeniDokumentu(const PripojeniDokumentu& p, std::shared_ptr<VysledekPripojeni> v);

// "Dokument "<name>"\rbyl připojen k označeným <co> (n)" — and the deletion when it was.
QString ZpravaPripojeni(const QString& soubor, const QString& co, int pocet, bool vymazan);

} // namespace stock
