#pragma once
// The attempts of "Zapsat doklad", without widgets: up to ten, run by the
// piece-of-work runner (TProvadecUkonu), each in transactions started afresh
// (in an archive year the next year's too, both committed together). Every number the document takes
// (SD, DL, FV or PH, SP, NS) is reserved inside the attempt's transaction, so
// a failed attempt gives its numbers back and no number is used twice. The
// answers of the checks (kontrolazapisu.h) are in `s.zapisDokladu`; nothing
// here asks again.
#include <QString>
#include <functional>
#include "stock/pohyb/pametokna.h"
#include "stock/pohyb/stavpohybu.h"

class TDotazyUkonu;
struct TTransakceKnihy;

namespace stock::pohyb {

struct VysledekPokusu {
    enum class Stav { Zapsano, Odmitnuto, Selhalo };
    Stav stav = Stav::Selhalo;
    int pokus = 0;            // the attempt that ended the write
    QString chyba;            // the last attempt's error (Selhalo)
    QString zprava;           // the refusal told to the user (Odmitnuto), empty when the writer told it
};

class ZapisPokusy {
public:
    static constexpr int pocetPokusu = 10;

    ZapisPokusy(PametOkna& p, StavPohybu& s, TDotazyUkonu& dotazy);

    // Before each attempt, with its number (the window shows
    // "<n>. pokus o zápis dokladu").
    std::function<void(int)> prubeh;
    // The cash sale's kind (kontrolazapisu.h TypProdeje): a card sale is paid by card.
    int typProdeje = 0;
    // The folder of the backup "doklad1.091" (the work folder); none when empty.
    QString slozkaZalohy;

    // Writes the document. Written: `s.zapisDokladu.zapsano`, `doklad`,
    // `faktura` set, the change log carries "<n>. pokus". Refused or failed:
    // nothing of the document is in the database and the memory tables keep
    // it; after ten failures the change log carries "Doklad se nepodařilo zapsat !".
    VysledekPokusu Zapis();

    // The backup of the document as it was before the first attempt.
    static bool UlozZalohu(const PametOkna& p, const QString& soubor);
    static bool NactiZalohu(PametOkna& p, const QString& soubor);
    static QString souborZalohy(const QString& slozka);

private:
    // One attempt's work in the runner's transactions.
    void pokus(TTransakceKnihy& t);

    PametOkna& p_;
    StavPohybu& s_;
    TDotazyUkonu& dotazy_;
    bool archivniRok_ = false;
    int mesicPoZapisu_ = 0;   // the stock month as the committed attempt left it
};

} // namespace stock::pohyb
