#pragma once
// Rows a stock document adds to tables that other parts of the system own and
// that this database does not carry yet. Each routine is the one place where
// such a row will be written; until its owner lands it refuses the document
// with a clear error instead of leaving the row out. The composer calls one
// only when its condition occurs, so an ordinary document never reaches them.
#include <QString>
#include <stdexcept>

namespace stock::doklady {

class ChybiZapis : public std::runtime_error {
public:
    ChybiZapis(const QString& tabulka, const QString& co);
    const QString& text() const { return text_; }
    const QString& tabulka() const { return tabulka_; }

private:
    QString tabulka_;
    QString text_;
};

// Rental contract head and lines (S027, S028): a document paying a rental.
[[noreturn]] void ZapisNajemniSmlouvy();
// Production receipt (V038).
[[noreturn]] void ZapisVyrobnihoPrijmu();
// Job-order item (V022).
[[noreturn]] void ZapisPolozkyZakazky();
// Small-asset queue (D041).
[[noreturn]] void ZapisDrobnehoMajetku();
// Invoice mail queue (H083).
[[noreturn]] void ZapisFrontyFaktur();
// Vending issue (V806).
[[noreturn]] void ZapisVydejeAutomatu();
// Pallet line of the customer order (S042).
[[noreturn]] void ZapisPaletObjednavky();
// Change queue for the remote stores (HP21).
[[noreturn]] void ZapisFrontyZmen();
// Order log (S072 customer side, S074 supplier side).
[[noreturn]] void ZapisHistorieObjednavky(bool odberatelska);
// Production-order log (V049).
[[noreturn]] void ZapisHistorieVyrobnihoPrikazu();

} // namespace stock::doklady
