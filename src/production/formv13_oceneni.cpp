// The print "TVPRIK61" of the production order book: the valuation of the
// production in progress on a day asked for, standard or adjusted, with the
// wages and the journal's coefficients on request.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QApplication>
#include <QInputDialog>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "production/nedokoncenavyroba.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"

using namespace prikazyokno;

namespace {

// Turns a chosen day into a printed valuation: tiskNedokoncene asks its questions, has the rows
// computed in a read-only transaction, copies them as text into the memory table DatOceneni_ and
// hands that to the report. The helpers supply the proposed day, the accounts and the texts, where
// a missing date or amount becomes an empty string. The answer to the first question runs through
// the whole path: it decides the proposed day, which computation runs, whether coefficients are
// offered and how many parameters the report gets.
QString denO(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
// An amount that was not computed prints as blank, while a computed zero prints as 0,00.
QString kcO(const std::optional<Currency>& c) { return c ? textCesky(*c, 2) : QString(); }

// The last day of the stock period's month, or of the month before it.
QDate konecObdobi(bool predchozi)
{
    const int obdobi = TS001.Obdobi;
    QDate d(obdobi / 100, obdobi % 100, 1);
    if (!d.isValid()) d = QDate(2000, 1, 1);
    if (predchozi) d = d.addMonths(-1);
    // The day is still the first of the month here, so adding the month's length less one lands on
    // its last day.
    return d.addDays(d.daysInMonth() - 1);
}

// Starts from the default accounts and replaces only the lists for which the settings hold some
// text, so a blank setting keeps its default instead of emptying the list.
nedokoncena::UctyOceneni uctyOceneni()
{
    nedokoncena::UctyOceneni u = nedokoncena::VychoziUcty();
    auto nastav = [](QStringList& cil, const QString& text) {
        if (!text.trimmed().isEmpty()) cil = nedokoncena::SeznamKodu(text);
    };
    nastav(u.material, TV001.VP_UctyMat);
    nastav(u.mzdy, TV001.VP_UctyMzdy);
    nastav(u.rezie, TV001.VP_UctyRezie);
    nastav(u.strediska, TV001.VP_StredVyr);
    return u;
}

} // namespace

// Cancelling the date dialog ends the print without a message, but answering no to a question only
// selects the other variant.
void TFormV13::tiskNedokoncene(int zpus)
{
    const bool upravena = ui::Question(txtP13("Provést upravený výpočet nedokončené výroby"));
    QInputDialog dotaz(this);
    dotaz.setObjectName(QStringLiteral("DialogKeDni"));
    dotaz.setWindowTitle(txtP13("Nedokončená výroba"));
    dotaz.setLabelText(txtP13("Ke dni:"));
    dotaz.setTextValue(denO(konecObdobi(upravena)));
    if (SpustDialog(dotaz) != QDialog::Accepted) return;
    const QString typ = dotaz.textValue().trimmed();
    const QDate den = datumP(typ);
    if (!den.isValid()) return ui::ShowMessage(txtP13("Chybné zadání datumu !"));
    const bool mzdy = ui::Question(txtP13("Včetně výpočtu mzdových nákladů ?"));
    // The coefficients belong to the standard computation, so the question is not even put for the
    // adjusted one.
    const bool koef = !upravena && ui::Question(txtP13("Včetně výpočtu mezd a režie koeficientem ?"));
    nedokoncena::Oceneni o;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // read only: the scratch rows go with the transaction
        o = upravena ? nedokoncena::Upravene(tr, den, mzdy) : nedokoncena::Standardni(tr, den, mzdy, koef, uctyOceneni());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // The rows are kept even when there are none, so the member matches the last computation.
    oceneni_ = o.radky;
    if (o.radky.empty()) return ui::ShowMessage(txtP13("Žádná nedokončená výroba ke dni %1 !").arg(denO(den)));
    if (!DatOceneni_) DatOceneni_ = std::make_unique<MemTable>(QStringLiteral("DatOceneni"));
    static const MemFieldSpec pole[] = {
        {"CISLOVP", MemFieldType::String, 15},  {"NAZEV", MemFieldType::String, 15},     {"ZAKAZKA", MemFieldType::String, 20},
        {"DATZARDOV", MemFieldType::String, 10}, {"TERMIN", MemFieldType::String, 10},   {"DATUMUKON", MemFieldType::String, 10},
        {"DATUM1", MemFieldType::String, 10},   {"KC", MemFieldType::String, 20},        {"KCMZDY", MemFieldType::String, 20},
        {"KCMZD1", MemFieldType::String, 20},   {"KCREZ1", MemFieldType::String, 20}};
    DatOceneni_->clearFields();
    DatOceneni_->addFields(pole);
    DatOceneni_->Open();
    for (const nedokoncena::RadekOceneni& r : o.radky) {
        DatOceneni_->Append();
        // The pairs name their fields, so their order is free, but each name must be among the
        // fields defined above. An order number of zero prints as blank.
        const std::pair<const char*, QString> h[] = {
            {"CISLOVP", r.cisloVP}, {"NAZEV", r.nazev}, {"ZAKAZKA", r.zakazka ? QString::number(r.zakazka) : QString()},
            {"DATZARDOV", denO(r.datZarDov)}, {"TERMIN", denO(r.termin)}, {"DATUMUKON", denO(r.datumUkon)},
            {"DATUM1", denO(r.datum1)}, {"KC", kcO(r.kc)}, {"KCMZDY", kcO(r.kcMzdy)}, {"KCMZD1", kcO(r.kcMzd1)},
            {"KCREZ1", kcO(r.kcRez1)}};
        for (const auto& [n, t] : h) DatOceneni_->NastavPole(QLatin1String(n), t);
        DatOceneni_->Post();
    }
    DatOceneni_->First();
    TiskovaUloha uloha;
    uloha.nazev = o.sablona;
    // The day is passed as the user typed it, not in the normalised form used by the message.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), typ};
    // The two coefficients with four decimals come after the three common parameters, and only the
    // standard report gets them.
    if (!upravena) uloha.parametry << o.koefMzdy.toString(4, QLatin1Char(',')) << o.koefRezie.toString(4, QLatin1Char(','));
    uloha.radky = DatOceneni_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
