#pragma once
// The checks of "Zapsat doklad" before the first write attempt, without
// widgets: the head and the lines in their fixed order, the questions that
// let the user stop and the entries the write needs. Every question is asked
// here, once, through the answerer; the answers stay in
// `s.zapisDokladu` for every attempt. A stop leaves the document in the
// memory tables (with the completions of the steps before it).
#include <QDate>
#include <QString>
#include <functional>
#include "platform/currency.h"
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"

class TDotazyUkonu;

namespace stock::pohyb {

// ---- rules without data

// The kind of the cash sale as the checks count it.
enum TypProdeje : int { ProdejHotove = 0, ProdejKartou = 1, ProdejDodaciList = 2, ProdejFaktura = 3 };
// The seller code that marks a sale paid by card at the desk.
constexpr int KodOZKartou = 901;

// A sale above 10 000.00 CZK with VAT (dated 2016 or later, outside the cash
// sale) is asked about when the customer has a company id but no VAT id.
bool VelkyProdejBezDic(const QDate& datum, Currency kcCelC, Currency kcND, bool pprodej, const QString& ico,
                       const QString& dic);
// The same sale, as a cash receipt to a customer with a VAT id.
bool VelkaProdejkaPlatci(const QDate& datum, Currency kcCelC, Currency kcND, bool pprodej, const QString& danDokl,
                         const QString& dic);

// What the window hands the checks.
struct VstupKontroly {
    int typProdeje = ProdejHotove;   // the cash sale's kind (TypProdeje)
    bool mnozSleva = false;          // "Množ.sleva" ticked
    bool minFaktura = false;         // the installation warns of sales below the minimum invoice
    // The totals (VypocetSouctu of the window) in the given mode.
    std::function<void(int)> vypocetSouctu;
    // The seller's code and name as TFormS01::ZadaniProd asks them.
    std::function<void(int&, QString&)> zadaniProd;
    // The persons of an issue as TFormS01::ZadaniVydal asks them: issuer,
    // receiver, receiver's person number, refill kind, receiver's name.
    std::function<void(int&, int&, int&, int&, QString&)> zadaniVydal;
    // The VAT-id format check that shows its own warnings (true: a fault).
    std::function<bool(const QString&)> kontrolaDic;
    // The window's fee line (kind 1 recycling, 2 author; the goods line's
    // number, its pieces, the fee per piece) at the current line of S092.
    std::function<void(int, int, Currency, Currency)> zapisPolRecPri;
    // The carrier dialog of a sale on invoice: the document's country, its
    // warehouse and the customer's route code (995 to 999 switch carriers
    // off); the chosen carrier, or empty when nothing is to be sent.
    std::function<QString(const QString&, int, int64_t)> zpusobDopravy;
};

// The fee lines of the document: after each goods line with a recycling or
// author fee its fee lines (recycling first), unless the line after it is a
// fee line already. `zapis` puts one at the current line, or appends it past
// the last one.
void VlozRadkyPoplatku(MemTable& r, const std::function<void(int, int, Currency, Currency)>& zapis);

// Where the window takes the user after a stop.
struct VysledekKontroly {
    bool pokracovat = false;
    int stranka = -1;        // the page of the window to show, -1 none
    QString pole;            // the head field to focus (S091 name), empty none
};

class KontrolaZapisu {
public:
    KontrolaZapisu(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy);

    // Runs every check, question and completion before the attempts.
    VysledekKontroly Kontroluj(const VstupKontroly& v);

private:
    bool hlava(VysledekKontroly& r, const VstupKontroly& v);
    bool radky();
    bool doklad(VysledekKontroly& r, const VstupKontroly& v);
    // The stages of `doklad`; those of a bool stop the write with false.
    bool osobyDokladu(const VstupKontroly& v, const QString& typ);
    void dopravceBaliku(const VstupKontroly& v, const QString& typ, const QString& danDokl);
    bool kurzDokladu(const QString& typ, const QString& danDokl, QString& mena);
    bool souctyDokladu(const VstupKontroly& v, const QString& typ, const QString& danDokl, const QString& mena);
    bool kontrolyProdeje(const VstupKontroly& v, const QString& danDokl);
    void dokonciHlavu(const QString& typ, const QString& danDokl);
    bool prodej(const VstupKontroly& v);
    bool znamySklad(int sklad);
    // The EET decision of a sale about to be written, its question asked.
    bool registrovatEET(const QString& typ, const QString& danDokl);
    QString sc02(const QString& dp, const QString& pole);

    PametOkna& p_;
    StavPohybu& s_;
    TDotazyUkonu& dotazy_;
    bool nuloveRadky_ = false;
};

} // namespace stock::pohyb
