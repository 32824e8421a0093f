// The production order book's issue-order list (TVPRIK24): the material and
// wage lines of the marked or current orders in the order the store issues
// them, priced.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "production/poradivydeje.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

using namespace prikazyokno;

namespace {

// Refills the given table with one text row per order line. The form keeps that table between
// prints, so its structure is rebuilt at each call.
void naplnPoradi(MemTable& t, const std::vector<poradivydeje::RadekPoradi>& radky)
{
    // Amounts are stored as formatted text, so these are text widths. The names must match those
    // in the pairs below, because the values are assigned by name.
    static const MemFieldSpec pole[] = {
        {"CISLOVP", MemFieldType::String, 15}, {"TERMIN", MemFieldType::String, 10}, {"CISLO", MemFieldType::String, 15},
        {"NAZEV", MemFieldType::String, 15},   {"POPIS", MemFieldType::String, 40},  {"MJ", MemFieldType::String, 3},
        {"SKUP", MemFieldType::String, 1},     {"PORADI", MemFieldType::String, 6}, {"MNOZ", MemFieldType::String, 20},
        {"CENA", MemFieldType::String, 20},    {"KCMAT", MemFieldType::String, 20},  {"KCMZD", MemFieldType::String, 20}};
    t.clearFields();
    t.addFields(pole);
    t.Open();
    for (const poradivydeje::RadekPoradi& r : radky) {
        t.Append();
        // An invalid term becomes an empty text. Quantities get three decimals and money two.
        const std::pair<const char*, QString> h[] = {
            {"CISLOVP", r.cisloVP}, {"TERMIN", r.termin.isValid() ? r.termin.date().toString(QStringLiteral("dd.MM.yyyy")) : QString()},
            {"CISLO", r.cislo}, {"NAZEV", r.nazev}, {"POPIS", r.popis}, {"MJ", r.mj}, {"SKUP", r.skup},
            {"PORADI", QString::number(r.poradi)}, {"MNOZ", textCesky(r.mnoz, 3)}, {"CENA", textCesky(r.cena, 2)},
            {"KCMAT", textCesky(r.kcMat, 2)}, {"KCMZD", textCesky(r.kcMzd, 2)}};
        for (const auto& [n, v] : h) t.NastavPole(QLatin1String(n), v);
        t.Post();
    }
    // Filling leaves the cursor at the last row; the print gets the table from the first one.
    t.First();
}

} // namespace

void TFormV13::tiskPoradiVydeje(int zpus)
{
    const QStringList prikazy = prikazyTisku();
    if (prikazy.isEmpty()) return;
    // The answer goes both to the row calculation and into the heading text, so the printed sheet
    // says which order was used.
    const bool podleInfoA = ui::Question(txtP13("Provést upravený výpočet pořadí výdeje ?"));
    if (!DatListu_) DatListu_ = std::make_unique<MemTable>(QStringLiteral("DatListu"));
    {
        // The block closes the reading transaction before any message or print window can wait for
        // the user.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        naplnPoradi(*DatListu_, poradivydeje::RadkyPoradi(tr, prikazy, podleInfoA));
    }
    if (DatListu_->IsEmpty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TVPRIK24");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), prikazy.join(QStringLiteral(", ")), TH002.Uzivatel.str(),
                                  podleInfoA ? txtP13("pořadí výdeje podle InfoA") : txtP13("pořadí výdeje podle Stat2")};
    // The job holds a bare pointer; the table stays owned by DatListu_, which outlives this call.
    uloha.radky = DatListu_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
