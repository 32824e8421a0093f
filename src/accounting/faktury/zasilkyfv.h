#pragma once
// Parcel files for the carriers' own programs from issued invoices: the
// invoices of a carrier not sent yet (or those the user marked) become one
// file in the carrier's import layout; each invoice is stamped with the
// carrier and the time (H023.DRUHDOD) and gets a history line. Without
// widgets: the selection reads, the export works in the piece of work's
// transaction and writes its file beside the chosen one, renamed into place
// by the caller once the work is committed.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include "platform/currency.h"

namespace db { class Transaction; }

namespace fv {

enum class DopravceZasilek { PPL, Zasilkovna };

// What a carrier's export is called and keeps.
struct ClenZasilek {
    DopravceZasilek dopravce;
    QString slovo;        // the carrier word of the messages and the history
    QString znacka;       // the stamp's tag
    QString klicCesty;    // the user's parameter keeping the last file
    QString souborVychozi;
    bool utf8 = false;    // else Windows-1250
};
const ClenZasilek& Clen(DopravceZasilek d);

// The per-installation switches of the layouts.
struct VolbyZasilek {
    bool produkty1314 = false;   // PPL's products 14/13 for every invoice
    QString dpSoukrome;          // a delivery note's movement type giving PPL's 14/13; empty = off
};

// One invoice as the layouts read it, with its delivery note, order and
// address-book row.
struct FakturaZasilky {
    int64_t faktura = 0, doklad = 0;
    QString nazev, nazev1, nazev2, ulice, misto, psc, zeme;
    QString dodNazev1, dodNazev2, dodUlice, dodMisto, dodPsc, dodZeme;
    QString zpusDopr, druhDod, formaUhr, mena, jmeno1, tel1, email, cisloObj;
    Currency faktCelk;
    QString emailAdresare;
    bool dodaci = false;   // a delivery note of the invoice was found
    QString dp, druhDodDodaci, poznamka;
    QString objEmail, objZpusDopr, objJmeno, objZpusOdberu;
    std::optional<Currency> vaha;   // the delivery note's weight, where its lines have one
};

// The ISO code of a country by its Czech or English name or its code, in any
// letter case; empty (no country) is the Czech Republic; none for a country
// the carriers' files do not know.
std::optional<QString> KodZeme(const QString& zeme);

// The carrier's invoices issued after `dnes` - 10 days and not stamped by it.
QList<int64_t> NajdiFakturyZasilek(db::Transaction& tr, DopravceZasilek d, const QDate& dnes);

// The line of one invoice in the carrier's layout; `chyba` names the invoice
// and the field it cannot write (an unknown country).
QString RadekPPL(const FakturaZasilky& f, const VolbyZasilek& v, QString& chyba);
QString RadekZasilkovny(const FakturaZasilky& f);
// The lines written before the invoices' (the layout's heading), none for PPL.
QStringList HlavickaZasilek(DopravceZasilek d);

// The export in the piece of work's transaction: the invoices read in number
// order, their lines, stamps and history rows; the file's contents in the
// carrier's encoding. Raises TOdmitnutiUkonu naming the invoice that cannot
// be written.
QByteArray ExportujZasilky(db::Transaction& tr, DopravceZasilek d, QList<int64_t> faktury, const QDateTime& ted, int cu,
                           const VolbyZasilek& v);

// The export's file written whole beside the chosen one ("<file>.tmp"), in the
// piece of work; a folder that takes no file refuses the work naming `soubor`.
QString UlozDocasnySoubor(const QString& soubor, const QByteArray& obsah);
// After the commit: the file under its chosen name (an older one replaced).
bool DokonciSoubor(const QString& docasny, const QString& soubor);

} // namespace fv
