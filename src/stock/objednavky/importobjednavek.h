#pragma once
// Orders received read from outside, without widgets: the e-shop's order list
// (layout 4), a partner's order file (layout 5) and the Shoptet export (a
// delimited file, one row per order line). A reader only reads: it turns the
// document into orders with their lines and refuses the whole document, naming
// the file or the order, when a value cannot be what it claims (a date that is
// no date, a quantity that is no number). The write is one piece of work for
// the book's runner: every new order gets its number reserved once, its lines,
// the shipping and payment lines, the head and the history row; an order the
// book already holds under the customer's order number is passed over.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include "books/sluzbaknihy.h"
#include "platform/currency.h"

class QDomElement;
namespace db { class Transaction; }

namespace stock::objednavky {

// A document refused as a whole, with the message the user is shown.
class ChybaImportu : public std::runtime_error {
public:
    explicit ChybaImportu(const QString& zprava);
    QString zprava;
};

enum class ZdrojImportu {
    Eshop,     // the installation's own e-shop (layout 4)
    Partner,   // a partner's order file (layout 5)
    Shoptet,   // the Shoptet export
    Edi,       // a trading partner's EDI order message (its own reader tests duplicates)
};

// One order line as read: S042 columns (upper case) and their values, with
// the disposal fee per unit that follows it on a line of its own (of the
// line's quantity).
struct RadekImportu {
    QVariantHash pole;
    Currency cenaPHE;
};

// One order as read: S041 columns (upper case), its lines, and the shipping
// and payment the e-shop gives as prices and texts of the order.
struct ObjednavkaImportu {
    QVariantHash hlava;
    QList<RadekImportu> radky;
    Currency cenaPPL, cenaUhr;
    QString textPPL, textUhr;
    // The customer's order number, as messages name the order.
    QString cisloObj() const;
};

// What a run of the import is given by its caller.
struct NastaveniImportu {
    ZdrojImportu zdroj = ZdrojImportu::Eshop;
    int knihaW = 1;             // the book of the orders (series "OP" of it); duplicates are sought in it
    bool zapisAdres = false;    // a customer missing in the address book is added
    bool slozNazev = false;     // a missing short name is made of name, street and town
    QString polPPL = QStringLiteral("P1"), polUhr = QStringLiteral("D1"), polUhrS = QStringLiteral("H1"),
            polUhrK = QStringLiteral("K1");
    Currency dph1, dph2, dph3;  // reduced, basic, second reduced
    int uzel = 0;
    int cu = 0;
    int prodSklad = 1;          // the workstation's sales warehouse (Shoptet lines)
    bool sklad202 = false;      // Shoptet items whose number begins "2" go to warehouse 202
    QDate dnes;
    // The e-shop's sales channels: the first named in an order's "WEB" gives
    // warehouse 3, 4, 5, 6 or 7 by its place; none of them warehouse 1.
    QStringList kanaly;
};

// The settings of a source as the book runs it: layout 4 into the user's
// order book with the customers added to the address book, layout 5 into
// book 1, Shoptet into the user's book.
NastaveniImportu NastaveniZdroje(ZdrojImportu zdroj, int knihaPObj);

// ---- the readers (no database)

// A date of an order, "yyyy-mm-dd…" or "d.m.yyyy"; nothing for a text that is no date.
std::optional<QDate> DatumImportu(const QString& text);
// An amount with a decimal point or comma, empty as 0; nothing for a text that is no number.
std::optional<Currency> CastkaImportu(const QString& text);

// The e-shop's order list (values in attributes) and a partner's order file
// (values in child elements or attributes), from the document element.
// `stopa` gets the names and values met (layout 4). Throw ChybaImportu.
QList<ObjednavkaImportu> NactiObjXml4(const QDomElement& koren, const NastaveniImportu& n, QStringList* stopa = nullptr);
QList<ObjednavkaImportu> NactiObjXml5(const QDomElement& koren, const NastaveniImportu& n);
// A file of layout 4 or 5: a file that is no XML is refused, naming it.
QList<ObjednavkaImportu> NactiXmlSoubor(const QString& soubor, int layout, const NastaveniImportu& n,
                                        QStringList* stopa = nullptr);

// A delimited file as a table: the columns named from the header line
// (plain letters, no spaces, an empty name "N" + its index, a repeated one
// with "1" appended), one row per record; a quoted field may run over lines.
struct TabulkaCSV {
    QStringList sloupce;
    QList<QStringList> radky;
    int sloupec(const QString& jmeno) const;                    // letter case ignored; -1 when none
    QString hodnota(int radek, const QString& jmeno) const;     // empty for a column the file lacks
};
// Throws ChybaImportu naming the file when it cannot be read or holds no header.
TabulkaCSV NactiCSVDoTabulky(const QString& soubor);
// The Shoptet rows as orders: consecutive rows of one "code" form an order.
// A file of another kind (no "code" and "itemCode" columns, an XML file) is
// refused naming `soubor`.
QList<ObjednavkaImportu> NactiObjShoptet(const TabulkaCSV& t, const NastaveniImportu& n, const QString& soubor);

// ---- the write

struct VysledekImportu {
    int pocet = 0;              // orders written
    QList<int64_t> cisla;       // their numbers, in order (the book marks them)
};
// Writes the orders of one run as one piece of work; `vysledek` gets what was written.
TUkonKnihy UkonImportuObjednavek(QList<ObjednavkaImportu> objednavky, NastaveniImportu n,
                                 std::shared_ptr<VysledekImportu> vysledek);

// The writer of a run that decides order by order inside its own piece of
// work (the EDI import): the same write as UkonImportuObjednavek's.
class ZapisovacImportu {
public:
    ZapisovacImportu(db::Transaction& tr, const NastaveniImportu& n, VysledekImportu& v);
    ~ZapisovacImportu();
    void objednavka(ObjednavkaImportu& o);
private:
    struct Data;
    std::unique_ptr<Data> d_;
};

// The message of a finished run.
QString ZpravaImportu(ZdrojImportu zdroj, int pocet);

} // namespace stock::objednavky
