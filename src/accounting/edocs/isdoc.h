#pragma once
// The typed view of one ISDOC invoice (version 6.0.2, the version receivers
// read): the head, the references, the parties, the lines, the VAT subtotals,
// the totals, the payment and the supplements of a package, each a field of
// its own, and the one writer that turns it into the file. The writer knows
// the order the schema wants; the filler only sets values. Values are the
// texts the file carries: amounts, quantities and rates already in their
// decimal form, dates as yyyy-mm-dd. Nothing here reads the database or a file.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace isdoc {

// The namespace of the invoice schema.
inline constexpr const char* kNamespace = "http://isdoc.cz/namespace/2013";
inline constexpr const char* kVerze = "6.0.2";
// The XML-Signature identifier of the SHA-1 digest.
inline constexpr const char* kSha1 = "http://www.w3.org/2000/09/xmldsig#sha1";

struct Adresa {
    QString ulice, cisloPopisne, misto, psc, kodZeme, zeme;
};

// A business-register entry: court, file reference and date.
struct Rejstrik {
    QString vedenU, spis, datum;
};

struct Kontakt {
    QString jmeno, telefon, email;
};

struct Strana {
    QString id;          // IČO
    QString nazev;
    Adresa adresa;
    QString dic;         // empty: no tax scheme written
    bool sDani = true;   // the tax scheme is part of this role (not of the delivery place)
    std::optional<Rejstrik> rejstrik;
    std::optional<Kontakt> kontakt;
};

struct PreneseniDane {
    QString kod;         // the reverse-charge code of the control statement
    QString mnozstvi, jednotka;
};

struct Radek {
    QString id;
    QString mnozstvi, jednotka;
    QString zaklad, sDani, dan;
    QString cena, cenaSDani;
    QString sazba;
    std::optional<PreneseniDane> preneseni;
    QString poznamkaDPH;     // empty: none
    QString popis;
    QString carKod, cislo, jk;
};

struct Mezisoucet {
    QString zaklad, sDani, dan, sazba;
};

struct Priloha {
    QString soubor;      // the bare name inside the package
    QString otisk;       // SHA-1 of its bytes, 40 hexadecimal digits
};

struct Platba {
    QString castka;
    QString splatnost;
    QString ucet, kodBanky, nazevUctu, iban, bic;
    QString vs, ks;
};

struct Faktura {
    int typ = 1;                         // 1 invoice, 2 credit note, 4 advance invoice
    QString prijemce;                    // the consolidator and the client on it
    QString id, uuid;
    QString vystaveni, duzp;             // duzp empty: not written
    QString menaCizi;                    // empty: an invoice in crowns
    QString kurz = QStringLiteral("1");
    QString objednavka;                  // the customer's order number; empty: no reference
    QString dodaciList;                  // empty: no reference
    Strana dodavatel, odberatel, kupujici, dodani;
    bool sKupujicim = true, sDodanim = true;
    std::vector<Radek> radky;
    std::vector<Mezisoucet> mezisoucty;
    QString danCelkem;
    QString bezDane, sDani, zaokrouhleni, kUhrade;
    Platba platba;
    std::vector<Priloha> prilohy;
};

// The file: UTF-8, the declaration, the elements in the schema's order.
QByteArray Zapis(const Faktura& f);

} // namespace isdoc
