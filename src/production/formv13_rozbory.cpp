// The analyses of the production order book printed from F6: the evaluation
// of the product sales (TVPRIK34, its monthly summary TVPRIK34S), the wage
// lines by wage-item sets (TVPRIK53 and its summaries TVPRIK531, TVPRIK532), the
// material issue of the production warehouse (TVPRIK33) and the products on
// stock (TVPRIK41).
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QApplication>
#include <QInputDialog>
#include <QCheckBox>
#include <QLineEdit>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "production/formvd6.h"
#include "production/rozboryvyroby.h"
#include "production/tv001.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"

using namespace prikazyokno;

namespace {

// An invalid date prints as an empty text; 5 March 2024 gives 05.03.2024.
QString denR(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }
QString kcR(Currency c) { return textCesky(c, 2); }
QString mnR(Currency c) { return textCesky(c, 3); }
// Zero stands for no number and prints empty, so a missing order or invoice does not show as 0.
QString celeR(int64_t c) { return c ? QString::number(c) : QString(); }
QString denV6(const QDate& d) { return denR(d); }

using Hodnoty = std::vector<std::pair<const char*, QString>>;

// The print's rows as texts: the fields named by the first row.
void naplnTabulku(MemTable& t, const std::vector<Hodnoty>& radky, const std::vector<const char*>& pole)
{
    // DatRozboru_ is shared by several prints with different columns, so the fields of the
    // previous one are dropped before the new ones are added.
    t.clearFields();
    std::vector<MemFieldSpec> spec;
    // All columns are texts of the same width; the numbers and dates arrive already formatted.
    for (const char* p : pole) spec.push_back({p, MemFieldType::String, 100});
    t.addFields(spec);
    t.Open();
    for (const Hodnoty& r : radky) {
        t.Append();
        // Values are matched by name, not by position, so a name used in a row must also stand in
        // the field list the caller passes.
        for (const auto& [n, v] : r) t.NastavPole(QLatin1String(n), v);
        t.Post();
    }
    t.First();
}

// A text asked in a small dialog; nothing when cancelled.
std::optional<QString> zeptej(QWidget* rodic, const QString& jmeno, const QString& titulek, const QString& popisek,
                              const QString& predvolba)
{
    QInputDialog d(rodic);
    d.setObjectName(jmeno);
    d.setWindowTitle(titulek);
    d.setLabelText(popisek);
    d.setTextValue(predvolba);
    // Cancel gives nullopt, while a confirmed empty field gives an empty text. The callers tell
    // them apart: the first ends the action, the second falls back to the suggested value.
    if (SpustDialog(d) != QDialog::Accepted) return std::nullopt;
    return d.textValue().trimmed();
}

// The first day of the accounting period, used as the suggested start date.
QDate prvniDenObdobi()
{
    const int obdobi = TS001.Obdobi;
    // The period is a number of year and month: 202403 gives 2024 and 3, so 1 March 2024. A value
    // that makes no date, such as 0, falls to the first day of the current month.
    const QDate d(obdobi / 100, obdobi % 100, 1);
    return d.isValid() ? d : QDate(programtime::today().year(), programtime::today().month(), 1);
}

} // namespace

// Asks for a store, reads its products and prints them. The other prints below follow the same
// path: input, a short read-only transaction, rows turned to texts, DatRozboru_ refilled, then the
// job run.
void TFormV13::tiskStavuVyrobku(int zpus)
{
    const std::optional<QString> text =
        zeptej(this, QStringLiteral("DialogSklad"), txtP13("Stav výrobků na skladě"), txtP13("Sklad: "), QString::number(TV001.SklVyr));
    if (!text) return;
    bool ok = false;
    int sklad = text->toInt(&ok);
    // An entry that is not a whole number, such as an empty text or 12a, means the default store
    // and not an error.
    if (!ok) sklad = TV001.SklVyr;
    std::vector<rozboryvyroby::RadekStavu> v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        v = rozboryvyroby::StavVyrobku(tr, sklad);
    }
    // Tested before DatRozboru_ is touched, so an empty result leaves the previous contents of the
    // table.
    if (v.empty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    std::vector<Hodnoty> radky;
    for (const auto& r : v)
        radky.push_back({{"SKLAD", QString::number(r.sklad)}, {"CISLO", r.cislo}, {"NAZEV", r.nazev}, {"POPIS", r.popis},
                         {"MJ", r.mj}, {"ZUSTSKUT", mnR(r.zustSkut)}, {"ZAKAZKA", celeR(r.zakazka)},
                         {"TERMIN", denR(r.termin)}, {"DATUMUKON", denR(r.datumUkon)}, {"CENA", kcR(r.cena)}, {"MENA", r.mena}});
    if (!DatRozboru_) DatRozboru_ = std::make_unique<MemTable>(QStringLiteral("DatRozboru"));
    naplnTabulku(*DatRozboru_, radky,
                 {"SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "ZUSTSKUT", "ZAKAZKA", "TERMIN", "DATUMUKON", "CENA", "MENA"});
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TVPRIK41");
    // The store actually used is printed, which may differ from the text typed.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), QString::number(sklad)};
    uloha.radky = DatRozboru_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

void TFormV13::tiskRozboruVydeje(int zpus)
{
    const QString titulek = txtP13("Rozbor výdeje materiál na výrobu");
    const QDate predOd = prvniDenObdobi();
    const std::optional<QString> t1 = zeptej(this, QStringLiteral("DialogDatumOd"), titulek, txtP13("Zadejte datum od: "), denR(predOd));
    if (!t1) return;
    // A text that datumP cannot read as a date is replaced by the suggested one without a message.
    const QDate od = datumP(*t1).isValid() ? datumP(*t1) : predOd;
    // The suggested end is derived from the start just accepted, so the second question cannot be
    // asked before the first is settled.
    const QDate predDo = rozboryvyroby::KonecRozboru(od);
    const std::optional<QString> t2 = zeptej(this, QStringLiteral("DialogDatumDo"), titulek, txtP13("Zadejte datum do: "), denR(predDo));
    if (!t2) return;
    const QDate do_ = datumP(*t2).isValid() ? datumP(*t2) : predDo;
    // Equal dates pass and give an analysis of a single day.
    if (od > do_) return ui::ShowMessage(txtP13("Datum od je větší než datum do !"));
    std::vector<rozboryvyroby::RadekRozboruVydeje> v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        // The store selection comes from the settings in TV001; the user chooses just the dates.
        v = rozboryvyroby::RozborVydeje(tr, TV001.VP_SklRozb, od, do_);
    }
    if (v.empty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    std::vector<Hodnoty> radky;
    for (const auto& r : v)
        radky.push_back({{"CISLO", r.cislo}, {"NAZEV", r.nazev}, {"POPIS", r.popis}, {"MJ", r.mj}, {"ZUST", mnR(r.zust)},
                         {"CENA", kcR(r.cena)}, {"PREVOD", mnR(r.prevod)}, {"SPOTREBA", mnR(r.spotreba)}});
    if (!DatRozboru_) DatRozboru_ = std::make_unique<MemTable>(QStringLiteral("DatRozboru"));
    naplnTabulku(*DatRozboru_, radky, {"CISLO", "NAZEV", "POPIS", "MJ", "ZUST", "CENA", "PREVOD", "SPOTREBA"});
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TVPRIK33");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), denR(od), denR(do_)};
    uloha.radky = DatRozboru_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Prints the sales evaluation in detail or by months. One dialog gives the ranges and the variant,
// and the variant decides both how the rows are read and which layout prints them.
void TFormV13::tiskVyhodnoceniVyroby(int zpus)
{
    TFormVD6 d(this);
    // The dialog is preset with the dates from TS001; the order range is then cleared, so it
    // starts empty.
    d.Nastav(TS001.Datum0101, TS001.Datum3112, 0, 0, false, false);
    d.EditZakazka1->clear();
    d.EditZakazka2->clear();
    d.RadioGroup1->setItems({txtP13("Podrobný přehled"), txtP13("Souhrn po měsících")});
    d.RadioGroup1->setItemIndex(0);
    d.RadioGroup1->setVisible(true);
    int radek = 5;
    QLineEdit* cislo2 = nullptr;
    // The product range is added to the shared dialog at run time. The first edit is returned and
    // the second comes back through the pointer. Both are read after the dialog closes, while d
    // still exists.
    QLineEdit* cislo1 = d.PridejRozsah(radek, txtP13("Výrobek"), QStringLiteral("Cislo1"), &cislo2, QStringLiteral("Cislo2"));
    cislo1->setObjectName(QStringLiteral("EditCislo1"));
    cislo2->setObjectName(QStringLiteral("EditCislo2"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    rozboryvyroby::RozsahVyhodnoceni r;
    r.datum1 = d.Datum1();
    r.datum2 = d.Datum2();
    r.zakazka1 = d.EditZakazka1->text().trimmed();
    r.zakazka2 = d.EditZakazka2->text().trimmed();
    r.cislo1 = cislo1->text().trimmed();
    r.cislo2 = cislo2->text().trimmed();
    // The store is taken from the settings; the dialog does not ask for it.
    r.sklad = TV001.VP_SklPrij;
    // Index 1 is the second item set above, the summary by months. Reordering the items would
    // change the meaning of this test.
    r.poMesicich = d.RadioGroup1->itemIndex() == 1;
    // The check returns a text just when the ranges are wrong, and it runs before the database is
    // read.
    if (const auto chyba = rozboryvyroby::ChybaRozsahu(r)) return ui::ShowMessage(*chyba);
    std::vector<rozboryvyroby::RadekVyhodnoceni> v;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        v = rozboryvyroby::VyhodnoceniVyroby(tr, r);
    }
    if (v.empty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    std::vector<Hodnoty> radky;
    // One row set serves both layouts, so the detailed and the monthly print fill the same
    // columns. A new column has to be added here and in the field list below.
    for (const auto& x : v)
        radky.push_back({{"DOKLAD", celeR(x.doklad)}, {"DP", x.dp}, {"DATUM", denR(x.datum)}, {"NAZEVDO", x.nazevDO},
                         {"FAKTURA", celeR(x.faktura)}, {"DODLIST", x.dodList}, {"MENA", x.mena}, {"KURZ", textMn(x.kurz)},
                         {"CISLO", x.cislo}, {"NAZEV", x.nazev}, {"POPIS", x.popis}, {"MJ", x.mj}, {"MNOZ", mnR(x.mnoz)},
                         {"KC", kcR(x.kc)}, {"PORIZNAK", kcR(x.porizNak)}, {"PCENA", kcR(x.pCena)}, {"PKC", kcR(x.pKc)},
                         {"STRED", x.stred}, {"ZAKAZKA", celeR(x.zakazka)}, {"KCMAT", kcR(x.kcMat)},
                         {"KCMAT2", kcR(x.kcMat2)}, {"KCMZDY", kcR(x.kcMzdy)}, {"KCROZ", kcR(x.kcRoz)}, {"OBDOBI", x.obdobi}});
    if (!DatRozboru_) DatRozboru_ = std::make_unique<MemTable>(QStringLiteral("DatRozboru"));
    naplnTabulku(*DatRozboru_, radky,
                 {"DOKLAD", "DP", "DATUM", "NAZEVDO", "FAKTURA", "DODLIST", "MENA", "KURZ", "CISLO", "NAZEV", "POPIS", "MJ",
                  "MNOZ", "KC", "PORIZNAK", "PCENA", "PKC", "STRED", "ZAKAZKA", "KCMAT", "KCMAT2", "KCMZDY", "KCROZ", "OBDOBI"});
    TiskovaUloha uloha;
    // The layout must agree with the flag the rows were read with: monthly rows go to TVPRIK34S,
    // detailed ones to TVPRIK34.
    uloha.nazev = r.poMesicich ? QStringLiteral("TVPRIK34S") : QStringLiteral("TVPRIK34");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), denR(r.datum1), denR(r.datum2), r.zakazka1,
                                  r.zakazka2, r.cislo1, r.cislo2};
    uloha.radky = DatRozboru_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Prints the wage lines by sets in three variants. Unlike the sales evaluation, the variant does
// not change what is read; it just picks the layout for the same rows.
void TFormV13::tiskMezdSestav(int zpus)
{
    TFormVD6 d(this);
    d.Nastav(TS001.Datum0101, TS001.Datum3112, 0, 0, false, true);
    d.EditZakazka1->clear();
    d.EditZakazka2->clear();
    // the check box of the mailing serves the marked orders here
    d.CheckBoxMail->setText(txtP13("Jen označené"));
    // Without marked orders the box cannot be chosen.
    d.CheckBoxMail->setEnabled(!f5key.isEmpty());
    d.RadioGroup1->setItems({txtP13("Podrobný přehled"), txtP13("Souhrn po sestavách"), txtP13("Souhrn po výrobkách")});
    d.RadioGroup1->setItemIndex(0);
    d.RadioGroup1->setVisible(true);
    int radek = 5;
    QLineEdit* cislo2 = nullptr;
    QLineEdit* cislo1 = d.PridejRozsah(radek, txtP13("Výrobek"), QStringLiteral("Cislo1"), &cislo2, QStringLiteral("Cislo2"));
    cislo1->setObjectName(QStringLiteral("EditCislo1"));
    cislo2->setObjectName(QStringLiteral("EditCislo2"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    rozboryvyroby::VyberMezd v;
    // The marks are passed on only when the box is checked and there are some; otherwise oznacene
    // stays as constructed.
    if (d.CheckBoxMail->isChecked() && !f5key.isEmpty()) v.oznacene = f5key;
    v.cislo1 = cislo1->text().trimmed();
    v.cislo2 = cislo2->text().trimmed();
    // The current order goes along in either case, beside the marks and the ranges; MzdySestav
    // gets them all in one record.
    v.aktualni = aktualniPrikaz();
    v.zakazka1 = d.EditZakazka1->text().trimmed();
    v.zakazka2 = d.EditZakazka2->text().trimmed();
    // ChybaRozsahu takes the record of the sales evaluation, so the order and product ranges are
    // copied into one for the check. Both dates are set to the same day, which keeps the dates of
    // the dialog out of it.
    rozboryvyroby::RozsahVyhodnoceni kontrola;
    kontrola.datum1 = kontrola.datum2 = TS001.Datum0101;
    kontrola.zakazka1 = v.zakazka1;
    kontrola.zakazka2 = v.zakazka2;
    kontrola.cislo1 = v.cislo1;
    kontrola.cislo2 = v.cislo2;
    if (const auto chyba = rozboryvyroby::ChybaRozsahu(kontrola)) return ui::ShowMessage(*chyba);
    std::vector<rozboryvyroby::RadekMezd> radkyMezd;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        radkyMezd = rozboryvyroby::MzdySestav(tr, v);
    }
    // An empty selection ends here with a message, before the table is refilled.
    if (radkyMezd.empty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    std::vector<Hodnoty> radky;
    for (const auto& x : radkyMezd)
        radky.push_back({{"CISLOVP", x.cisloVP}, {"NAZEVVP", x.nazevVP}, {"RADEKS", QString::number(x.radekS)},
                         {"SESTAVA", QString::number(x.sestava)}, {"POPISSESTAVY", x.popisSestavy},
                         {"RADEKP", QString::number(x.radekP)}, {"CISLO", x.cislo}, {"NAZEV", x.nazev}, {"POPIS", x.popis},
                         {"MJ", x.mj}, {"MNOZ", mnR(x.mnoz)}, {"CENA", kcR(x.cena)}, {"KCMZDY", kcR(x.kcMzdy)},
                         {"ZAKAZKA", celeR(x.zakazka)}});
    if (!DatRozboru_) DatRozboru_ = std::make_unique<MemTable>(QStringLiteral("DatRozboru"));
    // The field list repeats the names used in the rows above; the two have to be changed
    // together.
    naplnTabulku(*DatRozboru_, radky,
                 {"CISLOVP", "NAZEVVP", "RADEKS", "SESTAVA", "POPISSESTAVY", "RADEKP", "CISLO", "NAZEV", "POPIS", "MJ", "MNOZ",
                  "CENA", "KCMZDY", "ZAKAZKA"});
    const int volba = d.RadioGroup1->itemIndex();
    TiskovaUloha uloha;
    // The index becomes the suffix of the layout name: 0 gives TVPRIK53, 1 gives TVPRIK531 for the
    // summary by sets and 2 gives TVPRIK532 for the summary by products. The order of the items in
    // RadioGroup1 is therefore bound to these names.
    uloha.nazev = QStringLiteral("TVPRIK53") + (volba == 1 || volba == 2 ? QString::number(volba) : QString());
    // The parameters go by position, with the layout name first and the company name second, as in
    // the other prints. The dates are read from the dialog here for the heading.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), denV6(d.Datum1()), denV6(d.Datum2()), v.zakazka1,
                                  v.zakazka2, v.cislo1, v.cislo2};
    uloha.radky = DatRozboru_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
