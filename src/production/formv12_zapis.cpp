// The bill-of-materials book's entry and write, the clipboard of lines (copy,
// paste, delete, the stack) and the cancelling of whole bills.
#include "production/formv12.h"
#include "production/formv12_p.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"

using namespace kusovnikokno;

// The lines are reread only outside an edit; in one, rereading would replace what the user has
// typed.
void TFormV12::DetailSetFocus()
{
    if (PageControl1->currentIndex() == 1 && !upravy()) {
        nactiRadky();
        GridRadky->setFocus();
    }
}

void TFormV12::StartProhlizeni()
{
    btnKopirovat->setEnabled(true);
    btnZameny->setEnabled(true);
    btnVlozit->setEnabled(false);
    GridRadky->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRadky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Read before the delete button is set, because its state follows the marks that are left
    // after the reading.
    nactiRadky();
    btnSmazat->setEnabled(!oznacene_.isEmpty());
}

void TFormV12::StartPorizeni()
{
    // nactiRadky does not keep the marks, so they are carried over it. btnSmazatClick depends on
    // this: it enters the edit with lines marked and then deletes them by those same ids.
    const QSet<int64_t> oznacene = oznacene_;
    nactiRadky();
    oznacene_ = oznacene;
    btnKopirovat->setEnabled(true);
    btnVlozit->setEnabled(true);
    btnSmazat->setEnabled(true);
    btnZameny->setEnabled(false);
    GridRadky->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridRadky->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Drawn once the marks are back and the edit has begun, so that the grid shows both.
    zobrazRadky();
    // An edit keeps one line without a component at the end for typing. A bill of three lines gets
    // a fourth, and the cursor is put on it in row 3.
    if (radky_.empty() || !radky_.back().polNiz.isEmpty()) pridejPrazdny();
    if (PageControl1->currentIndex() != 1) PageControl1->setCurrentIndex(1);
    GridRadky->setFocus();
    GridRadky->setCurrentCell(radky_.empty() ? 0 : int(radky_.size()) - 1, kCislo);
}

// The base class checks first, and its error ends the check. The first faulty line then stops the
// write with its message; later lines are not looked at.
void TFormV12::KontrolaPredZap()
{
    TFormH90::KontrolaPredZap();
    if (chybaZap) return;
    // Closing the cell editor hands its text to the line, so the check sees the value still being
    // typed.
    ui::UkonciEditorBunky(GridRadky);
    for (const RadekKus& r : radky_)
        if (const QString chyba = kusovniky::KontrolaRadku(cislo_, r); !chyba.isEmpty()) {
            ui::ShowMessage(chyba);
            chybaZap = true;
            return;
        }
}

// Replaces the caller's operation with the bill's write. The data sits in a shared object, so it
// lives as long as the operation that uses it.
void TFormV12::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    dokoncit = false;
    auto z = std::make_shared<kusovniky::ZapisKusovniku>();
    z->polVys = cislo_;
    // Moves the texts of the line being edited into texty_ and ends its edit, so TextyZapisu below
    // does not add them a second time.
    ulozUpravu();
    // Lines without a component, such as the blank one at the end, are not written.
    for (const RadekKus& r : radky_)
        if (!r.polNiz.isEmpty()) z->radky.push_back(r);
    z->texty = TextyZapisu();
    z->cu = TH002.CU;
    z->dalsiRok = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    TUkonKnihy zapis = kusovniky::UkonZapisu(z);
    // u is overwritten as a whole below, so the four values the caller had put in it must be
    // carried over first.
    zapis.zmena = u.zmena;
    zapis.klice = u.klice;
    zapis.popis = u.popis;
    zapis.seznam = u.seznam;
    u = zapis;
    // The work is copied out before u.prace is replaced; a wrapper calling u.prace would call
    // itself without end.
    auto prace = u.prace;
    // dokoncit is captured by reference, so the caller's variable must still exist when the work
    // runs. It turns true, and klic1 gets the bill's number, only after the write has returned; an
    // exception from it leaves both as they were.
    u.prace = [this, prace, &dokoncit](TTransakceKnihy& t) {
        prace(t);
        klic1 = cislo_;
        dokoncit = true;
    };
}

void TFormV12::btnKopirovatClick()
{
    const QString polozka = upravy() ? cislo_ : aktualniPolozka();
    if (polozka.isEmpty()) return;
    // Outside an edit the lines in memory may belong to an item shown earlier, so they are reread
    // when the current row is another one.
    if (!upravy() && polozka != cislo_) nactiRadky();
    QString skup = EditSkupina->text().trimmed().toUpper();
    // "*" stands for all groups; btnVlozitClick words its question by it.
    if (skup.isEmpty()) skup = QStringLiteral("*");
    std::vector<RadekKus> k;
    for (const RadekKus& r : kusovniky::Kopie(radky_, oznacene_, skup))
        if (!r.polNiz.isEmpty()) k.push_back(r);
    // The stack is replaced, not added to, so a copy that finds no line leaves it empty.
    zasobnik_ = k;
    kCislo_ = polozka;
    kSkup_ = skup;
    LabelKopie->setText(polozka + QLatin1Char(' ') + LabelNazev->text() + QLatin1Char(' ') + LabelPopis->text());
    LabelPocetKopii->setText(QString::number(zasobnik_.size()));
}

// Two questions give three outcomes: yes to the first overwrites, no and then yes appends, no
// twice cancels. A bill without lines is not asked about.
void TFormV12::btnVlozitClick()
{
    if (!upravy()) return;
    ui::UkonciEditorBunky(GridRadky);
    // Must come before lines are removed, as ulozUpravu looks the edited line up by its id in
    // radky_.
    ulozUpravu();
    // the empty line at the end is not part of the bill
    while (!radky_.empty() && radky_.back().polNiz.isEmpty()) radky_.pop_back();
    bool prepsat = true;
    if (!radky_.empty()) {
        const QString otazka = kSkup_ != u"*" ? txtK("Přepsat skupinu položek \"%1\" kusovníku ?").arg(kSkup_)
                                               : txtK("Přepsat všechny položky kusovníku ?");
        if (!ui::Question(otazka)) {
            if (!ui::Question(txtK("Přidat položky do kusovníku ?"))) {
                // The blank line was already taken off above, so cancelling has to put one back.
                zobrazRadky();
                pridejPrazdny();
                return;
            }
            prepsat = false;
        }
    }
    // A bill must not contain its own item. Case is ignored, so "ab1" is left out when pasting
    // into "AB1"; the stack itself keeps the line for other bills.
    std::vector<RadekKus> zasobnik;
    for (const RadekKus& r : zasobnik_)
        if (r.polNiz.compare(cislo_, Qt::CaseInsensitive) != 0) zasobnik.push_back(r);
    if (zasobnik.size() < zasobnik_.size())
        ui::ShowMessage(txtK("Položka %1 nemůže být součástí vlastního kusovníku !").arg(cislo_));
    // Vloz changes radky_ in place, so the state before it is kept for telling which lines went
    // and which came.
    const std::vector<RadekKus> pred = radky_;
    QStringList texty;
    kusovniky::Vloz(radky_, zasobnik, kSkup_, prepsat, idCitac_, texty);
    // the lines overwritten are deleted, the pasted ones posted as new lines
    QSet<int64_t> zustaly, byly;
    for (const RadekKus& r : radky_) zustaly.insert(r.id);
    for (const RadekKus& r : pred) {
        byly.insert(r.id);
        if (zustaly.contains(r.id)) continue;
        // A line not yet posted has given no text of its own, so its removal gives none either.
        if (!neulozene_.contains(r.id) && !r.polNiz.isEmpty()) texty_ << kusovniky::TextZruseni(r);
        neulozene_.remove(r.id);
    }
    for (const RadekKus& r : radky_)
        if (!byly.contains(r.id)) texty_ << kusovniky::TextNove(r);
    zobrazRadky();
    pridejPrazdny();
}

// Deletes the marked lines, or all of them when none is marked. Nothing is written here: the lines
// leave the edit's list, and the bill changes when the edit is saved.
void TFormV12::btnSmazatClick()
{
    const QString polozka = upravy() ? cislo_ : aktualniPolozka();
    if (polozka.isEmpty()) return;
    if (FormH02 && !FormH02->PravoTab(QStringLiteral("V010"), QStringLiteral("FX")))
        return ui::ShowMessage(txtK("Nemáte oprávnění mazat položky v kusovníku !"));
    const bool oznacene = !oznacene_.isEmpty();
    if (!ui::Question(txtK("Položka: %1 - %2 %3\rOpravdu smazat %4 položky kusovníku ?")
                          .arg(polozka, LabelNazev->text(), LabelPopis->text(),
                               oznacene ? txtK("označené") : txtK("všechny"))))
        return;
    if (!oznacene) {
        // the bill emptied: no change texts
        if (!upravy()) btnOpravitClick();
        // btnOpravitClick may fail to begin the edit; nothing is deleted then.
        if (!upravy()) return;
        ui::UkonciEditorBunky(GridRadky);
        ulozUpravu();
        radky_.clear();
        neulozene_.clear();
        zobrazRadky();
        pridejPrazdny();
        return;
    }
    if (!upravy()) {
        btnOpravitClick();
        if (!upravy()) return;
    }
    ui::UkonciEditorBunky(GridRadky);
    // Posts the edited line while it is still in radky_, so a line that stays keeps its change
    // texts.
    ulozUpravu();
    std::vector<RadekKus> zustane;
    for (const RadekKus& r : radky_) {
        if (!oznacene_.contains(r.id)) {
            zustane.push_back(r);
            continue;
        }
        if (!r.polNiz.isEmpty() && !neulozene_.contains(r.id)) texty_ << kusovniky::TextZruseni(r);
        neulozene_.remove(r.id);
    }
    radky_ = zustane;
    oznacene_.clear();
    zobrazRadky();
    // The blank line may have survived the deletion, so a new one is added only when the last line
    // has a component.
    if (radky_.empty() || !radky_.back().polNiz.isEmpty()) pridejPrazdny();
}

void TFormV12::btnZasobnikClick()
{
    if (zasobnik_.empty()) return ui::ShowMessage(txtK("Zásobník je prázdný"));
    static const MemFieldSpec pole[] = {{"TYP_PN", MemFieldType::String, 1}, {"POLNIZ", MemFieldType::String, 15},
                                        {"NAZEV", MemFieldType::String, 15}, {"POPIS", MemFieldType::String, 40},
                                        {"MJ", MemFieldType::String, 3},     {"MNOZ", MemFieldType::Currency, 0},
                                        {"PORADI", MemFieldType::Integer, 0}, {"SKUP", MemFieldType::String, 1}};
    MemTable t(QStringLiteral("P023"));
    t.addFields(pole);
    t.Open();
    for (const RadekKus& r : zasobnik_) {
        t.Append();
        t.NastavPole(QStringLiteral("TYP_PN"), r.typPN);
        t.NastavPole(QStringLiteral("POLNIZ"), r.polNiz);
        // Texts are cut to the widths of the fields defined above; a longer name shows its first
        // 15 characters.
        t.NastavPole(QStringLiteral("NAZEV"), r.nazev.left(15));
        t.NastavPole(QStringLiteral("POPIS"), r.popis.left(40));
        t.NastavPole(QStringLiteral("MJ"), r.mj.left(3));
        t.NastavPole(QStringLiteral("MNOZ"), QVariant::fromValue(r.mnoz));
        t.NastavPole(QStringLiteral("PORADI"), r.poradi);
        t.NastavPole(QStringLiteral("SKUP"), r.skup);
        t.Post();
    }
    ukazRadkyK(this, t, QStringLiteral("InfoZasobnik"), txtK("Seznam položek v zásobníku (kopie)"), QStringLiteral("V010"),
               QStringLiteral("V023"));
}

// zrusit stays false on every path, because the deleting is done here and not left to the caller.
void TFormV12::TestZrusit(bool& zrusit)
{
    zrusit = false;
    if (upravy() || naRozboru()) return;
    const QString polozka = aktualniPolozka();
    if (polozka.isEmpty()) return;
    const QStringList polozky = f5key.isEmpty() ? QStringList{polozka} : f5key;
    const QString co = f5key.isEmpty() ? txtK("položku ") + polozka : txtK("označené položky (%1)").arg(f5key.size());
    if (!ui::Question(txtK("Opravdu chete vymazat %1 z kusovníku ?").arg(co))) return;
    const bool dalsi = TSluzbaKnihy::DalsiRokOtevren(TU001.Rok);
    db::Transaction rok(DataModule1->pFIBDBData);
    // The next year's transaction is passed only when that year is open; otherwise the provider
    // gets a null pointer and ZrusPolozky is told the same through dalsi.
    TProvadecUkonu provadec(rok, dalsi ? &DataModule1->TransDalsiRok : nullptr);
    kusovniky::SouhrnMazani s;
    const TVysledekUkonu v = kusovniky::ZrusPolozky(provadec, polozky, dalsi, s);
    // On failure the marks and the list stay as they were, so the user can try again.
    if (!v.hotovo()) return ui::ShowMessage(v.zprava);
    // the kept items stay marked
    if (!f5key.isEmpty()) {
        f5key.clear();
        OznacKlice(s.ponechane);
    }
    btnObnovitClick();
    // Part of the items may be deleted and part kept, so both messages can follow one another.
    if (!s.smazane.isEmpty()) ui::ShowMessage(txtK("Byly vymazány položky (%1) kusovníku !").arg(s.smazane.size()));
    if (!s.ponechane.isEmpty())
        ui::ShowMessage(txtK("Některé položky (%1) se nepodařilo z kusovníku vymazat !").arg(s.ponechane.size()));
}
