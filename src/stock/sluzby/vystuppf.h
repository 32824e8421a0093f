#pragma once
// A document handed to a partner firm that keeps its books in this system,
// without widgets: the partner's way of sending documents of a book type and
// its sending folder (HP05), and the exchange files written there — each a
// saved in-memory table with its fields and rows, named book type + part +
// "_" + document number + ".DAT":
//   "FV": 1 the issued invoice's head (H023) with the own bank account it
//         names (CisloUctu, Smer, IBAN, BIC), 2 its lines (H024);
//   "SD": 1 the stock document's head (S021), 2 its lines (S022), 3 the item
//         (S010) of every line with the line's Doklad and Radek;
//   "OV": 1 the issued order's head (S043), 2 its lines (S044).
// The receiver lists the head files (PrijemPF), so the head is written last:
// a document whose files could not all be written leaves none of them.
#include <QString>
#include <QStringList>

class TDotazyUkonu;
namespace db { class Transaction; }

namespace stock {

struct VystupPartnera {
    int pocetDok = 0;       // head rows written (0: nothing sent)
    QStringList soubory;    // the files written, full paths, head first
    QString slozka;         // the folder written into
    QString chyba;          // why nothing was written where something should have been
};

// The sending folder of a partner as set in HP05: "\" read as "/", without a
// trailing separator; empty gives the program folder's "work". A folder that
// climbs out with "..", or a relative one, is refused: empty, with `chyba`.
QString SlozkaVystupuPF(const QString& nastaveno, const QString& slozkaProgramu, QString& chyba);

// Writes the exchange files of document `cisDok` of book `typKnihy` ("FV",
// "SD", "OV"; any case) for partner `nazevDO` (compared in upper case). A
// partner without sending set up for the book (no row, VystupZpusob 0) or
// another book type writes nothing and is no fault. A folder that does not
// exist is offered for creation through `dotazy` ("Složka … není vytvořena !");
// declined, nothing is written. A document without its head writes nothing.
// Database errors are raised; a file that cannot be written ends with
// `chyba`, the files of the document removed again.
VystupPartnera VystupPF(db::Transaction& tr, const QString& nazevDO, const QString& typKnihy, qint64 cisDok,
                        TDotazyUkonu& dotazy, const QString& slozkaProgramu);

// The files of one document into `slozka` (which exists): `tab1` the head
// table, `tab2` the lines, `klic` their key column.
VystupPartnera VystupPF1(db::Transaction& tr, const QString& typKnihy, qint64 cisDok, const QString& slozka,
                         const QString& tab1, const QString& tab2, const QString& klic);

// The head of a stock document as the partner command needs it: the partner
// (NazevDO), the kind and the invoice number; `nalezen` false without the document.
struct DokladPartnera {
    bool nalezen = false;
    QString nazevDO;
    QString typDp;
    qint64 faktura = 0;
};
DokladPartnera NactiDokladPartnera(db::Transaction& tr, qint64 doklad);

// An issued invoice sent to its customer's partner firm: its stock document
// (when it came from one) and the invoice itself, both counted in `pocetDok`
// and their files and faults gathered; a missing invoice sends nothing.
VystupPartnera VystupFakturyPF(db::Transaction& tr, qint64 faktura, TDotazyUkonu& dotazy, const QString& slozkaProgramu);

} // namespace stock
