#pragma once
// Posting an imported bank statement into the journal's working document:
// every statement line becomes one or more working lines, paired with the
// open received or issued invoice its symbols or counter account point to,
// split by its payment advice, with the exchange-rate difference and payment
// rounding of the payment, and summary lines for the wage payments and the
// overdraft transfers. The bank account itself is the header's.
//
// The run reads the statement, the invoices, the address book and the
// posting kinds in a read-only transaction it is given (or its own); it
// touches no widget and writes nothing.
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>
#include "platform/currency.h"

namespace db { class Transaction; }

// One prepared line of the working document (the fields of U052 it fills).
struct RadekVypisuZauct {
    int radek = 0;
    QDate datum;
    int32_t obdobi = 0;
    QString dp, pu;
    QString varsym;
    int64_t fakturaM = 0;
    QString poznamka, ucetM = QStringLiteral("000000");
    QString stredM, analM, vykonM;
    int64_t zakazkaM = 0;
    Currency kc, cm, kurz = Currency::fromInt(1), cmPlatby;
    QString mena, menaPlatby;
    int radekH044 = 0;
    QString nazevPUctu, nazev1;
    Currency kcNezapl, kcRozdil, cmNezapl;
    int podleSmlouvy = 0;
    int64_t idH047 = 0;   // the loan instalment the line pays
    int zapisKR = 0;      // 1: the line's exchange-rate difference is posted (a line of its own)
};

struct ParametryVypisu {
    int baTextOstatni = 0, baFPTextUhr = 0, baFVTextUhr = 0, baFVParUhr = 0, baFVParDal = 0;
    Currency baPohPrepl, baPohNedopl;
    QString baMzdyKSym, baMzdyUcet, ucetKR1 = QStringLiteral("563000"), ucetKR2 = QStringLiteral("663000"), ucetPopUhr;
    QString fpStredZaok, fpAnalZaok, fpVykonZaok;
    int64_t fpZakZaok = 0;
    QString fpUcetZaok = QStringLiteral("548000");   // the rest of a loan payment the instalments do not cover
    QString ico;   // the firm's identification number

    static ParametryVypisu ZTU001();
};

struct VysledekVypisu {
    bool nalezen = false;   // a statement not yet posted was found
    // The header: the closing balance in CZK and in the currency, the rate, date and period.
    Currency kc, kurz, cm;
    // The statement's opening balance in CZK and in the currency: what the
    // document's lines lead from to the closing balance.
    Currency zustKc, zustCM;
    QDate datum;
    int32_t obdobi = 0;
    std::vector<RadekVypisuZauct> radky;
};

// The working lines of the statement of bank account `kniha` with journal
// document number `doklad`; none when it is missing or already posted.
VysledekVypisu ZauctujVypis(db::Transaction& t, int kniha, int64_t doklad, const ParametryVypisu& p);
VysledekVypisu ZauctujVypis(int kniha, int64_t doklad, const ParametryVypisu& p);

// The firm's bank account (HC03) the bank tab starts a statement of.
struct BankovniUcet {
    int kod = 0;
    QString nazev, cisloUctu, smer, mena, ucet;
    int64_t vypis = 0;   // the account's next statement number
    Currency pocStav, cr, db, pocStavCM, crCM, dbCM;
    // The journal document a new statement of the account takes: the first
    // imported statement not yet posted, else code × 10000 + the next number.
    int64_t doklad = 0;
};
// None when there is no such account.
std::optional<BankovniUcet> NactiBankovniUcet(int kod);

// The account's balance before a statement: the opening balance and the
// journal's statement rows of the account before `doklad` (or of the whole
// book), in CZK and in the currency.
struct StavUctu {
    Currency kc, cm;
};
StavUctu NactiStavUctu(int kod, const QString& ucet, int64_t doklad, bool celaKniha);

// The payment advice of one statement line re-split on the bank tab: the
// statement line of the header's statement whose turnover is the line's
// amount (either sign; the first by its number), and its advice lines
// numbered from `radekOd`.
struct AvizoRadkuVypisu {
    enum class Stav { VypisNenalezen, RadekNenalezen, BezAviza, Nalezeno };
    Stav stav = Stav::VypisNenalezen;
    Currency obrat;    // the statement line's turnover
    Currency celkem;   // the advice's total (payments less their fees)
    std::vector<RadekVypisuZauct> radky;
};
AvizoRadkuVypisu RozuctujAvizo(db::Transaction& t, int kniha, int64_t doklad, Currency kc, int radekOd, int32_t obdobi,
                               const ParametryVypisu& p);
AvizoRadkuVypisu RozuctujAvizo(int kniha, int64_t doklad, Currency kc, int radekOd, int32_t obdobi, const ParametryVypisu& p);
