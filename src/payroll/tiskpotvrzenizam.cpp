/*
 * Runs the dialog for the employment confirmation, gathers the data of the chosen variant and
 * starts the report. The average-earnings variant has its own path, with a correction typed by the
 * user and the result saved to the employee; the others load the employee and then either the
 * details of the confirmation or the sickness records. Both paths fill the tables held by the
 * caller's KnihaTisku, and the print job at the end points to them. A message or a cancelled step
 * on the way ends the run before printing.
 */
#include "payroll/tiskpotvrzenizam.h"
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include "payroll/formmd2.h"
#include "books/provadecukonu.h"
#include "payroll/potvrzenizam.h"
#include "payroll/prumernycisty.h"
#include "payroll/vypocet/danmzdy.h"
#include "payroll/zakonnehodnoty.h"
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
    // Text that is no number converts to 0 and is refused with the rest. 15 with a blank second
    // box, or with 15 again, gives 15; 15 with 20 gives 0, meaning no single employee.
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

// The correction of the gross wage the clerk types: a point or a comma
// before the decimals, anything that is no amount is none.
bool korekce(QWidget* rodic, Currency& kolik, QString& text)
{
    QInputDialog dotaz(rodic);
    dotaz.setObjectName(QStringLiteral("Korekce"));
    dotaz.setWindowTitle(Tpz("Korekce hrubé mzdy"));
    dotaz.setLabelText(Tpz("Korekce hrubé mzdy (+/-)"));
    dotaz.setTextValue(QStringLiteral("0"));
    // Cancelling this box gives up the print, unlike leaving it at 0, which goes on without a
    // correction.
    if (SpustDialog(dotaz) != QDialog::Accepted) return false;
    bool ok = false;
    const double v = dotaz.textValue().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    kolik = ok ? Currency::fromDouble(v) : Currency();
    text.clear();
    if (kolik == Currency()) return true;
    QInputDialog duvod(rodic);
    duvod.setObjectName(QStringLiteral("KorekceText"));
    duvod.setWindowTitle(Tpz("Korekce hrubé mzdy"));
    duvod.setLabelText(Tpz("Text (důvod změny):"));
    // Cancelling the reason keeps the correction and leaves its text empty.
    if (SpustDialog(duvod) == QDialog::Accepted) text = duvod.textValue().trimmed();
    return true;
}

// The average net earnings into the report's row and the employee's record;
// false when there is nothing to print.
bool prumerVydelku(const KnihaTisku& k, int cpracov, const PotvrzeniZam::Ctvrtleti& c)
{
    // Both months belong to the one year entered, so a period cannot run over the turn of a year.
    if (c.mes1 < 1 || c.mes2 > 12 || c.mes1 > c.mes2 || c.rok < 1900) {
        k.zprava(Tpz("Zadejte měsíce od - do v rozsahu 1 až 12 a rok !"));
        return false;
    }
    // Periods are written as year times 100 plus month: January to March 2024 gives 202401 and
    // 202403.
    const int obd1 = c.rok * 100 + c.mes1, obd2 = c.rok * 100 + c.mes2;
    PrumernyCisty::Soucty s;
    TM001Rec hodnoty;
    std::vector<PasmoDane> pasma;
    {
        // The inner block ends this read-only transaction before the correction boxes open and
        // before the result is saved, so it is not held while the user types.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        s = PrumernyCisty::NactiSoucty(tr, cpracov, obd1, obd2, TM001.ObdobiMzdy);
        if (s.mzdy == 0) {
            // no wage: an average of nothing is no earnings to be notified
            k.zprava(Tpz("Pracovník nemá v období %1 - %2 žádnou mzdu, průměrný výdělek nelze vypočítat !").arg(obd1).arg(obd2));
            return false;
        }
        // The statutory values and the tax bands are those of the first month of the period. If
        // some values are missing, the message lists them and nothing is computed.
        if (const QStringList chybi = NaplnZakonneHodnoty(tr, obd1, hodnoty); !chybi.isEmpty()) {
            k.zprava(ZpravaChybejicichHodnot(obd1, chybi));
            return false;
        }
        pasma = PasmaDaneObdobi(tr, obd1, hodnoty);
    }
    Currency kor;
    QString korText;
    if (!korekce(k.rodic, kor, korText)) return false;
    const PrumernyCisty::Sazby sazby{hodnoty.SZN1 + TM001.SZD1 + TM001.SZZ1, TM001.ZP1, TM001.ZP2};
    const PrumernyCisty::Prumer p = PrumernyCisty::Vypocti(s, kor, obd1, sazby, hodnoty, pasma);
    PrumernyCisty::NaplnRadek(cpracov, s, p, korText, k.datTisk);
    // The report row is already filled at this point. A failed save is reported, but the function
    // still returns true and the confirmation prints.
    const TVysledekUkonu v = PrumernyCisty::Uloz(DataModule1->pFIBDBData, cpracov, p.ciMzdaPrum);
    if (v) k.zprava(Tpz(" Průměrná čistá měsíční mzda se uložila\r do personalistiky - použije se pro ONZ"));
    else k.chyba(v.zprava + QStringLiteral("\r") + v.chyba);
    return true;
}

}   // namespace

void PotvrzeniZamestnani(const KnihaTisku& k, int zpus)
{
    const PotvrzeniZam::Ctvrtleti c = PotvrzeniZam::NavrhCtvrtleti(TM001.Rok, TM001.Mes);
    // The dialog takes its starting period as one number, year times 100 plus month; the closing
    // month is set separately after UkazMes2.
    TFormMD2 d(Tpz("Potvrzení o zaměstnání"), c.rok * 100 + c.mes1, k.cPracov, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    d.UkazMes2();
    d.Mes2->setText(QString::number(c.mes2));
    if (k.cPracov > 0) d.CPracov2->setText(QString::number(k.cPracov));
    d.CheckBox1->setChecked(k.cPracov == 0);
    d.NastavVolby(PotvrzeniZam::Volby());
    d.RadioGroup1->setTitle(Tpz("Potvrzení o zaměstnání"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // A negative choice, as when nothing is selected, falls back to the first variant.
    const int volba = std::max(0, d.volba());
    const int cpracov = pracovnikDialogu(d);
    PotvrzeniZam::Parametry p;
    p.nazev = TH002.Nazev.str().trimmed();
    p.ulice = TH002.Ulice.str().trimmed();
    p.misto = TH002.Misto.str().trimmed();
    p.psc = TH002.PSC.str().trimmed();
    p.ico = TH002.ICO.str().trimmed();
    p.obdobi = {d.Mes1->text().toInt(), d.Mes2->text().toInt(), d.Rok->text().toInt()};
    if (volba == PotvrzeniZam::PrumernyVydelek) {
        // This variant opens its own transactions inside prumerVydelku, so only exceptions are
        // handled here. A false return has either shown its message already or follows a cancelled
        // box.
        try {
            if (!prumerVydelku(k, cpracov, p.obdobi)) return;
        } catch (const std::exception& e) {
            k.chyba(QString::fromUtf8(e.what()));
            return;
        }
    } else try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // For the course of sickness the loader gets no detail table; NaplnNemoci fills k.polozky
        // further down instead.
        const bool listek = volba != PotvrzeniZam::PrubehNemoci;
        if (!PotvrzeniZam::NactiPracovnika(tr, cpracov, k.datTisk, listek ? &k.polozky : nullptr)) {
            k.zprava(Tpz("Zvolený pracovník není v seznamu pracovníků !"));
            return;
        }
        const QDate ukon = k.datTisk.FieldByName(QStringLiteral("DATUKON")).AsDate();
        // The employment is counted up to the leaving date, or up to today when none is recorded.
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
    // The first report parameter doubles as the job's title, so ParametrySestavy must return at
    // least one.
    uloha.nazev = uloha.parametry.front();
    // The job holds only a pointer, so the table in k must outlive the print.
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    UdalostiUlohy udalosti;
    // The detail rows are tied to the main row by CPRACOV. The average-earnings path does not fill
    // k.polozky, so it gets no detail.
    if (volba != PotvrzeniZam::PrumernyVydelek) udalosti.detaily[0] = DetailUlohy{&k.polozky, QStringLiteral("CPRACOV")};
    // A named object, so that the registration lasts until SpustSestavu returns; an unnamed
    // temporary would be gone at the end of its own statement.
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    SpustSestavu(uloha, zpus);
}

}   // namespace TiskyMezdOkna
