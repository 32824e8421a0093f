#pragma once
// Writing a cash document, without widgets: the number of a new document
// taken from its book's counter (UPDATE … RETURNING, so two workstations
// never take one number; a write waits moments for another workstation's
// uncommitted raise of the same counter, then fails), the stored head and lines replaced (H025, H026;
// the database's trigger keeps the current year's invoice payments in step
// with the lines), the single-entry journal rows (H042), the job-order rows
// (V022), the payment histories of the paid invoices (H072, H074), the
// document's history row (H080), and in an archive year with the next year
// open the next year's payment rows (H071, H073), job-order rows, histories
// and the book's opening balance there.
//
// Everything runs in the transactions the runner gives; nothing here commits.
#include <QChar>
#include <QString>
#include <cstdint>
#include "documents/pokladni.h"

namespace db { class Transaction; }
struct TTransakceKnihy;
struct TUkonKnihy;
struct TVysledekUkonu;
class TProvadecUkonu;

namespace pokl {

// What the window's entry says about the document being written.
struct StavZapisu {
    bool nova = true;                     // a new document (else a correction of the loaded one)
    QChar puvZnak = QLatin1Char('P');     // the sign the corrected document is stored under
    bool zaokrouhlit = false;             // "Zaokrouhlit na koruny" ticked
    bool odeslatEET = false;              // "Odeslat do EET" ticked (EET_STAV 'A')
};

// The firm's settings the write reads, as they stand when it starts.
struct ParametryZapisu {
    bool jednoduche = false;              // single-entry bookkeeping: lines go to H042
    QString pkZapisPol = QStringLiteral("0");
    int cu = 0;                           // the logged-in user
};

struct VysledekZapisu {
    QChar znak = QLatin1Char('P');
    int64_t doklad = 0;                   // the number the document was written under
    bool zaokrouhleno = false;            // a rounding line was appended
};

// The key number of a cash document in other tables: book × 1000000 + number.
inline int64_t KlicDokladu(int kniha, int64_t doklad) { return int64_t(kniha) * 1000000 + doklad; }
// The source code of a cash document in other tables: 'P' + sign.
inline QString ZdrojDokladu(QChar znak) { return QStringLiteral("P") + znak; }

// The history text a line paying an invoice leaves with the invoice:
// "zápis"/"oprava" " úhrady - pokladní doklad " book-sign-number, the line's
// amount, the date, and for a foreign currency its amount and code.
QString TextHistorieUhrady(const doklad::HlavaPokladny& h, const doklad::RadekPokladny& r, bool nova);

// Writes document `d` in the caller's transactions (t.dalsiRok set: an
// archive year with the next year open). A new document takes its number
// here; the model is completed as written (number, rounding line, line
// numbers, identities). On an exception nothing of the model changed.
VysledekZapisu ZapisPokladniDoklad(TTransakceKnihy& t, doklad::TPokladniDoklad& d, const StavZapisu& s,
                                   const ParametryZapisu& p);

// The keys of a cash document in the change log: book++sign++number.
QString KliceDokladu(int kniha, QChar znak, int64_t doklad);

// The stored head and lines of document book/sign/number as a correction
// starts from them, into `d.stavNacteni` (read in `t`, started when it is
// not). The correction's write (UkonZapisu) is refused when another
// workstation changed or deleted them since. Throws db::DbError.
void PrectiStavDokladu(db::Transaction& t, doklad::TPokladniDoklad& d, int kniha, QChar znak, int64_t doklad);

// "Zapsat" of document `d` as one piece of work for the runner (the book's
// window runs it through its base, ProvedZapis through a runner of its own):
// the change-log row "Nová položka" or "Oprava položky" followed by the keys
// of the document as written, the error row of "TFormU14.ZapisData" with
// "Při zápisu došlo k chybě !", and the work writing `d`, which leaves its
// outcome in `v` (`d` and `v` live until the work ran).
TUkonKnihy UkonZapisu(doklad::TPokladniDoklad& d, const StavZapisu& s, const ParametryZapisu& p, bool dalsiRok,
                      VysledekZapisu& v);

// "Zapsat" of a cash document through the runner `provadec` (whose
// transactions are this year's and, with `dalsiRok`, the next year's): the
// change-log row "Nová položka" or "Oprava položky" with the keys
// book++sign++number; on a failure the error row of "TFormU14.ZapisData" with
// "Při zápisu došlo k chybě !" (or the write's own message), and the model
// as it was before the write, also when the database refused the commit.
// `vysledek` gets the written number when the outcome is done.
TVysledekUkonu ProvedZapis(TProvadecUkonu& provadec, doklad::TPokladniDoklad& d, const StavZapisu& s,
                           const ParametryZapisu& p, bool dalsiRok, VysledekZapisu* vysledek = nullptr);

} // namespace pokl

namespace pokl {

// ---- cancelling, deleting and the posting flag

// A cash document as the list row names it.
struct KlicPokladny {
    int kniha = 0;
    QChar znak = QLatin1Char('P');
    int64_t doklad = 0;
    QString nazev() const;   // book-sign-number
};
// A marked key book++sign++number: book and number 0 where not numbers.
KlicPokladny KlicZOznaceni(const QString& oznaceni);

// Why the cancellation of a list row is refused (empty when it is not): a
// row of amount 0 whose text begins "*STORNO*" was cancelled already; a
// receipt registered with EET (`eet`) keeps its amounts.
QString OdmitnutiStorna(const KlicPokladny& k, Currency castka, const QString& popis, bool eet);

// The cancellation of stored document `d` (read as stored) as one piece of
// work: the head and lines zeroed under the text "*STORNO* " + text, the
// invoice payments withdrawn with a history row each, the single-entry rows
// zeroed, the journal rows of a double-entry firm removed with the posting
// history "Storno zaúčtování při stornu pokladního dokladu", the document's
// history "storno dokladu"; in an archive year the next year's payments too.
TUkonKnihy UkonStorna(const doklad::TPokladniDoklad& d, bool jednoduche, int cu, bool dalsiRok);

// The deletion of documents `klice` for good (their lines and, in a
// single-entry firm, their single-entry rows): `popis` names them in the
// messages. Journal rows and histories stay.
TUkonKnihy UkonVymazu(const std::vector<KlicPokladny>& klice, bool jednoduche, const QString& popis);

// The posting flag of a document switched by hand: to posted on its date
// when it is not, else to not posted; with the history row "změna stavu
// zaúčtování dokladu -> " A or N. Refused (TChybaKnihy) when the journal
// says otherwise: a document is marked posted only with its journal rows,
// and not posted only without them.
struct StavDokladu {
    KlicPokladny klic;
    QDate datum, datumUc;
    QString popis, nazevDO;
    Currency castka;
};
TUkonKnihy UkonZauctovano(const StavDokladu& s, int cu);

} // namespace pokl
