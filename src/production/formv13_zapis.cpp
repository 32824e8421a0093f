// The production order book's entry, check and write of an order, and the
// cancelling of orders.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "books/dotazyoknem.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/text/texts.h"

using namespace prikazyokno;

void TFormV13::DetailSetFocus()
{
    // The order is read just when page 1 is in front and no entry is open: nactiPrikaz loads
    // prikaz_ from the database and would overwrite lines being edited.
    if (PageControl1->currentIndex() == 1 && !upravy()) nactiPrikaz();
}

void TFormV13::StartProhlizeni()
{
    oprava_ = prikazy::OpravaUkonceni::Zadna;
    puvodniUkonceni_ = {};
    doplnovani_ = false;
    rozpisNacten_ = false;
    btnKopirovat->setText(txtP13("Kopírovat"));
    zmeny_.clear();
    zobrazZmeny();
    if (PageControl1->currentIndex() == 1) nactiPrikaz();
    nastavPristup();
}

// The start states are built here for both modes. With bF2 prikaz_ starts empty; otherwise the
// order is read again, and puvodni_ keeps its lines as they were before the edit, for PripravZapis
// to hand over beside the changed ones.
void TFormV13::StartPorizeni()
{
    oprava_ = prikazy::OpravaUkonceni::Zadna;
    zmeny_.clear();
    zobrazZmeny();
    if (bF2) {
        // a new order is priced in the firm's own currency, at rate 1
        prikaz_ = {};
        prikaz_.mena = UpravMenu(TH002.Mena.str()).left(3);
        prikaz_.kurz = Currency::fromInt(1);
        puvodni_.clear();
    } else {
        nactiPrikaz();
        puvodni_ = prikaz_.radky;
    }
    // The closing date and the header are remembered before the user can touch them, since later
    // comparisons need the values the entry began with.
    puvodniUkonceni_ = prikaz_.datumUkon;
    hlavickaLogu_ = prikazy::PoleHlavicky(prikaz_);
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    zobrazHlavicku();
    zobrazRadky();
    nastavPristup();
    zapamatujRadek(GridRadky->currentRow());
    if (QLineEdit* e = pole.value(bF2 ? QStringLiteral("CISLOVP") : QStringLiteral("ZAKAZKA"))) e->setFocus();
}

void TFormV13::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    // Closing the cell editor first brings a text still being typed into the lines before they are
    // checked.
    ui::UkonciEditorBunky(GridRadky);
    // an edit left with Enter or by the button: its value counts
    for (auto it = pole.begin(); it != pole.end(); ++it)
        if (!it.value()->isReadOnly() && naVstupu_.value(it.value()) != it.value()->text()) {
            // naVstupu_ holds the text a field had when it got the focus. It is brought up to date
            // before zmenaPole runs, so a field already handled no longer counts as changed.
            naVstupu_.insert(it.value(), it.value()->text());
            zmenaPole(it.key());
        }
    zalogujHlavicku();
    prikaz_.poznamka = MemoPoznamka->toPlainText();
    TDotazyOknem otazky;
    QString zprava;
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // A failed check stops the write even when zprava is empty; the message box is then left out.
    if (!prikazy::KontrolaPrikazu(tr, prikaz_, otazky, zprava)) {
        if (!zprava.isEmpty()) ui::ShowMessage(zprava);
        chybaZap = true;
        return;
    }
    // The duplicate test belongs to a new order alone, because an order being corrected is in the
    // book already.
    if (bF2 && prikazy::ExistujePrikaz(tr, prikaz_.cisloVP)) {
        ui::ShowMessage(txtP13("Výrobní příkaz %1 je již v knize zapsán !").arg(prikaz_.cisloVP));
        chybaZap = true;
        return;
    }
    if (prikaz_.radky.empty() && !ui::Question(txtP13("Výrobek nemá rozpis materiálu !\rOpravdu chcete zapsat výrobní příkaz ?")))
        chybaZap = true;
}

// The operation built by UkonZapisu replaces u as a whole, so zmena, klice, popis and seznam, set
// by the caller, are carried over first. The work is then wrapped: dokoncit turns true after prace
// has returned, and stays false if prace throws. The lambda holds dokoncit by reference, so it
// must run while the caller's variable still exists.
void TFormV13::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    auto z = std::make_shared<prikazy::ZapisPrikazu>();
    z->prikaz = prikaz_;
    z->puvodni = bF9 ? puvodni_ : std::vector<RadekPrikazu>{};
    z->oprava = bF9 ? oprava_ : prikazy::OpravaUkonceni::Zadna;
    z->puvodniUkonceni = puvodniUkonceni_;
    z->texty = zmeny_;
    z->cu = TH002.CU;
    z->dph2 = TH002.DPH2 > 0 ? TH002.DPH2 : 21;
    z->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    TUkonKnihy zapis = prikazy::UkonZapisu(z);
    zapis.zmena = u.zmena;
    zapis.klice = u.klice;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    auto prace = u.prace;
    u.prace = [this, prace, z, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = z->prikaz.cisloVP;
        dokoncit = true;
    };
}

// zrusit stays false on each path, because the deletion is done here through ZrusPrikaz and the
// list is refreshed at the end. The order is read in a short transaction of its own, closed before
// a question waits for the user; an order not found comes back with an empty number and ends the
// method.
void TFormV13::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (upravy()) return;
    const QString c = aktualniPrikaz();
    if (c.isEmpty()) return;
    Prikaz p;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        p = prikazy::NactiPrikaz(tr, c).value_or(Prikaz{});
    }
    if (p.cisloVP.isEmpty()) return;
    if (const QString d = prikazy::DuvodBezVymazu(p); !d.isEmpty()) return ui::ShowMessage(d);
    if (!ui::Question(txtP13("Opravdu chcete vymazat položku %1 z knihy výrobních příkazů ?").arg(c))) return;
    const bool dalsi = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    db::Transaction rok(DataModule1->pFIBDBData);
    TProvadecUkonu provadec(rok, dalsi ? &DataModule1->TransDalsiRok : nullptr);
    const TVysledekUkonu v = prikazy::ZrusPrikaz(provadec, p, TH002.CU, dalsi);
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    btnObnovitClick();
}

// konecTisk is set even for a name that matches nothing. The last test takes the remaining TVPRIK2
// names: TVPRIK21 has 1 at index 7 and goes to tiskSouhrnu, while 3, 4 and 5 are kept out. The
// length test comes first because the bare TVPRIK2 has no index 7.
void TFormV13::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = true;
    const QString r = rname.trimmed().toUpper();
    if (r.startsWith(QLatin1String("TVPRIK31"))) tiskPlanu(zpus, rname);
    else if (r.startsWith(QLatin1String("TVPRIK61"))) tiskNedokoncene(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK11"))) tiskVydejnihoListu(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK41"))) tiskStavuVyrobku(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK33"))) tiskRozboruVydeje(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK34"))) tiskVyhodnoceniVyroby(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK32"))) tiskRozboruCen(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK53"))) tiskMezdSestav(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK23"))) tiskPlanuVydeje(zpus, rname);
    else if (r.startsWith(QLatin1String("TVPRIK25"))) tiskPorovnaniVydeje(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK24"))) tiskPoradiVydeje(zpus);
    else if (r.startsWith(QLatin1String("TVPRIK51")) || r.startsWith(QLatin1String("TVPRIK52"))) tiskPrehleduMezd(zpus, rname);
    else if (r.startsWith(QLatin1String("TVPRIK2")) && !(r.size() >= 8 && QStringLiteral("345").contains(r[7])))
        tiskSouhrnu(zpus, rname);
}

void TFormV13::btnF6Click(QObject* sender)
{
    if (btnF6 && btnF6->isEnabled()) TFormH90::btnF6Click(sender);
}
