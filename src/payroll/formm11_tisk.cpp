// The personnel book's prints: the payroll reports of the list and the
// consent to the electronic payslip.
#include "payroll/formm11.h"
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include "books/dotazyoknem.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formmd6.h"
#include "payroll/heslaevl.h"
#include "payroll/seznampracovniku.h"
#include "payroll/tiskmezd.h"
#include "payroll/tiskpotvrzenizam.h"
#include "payroll/tiskpotvrzenizp.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tm001.h"
#include "payroll/trinactyplat.h"
#include "shared/context/datamodule1.h"
#include "shared/startup/formh02.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/printing/tisk.h"
#include "shared/context/th002.h"

// Routes a chosen report to the routine that prints it, and holds further payroll commands of the
// window: the base for the 13th salary, the payslip passwords and the employee's photograph.
// konecTisk tells the caller who prints: true means that the report was dealt with here, false
// leaves the list report to the book. Shared prints get the period, the current employee, the
// marked rows and the message callbacks bundled by knihaTisku. The photograph is not written here;
// it is put into zaznam_, from which prevezmi starts the record.
void TFormM11::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const TiskMezd::Rutina rutina = TiskMezd::RutinaSestavy(TiskMezd::PrefixyPersonalistiky(), rname);
    konecTisk = rutina != TiskMezd::Rutina::Zadna;   // else the book's own list report
    // The first test ends the method for the book's own report, so Rutina::Zadna never reaches the
    // shared prints. A true from SpustSpolecnyTisk means that it has taken care of the report; the
    // switch handles the rest.
    if (!konecTisk || TiskyMezdOkna::SpustSpolecnyTisk(rutina, knihaTisku(), zpus)) return;
    switch (rutina) {
    case TiskMezd::Rutina::SouhlasEVL:
        TiskSouhlasEVL(aktualniCislo(), zpus, f5key, [](const QString& t) { ui::ShowMessage(t); });
        return;
    case TiskMezd::Rutina::SeznamPracovniku:
        TiskSeznamuPracovniku(zpus);
        return;
    case TiskMezd::Rutina::PotvrzeniZam:
        TiskyMezdOkna::PotvrzeniZamestnani(knihaTisku(), zpus);
        return;
    case TiskMezd::Rutina::PotvrzeniZP: {
        // This print has to ask the user something, so the question callback is added to a local
        // copy; the other prints get the bundle as knihaTisku makes it.
        TiskyMezdOkna::KnihaTisku k = knihaTisku();
        k.dotaz = [](const QString& t) { return ui::Question(t); };
        TiskyMezdOkna::PotvrzeniZdanitelnychPrijmu(k, zpus);
        return;
    }
    default:
        // the other payroll reports are not offered yet (left out of the print list)
        return;
    }
}

// Asks for the list's settings, checks them, reads the rows and hands them to the report. The
// first error found is shown and ends the print; the dialog is closed by then, so the user starts
// again from the print menu.
void TFormM11::TiskSeznamuPracovniku(int zpus)
{
    SeznamPracovniku::Kontext k;
    k.rok = TM001.Rok;
    k.mes = TM001.Mes;
    k.datumZapis = TH002.DatumZapis;
    k.prispevkova = TH002.TypOrg.str().trimmed() == QLatin1String("2");
    k.kodUzivatele = TH002.Kod;
    TFormMD6 d(int(f5key.size()), TM002.Trideni == 1, k, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    SeznamPracovniku::Zadani z = d.zadani();
    QString chyba = d.chybneDatum();
    try {
        // Turning the marked keys into employee numbers can throw; the text then goes the same way
        // as an input error and nothing is read from the database.
        if (z.jenOznaceni) z.oznaceni = TiskMezd::CislaPracovniku(f5key);
    } catch (const std::exception& e) {
        chyba = QString::fromUtf8(e.what());
    }
    // Kontrola is asked only when the dates and marks were in order, so that its answer does not
    // replace the earlier message.
    if (chyba.isEmpty()) chyba = SeznamPracovniku::Kontrola(z, k);
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The rows are read into the member datTisk_, because the job below keeps a pointer to
        // them. The transaction ends with this block, before the report opens.
        SeznamPracovniku::Nacti(tr, z, k, datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.parametry = SeznamPracovniku::Parametry(z, k, TH002.Nazev.str().trimmed());
    // The job's name is the first report parameter, so the parameters must be filled before it and
    // must not be empty.
    uloha.nazev = uloha.parametry.front();
    uloha.radky = &datTisk_;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = ulohaTisku.mailAdresa.trimmed();
    uloha.mailPredmet = ulohaTisku.mailPredmet.trimmed();
    SpustSestavu(uloha, zpus);
}

void TFormM11::btnF6Click(QObject* sender)
{
    // A payroll report of the list whose routine is still to come is not offered.
    TiskMezd::NechejHotoveSestavy(TiskMezd::PrefixyPersonalistiky(), f6param, f6pocet);
    TFormH90::btnF6Click(sender);
}

// The values are matched to KnihaTisku by position, so a change in the order of its members has to
// be followed here.
TiskyMezdOkna::KnihaTisku TFormM11::knihaTisku()
{
    // Without a payroll period the year and month are joined into one: 2024 and 3 give 2024 * 100
    // + 3 = 202403.
    const int obdobi = TM001.ObdobiMzdy > 0 ? TM001.ObdobiMzdy : TM001.Rok * 100 + TM001.Mes;
    return {this, obdobi, aktualniCislo(), f5key, TM002.Trideni != 0, datTisk_, polozkyTisku_, [](const QString& t) { ui::ShowMessage(t); },
            [](const QString& t) { ui::ErrorBox(t); }, ulohaTisku.mailAdresa, ulohaTisku.mailPredmet};
}

void TFormM11::btnVypocet13platClick()
{
    QInputDialog dotaz(this);
    dotaz.setObjectName(QStringLiteral("ObdobiVyplaty13"));
    dotaz.setWindowTitle(QString::fromUtf8("Výpočet podkladů pro 13. plat"));
    dotaz.setLabelText(QString::fromUtf8("Zadej období pro výplatu"));
    dotaz.setTextValue(QString::number(TM001.ObdobiMzdy));
    // cancelling the box computes nothing
    if (SpustDialog(dotaz) != QDialog::Accepted) return;
    // A text that is no whole number converts to 0 and ends the command in silence, the same as a
    // cancelled box.
    const int obdobi = dotaz.textValue().trimmed().toInt();
    if (obdobi <= 0) return;
    TDotazyOknem dotazy;
    QString zprava;
    const bool hotovo = TrinactyPlat::Vypocet13Platu(DataModule1->pFIBDBData, obdobi, TH002.CU, dotazy, zprava);
    // An empty text means that there is nothing to tell, whatever the result; otherwise hotovo
    // decides between a notice and an error box.
    if (zprava.isEmpty()) return;
    if (hotovo) ui::ShowMessage(zprava);
    else ui::ErrorBox(zprava);
}

// The marked rows take precedence over the current one: with three marked, passwords are made for
// those three even if the cursor stands on a fourth. With neither, the command ends before any
// question.
void TFormM11::mnuF8_89Click()
{
    std::vector<int> pracovnici;
    QString komu;
    if (!f5key.isEmpty()) {
        for (const QString& k : f5key) pracovnici.push_back(k.trimmed().toInt());
        komu = QString::fromUtf8("označeným (%1) pracovníkům").arg(pracovnici.size());
    } else if (aktualniCislo() > 0) {
        pracovnici.push_back(aktualniCislo());
        komu = QString::fromUtf8("pracovníkovi č. %1").arg(aktualniCislo());
    } else {
        return;
    }
    if (!ui::Question(QString::fromUtf8("Vytvořit a zapsat hesla ") + komu + QStringLiteral(" ?"))) return;
    // Receives just the passwords created now. Employees who already have one are not in it, so an
    // empty list after a success means that all of them had a password.
    std::vector<std::pair<int, QString>> nova;
    const TVysledekUkonu v = HeslaEVL::Vytvor(DataModule1->pFIBDBData, pracovnici, HeslaEVL::DelkaHesla(TM001.EVLpocZnaku), nova);
    if (!v) {
        ui::ErrorBox(v.zprava);
        return;
    }
    // the passwords are shown this once, to be handed to the employees; the database keeps them sealed
    QString text = QString::fromUtf8("U vybraných pracovníků bylo vytvořeno heslo\rpro šifrování elektronických výplatních pásek.");
    if (nova.empty()) text = QString::fromUtf8("Vybraní pracovníci již heslo mají, žádné nové nebylo vytvořeno.");
    for (const auto& [c, h] : nova) text += QString::fromUtf8("\rPracovník %1: %2").arg(c).arg(h);
    ui::ShowMessage(text);
}

void TFormM11::btnFotoClick()
{
    if (!bF2 && !bF9) {
        ui::ShowMessage(QString::fromUtf8("Povoleno jen pro opravu nebo zápis nové položky !"));
        return;
    }
    const QString slozka = (FormH02 ? FormH02->programDir : QString()) + QStringLiteral("obrazky");
    const QString soubor = ui::ChooseFile(QString::fromUtf8("Fotografie pracovníka"), slozka,
                                          QString::fromUtf8("Obrázky (*.jpg *.jpeg *.png *.bmp)"));
    if (soubor.trimmed().isEmpty()) return;
    // a photograph of a card, not a poster: a file beyond a few megabytes is no such picture
    constexpr qint64 kNejvic = 8 * 1024 * 1024;
    QFile f(soubor);
    QByteArray obsah;
    // A file that cannot be opened, one above 8 * 1024 * 1024 = 8,388,608 bytes and an empty one
    // all leave obsah empty and share the message below. The size is tested before reading, so a
    // huge file is not loaded.
    if (f.open(QIODevice::ReadOnly) && f.size() <= kNejvic) obsah = f.readAll();
    // The content itself must decode as an image; the file's extension is no proof of that.
    if (obsah.isEmpty() || QImage::fromData(obsah).isNull()) {
        ui::ShowMessage(QString::fromUtf8("Soubor ") + soubor + QString::fromUtf8(" nelze načíst jako obrázek !"));
        return;
    }
    // The original bytes are kept, not the decoded image. They reach the database when the entry
    // is written; if it is abandoned, this insert alone has stored nothing.
    zaznam_.insert(QStringLiteral("FOTO"), obsah);
}
