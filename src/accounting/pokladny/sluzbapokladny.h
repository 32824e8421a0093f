#pragma once
// The cash books' data work without widgets: a book's row and balance, the
// number a new document of a book and sign is proposed, a stored document
// read into the typed cash document, the warning about another document with
// the same external number, and the check before a document is written.
// Everything reads in the transaction it is given and never commits.
#include <QChar>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>
#include "documents/pokladni.h"
#include "platform/currency.h"

namespace db { class Transaction; }
class TDotazyUkonu;

namespace pokl {

// A cash book: the H015 row of book type 'PP' and key KOD.
struct KnihaPokladny {
    bool existuje = false;          // the book has an H015 row
    int kod = 0;
    QString nazev, mena, ucet;      // NAZEVKNIHY, MENA (upper case), UCET
    Currency pocStav, pocStavV;     // opening balance in CZK and in the book's currency
    int64_t cisPD = 0, cisVD = 0;   // the next receipt's and expenditure's number
    // A book whose CISVD is 0 or empty numbers both signs in CISPD.
    bool dveRady() const { return cisVD != 0; }
};
KnihaPokladny CtiKnihu(db::Transaction& tr, int kniha);

// The balance of a book: its opening balance plus all receipts minus all
// expenditures of H025, in CZK and in the book's currency, whatever the dates.
struct Zustatek {
    Currency kc, cm;
};
Zustatek StavPokladny(db::Transaction& tr, int kniha);
// The overview "Stav hotovosti": for every cash book its opening balance,
// receipts, expenditures and balance in CZK and in its currency (0 receipts
// and expenditures in currency for a CZK book), and its latest document's date.
struct StavKnihy {
    int kniha = 0;
    QString nazev, mena, ucet;
    Currency pocStav, prijmy, vydaje, zustatek;
    Currency pocStavV, prijmyV, vydajeV, zustatekV;
    QDate maxDatum;
};
std::vector<StavKnihy> StavHotovosti(db::Transaction& tr);

// The balance the head shows while a document is entered: in CZK for a CZK
// book, else in the book's currency.
Currency ZustatekKnihy(const KnihaPokladny& k, const Zustatek& z);

// The number a new document of sign `znak` gets in book `k`, and which
// counter gives it: 'P' (CISPD) for a book of one series and for receipts,
// 'V' (CISVD) for expenditures of a book of two series.
struct CisloDokladu {
    QChar znakCisDok = QLatin1Char('P');
    int64_t doklad = 0;
};
CisloDokladu UrciCisloDokladu(const KnihaPokladny& k, QChar znak);

// Reads document (kniha, znak, doklad) of H025/H026 into `d` (head, lines in
// line order). As the source of a copy (`kopie`) its lines lose their
// identities. False when there is no such document (`d` unchanged).
bool NactiDoklad(db::Transaction& tr, int kniha, QChar znak, int64_t doklad, bool kopie, doklad::TPokladniDoklad& d);
// The firm's VAT type of amounts without VAT, which a new line of a VAT payer
// is proposed: "009" of the VAT types HC06 where the firm has it, else its
// first type of the group "S0" at no rate; empty when it has none.
QString TypBezDPH(db::Transaction& tr);

// Whether the document has a reverse-charge line (shows the KodPP column).
bool MaPrenesenouDPH(const doklad::TPokladniDoklad& d);

// Another document of the same sign (in any book, not of number `doklad`)
// with external number `puvDoklad`: the warning text to show, empty when none.
QString KontrolaPuvDokladu(db::Transaction& tr, QChar znak, int64_t doklad, const QString& puvDoklad);

// ---- the check before writing
struct ParametryKontroly {
    bool platceDPH = true;          // TH002.PlatceDPH != 'N'
    QString pkZapisPol;             // '1': the write posts the document (accounts are checked)
};
struct ChybaKontroly {
    enum class Druh { Zadna, Radky, NulovaCastka, Kurz, PuvDoklad, DIC, TypDPH, Ucet, Saldo };
    Druh druh = Druh::Zadna;
    int radek = -1;                 // the line at fault (0-based), -1 for the head
    QString pole;                   // the field to focus: "PUVDOKLAD", "DIC", "TYPDPH", "UCET", "FAKTURA"
    QString zprava;                 // the message to show (empty for a refused question)
    explicit operator bool() const { return druh != Druh::Zadna; }
};
// The check before a cash document is written: a document without lines is
// refused, one of 0,00 asks first; the rate of a foreign-currency
// document, the control-statement data of a large document with VAT (its two
// questions asked through `dotazy`; any answer but Yes refuses), the VAT
// groups of the lines against the sign (HC06 DRUH) and, when the write
// posts, the accounts of the lines (HC01, SALDO). The first fault found.
ChybaKontroly KontrolaPredZap(const doklad::HlavaPokladny& h, const std::vector<doklad::RadekPokladny>& radky,
                              const ParametryKontroly& p, TDotazyUkonu& dotazy);

} // namespace pokl
