#include "payroll/tiskpotvrzenizam.h"
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include "payroll/formmd2.h"
#include "payroll/potvrzenizam.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "reports/udalostitisku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"

namespace TiskyMezdOkna {

namespace {

QString Tpz(const char* t) { return QString::fromUtf8(t); }

// The one employee the dialog names: a number, or the same number twice.
int pracovnikDialogu(const TFormMD2& d)
{
    const int c1 = d.CPracov1->text().trimmed().toInt();
    const QString t2 = d.CPracov2->text().trimmed();
    if (c1 < 1 || (!t2.isEmpty() && t2.toInt() != c1)) return 0;
    return c1;
}

// "Srážky byly naposledy sraženy:" as the user confirms it; the offer kept when the box is left.
QString srazkyNaposledy(QWidget* rodic, const QString& nabidka)
{
    QInputDialog dotaz(rodic);
    dotaz.setObjectName(QStringLiteral("Srazky"));
    dotaz.setWindowTitle(Tpz("Srážky"));
    dotaz.setLabelText(Tpz("Srážky byly naposledy sraženy: "));
    dotaz.setTextValue(nabidka);
    return SpustDialog(dotaz) == QDialog::Accepted ? dotaz.textValue() : nabidka;
}

}   // namespace

void PotvrzeniZamestnani(const KnihaTisku& k, int zpus)
{
    const PotvrzeniZam::Ctvrtleti c = PotvrzeniZam::NavrhCtvrtleti(TM001.Rok, TM001.Mes);
    TFormMD2 d(Tpz("Potvrzení o zaměstnání"), c.rok * 100 + c.mes1, k.cPracov, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    d.UkazMes2();
    d.Mes2->setText(QString::number(c.mes2));
    if (k.cPracov > 0) d.CPracov2->setText(QString::number(k.cPracov));
    d.CheckBox1->setChecked(k.cPracov == 0);
    d.NastavVolby(PotvrzeniZam::Volby());
    d.RadioGroup1->setTitle(Tpz("Potvrzení o zaměstnání"));
    if (auto* prumer = d.RadioGroup1->findChild<QRadioButton*>(QStringLiteral("Volba1"))) {
        // the average net earnings come with their own computation
        prumer->setEnabled(false);
        prumer->setToolTip(QString::fromUtf8("Výpočet průměrného čistého výdělku zatím není k dispozici"));
    }
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int volba = std::max(0, d.volba());
    const int cpracov = pracovnikDialogu(d);
    PotvrzeniZam::Parametry p;
    p.nazev = TH002.Nazev.str().trimmed();
    p.ulice = TH002.Ulice.str().trimmed();
    p.misto = TH002.Misto.str().trimmed();
    p.psc = TH002.PSC.str().trimmed();
    p.ico = TH002.ICO.str().trimmed();
    p.obdobi = {d.Mes1->text().toInt(), d.Mes2->text().toInt(), d.Rok->text().toInt()};
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        const bool listek = volba != PotvrzeniZam::PrubehNemoci;
        if (!PotvrzeniZam::NactiPracovnika(tr, cpracov, k.datTisk, listek ? &k.polozky : nullptr)) {
            k.zprava(Tpz("Zvolený pracovník není v seznamu pracovníků !"));
            return;
        }
        const QDate ukon = k.datTisk.FieldByName(QStringLiteral("DATUKON")).AsDate();
        const QDate konec = ukon.isValid() ? ukon : programtime::today();
        if (listek) {
            p.delka = PotvrzeniZam::DelkaZamestnani(k.datTisk.FieldByName(QStringLiteral("DATNAST")).AsDate(), konec);
            p.veta = PotvrzeniZam::VetaDuchodovehoPojisteni(k.datTisk.FieldByName(QStringLiteral("DRPRACPOM")).AsString());
            p.vzdelani = PotvrzeniZam::TextVzdelani(k.datTisk.FieldByName(QStringLiteral("VZDELANI")).AsString());
            p.pocetSrazek = PotvrzeniZam::PocetSrazek(tr, cpracov);
            p.srazkyNaposledy = srazkyNaposledy(k.rodic, PotvrzeniZam::PosledniSrazky(tr, cpracov));
        } else {
            PotvrzeniZam::NaplnNemoci(PotvrzeniZam::Nemoci(tr, cpracov, konec), cpracov, k.polozky);
        }
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.parametry = PotvrzeniZam::ParametrySestavy(volba, p);
    uloha.nazev = uloha.parametry.front();
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    UdalostiUlohy udalosti;
    udalosti.detaily[0] = DetailUlohy{&k.polozky, QStringLiteral("CPRACOV")};
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    SpustSestavu(uloha, zpus);
}

}   // namespace TiskyMezdOkna
