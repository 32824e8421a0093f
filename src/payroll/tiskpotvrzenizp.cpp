/*
 * Leads the clerk from one dialog to a certificate of taxable income for each chosen employee.
 * PotvrzeniZdanitelnychPrijmu settles the months, the variant and the employees, then calls
 * potvrzeniPracovnika for one number after another. That step reads the employee, rebuilds the
 * ledger, computes the amounts, lets the clerk correct them and hands the result to vystupZp for
 * the PDF form or to tiskZp for the report. The ledger must be built before the amounts, and
 * Dopocti must follow the corrections. A false return from one employee's step ends the run for
 * those after him.
 */
#include "payroll/tiskpotvrzenizp.h"
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include "books/provadecukonu.h"
#include "payroll/formmd2.h"
#include "payroll/formmd7.h"
#include "payroll/mzdovelisty.h"
#include "payroll/potvrzenizp.h"
#include "payroll/predanipodani.h"
#include "payroll/tm001.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/fields.h"

namespace TiskyMezdOkna {

namespace {

QString Tpzp(const char* t) { return QString::fromUtf8(t); }

PotvrzeniZP::Firma firmaZp()
{
    PotvrzeniZP::Firma f;
    f.nazev = TH002.Nazev.str().trimmed();
    f.ulice = TH002.Ulice.str().trimmed();
    f.psc = TH002.PSC.str().trimmed();
    f.misto = TH002.Misto.str().trimmed();
    f.dic = TH002.DIC.str().trimmed();
    // TelefonU wins over Telefon1 unless it is blank. The test uses the trimmed text, so a field
    // of spaces counts as empty.
    f.telefon = TH002.TelefonU.str().trimmed().isEmpty() ? TH002.Telefon1.str().trimmed() : TH002.TelefonU.str().trimmed();
    f.vyhotovil = TH002.CU >= 1 ? TH002.Uzivatel.str().trimmed() : QString();
    return f;
}

// The year's course of the employee and of his linked number together.
MzdoveListy::PrubehRoku prubehObou(const MzdoveListy::Prubehy& prubehy, int cPracov, int cPracovX)
{
    // Months are added at the same index, 1 to 12: 20 days in month 3 under cPracov and 5 under
    // cPracovX give celkDny[3] = 25. A number below 1 or without a ledger entry adds nothing, so
    // without a linked number the result is the employee's own course.
    MzdoveListy::PrubehRoku p;
    for (int c : {cPracov, cPracovX}) {
        const auto it = prubehy.find(c);
        if (c < 1 || it == prubehy.end()) continue;
        for (size_t m = 1; m <= 12; ++m) {
            p.celkDny[m] += it->second.celkDny[m];
            p.kc[m] += it->second.kc[m];
            p.kcD[m] += it->second.kcD[m];
            p.solDan[m] += it->second.solDan[m];
            p.slevaDan[m] += it->second.slevaDan[m];
        }
        // When both numbers are the same, the first pass is enough; a second would count his
        // months twice.
        if (c == cPracovX && cPracovX == cPracov) break;
    }
    return p;
}

// Writes one employee's form data (and his filled form when the form is
// there); false when the run is to end.
bool vystupZp(const KnihaTisku& k, const PotvrzeniZP::Potvrzeni& p, const PotvrzeniZP::Zamestnanec& z)
{
    // Taken once, so the data file and the filled form carry the same date even when the output
    // runs over midnight.
    const QDate dnes = programtime::today();
    const QString slozka = PredaniPodani::PripravSlozkuFormularu();
    const QString data = QDir(slozka).filePath(PotvrzeniZP::JmenoSouboru(p, QStringLiteral("XFD")));
    // Written before the form is looked for, so the data are on disk even when the form is
    // missing.
    PredaniPodani::ZapisSoubor(data, PotvrzeniZP::Xfdf(p, z, firmaZp(), dnes));
    const QString formular = PotvrzeniZP::Formular(p.rok, p.varianta);
    const QString vzor = QDir(slozka).filePath(formular);
    if (!QFileInfo::exists(vzor)) {
        k.zprava(Tpzp("Formulář %1 není ve složce formulářů %2 !\rData potvrzení jsou zapsána v souboru %3.\r"
                      "Vložte do složky formulář a výstup opakujte.")
                     .arg(formular, QDir::toNativeSeparators(slozka), QDir::toNativeSeparators(data)));
        // A missing form does not end the run: the next employee still gets his data file.
        return true;
    }
    // The same naming call as for the data file, with another extension. The filled form is a file
    // of its own, so the blank one stays ready for the next employee.
    const QString vyplneny = QDir(slozka).filePath(PotvrzeniZP::JmenoSouboru(p, QStringLiteral("pdf")));
    PredaniPodani::VyplnFormular(vzor, PotvrzeniZP::Pole(p, z, firmaZp(), dnes), vyplneny);
    PredaniPodani::OtevriVProhlizeci(vyplneny);
    return true;
}

// The certificate printed by the report of the personnel book's list instead of the form.
void tiskZp(const KnihaTisku& k, int zpus, const PotvrzeniZP::Potvrzeni& p, const PotvrzeniZP::Obdobi& o)
{
    // The table belongs to the caller and is used again for each employee of the run, so it is
    // closed and its old fields are dropped before the new ones are defined.
    MemTable& t = k.datTisk;
    t.Close();
    t.clearFields();
    t.addField(QStringLiteral("CPRACOV"), MemFieldType::Integer);
    t.addField(QStringLiteral("JMENPRAC"), MemFieldType::String, 40);
    t.addField(QStringLiteral("ROK"), MemFieldType::Integer);
    t.addField(QStringLiteral("PRUBEH1"), MemFieldType::String, 40);
    t.addField(QStringLiteral("PRUBEH2"), MemFieldType::String, 40);
    t.addField(QStringLiteral("PRUBEH4"), MemFieldType::String, 40);
    // One list drives both the definition of the amount fields and their filling below, so an
    // amount added here gets its field and its value together.
    const std::pair<const char*, Currency> castky[] = {
        {"R1", p.r1}, {"R1A", p.r1a}, {"R2", p.r2}, {"R3", p.r3}, {"R4", p.r4}, {"R5", p.r5}, {"R6", p.r6}, {"R6A", p.r6a},
        {"R7", p.r7}, {"R8", p.r8}, {"R9", p.r9}, {"R10", p.r10}, {"R11", p.r11}, {"R12", p.r12}, {"R13", p.r13}, {"R53", p.r53}};
    for (const auto& [n, c] : castky) t.addField(QLatin1String(n), MemFieldType::Currency);
    t.Open();
    t.Append();
    t.FieldByName(QStringLiteral("CPRACOV")).setAsInteger(p.cPracov);
    t.FieldByName(QStringLiteral("JMENPRAC")).setAsString(p.jmenPrac);
    t.FieldByName(QStringLiteral("ROK")).setAsInteger(p.rok);
    t.FieldByName(QStringLiteral("PRUBEH1")).setAsString(p.prubeh1);
    t.FieldByName(QStringLiteral("PRUBEH2")).setAsString(p.prubeh2);
    t.FieldByName(QStringLiteral("PRUBEH4")).setAsString(p.prubeh4);
    for (const auto& [n, c] : castky) t.FieldByName(QLatin1String(n)).setAsCurrency(c);
    t.Post();
    NastavFormatyPoli(t);
    t.First();
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZPZDP1");
    // The values carry no names, so their order is what tells them apart. Months 1 to 12 of 2024
    // go in as "1", "12", "2024", right after the report name and the firm's name.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(o.mes1), QString::number(o.mes2),
                                  QString::number(o.rok), TH002.Ulice.str().trimmed(), TH002.Misto.str().trimmed(),
                                  TH002.PSC.str().trimmed(), TH002.DIC.str().trimmed(),
                                  p.varianta == PotvrzeniZP::Srazkova ? Tpzp("Srážková daň") : Tpzp("Zálohová daň")};
    uloha.radky = &t;
    uloha.tiskarna = AktualniTiskarna();
    uloha.mailAdresa = k.mailAdresa.trimmed();
    uloha.mailPredmet = k.mailPredmet.trimmed();
    SpustSestavu(uloha, zpus);
}

// One employee's certificate: false when the clerk ends the run.
bool potvrzeniPracovnika(const KnihaTisku& k, int zpus, bool formular, int cPracov, const PotvrzeniZP::Obdobi& o, int varianta)
{
    // Periods are year * 100 + month: year 2024 with months 1 and 12 gives 202401 and 202412.
    const int obd1 = o.rok * 100 + o.mes1, obd2 = o.rok * 100 + o.mes2;
    // Filled by NactiZamestnance through the pointer; above 0 it is the linked number whose ledger
    // is added to this employee's.
    int cPracovX = 0;
    PotvrzeniZP::Zamestnanec z;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        z = PotvrzeniZP::NactiZamestnance(tr, cPracov, obd2, TM001.ObdobiMzdy, &cPracovX);
    }
    MzdoveListy::Prubehy prubehy;
    const int cu = TH002.LanCisloPC;
    // a linked number's rows belong to the same certificate: then everyone's ledger
    const TVysledekUkonu v =
        MzdoveListy::PostavListy(DataModule1->pFIBDBData, obd1, obd2, cPracovX > 0 ? 0 : cPracov, cu, MzdoveListy::SazbyParametru(), &prubehy);
    // A failed ledger ends the run before any amount is computed from it.
    if (!v) {
        k.chyba(v.zprava + QStringLiteral("\r") + v.chyba);
        return false;
    }
    PotvrzeniZP::Potvrzeni p;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Needs the ledger built above, and gets the same cu as PostavListy did.
        p = PotvrzeniZP::Spocti(tr, cu, cPracov, cPracovX, o, varianta, prubehObou(prubehy, cPracov, cPracovX));
    }
    // Cut to 40 characters, the length tiskZp gives the JMENPRAC field.
    p.jmenPrac = (z.prijmeni + QLatin1Char(' ') + z.jmeno).left(40);
    // For the withholding variant, advance tax in the period brings just a notice. No withholding
    // tax at all brings a question, and an answer of no, or a caller that supplied no dotaz, ends
    // the run.
    if (varianta == PotvrzeniZP::Srazkova) {
        if (p.zalohy) k.zprava(Tpzp("Upozornění: Vybraný pracovník má v zadaném období i zálohovou daň !"));
        if (!p.srazkova && !(k.dotaz && k.dotaz(Tpzp("Pracovník neměl v zadaném období srážkovou daň !\rPokračovat v tisku potvrzení ?"))))
            return false;
    }
    TFormMD7 d(p, k.rodic);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    bool r12 = false;
    p = d.potvrzeni(&r12);
    // The clerk may have changed the amounts in the dialog, so the dependent ones are completed
    // again, with r12 as the dialog returned it.
    PotvrzeniZP::Dopocti(p, r12);
    if (!formular) {
        tiskZp(k, zpus, p, o);
        return true;
    }
    return vystupZp(k, p, z);
}

}   // namespace

void PotvrzeniZdanitelnychPrijmu(const KnihaTisku& k, int zpus)
{
    const PotvrzeniZP::Obdobi navrh = PotvrzeniZP::NavrhObdobi(TM001.Rok, TM001.Mes);
    TFormMD2 d(Tpzp("Potvrzení o zdanitelných příjmech"), navrh.rok * 100 + navrh.mes1, k.cPracov, int(k.oznaceni.size()), k.podleJmena,
               k.rodic);
    d.UkazMes2();
    d.Mes2->setText(QString::number(navrh.mes2));
    d.CheckBox1->setVisible(false);
    d.CheckBox1->setChecked(false);
    d.NastavVolby(PotvrzeniZP::Varianty());
    d.RadioGroup1->setTitle(Tpzp("Potvrzení o zdanitelných příjmech"));
    // The dialog's CheckBoxStred is borrowed here for the choice between PDF form and printed
    // report; its state is passed on as `formular`.
    d.CheckBoxStred->setText(Tpzp("Tisk do PDF formuláře"));
    d.CheckBoxStred->setVisible(true);
    d.CheckBoxStred->setChecked(true);
    int druh = 0;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        druh = PotvrzeniZP::DruhPomeru(tr, k.cPracov);
    }
    const int navrhVarianty = PotvrzeniZP::NavrhVarianty(druh);
    // The option buttons are found by the name "Volba" and their number, so NastavVolby has to run
    // first. If no button has the proposed number, the selection is left as it is.
    if (auto* b = d.RadioGroup1->findChild<QRadioButton*>(QStringLiteral("Volba%1").arg(navrhVarianty))) b->setChecked(true);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const int varianta = std::max(0, d.volba());
    // Text that is not a number turns into 0 here, and KontrolaObdobi then judges the three
    // numbers together.
    const PotvrzeniZP::Obdobi o{d.Mes1->text().trimmed().toInt(), d.Mes2->text().trimmed().toInt(), d.Rok->text().trimmed().toInt()};
    if (const QString m = PotvrzeniZP::KontrolaObdobi(o); !m.isEmpty()) {
        k.zprava(m);
        return;
    }
    try {
        std::vector<int> pracovnici;
        // The ticked box takes the marked employees; otherwise the single number from the field
        // counts, if it is above 0.
        if (d.CheckBoxOzn->isChecked()) pracovnici = TiskMezd::CislaPracovniku(k.oznaceni);
        else if (d.CPracov1->text().trimmed().toInt() > 0) pracovnici = {d.CPracov1->text().trimmed().toInt()};
        if (pracovnici.empty()) {
            k.zprava(Tpzp("Nebyl vybrán pracovník pro tisk potvrzení !"));
            return;
        }
        // Stops at the first false; certificates already written or printed stay.
        for (int c : pracovnici)
            if (!potvrzeniPracovnika(k, zpus, d.CheckBoxStred->isChecked(), c, o, varianta)) return;
    } catch (const std::exception& e) {
        k.chyba(QString::fromUtf8(e.what()));
    }
}

}   // namespace TiskyMezdOkna
