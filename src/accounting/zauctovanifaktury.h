#pragma once
// Posting an invoice into the journal's working document: from the invoice
// (its head and lines as the invoice books keep them), the accounting
// parameters and the VAT types and chart of accounts of the firm, the
// counter-lines the journal window puts into its lines: VAT lines, revenue or
// expense lines by the book's posting mode, reverse-charge VAT pairs and a
// rounding line. Each line holds only the counter account, a text, the amount
// (with the invoice's sign) and the invoice reference and analytics; the
// invoice's own account is on the header, which decides the sides.
//
// The computation touches no database and no widget; the readers below fill
// its inputs in a read-only transaction of their own.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

// One line of the invoice (H022 received, H024 issued).
struct RadekFakturyZauct {
    QString typDPH;
    Currency sazbaDPH, kcBD;
    QString ucet, popis;
    QString stred, anal, vykon;
    int64_t zakazka = 0;
    int64_t faktura = 0;
    QString cislo, nazev;   // the item (issued invoices)
};

// The invoice's head (H021 received, H023 issued) with its lines in order.
struct FakturaKZauctovani {
    bool vydana = true;
    int64_t faktura = 0;
    int kniha = 0;
    QString nazev, nazev1;
    Currency kurz = Currency::fromInt(1), koefKurzu = Currency::fromInt(1);
    Currency kcDPH1, kcDPH2, kcDPH3;        // reduced, basic, second reduced rate
    Currency kcBD1, kcBD2, kcBD3;
    std::array<Currency, 5> kcBD1x{};       // issued: KCBD10 .. KCBD14
    Currency kcBD0;                         // received: bases of the reverse-charge types
    Currency kcND;
    Currency faktCelk, kcCelC;
    QDate datVyst, datDPH;
    int32_t obdobiDPH = 0;
    QString specSym, stred, anal;
    int64_t zakazka = 0;
    QString vyvozTyp;                       // issued
    QString typDPH;                         // received: the highest VAT type of its lines
    QString ucetUc;
    std::vector<RadekFakturyZauct> radky;

    // The invoice's rounding: the amount to pay less its bases and VAT.
    Currency KcZaok() const;
};

// The firm's lists the posting looks things up in.
struct CiselnikyZauctovani {
    struct TypDPH {
        QString ucetDPH, r2;
    };
    QHash<QString, TypDPH> hc06;            // by VAT type code
    QSet<QString> hc01;                     // accounts of the chart of accounts
    struct Polozka {
        QString ucetPol, popis;
    };
    QHash<QString, Polozka> s010;           // items by number
};

// The accounting parameters of one book (received or issued invoices).
struct ParametryZauctovaniFaktur {
    int zpusob = 0;                          // FPZpusZauc / FVZpusZauc
    int textMod = 1;                         // FPTextZauct / FVTextZauct
    int zpusobPrijatych = 0;                 // FPZpusZauc: decides the text of a line posted by lines in both books
    QString ucetBD, ucetBD0, ucetND;         // issued
    std::array<QString, 3> ucetDPHR{};       // received: FPUcetDPHR1..3
    QString ucetZaok, stredZaok, analZaok, vykonZaok;
    int64_t zakZaok = 0;
    bool platceDPH = true;

    // The parameters as the firm's accounting parameters hold them.
    static ParametryZauctovaniFaktur ZTU001(bool vydana);
};

// What the journal's header holds when the invoice is posted.
struct HlavickaZauctovani {
    Currency kc;
    QString poznamka;
    int32_t obdobi = 0;
};

// One prepared line of the working document.
struct PolozkaZauctovani {
    QString ucetM, poznamka;
    Currency kc;
    int64_t fakturaM = 0;
    QString stredM, analM, vykonM;
    int64_t zakazkaM = 0;
    // A line whose refusal (no account) is passed over: the run goes on without it.
    bool chybaPrehlizena = false;
};

struct VysledekZauctovani {
    std::vector<PolozkaZauctovani> radky;
    // Received invoices posted by lines with header analytics: the analytics
    // the header takes from the lines.
    bool analytikaHlavicky = false;
    QString stredD, analD, vykonD;
    int64_t zakazkaD = 0;
};

// The counter-lines of the invoice, in the order the journal shows them.
VysledekZauctovani ZauctujFakturu(const FakturaKZauctovani& f, const CiselnikyZauctovani& c,
                                  const ParametryZauctovaniFaktur& p, const HlavickaZauctovani& h);

// ---- reading, each in a read-only transaction of its own; database failures are thrown

// The invoice with its lines; none when there is no such invoice.
std::optional<FakturaKZauctovani> NactiFakturuKZauctovani(bool vydana, int64_t faktura);
// The VAT types, the chart of accounts and the items the invoice's lines name.
CiselnikyZauctovani NactiCiselnikyZauctovani(const FakturaKZauctovani& f);
// The account of the invoice's own side: the partner's account in the address
// book, else the invoice's, else its book's, else the posting kind's ("01"
// received, "02" issued), else the parameter FPUcet / FVUcet.
QString UcetHlavickyFaktury(const FakturaKZauctovani& f);
// How many journal rows the invoice's source and number already has.
int PocetRadkuFakturyVDeniku(bool vydana, int64_t faktura);
