#pragma once
// The data work of the stock document's partner and addresses, without
// widgets: the customer card, the firm of the address book with its terms and
// addresses taken into the head and the terms record, the names the head
// shows beside a code, the address copies and the serial-number row taken
// from stock. Every value goes into SQL bound. What the user must be told
// goes to the answerer it is given; pickers are the window's.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include "platform/currency.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"

class TDotazyUkonu;

namespace stock::pohyb {

// ---- rules without data

// What was typed into the partner edit, in upper case, with the keys of the
// Czech keyboard's digit row read as the digits they carry without Shift
// ("+ĚŠČŘŽÝÁÍÉ" → "1234567890"), so that a card number typed on that row reads right.
QString CisloKarty(const QString& text);
// Whether `karta` is a customer card number of the firm's card length:
// exactly that many characters, a positive integer, no longer than the
// address book's card column.
bool JeKartaZakaznika(const QString& karta, int delkaKaret);
// The address-book search of the partner edit: "+" and a company ID as
// typed, two characters or fewer names starting with them ("$"), more names
// containing them ("#"); `bezWebu` inserts "@" after the kind, which leaves
// out the web-shop firms. A company ID longer than the address book's column
// is searched by name instead (it cannot match and must not reach the database).
QString HledanyPartner(const QString& text, bool bezWebu);
// The document text from the firm's note: after the first line that contains
// "TEXT FAKTURY:" (any case), the following lines starting with "**", up to
// the first that does not. Empty optional when the note has no marker line.
std::optional<QStringList> TextFakturyZPoznamky(const QStringList& radky);

// ---- the firm of the address book

struct FirmaPartnera {
    int cislo = 0;
    QString nazev, dealer, formaUhr, dp, jazykDok, mena, stav, zkratka, adresaEmail;
    QStringList poznamka;
    int splatnost = 0;
    int kodOZ = 0;
    int64_t trasa = 0;
    Currency zalohaKc, zalohaCM;
    QString nazev1, nazev2, ulice, misto, psc, zeme, kodZeme, ico, dic, telefon1, email;
    QString adrNazev1, adrNazev2, adrUlice, adrMisto, adrPsc, adrZeme;
};

class PartnerHlavy {
public:
    PartnerHlavy(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy);

    // The short name of the firm with that customer card; empty after
    // telling the user "Podle karty zákazníka <typed> nebyl nalezen zákazník !".
    QString FirmaPodleKarty(const QString& karta, const QString& napsano);
    // The firm by its number, or none.
    std::optional<FirmaPartnera> NactiFirmu(int cislo) const;
    // The firm's name, terms and addresses into the head and S003, its mail
    // address kept with the document (stav.mailAdr); the postal address from
    // the firm's, and for a sale the delivery address by the stock settings.
    void PrevezmiFirmu(const FirmaPartnera& f);
    // The warehouse the partner moves a new document to (0: none): a
    // purchase's supplier by its abbreviation, a sale's customer by its state
    // where the installation says so.
    int SkladPartnera(const FirmaPartnera& f) const;

    // Names of codes the head shows beside them (empty when none).
    QString NazevSkladu(int sklad) const;
    QString NazevProdejce(int kod) const;
    QString NazevTrasy(int64_t trasa) const;
    // Whether the discount list SC07 has rows.
    bool MaSlevy() const;

    // The head's partner address / delivery address into its postal address.
    void NaplnPostAdresuFirmy();
    void NaplnPostAdresuDod();
    // The partner of a job order into the head, then its postal address.
    void NaplnAdresuZakazky(int64_t zakazka);
    // The serial or batch number of the chosen stock row (EVCISLO, ZARLIST,
    // MNOZ of `skladem`) into the current line's serial-number rows, with the
    // item's warranty from the head date and the quantity the line can take.
    void NaplnEvidCislo(const MemTable& skladem);

private:
    PametOkna& p_;
    StavPohybu& s_;
    TDotazyUkonu& dotazy_;
};

} // namespace stock::pohyb
