#pragma once
// The one writer of stock document lines (S022). Every line of the program
// goes in here: the writer reads the line's card locked in its own
// transaction, values an issue through the valuation rule
// (documents/oceneniskladu.h) at the card's average, and only then inserts
// the line; the database's triggers add the line to its card. A receipt
// comes in at its own price, or at the value its caller gives (a transfer's
// receipt leg takes its issue leg's, a production receipt the material
// issued for it, the return of a known sale the cost that sale took out), or
// at the card's average (an inventory surplus). An issue the card does not
// cover waits unvalued for receipts (the card's pending issues) where the
// stock may go below zero, and is refused where it may not. A line the
// writer would not write (too large a price, a quantity of more than four
// decimals, an issue with nothing to value it by) is refused with a message
// that names the document's line and its item; nothing of it goes in. No
// widgets, no commits: the caller's transaction, the caller's piece of work.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <memory>
#include <optional>
#include "books/provadecukonu.h"
#include "documents/oceneniskladu.h"

class MemTable;
namespace db { class Query; class Transaction; class Param; }

namespace doklad {

class VkladRadku;

// A stock line the writer refuses: the message names the line and its item.
class TOdmitnutyRadekSkladu : public TOdmitnutiUkonu {
public:
    explicit TOdmitnutyRadekSkladu(const QString& zprava) : TOdmitnutiUkonu(zprava, false) {}
};

// How the writer treats what a card does not cover and lines valued elsewhere.
struct PravidlaZapisuRadku {
    // An issue the card does not cover waits for its valuation (the card's
    // pending issues); false: such an issue is refused.
    bool doMinusu = true;
    // The lines come valued already (the copy of a document in the next
    // year's database, whose cards do not count the old year's lines): they
    // are written as given, only checked.
    bool prevzateHodnoty = false;
};

// What the writer wrote of one line.
struct ZapsanyRadek {
    bool karta = false;      // the line counts on a card (goods of a movement that moves stock)
    bool prijem = false;     // a receipt
    bool ceka = false;       // an issue waiting for its valuation (BZ 'N')
    Currency mnoz, cena, kc, porizNak;
};

// The value of the material issued for job `zakazka` (valued issues of
// movement class "SP" naming the job) less what production receipts of the
// job took already: what the job's next production receipt comes in at.
Currency MaterialZakazky(db::Transaction& tr, int64_t zakazka);

class TZapisRadkuSkladu {
public:
    explicit TZapisRadkuSkladu(db::Transaction& tr, const PravidlaZapisuRadku& p = {});
    ~TZapisRadkuSkladu();
    TZapisRadkuSkladu(const TZapisRadkuSkladu&) = delete;
    TZapisRadkuSkladu& operator=(const TZapisRadkuSkladu&) = delete;

    const PravidlaZapisuRadku& pravidla() const { return pravidla_; }
    void nastavPravidla(const PravidlaZapisuRadku& p) { pravidla_ = p; }

    // A column of the next line by its name (a name S022 lacks is ignored, an
    // invalid or null value clears it); values stay until set again.
    void nastav(const QString& pole, const QVariant& hodnota);
    // Every column from the same-named field of the table's current row.
    void zRadku(const MemTable& t);
    // Every column of S022 from `hodnoty` by its upper-case name; a column it
    // lacks is null.
    void zMapy(const QVariantMap& hodnoty);
    // Every column of S022 at the table's default (a number where the table
    // gives one, else null): what an insert naming only some columns leaves.
    void vychozi();
    // The columns of S022 in upper case.
    const QStringList& sloupce() const { return sloupce_; }
    // The value of the next line is given (for a receipt leg, a production
    // receipt, a return of a known sale, a price difference): the rule
    // takes it instead of the card's average. Cleared by proved().
    void dejHodnotu(Currency kc, Currency porizNak = {});
    // The next receipt comes in at the card's average (an inventory surplus,
    // a return whose sale is not known). Cleared by proved().
    void zaPrumer();

    // Values and inserts the line; throws TOdmitnutyRadekSkladu for a line
    // it refuses (nothing written) and db::DbError for the database's refusal.
    ZapsanyRadek proved();
    // The statement with its values as last executed (to repeat it in the
    // next year's database).
    db::Query& dotaz();

    // The cost the valued sale line `doklad`/`radek` took out, for `vraceno`
    // of it coming back now after the returns already written (the lines
    // that name it with ZMENA "V"); none when no such valued sale of goods is there.
    std::optional<NakladVratky> NakladProdeje(int64_t doklad, int radek, Currency vraceno);
    // The value of the material issued for job `zakazka` (valued issues of
    // movement class "SP" naming the job) less what production receipts of
    // the job took already.
    Currency MaterialZakazky(int64_t zakazka);

private:
    struct Karta;
    Karta nactiKartu(int sklad, const QString& cislo);
    QString oznaceni() const;
    void zkontroluj();
    void odmitni(const QString& duvod) const;

    db::Transaction& tr_;
    PravidlaZapisuRadku pravidla_;
    std::unique_ptr<VkladRadku> vklad_;
    QStringList sloupce_;
    QVariantMap vychozi_;
    bool vychoziNacteny_ = false;
    std::optional<std::pair<Currency, Currency>> danaHodnota_;
    bool zaPrumer_ = false;
    std::unique_ptr<db::Query> karta_, polozka_, kontext_;
};

} // namespace doklad
