#pragma once
// What the delivery, issue and stock-document printouts share: the document
// numbers a caller hands over (read as numbers and bound, never pasted into
// the statement), the head rows read into the frame's head table, the user
// and bank lines of the parameter list, the excise note, and the mail of the
// PDF the run wrote. Only the printouts' own files include this.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>
#include "platform/currency.h"

class MemTable;
class TDotazyUkonu;
namespace db { class Transaction; }

namespace stock {

class RamecTisku;
struct PrubehTisku;

namespace tiskdod {

// The documents asked for: a comma list, or a range (one number: both ends alike).
struct CislaDokladu {
    bool seznam = false;
    std::vector<int64_t> cisla;   // the list, or the range's two ends
    QString chyba;                // why the text is no list or number (empty: it is)
};
// `cis1` with a comma is a list; otherwise `cis1` to `cis2` (empty `cis2`: `cis1` alone).
CislaDokladu RozeberCisla(const QString& cis1, const QString& cis2 = {});

// Reads the head rows into the frame's head table (pFIBDataSet1): `select` is
// the statement up to its condition (alias A), `razeni` its ordering; the
// condition on the document numbers is added with every number bound. The
// table is left on its first row; false when no document was found.
bool NactiHlavy(RamecTisku& r, const QString& select, const CislaDokladu& c, const QString& razeni);


// A field of the current row as trimmed text / an amount; empty or 0 when the table lacks it.
QString Text(const MemTable& t, const QString& pole);
Currency Castka(const MemTable& t, const QString& pole);

// "V cenách zboží je zahrnuta spotřební daň ve výši … Kč", empty for no excise.
QString TextSpotrebniDane(Currency sumKcSD);

// The name, phone and e-mail of the user `cu` (the firm's phone and e-mail
// where the user has none).
QStringList UdajeUzivatele(int cu);

// The wording of a payment form (HC07 TEXT); empty when there is none.
QString TextFormyUhrady(db::Transaction& tr, const QString& forma);

// The firm's bank account `ku1` (else, with `prvni`, the first by its code):
// SIDLOBANKY, CISLOUCTU, SMER, ADRESABA, SWIFTCODE, IBAN; empty when none.
QStringList BankovniUcet(db::Transaction& tr, const QVariant& ku1, bool prvni = true);

// The e-mail address of a warehouse (SC04 MailAdresa), and its node.
QString MailSkladu(db::Transaction& tr, int sklad, int* uzel = nullptr);

// A number stored as text (ANAL of a transfer line); 0 when it is none.
int CisloTextu(const QString& text);

// The print language of "?": by the partner's country when the installation
// asks for it (PL, SK, otherwise CZ), else none; any other value as it is.
QString JazykTisku(const QString& jazyk, const QString& zeme);

// What the run of the frame leaves for the mail after it.
struct MailTisku {
    QString nazevDO;     // the recipient's name
    QString adresa;      // the recipient's address as the printout decided it
    bool behl = false;   // the report ran through the print hub
    QString pdf;         // the PDF this run wrote; empty when it wrote none
    QString historie;    // the document history the mail is noted in (empty: none)
    int64_t dokladHistorie = 0;
};
// Runs the print through the frame. Right before the hand-off to the print
// hub the recipient of `mail` replaces what the frame's own look-up found;
// afterwards `mail` holds the PDF this run wrote (none for the receipt
// printer or the DOS route, and never one of an earlier print).
void Tiskni(RamecTisku& r, PrubehTisku& p, MailTisku& mail);

// The signature of a mail: the user's own, else the firm's contact lines.
QString PodpisMailu(int cu);

// Modes 41 and 42 with a PDF of this run: no address says `bezAdresy`;
// otherwise the PDF goes by the installation's mail server with the body
// `uvod` + two line breaks + the signature of user `cuPodpisu`, and a sent
// mail says `odeslano` + "na adresu: " + the address. The messages go to `dotazy`.
void OdesliPoTisku(int zpus, const MailTisku& mail, const QString& predmet, int cuPodpisu, const QString& uvod,
                   const QString& bezAdresy, const QString& odeslano, TDotazyUkonu& dotazy);

} // namespace tiskdod
} // namespace stock
