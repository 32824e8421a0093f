#pragma once
// Repricing every line of a document in one step: by a coefficient, a
// percentage, an amount spread over the lines, a rate, a discount or a markup
// over purchase prices, without VAT, or by switching the document's VAT
// regime; or back to the prices the lines had when their items were taken in.
// The lines are an in-memory buffer; lines whose second note begins with "##"
// (invoiced delivery notes) keep their prices.
#include <QString>
#include "platform/currency.h"

class MemTable;
struct TS003Rec;

namespace stock {

// The choices of the recalculation dialog, as its buttons close it.
namespace prepocet {
inline constexpr int Koeficient = 21, Procenta = 22, Castka = 23, Kurz = 24, CiziMena = 25, Sleva = 26,
                     BezDPH = 27, SnizenaMontaz = 28, Paragraf92a = 29, DodaniEU = 31, Vyvoz = 32,
                     SluzbyEU = 33, OstatniOsvob = 34, MimoDPH = 35, OSS = 36, ZrusOsvob = 39, PuvodniCeny = 41,
                     CelkovaSleva = 51, Zaokrouhlit = 52, PrirazkaPrumer = 56, PrirazkaPosledni = 57,
                     Sazba10 = 68, JednaPolozka = 93, Prevracene = 94;
}

// What the repricing needs besides the lines.
struct NastaveniPrepoctu {
    int vysledek = 0;
    Currency v;                 // the number typed for the choice
    QString sloupecCeny;        // the price column repriced: PCENA, PCENAD or CENA
    bool nakupni = false;       // purchase-side document: CENA, unrounded, rates multiply
    bool cenySDPH = false;      // the document's prices include VAT
    bool faktura = false;       // invoice lines: the base KCBD follows the price
    QString typDPHDokladu;      // the document's VAT type after the choice
    Currency dph1, dph2;        // the document's reduced and basic rates
};

// The document's VAT type set by a regime choice (results 29, 31 to 34, 39);
// a regime choice with a typed rate other than the document's becomes a rate
// conversion (24). Gives the result to apply.
int UpravDokladPodleVolby(int vysledek, TS003Rec& s003, const QString& textKurzu, Currency kurzDokladu);

// Whether the result reprices the lines at all.
bool MeniRadky(int vysledek);

// The number of the result's edit: unreadable is 0 for percent and amount, else 1.
Currency HodnotaVolby(int vysledek, const QString& text);

// The price column of a document table (S042 with selling prices with VAT: PCENAD).
QString SloupecCeny(const QString& tabA2, int objPPCena, const QString& typDokladu);

// Reprices every line of `radky` (posting each; a line that cannot be posted
// keeps its old values and the others go on). The cursor ends where it was.
void PreceneniRadku(MemTable& radky, const NastaveniPrepoctu& n);

} // namespace stock
