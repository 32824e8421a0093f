#pragma once
// What the mappers of the invoice import share: one run over the raw rows,
// the defaults of a new head, the reading of each kind of value with its
// mark when it does not read, the check against the book and the store.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include "accounting/importfa/mapovanifa.h"
#include "platform/db/query.h"

class MemTable;

namespace importfa {

// A column the format needs and the file lacks: the preparation stops.
class ChybiSloupec : public std::runtime_error {
public:
    explicit ChybiSloupec(const QString& jmeno)
        : std::runtime_error(jmeno.toStdString()), sloupec(jmeno) {}
    QString sloupec;
};

// The raw row being mapped.
class SurovyRadek {
public:
    SurovyRadek(const MemTable& a) : a_(a) {}
    bool ma(const char* jmeno) const;
    // The column's value; a missing column stops the preparation.
    QString text(const char* jmeno) const;
    // The column's value, or `jinak` when the file has no such column.
    QString nebo(const char* jmeno, const QString& jinak = {}) const;
private:
    const MemTable& a_;
};

class BehPripravy {
public:
    BehPripravy(db::Transaction& tr, const ParametryPripravy& p, MemTable& a2, MemTable& a4);

    // A new head with the defaults of every format; `vadaCteni` what the
    // reader found wrong with its raw row.
    void novaHlava(const QString& vadaCteni);
    // Values into the head being prepared, each marked when it does not read.
    void text(const char* pole, const QString& hodnota);
    void bezMezer(const char* pole, const QString& hodnota);
    int64_t cislo(const char* pole, const QString& hodnota);
    int cele(const char* pole, const QString& hodnota, int jinak);
    Currency castka(const char* pole, const QString& hodnota);
    void nastavCastku(const char* pole, Currency c);
    QDate datum(const char* pole, const QString& hodnota);
    void datumHodnota(const char* pole, const QDate& d);
    void vada(const QString& duvod) { vady_ << duvod; }
    // The block every format ends with; `obdobiVlastni`: the file gave the VAT periods.
    void vychoziBlok(bool obdobiVlastni);
    // The dated rates of the head's VAT date.
    void sazbyDleData();
    // Checks the head against the book and stores it; its marks go with it.
    void kontrolaAUlozeni();

    MemTable& a2;
    MemTable& a4;
    const ParametryPripravy& p;
    VysledekPripravy v;

private:
    std::unique_ptr<db::Query> existuje_;
    QStringList vady_;
};

// The lists of one head a raw row and no lines: the run they share (the
// book, the kind, the origin, no deposit, then `hlava`, the check against
// the book; `cislujeKniha`: the mapper counts "Podle knihy" on from the
// series' next number in `c`), the three dates (a supply without its own
// date is on the issue), an amount to hellers and a payment's first letter.
VysledekPripravy PripravSeznam(db::Transaction& tr, MemTable& a1, const std::vector<QString>& vady1, const ParametryPripravy& p,
                               MemTable& a2, MemTable& a4, bool cislujeKniha,
                               const std::function<void(BehPripravy&, const SurovyRadek&, int64_t&)>& hlava,
                               const std::function<bool(const SurovyRadek&)>& jeFaktura = {});
QDate DatumySeznamu(BehPripravy& b, const QString& duzp, const QString& vystaveno, const QString& splatnost);
Currency NaHalere(Currency c);
QString PrvniPismeno(const QString& t);

// A whole number of a file: 0 for an empty text, nothing when it does not read.
std::optional<int64_t> PrectiCislo(const QString& text);
// Whether the text is written as a whole number (digits, a minus before them).
bool JeCislice(const QString& text);

} // namespace importfa
