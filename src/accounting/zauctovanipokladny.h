#pragma once
// Posting a cash document into the journal's working document: from the
// document (its head H025 and lines H026), the firm's VAT types, the invoices
// its lines pay and the items they name, the counter-lines the journal window
// puts into its lines: VAT summed by rate group, reverse-charge VAT pairs,
// invoice payments and items that carry an account. The cash account and the
// sides are the header's; each line holds the counter account, a text, the
// amount and the invoice reference and analytics.
//
// The computation touches no database and no widget; the readers below fill
// its inputs in a read-only transaction of their own.
#include <QChar>
#include <QDate>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "accounting/zauctovanifaktury.h"
#include "platform/currency.h"

// One line of the cash document (H026).
struct RadekPokladnyZauct {
    QString typDPH;
    Currency kcDPH, kcBD, sazbaDPH;
    QString typFakt;          // "FP", "FV" an invoice paid
    int64_t faktura = 0;
    QString cislo, popis;     // the item named
    QString stred, anal, vykon;
    int64_t zakazka = 0;
};

// The cash document's head (H025) with its lines in order.
struct PokladniDokladKZauctovani {
    int kniha = 0;
    QChar znak = u'P';
    int64_t doklad = 0;
    QDate datum, datDPH;
    QString popis;
    Currency castka;
    bool zauctovan = false;   // posted already (its posting date is set)
    std::vector<RadekPokladnyZauct> radky;
};

// What the posting looks up in the firm's lists.
struct CiselnikyPokladny {
    struct TypDPH {
        QString s1, r2;
        std::optional<QString> ucetDPH;   // none when the type holds no account
    };
    QHash<QString, TypDPH> hc06;
    // The posting accounts of the invoices the lines pay (none when the invoice holds none).
    QHash<int64_t, std::optional<QString>> ucetFP, ucetFV;
    struct Polozka {
        std::optional<QString> ucetPol;
        QString stred, anal, vykon;
    };
    QHash<QString, Polozka> s010;
};

struct ParametryZauctovaniPokladny {
    int rok = 0;
    int pkZapisStr = 0;
    QString fpUcet, fvUcet;
    // The VAT rates in force on the document's VAT date: basic, reduced, second reduced.
    Currency sazbaZakladni, sazbaSnizena, sazbaDruhaSnizena;

    // The firm's parameters and the rates of the document's VAT date.
    static ParametryZauctovaniPokladny ZTU001(const QDate& datDPH);
};

// The VAT account of a rate group code (S_1) when the VAT type holds none.
QString UcetDPHSkupiny(const QString& s1, int rok);

// The counter-lines of the cash document, in the order the journal shows them;
// `poznamka` is the header's text.
VysledekZauctovani ZauctujPokladniDoklad(const PokladniDokladKZauctovani& d, const CiselnikyPokladny& c,
                                         const ParametryZauctovaniPokladny& p, const QString& poznamka);

// ---- reading, each in a read-only transaction of its own; database failures are thrown

// One unposted document of a cash book, as the cash tab lists them.
struct NezauctovanyPokladniDoklad {
    int64_t doklad = 0;
    QDate datum;
    QString popis;
    Currency castka;
};
// The unposted documents of the book and sign (cancelled empty ones left out), by number.
std::vector<NezauctovanyPokladniDoklad> NactiNezauctovanePokladniDoklady(int kniha, QChar znak);
// The document with its lines; none when there is no such document.
std::optional<PokladniDokladKZauctovani> NactiPokladniDokladKZauctovani(int kniha, QChar znak, int64_t doklad);
CiselnikyPokladny NactiCiselnikyPokladny(const PokladniDokladKZauctovani& d);
// The document's stored total; none when it is gone.
std::optional<Currency> CastkaPokladnihoDokladu(int kniha, QChar znak, int64_t doklad);
// The cash book's name and account; none when the code is no cash book.
struct KnihaPokladny {
    QString nazev, ucet;
};
std::optional<KnihaPokladny> NactiKnihuPokladny(int kod);
// The cash books the cash tab's book code is picked from.
QString DotazKnihPokladny();
