#pragma once
// Control and approval of received invoices, without widgets: the steps of
// an invoice (H046) set by their users to approved or rejected with the head
// flag (H021.SCHVALIL) and the history (H072), the default approvers of a new
// invoice, the invoices waiting for control or approval, and the mail to the
// controllers of a newly written invoice.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class MemTable;
struct TTransakceKnihy;
namespace db { class Database; }

namespace fp {

// A user as the steps name him.
struct UzivatelFP {
    int cu = 0;
    QString jmeno, stupen, email, podpis;
};
// The users of the users table (rows with CU above 0), in its order.
std::vector<UzivatelFP> UzivateleZTabulky(const MemTable& h011);

// What one approval or rejection does.
struct ZadaniSchvaleni {
    std::vector<int64_t> faktury;   // in list order
    int stav = 1;                   // 1 approved, 2 rejected
    QString poznamka;               // the reason of a rejection
    int cu = 0;                     // the user who decides
    int rezim = 0;                  // TU001.FPSchvalZp
    bool vlastniKrok = false;       // outside mode 2: the user must have a step of his own or the right F9
    bool pravoF9 = false;
    QString stupen;                 // the user's level: "2" approves, others control
};
// The history text of the decision.
QString TextHistorieSchvaleni(const ZadaniSchvaleni& z);
// The question before it ("faktury 12" or "označených (3) faktur").
QString OtazkaSchvaleni(int stav, const QString& cil);

// Sets the user's steps of every invoice to the state, the head flag by the
// mode's rule and writes the history, in the runner's transactions. Outside
// mode 2 the head flag is set only by a user who has a step in the invoice
// or the right F9 on the book: an invoice where he has neither is refused
// with its number. The head's control result (H021.KONTROLA) follows the
// control steps: "Z" when one of them rejected, "A" when each approved.
void ZapisSchvaleni(TTransakceKnihy& t, const ZadaniSchvaleni& z);
QString TextBezOpravneni(int64_t faktura);

// The default approvers (the users numbered v1 and v2, in the users'
// order) appended to `h046` as steps of their levels.
void PridejVychoziSchvalovatele(MemTable& h046, const std::vector<UzivatelFP>& uzivatele, int v1, int v2);
// The picker's list of the users of levels `stupne` ("1", "2" or "1,2").
QString DotazUzivatelu(const QString& stupne);
// One chosen user as a step of the current (edited) row of `h046`.
void NastavKrok(MemTable& h046, const UzivatelFP& u);

// The invoices waiting for control (of mark `znak` when given) and for approval.
// Throws on a database failure.
QStringList FakturyKeKontrole(db::Database& d, const QString& znak);
QStringList FakturyKeSchvaleni(db::Database& d);

// The HTML text of the mail "Faktura ke schválení"; the supplier's name and
// the signature's texts are escaped.
struct PodpisMailu {
    QString podpis;   // the user's own signature; empty: the four lines below
    QString uzivatel, firma, telefon, email;
};
QString TextMailuSchvalovatelum(int64_t faktura, const QString& dodavatel, const PodpisMailu& p);
inline const QString predmetMailuSchvaleni = QStringLiteral("Faktura ke schválení");

// Mails every control step's user of `h046`; the users who got no mail
// (no address, or the sending failed) come back by name.
using OdeslaniMailu = std::function<bool(const QString& adresa, const QString& predmet, const QString& zprava)>;
QStringList PosliMailSchvalovatelum(const MemTable& h046, const std::vector<UzivatelFP>& uzivatele, int64_t faktura,
                                    const QString& dodavatel, const PodpisMailu& p, const OdeslaniMailu& posli);
QString TextNeodeslanychMailu(const QStringList& komu);

} // namespace fp
