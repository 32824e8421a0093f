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

enum class DopravceZasilek { PPL, Zasilkovna, DPD, DHL, Geis, Posta, WEDO };

// What a carrier's export is called and keeps.
struct ClenZasilek {
    DopravceZasilek dopravce;
    QString slovo;        // the carrier word of the messages and the history
    QString znacka;       // the stamp's tag
    QString klicCesty;    // the user's parameter keeping the last file
    QString souborVychozi;
    bool utf8 = false;    // else Windows-1250
    QString formatCasu = QStringLiteral("dd.MM.yyyy hh:mm");   // the stamp's time
};
const ClenZasilek& Clen(DopravceZasilek d);

// The firm and the user sending (DHL's sender columns).
struct OdesilatelZasilek {
    QString nazev, jmeno, ulice, misto, psc, telefon1, adresaEmail;
    QString uzivatel, telefonU, emailU;
};

// The per-installation switches of the layouts.
struct VolbyZasilek {
    bool produkty1314 = false;   // PPL's products 14/13 for every invoice
    QString dpSoukrome;          // a delivery note's movement type giving PPL's 14/13; empty = off
    int vrstvaDPD = 0;           // 2021 = DPD's 2021 layout; 0 = as the carrier's batch number says
    OdesilatelZasilek odesilatel;
    int vrstvaGeis = 1;          // Geis's 47 columns (1) or its short layout (0) unless the carrier's row says 11
};

// DPD's layout of the year 2021; any other number is its classic layout.
constexpr int kDPD2021 = 2021;

// One invoice as the layouts read it, with its delivery note, order and
// address-book row.
struct FakturaZasilky {
    int64_t faktura = 0, doklad = 0;
    QString nazev, nazev1, nazev2, ulice, misto, psc, zeme;
    QString dodNazev1, dodNazev2, dodUlice, dodMisto, dodPsc, dodZeme;
    QString zpusDopr, druhDod, formaUhr, mena, jmeno1, tel1, email, cisloObj, ico;
    Currency faktCelk, kcCelC;
    QDate datVyst;
    QString emailAdresare, telefonAdresare;
    bool dodaci = false;   // a delivery note of the invoice was found
    QString dp, druhDodDodaci, poznamka;
    QString objEmail, objZpusDopr, objJmeno, objZpusOdberu, objCisloObj;
    std::optional<Currency> vaha;   // the delivery note's weight, where its lines have one
    std::optional<Currency> vahaZbozi;   // the weight of its goods lines (kinds below "4")
    bool naPostu = false;           // a line of the note sends the parcel to the post office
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
// `vrstva` kDPD2021 or another number (the classic layout); `baliku` takes
// the parcels written.
QString RadekDPD(const FakturaZasilky& f, const VolbyZasilek& v, int vrstva, int& baliku, QString& chyba);
QString RadekDHL(const FakturaZasilky& f, const OdesilatelZasilek& o, QString& chyba);
// Geis's layout 11, 1 (47 columns) or any other number (the short one);
// `dnes` the loading day.
QString RadekGeis(const FakturaZasilky& f, int vrstva, const QDate& dnes, QString& chyba);
// The Geis layout of a run: the carrier row's label kind when it has one, else `vychozi`.
int VrstvaGeis(db::Transaction& tr, int vychozi);
// Česká pošta's standard layout or its layout 11; `sluzby` the carrier's
// extra services.
QString RadekPosty(const FakturaZasilky& f, int vrstva, const QString& sluzby, const QDate& dnes);
// The post's layout (its row's label kind, 11 or another) and extra services.
struct NastaveniPosty {
    int vrstva = 0;
    QString sluzby;
};
NastaveniPosty NactiNastaveniPosty(db::Transaction& tr);
// WE|DO's 72 fields, one unit of one kilogram per invoice.
QString RadekWEDO(const FakturaZasilky& f, QString& chyba);
// The DPD layout an export asked for with 0: the carrier's batch number (HC12).
int VrstvaDPD(db::Transaction& tr, int vyzadana);
// The lines written before the invoices' (the layout's heading), none for PPL and DPD.
QStringList HlavickaZasilek(DopravceZasilek d, int vrstva = 0);

// The export in the piece of work's transaction: the invoices read in number
// order, their lines, stamps and history rows; the file's contents in the
// carrier's encoding; `vrstva` takes the layout written. Raises
// TOdmitnutiUkonu naming the invoice that cannot be written.
QByteArray ExportujZasilky(db::Transaction& tr, DopravceZasilek d, QList<int64_t> faktury, const QDateTime& ted, int cu,
                           const VolbyZasilek& v, int* vrstva = nullptr);

// The export's file written whole beside the chosen one ("<file>.tmp"), in the
// piece of work; a folder that takes no file refuses the work naming `soubor`.
QString UlozDocasnySoubor(const QString& soubor, const QByteArray& obsah);
// After the commit: the file under its chosen name (an older one replaced).
bool DokonciSoubor(const QString& docasny, const QString& soubor);

} // namespace fv
