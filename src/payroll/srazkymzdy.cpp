/*
 * Runs the two deduction dialogs over a wage record held in memory. Both functions follow one
 * path: the figures are gathered and checked, a refusal or question goes out through `dotazy`, the
 * dialog is prepared and run, and its result is put into the record. The record changes only after
 * the dialog has ended with a taking result, so a refusal or cancel leaves it as it was. The
 * return value tells the caller whether a recalculation is due.
 */
#include "payroll/srazkymzdy.h"
#include "books/provadecukonu.h"
#include "payroll/formmd8.h"
#include "payroll/formmdd.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/exekuce.h"
#include "payroll/vypocet/stravenky.h"
#include "payroll/vypocet/zaznammzdy.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"

namespace {

QString jmenoPracovnikaSrazky(const ZaznamMzdy& z) { return (z.Prijmeni.trimmed() + QLatin1Char(' ') + z.Jmeno.trimmed()).trimmed(); }

} // namespace

bool VypocetExekuce(QWidget* parent, ZaznamMzdy& z, TDotazyUkonu& dotazy)
{
    // Declared outside the try block because the figures are used long after the read-only
    // transaction, which ends with that block and so is not open while the dialog waits for the
    // user.
    mzdy::PodkladyExekuce p;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        p = mzdy::NactiPodkladyExekuce(tr, z.CPracov, z.Obdobi);
    } catch (const db::DbError& e) {
        dotazy.Oznameni(QStringLiteral("Údaje pracovníka pro výpočet exekuce nelze načíst !\r") + QString::fromUtf8(e.what()));
        return false;
    }
    // Without the amounts of the period every wage would look seizable.
    if (!p.chybiHodnoty.isEmpty()) {
        dotazy.Oznameni(p.chybiHodnoty);
        return false;
    }

    TFormMD8::Vstup v;
    v.CPracov = z.CPracov;
    v.JmenPrac = jmenoPracovnikaSrazky(z);
    // The base is the net wage plus the sickness compensation: 20000 and 3000 give 23000, and a
    // bonus of 1200 confirmed below makes it 24200. The sum lives in `v` only; `z` is not touched.
    v.CiMzda = z.CiMzda + z.NahrNemKc;
    // The tax bonus is seized only under an order on another money claim.
    if (z.Bonus > Currency()
        && dotazy.Otazka(QStringLiteral("Pozor, zaměstnanec má daňový bonus ve výši: %1 Kč !\r"
                                        "Srazit daňový bonus na základě exekučního příkazu k provedení exekuce "
                                        "přikázáním jiné peněžité pohledávky?")
                             .arg(format::currToStr(z.Bonus)),
                         false))
        v.CiMzda += z.Bonus;
    v.Manzel = p.manzel;
    v.PocetOsob = p.detiDan;
    v.PorSrazky = mzdy::SlotExekuce(z);
    v.Obdobi = z.Obdobi;
    v.hodnoty = p.hodnoty;

    TFormMD8 d(parent);
    d.Priprav(v);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    // The slot is read back from the dialog, not from the proposal in `v`.
    return mzdy::VlozExekuci(z, d.PorSrazky, d.vysledek.Celkem);
}

bool VypocetStravenek(QWidget* parent, ZaznamMzdy& z, TDotazyUkonu& dotazy)
{
    mzdy::NastaveniStravenek n;
    n.sazba = TM001.SazStrav;
    n.sazbaPausal = TM001.SazStravPausal;
    n.kod = TM001.KodStrav;
    // Refusal comes before the question, so nobody is asked about a record that cannot take
    // vouchers anyway.
    const QString odmitnuti = mzdy::OdmitnutiStravenek(n, z);
    if (!odmitnuti.isEmpty()) {
        dotazy.Oznameni(odmitnuti);
        return false;
    }
    // An empty text means there is nothing to confirm.
    const QString otazka = mzdy::OtazkaStravenek(z);
    if (!otazka.isEmpty() && !dotazy.Otazka(otazka, false)) return false;

    TFormMDD d(parent);
    d.Priprav(z.CPracov, jmenoPracovnikaSrazky(z), mzdy::NavrhStravenek(n, z));
    const int vysledek = SpustDialog(d);
    // Only this branch needs a free deduction slot and can therefore still fail after the dialog;
    // the flat-rate branch below takes its value unconditionally.
    if (vysledek == TFormMDD::VysledekSrazka) {
        if (mzdy::VlozStravenky(z, n.kod, d.stravenky)) return true;
        dotazy.Oznameni(QStringLiteral("Všechny srážky jsou již využity !"));
        return false;
    }
    if (vysledek == TFormMDD::VysledekPausal) {
        mzdy::VlozPausal(z, d.stravenky);
        return true;
    }
    return false;
}
