#pragma once
// The persons who issue and receive goods, found by the code of their access
// card, without widgets: the card rows of H010 with the users (H011) and,
// where the firm keeps its payroll here, the employees (M020) and their own
// card codes (M111); assigning a card to an employee and releasing a card.
// The writes go through the piece-of-work runner; refusals and failures come
// back with their message for the caller to show.
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace db { class Database; }
class MemTable;
struct TS003Rec;

namespace stock::pohyb {

// The refill an issue to a person may be (the check boxes of the person
// dialog): 1 the vending machines ("Doplnění automatu"), 2 the grinding of
// milling cutters ("Broušení frézek"). Its goods are not consumed but moved
// to the warehouse of that point: 15 and 11; 0 for no refill.
int SkladDoplneni(int druh);
// Turns the issue of head `S091` with terms `S003` into the transfer of a
// refill: movement type 81 to the refill's warehouse, no tax document, the
// prices of a transfer. `znamySklad` says whether the firm keeps a
// warehouse. Empty when turned (or no refill), else the message that stops
// the write with nothing changed.
QString PrevodDoplneni(MemTable& S091, TS003Rec& S003, int druh, const std::function<bool(int)>& znamySklad);

// A typed code as a card reader sends it on the Czech layout, mapped to the
// US keys and trimmed.
QString KodKartyZKlavesnice(const QString& napsano);
// A card code is up to 20 letters and digits; anything else is no card
// (a misread or garbage from the reader).
bool PlatnyKodKarty(const QString& kod);

// The person of a card: `cu` the user number (0 an employee without an
// account, -1 no person), the person number and the name.
struct OsobaKarty {
    int cu = -1;
    int cisOsoby = 0;
    int cPracov = 0;
    QString jmeno;
    bool znama() const { return cu >= 0; }
};

// An employee in service as the card assignment lists them.
struct PracovnikKarty {
    int cPracov = 0;
    QString prijmeni, jmeno;
    QDateTime datNar;
    int cisOsoby = 0;
    int cu = 0;   // the user number of their card row, 0 when none
};

class KartyOsob {
public:
    explicit KartyOsob(db::Database& data);

    // The employees' tables are in this firm's database.
    bool mzdy() const { return mzdy_; }

    // The person of `kod`: first the card rows, then (with the payroll
    // tables) the employees' own codes; a code known only there is copied
    // into H010 with user number 0 and the person comes back with `cu` 0.
    // `chyba` gets the message when that copy failed (the person is then unknown).
    OsobaKarty Najdi(const QString& kod, QString& chyba);

    // The employees in service with a surname, by surname and first name.
    QList<PracovnikKarty> Pracovnici();

    // Assigns `kod` to the employee `p` (a new H010 row). Refused without the
    // right to the card rows (`pravo`) and for a code that is no card; empty
    // when written, else the message.
    QString Prirad(const QString& kod, const PracovnikKarty& p, bool pravo);

    // The person `kod` is assigned to (H010 with the employees), for the
    // question before a release; unknown when none.
    OsobaKarty Prirazena(const QString& kod);
    // Deletes every H010 row of `kod`; refused as Prirad. Empty when done.
    QString Uvolni(const QString& kod, bool pravo);

private:
    // One card row of a person under user number `cu`, through the runner;
    // the runner's message, or empty when written.
    QString zapisKartu(int cu, const PracovnikKarty& p, const QString& kod, const QString& rutina, const QString& zmena);
    db::Database& data_;
    bool mzdy_ = false;
    bool karty111_ = false;
};

} // namespace stock::pohyb
