// The wage book's "Operativní přehledy": the overview chosen in the print
// dialog, its months, ranges and boxes, printed from the wage records (the
// holiday overview from the employees).
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include "payroll/formm12.h"
#include "payroll/formm12_p.h"
#include "payroll/formmd2.h"
#include "payroll/operprehledy.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

namespace {

// The social insurance's own box is shown with its variant only.
void ukazBoxPrehledu(TFormMD2& d, int volba)
{
    // Called once with 0 before the dialog opens and again whenever the choice changes. The
    // visibility set here also decides later, through isHidden(), whether a tick counts.
    d.CheckBoxBezDohod->setVisible(volba == OperPrehledy::Socialni);
    d.CheckBoxMail->setVisible(volba == OperPrehledy::Dovolena);
}

}   // namespace

// Gathers the dialog's input into one Zadani, loads the rows into datTisk_ and prints the main
// report, then every further report that DalsiSestavy names, all from the same rows. A cancelled
// dialog, a refused period or an exception during the load ends it before anything is printed.
void TFormM12::TiskOperPrehl(int zpus)
{
    const int cPracov = pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
    TFormMD2 d(Tm12("Operativní přehledy"), obdobiMzdy(), cPracov, int(f5key.size()), TM002.Trideni != 0, this);
    d.UkazMes2();
    d.UkazStrediska();
    d.UkazAnalytiky(false);
    d.NastavVolby(OperPrehledy::Volby(TH002.TypOrg.str()));
    d.RadioGroup1->setTitle(Tm12("Operativní přehledy"));
    d.CheckBoxStred->setText(Tm12("Tisk střediska"));
    d.CheckBoxStred->setVisible(true);
    d.CheckBoxBezDohod->setText(Tm12("Přehled sociální bez pracovníků"));
    d.CheckBoxBezDohod->setChecked(true);
    d.CheckBoxMail->setText(Tm12("Tisk přehled dovolené i ve dnech"));
    d.CheckBoxMail->setChecked(false);
    // Set by hand for the opening state, since the handler below runs only once the signal fires.
    ukazBoxPrehledu(d, 0);
    connect(&d, &TFormMD2::volbaZmenena, &d, [&d](int v) { ukazBoxPrehledu(d, v); });
    if (SpustDialog(d) != QDialog::Accepted) return;
    // The period is checked as text, before the toInt() calls below, which would turn an
    // unreadable month or year into 0 without any error.
    if (const QString m = OperPrehledy::ProcNeniObdobi(d.Mes1->text(), d.Mes2->text(), d.Rok->text()); !m.isEmpty()) {
        ui::ShowMessage(m);
        return;
    }
    OperPrehledy::Zadani z;
    z.varianta = d.volba();
    z.podleJmena = d.rbJmena->isChecked();
    z.mes1 = d.Mes1->text().trimmed().toInt(), z.mes2 = d.Mes2->text().trimmed().toInt(), z.rok = d.Rok->text().trimmed().toInt();
    z.stred1 = d.Stred1->text().trimmed(), z.stred2 = d.Stred2->text().trimmed();
    z.anal1 = d.Anal1->text().trimmed(), z.anal2 = d.Anal2->text().trimmed();
    z.tiskStrediska = d.CheckBoxStred->isChecked();
    // a box the chosen overview does not show does not count
    z.bezPracovniku = !d.CheckBoxBezDohod->isHidden() && d.CheckBoxBezDohod->isChecked();
    // isHidden() is the right test here: once the dialog has closed, isVisible() is false for
    // every child, while isHidden() still tells whether the box itself was switched off.
    z.veDnech = !d.CheckBoxMail->isHidden() && d.CheckBoxMail->isChecked();
    const OperPrehledy::Sazby s{TM001.ZP2, TM001.SZD2, TM001.SazbaSocZam, TM001.TYP.trimmed().toInt()};
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        z.vyber = d.vyberPracovniku(f5key);
        if (d.CheckBoxOzn->isChecked()) z.vyber.vsichni = false;
        // The transaction lives only inside the try block, so it has ended before the reports run.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        OperPrehledy::Nacti(tr, z, s, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    const QString firma = TH002.Nazev.str().trimmed();
    TiskovaUloha uloha;
    uloha.nazev = OperPrehledy::NazevSestavy(z);
    // The year before goes in as an item of its own: with z.rok 2024 the sixth item is "2023".
    // PrepocetStavu reads the loaded table, so this list can be built only after Nacti.
    uloha.parametry = QStringList{uloha.nazev, firma, QString::number(z.rok), QString::number(z.mes1), QString::number(z.mes2),
                                  QString::number(z.rok - 1), z.stred1, z.stred2, z.anal1, z.anal2, OperPrehledy::PrepocetStavu(*datTisk_),
                                  TH002.ICO.str().trimmed()};
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
    for (const QString& dalsi : OperPrehledy::DalsiSestavy(z)) {
        // The rows are used again without a new load, so the table goes back to its first row
        // before each further report. Only the name and the parameters change; the rows and the
        // printer stay set in uloha.
        datTisk_->First();
        uloha.nazev = dalsi;
        uloha.parametry = QStringList{dalsi, firma, QString::number(z.rok), QString::number(z.mes1), QString::number(z.mes2)};
        SpustSestavu(uloha, zpus);
    }
}
