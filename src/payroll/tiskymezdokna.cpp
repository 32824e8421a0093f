/*
 * Runs the payroll prints that begin with a dialog. Once it is accepted, the rows are read into
 * the caller's `datTisk` and, for some prints, `polozky`, and a TiskovaUloha pointing at them goes
 * to the print call with the output mode `zpus`; payslips may go by mail instead. A cancelled
 * dialog ends the print silently, an exception from the reading goes to `k.chyba`, a refused input
 * to `k.zprava`. The wage card and the table analysis first rebuild the card data and then read it
 * back by the same station number. SpustSpolecnyTisk chooses the print by routine.
 */
#include "payroll/tiskymezdokna.h"
#include <algorithm>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include "books/provadecukonu.h"
#include "payroll/evl.h"
#include "payroll/evlrozeslani.h"
#include "payroll/kontrolnisestavy.h"
#include "payroll/tabulkovyrozbor.h"
#include "payroll/formmd2.h"
#include "payroll/mzdovelisty.h"
#include "payroll/prehledslev.h"
#include "payroll/tisklistiny.h"
#include "payroll/tiskmezd.h"
#include "payroll/trinactyplat.h"
#include "payroll/tm001.h"
#include "payroll/dialogvymery.h"
#include "payroll/vymery.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "reports/udalostitisku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts002.h"

namespace TiskyMezdOkna {

namespace {

QString Tx(const char* t) { return QString::fromUtf8(t); }

}   // namespace

// "Výplatní lístek za období 202601", with " - 1 Nováková Jana" for one employee's payslip.
static QString PredmetListku(int obdobi, MemTable& radky)
{
    QString predmet = Tx("Výplatní lístek za období ") + QString::number(obdobi);
    // One row means one employee, who is then named in the subject; several rows, none or a closed
    // table keep the month alone.
    if (radky.isActive() && radky.RecordCount() == 1) {
        radky.First();
        EVL::Adresat a;
        a.cPracov = radky.FieldByName(QStringLiteral("CPRACOV")).AsInteger();
        a.prijmeni = radky.FieldByName(QStringLiteral("PRIJMENI")).AsString().trimmed();
        a.jmeno = radky.FieldByName(QStringLiteral("JMENO")).AsString().trimmed();
        predmet = EVL::PredmetMailu(obdobi, a);
    }
    return predmet;
}

void VyplatniListky(const KnihaTisku& k, int zpus)
{
    // the dialog's choices name the payslip report (German, with the cash voucher), whatever the list's entry
    TFormMD2 d(Tx("Výplatní lístek"), k.obdobi, k.cPracov, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    d.CheckBoxMail->setVisible(true);
    // The form's check box is borrowed for another question here: ticked, it asks for the cash
    // voucher, and NazevListku below gets it as such.
    d.CheckBoxBezDohod->setText(Tx("Výplatní lístek s výdajovým dokladem"));
    d.CheckBoxBezDohod->setVisible(true);
    // The German payslip is offered only where the payslip kind in TM001.VyplList has one;
    // CheckBoxStred is borrowed for it.
    if (EVL::NemeckyListek(TM001.VyplList)) {
        d.CheckBoxStred->setText(Tx("Tisknout výplatní lístek v němčině"));
        d.CheckBoxStred->setVisible(true);
    }
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString nazev = EVL::NazevListku(d.CheckBoxStred->isChecked(), d.CheckBoxBezDohod->isChecked());
    TiskMezd::VyberPracovniku vyber;
    const int obdobi = d.obdobi();
    const bool mailem = d.CheckBoxMail->isChecked();
    try {
        vyber = d.vyberPracovniku(k.oznaceni);
        // the mailing reads each employee's payslip on its own
        if (!mailem) {
            // The transaction ends with this block, so it does not stay open while the payslips
            // are previewed or printed.
            db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
            // Closed first so that a `polozky` found open after the reading can only come from
            // this run; the print call at the end tests just that. Payslip kinds without items
            // pass nullptr and leave it closed.
            k.polozky.Close();
            TiskMezd::NactiVyplatniListky(tr, obdobi, vyber, d.rbJmena->isChecked(), k.datTisk,
                                          TiskMezd::VyplatniListekSPolozkami(TM001.VyplList) ? &k.polozky : nullptr);
        }
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    if (mailem) {
        // each consenting employee of the selection gets his own payslip by mail
        RozesliVyplatniListky(obdobi, vyber, d.rbJmena->isChecked(), nazev, k.zprava);
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = nazev;
    uloha.parametry = ParametryVyplatnichListku(nazev, obdobi);
    // The job holds a pointer to the rows, so the caller's table must stay alive and unchanged
    // until the print call returns.
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    // The preview's mail and PDF take their name from the subject: the month's
    // payslip, of its employee when it is one, never a nameless temporary file.
    TS002.Predmet = PredmetListku(obdobi, k.datTisk);
    // "Odeslat email" of the print dialog: to the address typed there, under
    // the subject typed or else the payslip's own
    uloha.mailAdresa = k.mailAdresa.trimmed();
    // A subject of spaces counts as none and falls back to TS002.Predmet, which the step above
    // must have set already.
    uloha.mailPredmet = k.mailPredmet.trimmed().isEmpty() ? TS002.Predmet : k.mailPredmet.trimmed();
    SpustVyplatniListky(uloha, k.polozky.isActive() ? &k.polozky : nullptr, zpus);
}

void ZalohovaListina(const KnihaTisku& k, int zpus)
{
    // The advances are not chosen by employee, so the form gets 0 for the current one and for the
    // count of marked ones, and its employee choice is hidden. The centres are the only limit.
    TFormMD2 d(Tx("Zálohová listina"), k.obdobi, 0, 0, k.podleJmena, k.rodic);
    d.SkryjVyberPracovniku();
    d.UkazStrediska();
    d.NastavVolby(TiskListiny::VolbyZaloh());
    if (SpustDialog(d) != QDialog::Accepted) return;
    const auto druh = TiskListiny::Zalohy(d.volba() < 0 ? 0 : d.volba());
    const TiskListiny::Strediska s{d.Stred1->text().trimmed(), d.Stred2->text().trimmed()};
    const int obdobi = d.obdobi();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        TiskListiny::NactiZalohy(tr, obdobi, druh, s, d.rbJmena->isChecked(), k.datTisk);
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = TiskListiny::SestavaZaloh(druh);
    // The texts go by position: for 202601 the report gets "1" and "2026" right after the firm's
    // name, while VyplatniListina puts them behind the address. The two lists cannot be swapped.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(obdobi % 100),
                                  QString::number(obdobi / 100), TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(),
                                  TH002.Misto.str().trimmed(), TH002.ICO.str().trimmed(), s.od, s.po};
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    SpustSestavu(uloha, zpus);
}

void VyplatniListina(const KnihaTisku& k, int zpus)
{
        // Unlike the advances, this list can be narrowed both by employee and by centre, and the
        // reading gets both limits.
        TFormMD2 d(Tx("Výplatní listina"), k.obdobi, k.cPracov, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    d.UkazStrediska();
    d.NastavVolby(TiskListiny::VolbyVyplat());
    if (SpustDialog(d) != QDialog::Accepted) return;
    const auto druh = TiskListiny::Vyplaty(d.volba() < 0 ? 0 : d.volba());
    const TiskListiny::Strediska s{d.Stred1->text().trimmed(), d.Stred2->text().trimmed()};
    TiskMezd::VyberPracovniku vyber;
    const int obdobi = d.obdobi();
    try {
        // Inside the try block, so that an exception from turning the dialog's fields into a
        // selection is reported like one from the reading.
        vyber = d.vyberPracovniku(k.oznaceni);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        TiskListiny::NactiVyplaty(tr, obdobi, druh, vyber, s, d.rbJmena->isChecked(), k.datTisk);
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = TiskListiny::SestavaVyplat(druh);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),
                                  TH002.PSC.str().trimmed(), TH002.Misto.str().trimmed(), TH002.ICO.str().trimmed(),
                                  QString::number(obdobi % 100), QString::number(obdobi / 100), s.od, s.po};
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    SpustSestavu(uloha, zpus);
}

void MzdovyList(const KnihaTisku& k, int zpus)
{
    // in the first quarter the card is that of the year just ended
    int obdobi = k.obdobi;
    // 202602 becomes (2026 - 1) * 100 + 12 = 202512, while 202604 stays as it is. This only fills
    // the dialog; the period is read again once it is accepted.
    if (obdobi % 100 <= 3) obdobi = (obdobi / 100 - 1) * 100 + 12;
    TFormMD2 d(Tx("Mzdový list"), obdobi, k.cPracov, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    d.NastavVolby({Tx("Mzdový list")});
    if (SpustDialog(d) != QDialog::Accepted) return;
    obdobi = d.obdobi();
    // The rebuild and NactiKarty must get the same number, as it is what ties the cards read to
    // the cards just built.
    const int cu = TH002.LanCisloPC;
    TiskMezd::VyberPracovniku vyber;
    try {
        vyber = d.vyberPracovniku(k.oznaceni);
        // one employee is rebuilt alone; any other choice rebuilds everyone's
        const bool jeden = !vyber.vsichni && vyber.oznaceni.empty() && vyber.cPracov1 > 0 &&
                           (vyber.cPracov2 <= 0 || vyber.cPracov2 == vyber.cPracov1);
        // The rebuild runs from January to the chosen month: 202509 / 100 * 100 + 1 = 202501. The
        // 0 stands for everyone and is also used for marked employees and for a real range;
        // `vyber` then narrows the reading. It must finish before the reading transaction opens.
        const TVysledekUkonu v = MzdoveListy::PostavListy(DataModule1->pFIBDBData, obdobi / 100 * 100 + 1, obdobi,
                                                         jeden ? vyber.cPracov1 : 0, cu, MzdoveListy::SazbyParametru());
        if (!v) {
            k.chyba(v.zprava);
            return;
        }
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        MzdoveListy::NactiKarty(tr, cu, vyber, d.rbJmena->isChecked(), k.datTisk, k.polozky);
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    if (k.datTisk.IsEmpty()) {
        k.zprava(Tx("Pro zvolené pracovníky nejsou v roce ") + QString::number(obdobi / 100) + Tx(" žádné mzdy !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZLIST1");
    // After the year come the first and the last month of the card; the first is fixed at 1
    // because the rebuild above begins in January.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(obdobi / 100), QStringLiteral("1"),
                                  QString::number(obdobi % 100)};
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    UdalostiUlohy udalosti;
    // Ties the detail rows in `polozky` to the main rows by CPRACOV, so each card prints with the
    // lines of its own employee.
    udalosti.detaily[0] = DetailUlohy{&k.polozky, QStringLiteral("CPRACOV")};
    // It must be a named object: it lasts until the function returns and so covers SpustSestavu,
    // whereas a temporary would be gone before the print starts.
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    SpustSestavu(uloha, zpus);
}

void Seznam13Platu(const KnihaTisku& k, int zpus)
{
    TFormMD2 d(Tx("Podklady 13. platu"), k.obdobi, 0, 0, k.podleJmena, k.rodic);
    d.SkryjVyberPracovniku();
    d.UkazStrediska();
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int obdobi = d.obdobi();
    const QString s1 = d.Stred1->text().trimmed(), s2 = d.Stred2->text().trimmed();
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        TrinactyPlat::NactiSeznam(tr, obdobi, s1, s2, d.rbJmena->isChecked(), k.datTisk);
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    // The 13th salary is only read here, not calculated. No rows therefore end in a message naming
    // the payment term, and no print job is made.
    if (k.datTisk.IsEmpty()) {
        k.zprava(Tx("Pro výplatní termín ") + QString::number(obdobi) + Tx(" nejsou podklady 13. platu vypočteny !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZ13PL1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(obdobi % 100),
                                  QString::number(obdobi / 100), s1, s2};
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    SpustSestavu(uloha, zpus);
}

void MzdoveVymery(const KnihaTisku& k, int zpus)
{
    // This print has its own dialog, which hands over the whole request as `z`; the check, the
    // reading and the parameter lines all work from it.
    TDialogVymery d(k.obdobi, k.cPracov, k.podleJmena, k.rodic);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const Vymery::ZadaniPrehledu z = d.zadani();
    // An empty text means the request passed; otherwise the message is shown and no transaction is
    // opened.
    if (const QString chyba = Vymery::KontrolaPrehledu(z); !chyba.isEmpty()) {
        k.zprava(chyba);
        return;
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        Vymery::NactiPrehled(tr, z, k.datTisk);
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    if (k.datTisk.IsEmpty()) {
        k.zprava(Tx("Pro zadané období nejsou žádné mzdové výměry !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = Vymery::SestavaPrehledu(z);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(),
                                  TH002.Misto.str().trimmed(), TH002.ICO.str().trimmed(), z.obdobi1, z.obdobi2, z.cPracov1,
                                  z.cPracov2, z.stred1, z.stred2};
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    SpustSestavu(uloha, zpus);
}

void PrehledSlevNaDani(const KnihaTisku& k, int zpus)
{
    // The payroll month and not the book's `k.obdobi`: 2026 and 1 give 202601.
    const int obdobi = TM001.Rok * 100 + TM001.Mes;
    TFormMD2 d(Tx("Přehled slev na dani"), obdobi, 0, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    // the credits of the payroll month
    d.Mes1->setReadOnly(true);
    // With month and year both locked the user cannot change the period, which is why `obdobi` is
    // used below without being read back.
    d.Rok->setReadOnly(true);
    d.NastavVolby(PrehledSlev::Druhy());
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int druh = std::max(0, d.volba());
    try {
        const TiskMezd::VyberPracovniku vyber = d.vyberPracovniku(k.oznaceni);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Rows of an earlier print must not remain in `polozky`, as it is attached to the report
        // when `druh` is 1.
        k.polozky.Close();
        PrehledSlev::Nacti(tr, druh, obdobi, vyber, d.rbJmena->isChecked(), k.datTisk, k.polozky);
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    if (k.datTisk.IsEmpty()) {
        k.zprava(druh == 1 ? Tx("Žádný ze zvolených pracovníků neuplatňuje daňové zvýhodnění na děti !")
                           : Tx("Pro zvolené pracovníky nejsou žádné slevy na dani !"));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = PrehledSlev::Sestava(druh);
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(obdobi % 100), QString::number(obdobi / 100),
                                  TH002.TypOrg.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(),
                                  TH002.Misto.str().trimmed(), TH002.ICO.str().trimmed()};
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    UdalostiUlohy udalosti;
    if (druh == 1) udalosti.detaily[0] = DetailUlohy{&k.polozky, QStringLiteral("CPRACOV")};
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    SpustSestavu(uloha, zpus);
}

void KontrolniSestavy(const KnihaTisku& k, int zpus)
{
    TFormMD2 d(Tx("Kontrolní sestavy"), TM001.ObdobiMzdy, 0, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    // the marked employees restrict every report without being offered as a choice
    d.SkryjVyberPracovniku();
    // The choice is hidden, so the boxes are set from code before vyberPracovniku builds the
    // selection: with marked employees it is those, with none it is everyone.
    d.CheckBox1->setChecked(k.oznaceni.isEmpty());
    d.CheckBoxOzn->setChecked(!k.oznaceni.isEmpty());
    d.UkazCastku(Tx("Výška platu >"), QStringLiteral("20000"));
    // The leading :: names the global namespace of the reports, as this function bears the same
    // name.
    d.NastavVolby(::KontrolniSestavy::Volby());
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int druh = std::max(0, d.volba());
    ::KontrolniSestavy::Zadani z;
    z.obdobi = d.obdobi();
    z.obdobiMzdy = TM001.ObdobiMzdy;
    z.limit = Currency::fromInt(d.Castka->text().trimmed().toLongLong());
    z.podleJmena = d.rbJmena->isChecked();
    // 202613 fails on the month (202613 % 100 = 13) and 189912 on the year (189912 / 100 = 1899),
    // before the reading starts.
    if (z.obdobi % 100 < 1 || z.obdobi % 100 > 12 || z.obdobi / 100 < 1900) {
        k.zprava(Tx("Zadejte měsíc 1 až 12 a rok !"));
        return;
    }
    try {
        z.vyber = d.vyberPracovniku(k.oznaceni);
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The reading can refuse a report with a text of its own, an empty text being success.
        // Returning here also ends the transaction.
        if (const QString m = ::KontrolniSestavy::Nacti(tr, druh, z, k.datTisk, k.polozky); !m.isEmpty()) {
            k.zprava(m);
            return;
        }
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = ::KontrolniSestavy::Sestava(druh);
    uloha.parametry = ::KontrolniSestavy::Parametry(druh, z,
                                                    {TH002.Nazev.str().trimmed(), TH002.TypOrg.str().trimmed(), TH002.Ulice.str().trimmed(),
                                                     TH002.PSC.str().trimmed(), TH002.Misto.str().trimmed(), TH002.ICO.str().trimmed()});
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    UdalostiUlohy udalosti;
    // Just this report gets detail rows tied by employee number; for the others the events are
    // registered without a detail.
    if (druh == ::KontrolniSestavy::DetiNaDani) udalosti.detaily[0] = DetailUlohy{&k.polozky, QStringLiteral("CPRACOV")};
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    SpustSestavu(uloha, zpus);
}

void TabulkovyRozborMezd(const KnihaTisku& k, int zpus)
{
    TFormMD2 d(Tx("Tabulkový rozbor mezd"), TM001.ObdobiMzdy, k.cPracov, int(k.oznaceni.size()), k.podleJmena, k.rodic);
    d.Mes1->setText(QStringLiteral("1"));
    d.UkazMes2();
    d.Mes2->setText(QString::number(TM001.Mes));
    d.UkazStrediska();
    if (k.cPracov > 0) d.CPracov2->setText(QString::number(k.cPracov));
    d.UkazCastku(Tx("Rozborový řádek"), QStringLiteral("59"));
    d.NastavVolby(TabulkovyRozbor::Volby());
    if (SpustDialog(d) != QDialog::Accepted) return;
    TabulkovyRozbor::Zadani z;
    z.volba = std::max(0, d.volba());
    // The row analysed depends on the choice as well as on the typed number, so the result of
    // RadekRozboru is what gets checked, read and printed.
    z.radek = TabulkovyRozbor::RadekRozboru(z.volba, d.Castka->text().trimmed().toInt());
    z.stred1 = d.Stred1->text();
    z.stred2 = d.Stred2->text();
    z.podleJmena = d.rbJmena->isChecked();
    const int rok = d.Rok->text().trimmed().toInt(), mes1 = d.Mes1->text().trimmed().toInt(), mes2 = d.Mes2->text().trimmed().toInt();
    // Together 1 <= mes1 <= mes2 <= 12 keeps both months in range, so March to February is
    // refused. An empty month or year reads as 0 and is refused too.
    if (mes1 < 1 || mes2 > 12 || mes1 > mes2 || rok < 1900 || z.radek < 1 || z.radek > MzdoveListy::PocetRadku) {
        k.zprava(Tx("Zadejte měsíce od - do v rozsahu 1 až 12, rok a rozborový řádek 1 až 99 !"));
        return;
    }
    const int cu = TH002.LanCisloPC;
    QString nazevRadku;
    try {
        z.vyber = d.vyberPracovniku(k.oznaceni);
        const bool jeden = !z.vyber.vsichni && z.vyber.oznaceni.empty() && z.vyber.cPracov1 > 0 &&
                           (z.vyber.cPracov2 <= 0 || z.vyber.cPracov2 == z.vyber.cPracov1);
        // Here the cards are rebuilt for the chosen months, such as 202603 to 202606, not from
        // January as in MzdovyList. The employee number or 0 follows the same rule as there.
        const TVysledekUkonu v = MzdoveListy::PostavListy(DataModule1->pFIBDBData, rok * 100 + mes1, rok * 100 + mes2,
                                                         jeden ? z.vyber.cPracov1 : 0, cu, MzdoveListy::SazbyParametru());
        if (!v) {
            k.chyba(v.zprava);
            return;
        }
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        TabulkovyRozbor::Nacti(tr, cu, z, k.datTisk);
        // Read in the same transaction for the last parameter line, where row 59 appears as "59"
        // followed by its name.
        nazevRadku = TabulkovyRozbor::NazevRadku(tr, z.radek);
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZTABR1");
    // For the other choices the heading is an empty text and is not left out, because the lines
    // behind it would move up by one.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(mes1), QString::number(mes2),
                                  QString::number(rok), TH002.ICO.str().trimmed(),
                                  z.volba == TabulkovyRozbor::HodinyDpp ? Tx("Kontrola hodin DPP") : QString(),
                                  QString::number(z.radek) + QStringLiteral(" ") + nazevRadku};
    uloha.radky = &k.datTisk;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    SpustSestavu(uloha, zpus);
}

bool SpustSpolecnyTisk(TiskMezd::Rutina rutina, const KnihaTisku& k, int zpus)
{
    // True says that the routine belongs here, even when the user cancelled or the print failed,
    // so a caller must not take it for a finished print. False means nothing was shown and the
    // routine is left to the caller.
    switch (rutina) {
    case TiskMezd::Rutina::VypListek: VyplatniListky(k, zpus); return true;
    case TiskMezd::Rutina::ZalohListina: ZalohovaListina(k, zpus); return true;
    case TiskMezd::Rutina::VypListina: VyplatniListina(k, zpus); return true;
    case TiskMezd::Rutina::MzdList: MzdovyList(k, zpus); return true;
    case TiskMezd::Rutina::Vypocet13platu: Seznam13Platu(k, zpus); return true;
    case TiskMezd::Rutina::MzdoveVymery: MzdoveVymery(k, zpus); return true;
    case TiskMezd::Rutina::PrehledSlev: PrehledSlevNaDani(k, zpus); return true;
    default: return false;
    }
}

}   // namespace TiskyMezdOkna
