// The wage book's "Rozbor mezd": the analysis chosen in the print dialog, its
// months, ranges and boxes, printed from the wage records.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include "payroll/formm12.h"
#include "payroll/formm12_p.h"
#include "payroll/formmd2.h"
#include "payroll/rozborymezd.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

namespace {

// The report's parameter lines after its name: the firm, the months and the
// centres, the firm's address, the marking, the supplements' and the user
// items' titles, and for the yearly overview its own box.
QStringList parametryRozboru(const RozboryMezd::Zadani& z, const QString& nazev)
{
    const QString nazevFirmy = TH002.Nazev.str().trimmed();
    // Thirteen items, indexes 0 to 12. An empty second centre repeats the first, so "10" and "" go
    // in as "10" and "10"; z itself is left as it was. The last item is "A" once any employee is
    // marked in z.vyber, otherwise "N".
    QStringList p{nazev, nazevFirmy, QString::number(z.rok), QString::number(z.mes1), QString::number(z.mes2), z.stred1,
                  z.stred2.isEmpty() ? z.stred1 : z.stred2, nazevFirmy, TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(),
                  TH002.Misto.str().trimmed(), TH002.ICO.str().trimmed(), z.vyber.oznaceni.empty() ? QStringLiteral("N") : QStringLiteral("A")};
    p << TM001.TextP1 << TM001.TextP2 << TM001.TextP3 << TM001.TextP4 << TM001.TextP5 << TM001.TextP6 << TM001.TextP7 << TM001.TextP8
      << TM001.TextP9;
    p << TM001.TUz1 << TM001.TUz2 << TM001.TUz3 << TM001.TUz4 << TM001.TUz5 << TM001.TUz6 << TM001.TUz7 << TM001.TUz8 << TM001.TUz9
      << TM001.TUz10;
    // Index 13 is TextP1, the first title after the thirteen fixed items. An item added to or
    // taken from the list above moves this start.
    for (int i = 13; i < p.size(); ++i) p[i] = p[i].trimmed();
    // Appended even when empty, so the list has 33 items for every variant: 13 fixed, 9 and 10
    // titles, and this one.
    p << (z.varianta == RozboryMezd::ZaRok && z.bezDohod ? Tm12("Bez odměn, příplatků, překážek") : QString());
    return p;
}

// The variant's own box: shown for the user items and the yearly overview only.
void ukazBoxVarianty(TFormMD2& d, int volba)
{
    const bool rok = volba == RozboryMezd::ZaRok;
    d.CheckBoxBezDohod->setVisible(rok || volba == RozboryMezd::Uzivatelsky);
    // One box, and so the one flag z.bezDohod, serves two variants with different meanings; the
    // caption tells the user which applies. For the other variants the box is hidden and its
    // caption does not matter.
    d.CheckBoxBezDohod->setText(rok ? Tm12("Bez odměn, příplatků, překážek") : Tm12("Jen pracovníci s uživ.výpočtem"));
}

}   // namespace

// Runs the dialog, turns its fields into a Zadani, loads datTisk_ and starts a single report.
// Cancelling, a refused period or an exception during the load leaves without printing.
void TFormM12::TiskRozbory(int zpus)
{
    // An empty wage book has no current record to read, so the employee number passed to the
    // dialog is then 0.
    const int cPracov = pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
    TFormMD2 d(Tm12("Rozbor mezd"), obdobiMzdy(), cPracov, int(f5key.size()), TM002.Trideni != 0, this);
    d.UkazMes2();
    d.UkazStrediska();
    d.UkazAnalytiky();
    d.NastavVolby(RozboryMezd::Volby());
    d.RadioGroup1->setTitle(Tm12("Rozbor mezd"));
    d.CheckBoxSoucty->setText(Tm12("Jen součty za pracovníky"));
    d.CheckBoxSoucty->setVisible(true);
    d.CheckBoxStred->setText(Tm12("Jen součty za střediska"));
    d.CheckBoxStred->setVisible(true);
    ukazBoxVarianty(d, 0);
    // The dialog is also the context object of the connection, so the connection ends with it and
    // the captured reference cannot outlive it.
    connect(&d, &TFormMD2::volbaZmenena, &d, [&d](int v) { ukazBoxVarianty(d, v); });
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The texts are judged before they are converted, because toInt() below gives 0 for anything
    // it cannot read.
    if (const QString m = RozboryMezd::ProcNeniObdobi(d.Mes1->text(), d.Mes2->text(), d.Rok->text()); !m.isEmpty()) {
        ui::ShowMessage(m);
        return;
    }
    RozboryMezd::Zadani z;
    z.varianta = d.volba();
    z.podleJmena = d.rbJmena->isChecked();
    z.mes1 = d.Mes1->text().trimmed().toInt(), z.mes2 = d.Mes2->text().trimmed().toInt(), z.rok = d.Rok->text().trimmed().toInt();
    z.stred1 = d.Stred1->text().trimmed(), z.stred2 = d.Stred2->text().trimmed();
    z.anal1 = d.Anal1->text().trimmed(), z.anal2 = d.Anal2->text().trimmed();
    z.druh1 = d.Druh1->text().trimmed(), z.druh2 = d.Druh2->text().trimmed();
    z.jenSouctyPrac = d.CheckBoxSoucty->isChecked();
    z.jenSouctyStred = d.CheckBoxStred->isChecked();
    // a box the chosen variant does not show does not filter
    z.bezDohod = !d.CheckBoxBezDohod->isHidden() && d.CheckBoxBezDohod->isChecked();
    const QStringList procenta{QString::number(TM001.Pripl1Proc), QString::number(TM001.Pripl2Proc), QString::number(TM001.Pripl3Proc),
                               QString::number(TM001.Pripl4Proc), QString::number(TM001.Pripl5Proc), QString::number(TM001.Pripl6Proc)};
    // Made at the first print and kept by the form; the other prints of the book fill the same
    // table, so its rows hold only until the next load.
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        z.vyber = d.vyberPracovniku(f5key);
        // A ticked marking box withdraws "all", whatever vyberPracovniku has returned, so it must
        // come after that call.
        if (d.CheckBoxOzn->isChecked()) z.vyber.vsichni = false;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        RozboryMezd::Nacti(tr, z, procenta, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = RozboryMezd::NazevSestavy(z);
    // Built only after the try block, since the "A" or "N" item reads z.vyber, which is filled
    // there.
    uloha.parametry = parametryRozboru(z, uloha.nazev);
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
