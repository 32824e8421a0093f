/*
 * Takes a stock card transcript from its options to the report. Both entry points keep one order:
 * fill a TFormSD8, show it if asked, turn it into options, load the movements into the memory
 * table DATP1 inside a VCteniFirmy read, tell how many movements were left out, then print. A
 * refused option, an empty choice or an exception ends the run with a message before printing
 * starts.
 */
#include "stock/karty/opiskarty_okno.h"
#include <QCheckBox>
#include <QLineEdit>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "stock/karty/formsd8.h"
#include "stock/tisk/opiskarty.h"

namespace stock {

namespace {

// Copied from the shared TS001 record at the moment of loading, so a later change there reaches
// the next transcript.
opis::NastaveniOpisu nastaveni()
{
    opis::NastaveniOpisu n;
    n.datum0101 = TS001.Datum0101;
    n.pocDmCena = TS001.PocDmCena;
    n.sazbaSDL = TS001.SazbaSDL;
    n.sazbaSDV = TS001.SazbaSDV;
    return n;
}

// The job holds only a pointer to `radky`, so the table must live until SpustSestavu returns; both
// callers keep it as a local. The template name goes in twice, as the job's name and as the first
// report parameter.
void tiskni(const QString& sablona, const QStringList& parametry, MemTable& radky, int zpus)
{
    TiskovaUloha uloha;
    uloha.nazev = sablona;
    uloha.parametry = QStringList{sablona} + parametry;
    uloha.radky = &radky;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void odmitnuto(int pocet)
{
    if (pocet > 0)
        TDotazyOknem().Oznameni(QStringLiteral("Do opisu skladové karty nešlo zařadit ") + QString::number(pocet)
                        + QStringLiteral(" pohybů, v tisku chybí !"));
}

} // namespace

void OpisSklKarty(QWidget* rodic, int zpus, bool zadani, int sklad, const QString& cislo, const QString& nazev,
                  const QString& popis, const QString& mj)
{
    if (cislo.trimmed().isEmpty()) return;
    TFormSD8 d(false, rodic);
    d.setWindowTitle(QStringLiteral("Opis skladové karty ") + QString::number(sklad) + QLatin1Char(' ') + cislo);
    if (zadani && SpustDialog(d) != QDialog::Accepted) return;
    opis::VolbyOpisu v;
    // Runs without the dialog too: the form is then never shown, but its presets are still read
    // and checked here.
    const QString chyba = d.volby(v);
    if (!chyba.isEmpty()) {
        TDotazyOknem().Oznameni(chyba);
        return;
    }
    MemTable datP1(QStringLiteral("DATP1"));
    opis::StavKarty pocatek;
    int odmitnute = 0;
    try {
        odmitnute = VCteniFirmy(
            [&](db::Transaction& tr) { return opis::NactiOpisKarty(tr, sklad, cislo, v, nastaveni(), datP1, pocatek); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Opis skladové karty ") + cislo + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    odmitnuto(odmitnute);
    // `pocatek` is filled during the load, so the parameters can be put together only after it.
    tiskni(opis::SablonaOpisu(v),
           opis::ParametryOpisu(TH002.Nazev.str(), sklad, cislo, v, nazev, popis, mj, pocatek, TS001.PocDmMnoz,
                                TS001.PocDmCena),
           datP1, zpus);
}

void OpisSklKarty1(QWidget* rodic, int zpus, bool zadani, int sklad, const QString& cislo, const QStringList& seznC)
{
    TFormSD8 d(true, rodic);
    d.setWindowTitle(QStringLiteral("Opis skladové karty ") + QString::number(sklad) + QLatin1Char(' ') + cislo);
    d.EditSklad1->setText(sklad > 0 ? QString::number(sklad) : QString());
    d.EditCislo1->setText(cislo);
    d.CheckBoxOznacene->setEnabled(!seznC.isEmpty());
    // Ticked only when the dialog will be shown. Without the dialog it stays off, and the one card
    // `cislo` is printed even if `seznC` has keys.
    d.CheckBoxOznacene->setChecked(!seznC.isEmpty() && zadani);
    if (zadani && SpustDialog(d) != QDialog::Accepted) return;
    opis::VolbyOpisu v;
    const QString chyba = d.volby(v);
    if (!chyba.isEmpty()) {
        TDotazyOknem().Oznameni(chyba);
        return;
    }
    MemTable datP1(QStringLiteral("DATP1"));
    int odmitnute = 0;
    try {
        const bool nalezeno = VCteniFirmy([&](db::Transaction& tr) {
            QStringList klice;
            // The tick wins over the ranges, and the ranges are used only after the dialog. With
            // three marked keys and the tick removed, the cards come from the ranges.
            if (d.CheckBoxOznacene->isChecked()) klice = seznC;
            else if (zadani) klice = opis::KartyRozsahu(tr, sklad, v);
            else klice = {opis::KlicKarty(sklad, cislo)};
            // No cards is an ordinary result, not an exception; the message waits until the read
            // has ended.
            if (klice.isEmpty()) return false;
            odmitnute = opis::NactiOpisKaret(tr, sklad, klice, v, nastaveni(), datP1);
            return true;
        });
        if (!nalezeno) {
            TDotazyOknem().Oznameni(QStringLiteral("Nebyla vybrána žádná položka pro opis skladové karty !"));
            return;
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Opis skladových karet: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
        return;
    }
    odmitnuto(odmitnute);
    tiskni(opis::SablonaOpisuKaret(v), opis::ParametryOpisuKaret(TH002.Nazev.str(), sklad, cislo, v), datP1, zpus);
}

} // namespace stock
