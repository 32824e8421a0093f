// The prints of the production order book's material: the issue list of a
// group (TVPRIK11) with its record and the warning before a second print, and
// the material summaries (TVPRIK21, TVPRIK22).
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QLineEdit>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "production/vydejnilisty.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/printing/tisk.h"
#include "shared/startup/formh02.h"

using namespace prikazyokno;

namespace {

// The captions of the groups in the order of their letters.
const char* const kSkupinyListu[] = {"A - materiál skupiny A", "B - materiál skupiny B", "C - materiál skupiny C",
                                     "D - materiál skupiny D", "E - materiál skupiny E", "F - materiál skupiny F",
                                     "G - materiál skupiny G", "H - materiál skupiny H", "I - materiál skupiny I",
                                     "K - materiál skupiny K"};

// Both prints of this file fill their table here. It is rebuilt from nothing at each call, so rows
// of an earlier print never mix with the new ones, and an empty input leaves an open table without
// rows, which the callers test with IsEmpty.
void naplnRadky(MemTable& t, const std::vector<vydejnilisty::RadekListu>& radky)
{
    // The quantities are text fields too: the report gets them already formatted and not as
    // numbers it could add up.
    static const MemFieldSpec pole[] = {
        {"CISLOVP", MemFieldType::String, 15}, {"ZAKAZKA", MemFieldType::String, 20}, {"SKUP", MemFieldType::String, 1},
        {"CISLO", MemFieldType::String, 15},   {"NAZEV", MemFieldType::String, 15},   {"POPIS", MemFieldType::String, 40},
        {"MJ", MemFieldType::String, 3},       {"MNOZ", MemFieldType::String, 20},    {"MNOZVYD", MemFieldType::String, 20},
        {"ZBYVA", MemFieldType::String, 20}};
    // The table is kept between prints, so the field definitions of the previous print must go
    // before they are added again.
    t.clearFields();
    t.addFields(pole);
    t.Open();
    for (const vydejnilisty::RadekListu& r : radky) {
        t.Append();
        // The names here must match the field list above. A job number of 0 becomes an empty text,
        // while 125 becomes "125"; quantities are written with 3 decimals.
        const std::pair<const char*, QString> h[] = {
            {"CISLOVP", r.cisloVP}, {"ZAKAZKA", r.zakazka ? QString::number(r.zakazka) : QString()}, {"SKUP", r.skup},
            {"CISLO", r.cislo}, {"NAZEV", r.nazev}, {"POPIS", r.popis}, {"MJ", r.mj}, {"MNOZ", textCesky(r.mnoz, 3)},
            {"MNOZVYD", textCesky(r.mnozVyd, 3)}, {"ZBYVA", textCesky(r.zbyva, 3)}};
        for (const auto& [n, v] : h) t.NastavPole(QLatin1String(n), v);
        t.Post();
    }
    // Appending leaves the table on its last row, so it is put back to the first.
    t.First();
}

// Without the user form the question still identifies the user, by the bare number.
QString uzivatel(int cu) { return FormH02 ? FormH02->VratUdajUzivatele(cu, 1).trimmed() : QString::number(cu); }

} // namespace

// Marked orders take precedence, and the current one counts only when none is marked. With
// neither, the list is empty and the prints below end without a message.
QStringList TFormV13::prikazyTisku() const
{
    if (!f5key.isEmpty()) return f5key;
    const QString c = aktualniPrikaz();
    return c.isEmpty() ? QStringList() : QStringList{c};
}

void TFormV13::tiskVydejnihoListu(int zpus)
{
    const QStringList prikazy = prikazyTisku();
    if (prikazy.isEmpty()) return;
    TFormHD0 d(this);
    d.setObjectName(QStringLiteral("FormHD0VydejniList"));
    d.setWindowTitle(f5key.isEmpty() ? txtP13("Příkaz číslo %1").arg(prikazy.front())
                                     : txtP13("Označené příkazy (%1)").arg(f5key.size()));
    QStringList skupiny;
    for (const char* s : kSkupinyListu) skupiny << txtP13(s);
    d.RadioGroup1->setTitle(txtP13("Tisknout"));
    d.RadioGroup1->setItems(skupiny);
    d.RadioGroup2->hide();
    // the date range gives way to the worker's name, a text of the record
    d.Label1->hide();
    d.DBEdit1->hide();
    d.DBEdit2->hide();
    int radek = 1;
    QLineEdit* pracovnikEdit = d.PridejRozsah(radek, txtP13("Pracovník:"), QStringLiteral("Popis"));
    pracovnikEdit->setObjectName(QStringLiteral("EditPracovnik"));
    pracovnikEdit->setMaxLength(40);
    d.FormCreate();
    d.RadioGroup1->setItemIndex(0);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The one index picks both the letter and the caption printed, so the captions must stand in
    // the order PismenoSkupiny uses. There is no J among them: index 9 is K. A negative index is
    // raised to 0, group A.
    const int volba = std::max(0, d.RadioGroup1->itemIndex());
    const QChar pismeno = vydejnilisty::PismenoSkupiny(volba);
    const QString pracovnik = pracovnikEdit->text().trimmed().left(40);
    // Started only after the dialog is accepted, so no transaction is held while the user chooses.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // An earlier print is looked up only for the current order; marked orders, even a single one,
    // go on without this question. Answering No, the default, leaves before anything is printed or
    // recorded.
    if (f5key.isEmpty())
        if (const auto drive = vydejnilisty::NajdiTisk(tr, prikazy.front(), pismeno))
            if (!ui::QuestionDefaultNo(txtP13("Výdejní list %1 pro výrobek %2 už byl vytištěn !\rVytiskl %3 dne %4\rPokračovat v tisku ?")
                                           .arg(pismeno)
                                           .arg(prikazy.front(), uzivatel(drive->cu),
                                                drive->kdy.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))))
                return;
    // Asked only for marked orders. No does not cancel the print, it only turns the summing off.
    const bool souhrn = !f5key.isEmpty() && ui::Question(txtP13("Tisknout souhrn (součet) výdejních listů ?"));
    const QString textPrikazu = vydejnilisty::TextPrikazu(vydejnilisty::PrikazySOtevrenymi(tr, prikazy, pismeno));
    if (!DatListu_) DatListu_ = std::make_unique<MemTable>(QStringLiteral("DatListu"));
    naplnRadky(*DatListu_, vydejnilisty::RadkyListu(tr, prikazy, pismeno, souhrn));
    if (DatListu_->IsEmpty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TVPRIK11");
    // The report takes its parameters by position, with its own name first.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), skupiny[volba], textPrikazu, TH002.Uzivatel.str(), pracovnik};
    uloha.radky = DatListu_.get();
    uloha.tiskarna = AktualniTiskarna();
    // The flag is shared with the printing code, so a value left by an earlier print would record
    // a list that was only previewed.
    Vytisteno = false;
    SpustSestavu(uloha, zpus);
    // recorded only when the list went to paper: printed at once or from the preview
    const bool naPapire = Vytisteno || zpus == TiskTiskarna;
    Vytisteno = false;
    if (naPapire) ProvedUkon(vydejnilisty::UkonZaznamuTisku(prikazy, pismeno, TH002.CU));
}

void TFormV13::tiskSouhrnu(int zpus, const QString& rname)
{
    const QStringList prikazy = prikazyTisku();
    if (prikazy.isEmpty()) return;
    if (!DatListu_) DatListu_ = std::make_unique<MemTable>(QStringLiteral("DatListu"));
    {
        // The block ends the transaction once the rows are in memory, before any message or
        // preview waits for the user.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The report name alone decides which groups are read; otherwise both summaries run the
        // same way.
        naplnRadky(*DatListu_, vydejnilisty::SouhrnMaterialu(tr, prikazy, vydejnilisty::SkupinySouhrnu(rname.trimmed())));
    }
    if (DatListu_->IsEmpty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    // The orders reach the report as one quoted text: 101 and 102 give '101','102'.
    QStringList citovane;
    for (const QString& c : prikazy) citovane << QLatin1Char('\'') + c + QLatin1Char('\'');
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), citovane.join(QLatin1Char(',')), TH002.Uzivatel.str()};
    uloha.radky = DatListu_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
