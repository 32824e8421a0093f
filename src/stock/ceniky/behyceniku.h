#pragma once
// The runs of a supplier data definition: the partner's file fetched onto the
// local disk by the definition's source, its field map resolved, and the file
// read by the reader of the definition's purpose and file kind, which matches
// every line to an item and writes the supplier data (S123), the run history
// (S127) with its protocol lines (S128) and the definition's processed file;
// a price list also becomes a price-list document (S121, S122) of its lines.
// The fetching is in behyceniku.cpp, the field map and amounts in
// behyceniku_mapa.cpp, the readers in behyceniku_ctenari.cpp.
//
// Nothing here shows anything: questions go to the caller's answerer, and a
// reader works in the one transaction the piece-of-work runner gives it, so a
// run is written whole or not at all. Every statement of a run is prepared
// once, before the lines are read.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include "platform/currency.h"
#include "stock/ceniky/definiceceniku.h"

namespace db { class Transaction; }

namespace stock::ceniky {

// ---- fetching the file

// What a fetch asks its caller.
struct TOdpovediBehu {
    // The manual pick of a file (source "Email"): the path, empty when cancelled.
    std::function<QString(const TDefiniceCeniku&)> vyberSoubor;
    // The choice among the partner's files on an FTP server (names newest
    // first): the name, empty when cancelled. Without it the newest is taken.
    std::function<QString(const QStringList&)> vyberZeSeznamu;
    // A yes/no question; without it the answer is no.
    std::function<bool(const QString&)> otazka;
    // The known-hosts file and the consent to a new server key of an SFTP source.
    QString knownHosts;
    std::function<bool(const QString& host, const QString& otisk)> potvrdKlic;
};

// The fetched file as the reader takes it.
struct TZiskanySoubor {
    bool cist = false;        // there is a file to read
    QString mistni;           // the local path
    QString nazev;            // the partner's name of it, recorded as the processed file
    QDateTime datum;          // its date: the date of the supplier's state
    QString zprava;           // the message of a failed fetch (empty: nothing to say)
    bool docasny = false;     // the local file is ours to delete after the run
};

// The base name of a partner's file as it may stand on the local disk: no
// folders, no device or control characters, no leading dots, at most 80
// characters; "soubor" when nothing is left.
QString CistyNazevSouboru(const QString& nazev);
// The value of "filename=" among the fields of an HTTP service address.
QString NazevZAdresy(const QString& httpUrl);
// The address itself: the value's first field that is no "filename=".
QString AdresaZHodnoty(const QString& httpUrl);

// Fetches the definition's file by its source into `pracovni` (the work
// folder; SFTP downloads into the definition's folder). The name the partner
// gives the file is asked about when it equals the last processed one.
TZiskanySoubor ZiskejSoubor(const TDefiniceCeniku& d, const QString& pracovni, const TOdpovediBehu& odpovedi);

// Which reader takes a definition's file.
enum class TCtenar { Zadny, CenikCSV, NabidkaCSV, StavyCSV, StavyXML, FeedXML };
TCtenar CtenarDefinice(const TDefiniceCeniku& d);
// The routine and the messages of a reader, for the runner's failure path.
QString RutinaCtenare(TCtenar c);
QString ChybaCtenare(TCtenar c);
// A definition of a purpose that has readers but no file kind ("Typ") cannot
// choose its reader: the message saying so, empty when the kind is there or
// the purpose reads nothing here.
QString ChybiDruhSouboru(const TDefiniceCeniku& d);
// For a delimited file: what the definition still lacks before a run can
// read it (no column of the file in the map, no first data line, column
// names without a line of titles), said in one message; empty when complete.
QString ChybiMapovani(const TDefiniceCeniku& d);
// The title of the dialog in which the user picks the file of a run.
QString TitulekVyberuSouboru(const TDefiniceCeniku& d);

// ---- the field map

struct TMapovani {
    // Per data item code (upper case): the name under which the file carries
    // it (the column title or the XML element, upper case) and its column
    // number (0: by title).
    QHash<QString, QString> nazev;
    QHash<QString, int> sloupec;
    QString fnItem, fnMain;           // the element of one item and of their list
    QString duplJK;                   // the DOT rule switch
    QString klic1, klic2;             // the item codes of the keys
    QStringList seznUdaju, seznHodnot;   // the constants: codes and values
    Currency kVyska = Currency::fromInt(1), kSirka = Currency::fromInt(1), kHloubka = Currency::fromInt(1);
    QString prefix, pocitadloText;    // generated item numbers
    int64_t cisPolX = 0;
    int cisPolW = 0;
    int sizeCislo = 15, sizeNazev = 15, sizePopis = 40, sizeInfoX = 30;

    bool ma(const char* kod) const { return !nazev.value(QLatin1String(kod)).isEmpty(); }
    QString jmeno(const char* kod) const { return nazev.value(QLatin1String(kod)); }
    int cislo(const char* kod) const { return sloupec.value(QLatin1String(kod)); }
    // The next generated item number; the counter moves on.
    QString NoveCislo();
};

// Resolves the definition's map; the generated-number counter continues after
// the highest item number of the prefix in the item master.
TMapovani NactiMapovani(db::Transaction& tr, const TDefiniceCeniku& d);

// ---- the readers

// An amount as a supplier writes it, cleaned the way the readers do: "," the
// decimal comma; a text that is still no number gives 0.
Currency CastkaZTextu(const QString& text);
// The same amount, nothing when the text is no number.
std::optional<Currency> PrectiCastku(const QString& text);
// A price text of a delimited file: with both "," and ".", the first one is a
// thousands separator and goes; then "." becomes ",".
QString NormalizujCenu(const QString& text);
// The production year of a tyre from its "DOTyyyy" or "DOTyy", else `rokSkladu`.
int RokDOT(const QString& text, int rokSkladu);

// What a run hands back for its closing message.
struct TVysledekBehu {
    int pocetCel = 0;         // lines or items read
    int pocetPol = 0;         // written
    int cisProt = 0;          // the history row, 0 when none
    int pocetRadku = 0;       // lines of the price-list document a price list makes
    int64_t evidCis = 0;      // that document, 0 when none
    QString varovani;         // "Nedostatečná definice údajů …"
    QString zprava;           // the closing message
};

// The settings of the firm a run uses.
struct TNastaveniBehu {
    int rokSkladu = 0;                  // the stock year
    Currency dph1, dph2, dph3;          // the rates in percent
    bool platceDPH = true;
    Currency zaokPC0 = Currency::fromInt(500), zaokPC1 = Currency::fromInt(10), zaokPC2;
    int zpusobFoto = 0;
    int cu = 0;                         // the user, recorded on a price-list document
    // From the login context and the stock parameters.
    static TNastaveniBehu Aktualni();
};

// A delimited file that is gone, or has fewer than two lines, refuses to be
// read: the message, empty when the file may be read.
QString PrazdnySoubor(const QString& soubor);

// Reads the fetched file by the reader and writes the run in `tr`; raises on
// any failure (the runner rolls the run back). A price list (CenikCSV)
// also writes a price-list document (S121, S122) of every data line, and
// refuses the whole file (TOdmitnutiUkonu, naming the line) for a line that
// is cut before its price column, holds binary data, or whose price or VAT
// rate is no number (a rate outside 0 to 100 too).
TVysledekBehu ProvedCtenare(db::Transaction& tr, TCtenar c, const TDefiniceCeniku& d, const TZiskanySoubor& s,
                            const TNastaveniBehu& n, const std::function<void(int, int)>& prubeh = {});

} // namespace stock::ceniky
