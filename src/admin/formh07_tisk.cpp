// The prints of the users window: the user list and the overviews of the menu,
// book and firm rights, chosen in the print dialog.
#include <QInputDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>
#include "admin/formh07.h"
#include "admin/tiskyuzivatelu.h"
#include "books/provadecukonu.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/printing/tisk.h"

namespace {

// Prints the reports of the users window. btnTiskClick lets the user pick a report and an output
// in the dialog, PripravDataTisk has the in-memory table datTisk_ filled for the chosen report
// name, and SpustSestavu gets a job that points at that table. A refused action or a missing
// current user comes back through konecTisk and ends the run before the report starts.
QString txtH07T(const char* t) { return QString::fromUtf8(t); }

// The list when the installation's print rows are missing (an older system database).
void vychoziSeznamH07(TPoleTisku& pole, int& pocet)
{
    const char* const sestavy[][2] = {{"TUZIVP11", "Seznam uživatelů"}, {"TUZIVP12", "Práva přístupu - menu"},
                                      {"TUZIVP13", "Práva přístupu - knihy"}, {"TUZIVP14", "Práva přístupu - firmy"}};
    pocet = 0;
    for (const auto& s : sestavy) {
        pole[size_t(pocet)].NAZEV = QLatin1String(s[0]);
        // pocet serves as the row index and ends as the count: the first pass writes row 0 and
        // leaves 1, the fourth writes row 3 and leaves 4.
        pole[size_t(pocet++)].POPIS = txtH07T(s[1]);
    }
}

} // namespace

void TFormH07::btnTiskClick()
{
    if (bF2 || bF9) return;
    TPoleTisku pole{};
    int pocet = 0;
    TiskInit(QStringLiteral("H011"), pole, pocet, 3);
    if (pocet == 0) vychoziSeznamH07(pole, pocet);
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(pole, pocet);
    d->setWindowTitle(txtH07T("Opis nastavení práv uživatelů"));
    d->Edit2->clear();
    d->Edit3->clear();
    d->csestavy = stranka();
    const int zpus = SpustDialog(*d);
    // A result of 20 or less ends without a print. The row must also lie in the filled part of
    // pole: with pocet 4, rows 0 to 3 pass.
    if (zpus <= 20 || d->csestavy < 0 || d->csestavy >= pocet) return;
    TiskovaUloha uloha;
    uloha.nazev = pole[size_t(d->csestavy)].NAZEV.str().trimmed();
    uloha.parametry = {uloha.nazev, TH002.Nazev.str()};
    uloha.kopie = std::max(1, d->SpinEditKopie->value());
    uloha.odStranky = d->SpinEditOd->value();
    uloha.doStranky = d->SpinEditDo->value();
    uloha.mailAdresa = d->Edit2->text();
    uloha.mailPredmet = d->Edit3->text();
    uloha.tiskarna = AktualniTiskarna();
    bool konecTisk = false;
    PripravDataTisk(zpus, uloha.nazev, konecTisk);
    if (konecTisk) return;
    // The form keeps ownership of the table and the job only borrows the pointer, so datTisk_ must
    // stay alive while the report runs.
    uloha.radky = datTisk_.get();
    SpustSestavu(uloha, zpus);
}

// Turns a refusal thrown while the rows are prepared into a message and konecTisk, so the caller
// has one flag to test for both ways of stopping.
void TFormH07::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    try {
        pripravRadkyTisku(zpus, rname, konecTisk);
    } catch (const TOdmitnutiUkonu& e) {
        ui::ShowMessage(e.zprava);
        konecTisk = true;
    }
}

void TFormH07::pripravRadkyTisku(int zpus, const QString& rname, bool& konecTisk)
{
    Q_UNUSED(zpus);
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    const TTiskyUzivatelu tisky(DataModule1->pFIBDBSys, DataModule1->pFIBDBData);
    // Trimmed and upper-cased, so a name stored as "tuzivp13 " still selects TUZIVP13.
    const QString r = rname.trimmed().toUpper();
    if (r == QLatin1String("TUZIVP13")) return tisky.PravaKnih(*datTisk_);
    if (r == QLatin1String("TUZIVP14")) return tisky.PravaFirem(*datTisk_);
    // The user list is the fallback for names not matched here; the rest of the method belongs to
    // TUZIVP12 alone.
    if (r != QLatin1String("TUZIVP12")) return tisky.SeznamUzivatelu(*datTisk_);
    TVolbyTiskuPrav v;
    if (ui::Question(txtH07T("Tisknout pouze aktuálního uživatele ?"))) {
        if (!aktualni()) {
            konecTisk = true;
            return;
        }
        v.cu = aktualni()->cu;
    }
    v.jenPlatna = ui::Question(txtH07T("Tisknout jen platná oprávnění ?"));
    QInputDialog podminka(this);
    podminka.setObjectName(QStringLiteral("PodminkaTisku"));
    podminka.setWindowTitle(txtH07T("Zadání podmínky tisku (Skl, Mzd, ...)"));
    podminka.setLabelText(txtH07T("Zadej podmínku:"));
    // Cancelling this question does not cancel the print: skupina just keeps its initial value.
    if (SpustDialog(podminka) == QDialog::Accepted) v.skupina = podminka.textValue().trimmed();
    tisky.PravaMenu(v, PopisPolozkyMenu, TH002.JU, *datTisk_);
}
