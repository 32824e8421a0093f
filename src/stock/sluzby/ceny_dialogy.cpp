// The dialogs of an item's prices opened from the trade windows, and the
// quantity discount over the stock service form's cache.
#include "platform/format.h"
#include "books/provadecukonu.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/sluzby/ceny.h"

namespace stock {

namespace {

// Stands in for a dialog that has not been assigned; titulek is decoded as UTF-8 and becomes the
// start of the notice shown through dotazy.
void cdNeniKDispozici(TDotazyUkonu& dotazy, const char* titulek)
{
    dotazy.Oznameni(QString::fromUtf8(titulek) + QStringLiteral(" zatím není k dispozici."));
}

} // namespace

// One instance for the whole program, handed out by reference. CenikSF1 reads the currency and
// rate from it, so both must be set before that call.
MenaPolozek& menaPolozek()
{
    static MenaPolozek m;
    return m;
}

// The shared set of dialog callbacks, built on the first call. A callback may be unset, so the
// functions below test it before calling it.
DialogyCen& dialogyCen()
{
    static DialogyCen d;
    return d;
}

// Gets the SC06 table from the stock service form and leaves the calculation to the overload that
// takes a table. Without the form or the table the result is zero.
Currency MnozSleva(const QString& mena, Currency kc)
{
    if (!FormS01) return {};
    MemTable* sc06 = nullptr;
    QString klice;
    FormS01->NastavCis(QStringLiteral("SC06"), sc06, klice);
    return sc06 ? MnozSleva(*sc06, mena, kc) : Currency();
}

void VypocetRabatu(int sklad, const QString& cislo, Currency zpcena, Currency zpcenad, Currency zsleva,
                   TDotazyUkonu& dotazy)
{
    const DialogyCen& d = dialogyCen();
    if (!d.vypocetRabatu) return cdNeniKDispozici(dotazy, "Výpočet rabatů položky");
    VstupRabatu v;
    v.Sklad = sklad;
    v.Cislo = cislo;
    v.ZakPCena = zpcena;
    v.ZakPCenaD = zpcenad;
    v.ZakSleva = zsleva;
    // The one input that comes from the TS001 settings and not from the caller.
    v.minProcPri = TS001.MinProcPri;
    d.vypocetRabatu(v);
}

// Opens the price offer and reports its modal result in eb; cisloP and mnozP are outputs only.
void CenikSF1(int& eb, int vybSkl, int vybCen, int sklad, const QString& cislo, const QString& nazev, QString& cisloP,
              Currency& mnozP, TDotazyUkonu& dotazy)
{
    // Cleared before anything can return, so the caller never sees an item or quantity left from
    // an earlier call.
    cisloP.clear();
    mnozP = Currency();
    const DialogyCen& d = dialogyCen();
    if (!d.cenovaNabidka) {
        // The caller must see an ordinary cancel here, since no dialog ran to give a result.
        eb = ui::Cancel;
        return cdNeniKDispozici(dotazy, "Cenová nabídka");
    }
    VstupNabidky v;
    v.vyberSkl = vybSkl;
    v.vyberCen = vybCen;
    v.sklad = sklad;
    v.cislo = cislo;
    v.nazev = nazev;
    v.vypoc = true;
    v.mena = menaPolozek().SklPolMena;
    // Four decimals, padded on the left to nine characters: a rate of 25.5 takes seven and gets
    // two leading blanks. A longer text is not cut.
    v.kurz = format::formatCurrency(QStringLiteral("#,##0.0000"), menaPolozek().SklPolKurz).rightJustified(9);
    const VysledekNabidky r = d.cenovaNabidka(v);
    eb = r.modalResult;
    // Only result 21 carries an item and a quantity back; with any other they stay empty and zero.
    if (eb == 21) {
        cisloP = r.cisloP;
        mnozP = r.mnozP;
    }
}

void UkazInfoCeny(const QString& cislo, TDotazyUkonu& dotazy)
{
    const DialogyCen& d = dialogyCen();
    if (!d.infoCeny) return cdNeniKDispozici(dotazy, "Informace o cenách položky");
    d.infoCeny(cislo);
}

// Unlike the other dialogs, a missing one does not end the action: the same decision is asked as a
// plain question, so the caller gets an answer either way.
bool PotvrdNizkouCenu(const VstupNizkeCeny& v, TDotazyUkonu& dotazy)
{
    const DialogyCen& d = dialogyCen();
    if (d.nizkaCena) return d.nizkaCena(v);
    return dotazy.Otazka(QStringLiteral("Upozornění - nízká prodejní cena !\rProdejní cena bez DPH ") + format::currToStr(v.pc)
                             + QStringLiteral(" je nižší než pořizovací cena.\rPotvrzujete nízkou prodejní cenu ?"),
                         false);
}

} // namespace stock
