// The received-invoice book's prints (F6): the payables lists ("TKNZAV1…")
// from the print range dialog in its payables mode, and the approval sheet
// ("TKNZAV2…") of the marked (or the current) invoices. The marked invoices
// reach the statements through the book's keys in ZNACKY.
#include <QCheckBox>
#include <QLabel>
#include "accounting/faktury/formud4.h"
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/formudh.h"
#include "accounting/fakturyp/formudi.h"
#include "accounting/fakturyp/prehledyfp.h"
#include "accounting/hlavnikniha.h"
#include "addresses/formh32.h"
#include "shared/context/seznamoken.h"
#include "shared/dialogs/exporty.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "accounting/fakturyp/zavazky.h"
#include "accounting/formu01.h"
#include "books/seznamknihy.h"
#include "books/znacky.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/tu001.h"
#include "shared/dialogs/formhd0.h"
#include "platform/programtime.h"

// Maps a template name to the routine that prints or exports it. Once a branch matches, konecTisk
// comes back true even when the user cancels the dialog, nothing is found or the load fails,
// because the routines return no result. A name that no branch knows leaves it false.
void TFormU12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    if (FormU01) FormU01->SestavaInit();
    konecTisk = false;
    const QString sablona = rname.trimmed().toUpper();
    // The lists of payables all come from the range dialog; a template of a
    // variant starts it with that variant's box ticked.
    if (sablona.startsWith(QLatin1String("TKNZAV1")) || sablona.startsWith(QLatin1String("TKNZAV5"))
        || sablona == QLatin1String("TKNZAV61") || sablona == QLatin1String("TKNZAV71")
        || sablona == QLatin1String("TKNZAV91")) {
        tiskZavazku(zpus, sablona);
        konecTisk = true;
    } else if (sablona == QLatin1String("TKNZAV81") || sablona == QLatin1String("TKNZAV82")) {
        tiskSouctu(zpus);
        konecTisk = true;
    } else if (sablona == QLatin1String("TKNZAV89")) {
        exportZauctovani();
        konecTisk = true;
    } else if (sablona == QLatin1String("TKNZAV31") || sablona == QLatin1String("TKNZAV32")) {
        tiskDodavateluEU(zpus, sablona);
        konecTisk = true;
    } else if (sablona == QLatin1String("TKNZAV92")) {
        // Without FormU01 nothing is printed here, yet the template still counts as handled.
        if (FormU01)
            FormU01->TiskKontrolyCisRad(QStringLiteral("H021"), QStringLiteral("FAKTURA"), QStringLiteral("Přijaté faktury"), sablona,
                                        zpus, 1);
        konecTisk = true;
    } else if (sablona == QLatin1String("TKNZAV41")) {
        tiskPreceneni(zpus);
        konecTisk = true;
    } else if (sablona.startsWith(QLatin1String("TKNZAV2"))) {
        // Matched by prefix, so the whole name is passed on and becomes the name of the printed
        // template.
        tiskLikvidacnihoListu(zpus, sablona);
        konecTisk = true;
    }
}

// Loads one statement into the shared DatTisk for tiskSouctu and tiskDodavateluEU, and returns
// true only when at least one row came back. FormU01 is dereferenced unchecked, so a caller has to
// test it first. The rutina text serves only the log line.
bool TFormU12::nactiPrehled(const prehledyfp::Dotaz& dotaz, const char* rutina)
{
    TFormU01& u01 = *FormU01;
    u01.SestavaInit();
    try {
        // The guard is created before start(), so it is already in place if start() or Nacti
        // throws, and it is gone again before the rows are counted.
        const TFormU01::KonecTransTisk konec{u01};
        u01.TransTisk->start();
        prehledyfp::Nacti(*u01.TransTisk, dotaz, u01.DatTisk);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("TFormU12.") + QLatin1String(rutina) + QStringLiteral(": ") + errText);
        ui::ShowMessage(QStringLiteral("Nelze připravit data pro tisk !\r") + errText);
        return false;
    }
    // An empty result is no error: the user gets a message, while errText and the log stay
    // untouched.
    if (u01.DatTisk.RecordCount() == 0) {
        ui::ShowMessage(QStringLiteral("Sestava je prázdná !"));
        return false;
    }
    return true;
}

// Stores the keys under table H021 and the book's DruhZnacky. The exception stops here and becomes
// false, so that a caller can give up before running a statement over marks that were not written.
bool TFormU12::znackyDoDatabaze(const QStringList& klice)
{
    try {
        ZapisZnacky(DataModule1->pFIBDBData, QStringLiteral("H021"), DruhZnacky, klice);
        return true;
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormU12: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze připravit data pro tisk !\r") + QString::fromUtf8(e.what()));
        return false;
    }
}

// The dialog's answers become z, v and k, these become one query, and its rows land in DatTisk.
// From there they go to exactly one place: the CSV file, the workbook or the print.
void TFormU12::tiskZavazku(int zpus, const QString& sablona)
{
    if (!FormU01) return;
    TFormUD4 d(this);
    d.zav = true;
    // The box for marked invoices is ticked and usable only if the book has marks; with an empty
    // f5key it is both off and locked.
    d.CheckBox4->setChecked(!f5key.isEmpty());
    d.CheckBox4->setEnabled(!f5key.isEmpty());
    d.CheckBox12->setVisible(true);
    d.CheckBox24->setVisible(sablona == QLatin1String("TKNZAV13"));
    d.LabelNazevDO->setText(QStringLiteral("Název dodavatele"));
    // These two templates run without CheckBox0. It is cleared as well as locked, so v.prikazy
    // below comes out false for them.
    if (sablona == QLatin1String("TKNZAV13") || sablona == QLatin1String("TKNZAV14")) {
        d.CheckBox0->setChecked(false);
        d.CheckBox0->setEnabled(false);
    }
    // The bank export of the receivables has no payables counterpart; the
    // payment breakdown comes later.
    d.Pozdeji(d.CheckBox25);
    d.Pozdeji(d.CheckBox27);
    // These presets only start the dialog in the wanted variant, and the answers are read after it
    // closes. TKNZAV52 would select index 1 of RadioGroup1, TKNZAV71 ticks CheckBox7.
    if (sablona.startsWith(QLatin1String("TKNZAV5"))) d.RadioGroup1->setItemIndex(1);
    if (sablona == QLatin1String("TKNZAV61")) d.CheckBox6->setChecked(true);
    if (sablona == QLatin1String("TKNZAV71")) d.CheckBox7->setChecked(true);
    if (sablona == QLatin1String("TKNZAV91")) d.CheckBox11->setChecked(true);
    // The dialog has its own result code for printing, so the test is against that and not
    // QDialog::Accepted; any other result ends here with nothing written or loaded.
    if (SpustDialog(d) != TFormUD4::VysledekTisk) return;

    const pohledavky::Zadani z = d.zadani();
    zavazky::Volby v;
    v.prikazy = d.CheckBox0->isChecked() && d.CheckBox0->isEnabled();
    v.odlozenyOdpocet = d.CheckBox12->isChecked() && d.CheckBox12->isEnabled();
    v.kurzoveRozdily = d.CheckBox24->isChecked() && d.CheckBox24->isVisible();
    v.textFaktury = d.CheckBoxTextFa->isChecked() && d.CheckBoxTextFa->isVisible();
    // The book's own share of the query: its marks, both of its conditions and the parameter
    // values. They are kept apart from the dialog's answers in z and v, and SestavDotaz joins the
    // three.
    zavazky::Kniha k;
    k.sablona = sablona;
    k.oznacene = f5key;
    k.podminkaUzivatele = Q1uzivp;
    k.podminkaKnihy = f5editW2;
    k.parametryKnihy = parametryW1;
    const zavazky::Dotaz dotaz = zavazky::SestavDotaz(z, v, k);
    // A refused request is reported before ZNACKY or DatTisk is touched.
    if (!dotaz.chyba.isEmpty()) {
        ui::ShowMessage(dotaz.chyba);
        return;
    }
    // The marks must be in the database before the statement runs, as it finds the marked invoices
    // through ZNACKY. They are written only when the query asks for them, and a failure has
    // already been reported by znackyDoDatabaze.
    if (dotaz.jenOznacene && !znackyDoDatabaze(f5key)) return;
    TFormU01& u01 = *FormU01;
    // Loaded here and not through nactiPrehled, so there is no test for an empty result: zero rows
    // still go on to the export or the print.
    u01.SestavaInit();
    try {
        const TFormU01::KonecTransTisk konec{u01};
        u01.TransTisk->start();
        zavazky::NactiZavazky(*u01.TransTisk, dotaz, u01.DatTisk);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("TFormU12.PripravDataTisk: ") + errText);
        ui::ShowMessage(QStringLiteral("Nelze připravit data pro tisk !\r") + errText);
        return;
    }
    // The open payables as a CSV file instead of the print.
    if (z.saldoCSV) {
        // Tested first, so the CSV file wins if the workbook is requested too.
        pohledavky::ExportujSaldoCSV(u01.DatTisk, DatP1, {}, QStringLiteral("SALDOZAV"));
        return;
    }
    // The book as a workbook instead of the print.
    if (z.excel) {
        u01.ZapisDoExcel1(1, u01.DatTisk);
        return;
    }
    // Points to the table that the print will read. The breakdown is computed from DatTisk into
    // P221, so the load has to come first, and then P221 is printed in place of DatTisk.
    MemTable* radky = &u01.DatTisk;
    if (z.rozbor) {
        pohledavky::NaplnP223(P221, u01.DatTisk, dotaz.D);
        radky = &P221;
    }
    // The layout decides the final template, which may differ from the one requested. It is put
    // first in the parameters, and the job's name is taken from there, so the two cannot disagree.
    const pohledavky::Vzhled vz = zavazky::VzhledSestavy(z, v, sablona, 0, 0);
    QStringList parametry{vz.sablona, TH002.Nazev.str()};
    parametry += pohledavky::ParametryRozsahu(z, vz.titulek, dotaz.D);
    TiskovaUloha& u = u01.Sestava;
    u.nazev = parametry.value(0);
    u.parametry = parametry;
    u.radky = radky;
    u.kopie = 1;
    u01.TiskSestavy(u, zpus);
}

// Needs no dialog: the current TU001.Rok is the whole request. The same copy of the year is bound
// to ROK, printed as the third parameter and named in the message for an empty result.
void TFormU12::tiskPreceneni(int zpus)
{
    if (!FormU01) return;
    const QString sql = zavazky::DotazPreceneni();
    const int rok = TU001.Rok;
    FormU01->TiskDatTisk(
        sql, [rok](db::Query& q) { q.ParamByName(QStringLiteral("ROK")).setInteger(rok); },
        {QStringLiteral("TKNZAV41"), TH002.Nazev.str(), QString::number(rok)}, zpus,
        QStringLiteral("Přecenění závazků za rok ") + QString::number(rok) + QStringLiteral(" nebylo nalezeno !"));
}

void TFormU12::tiskLikvidacnihoListu(int zpus, const QString& sablona)
{
    if (!FormU01) return;
    // A copy, so adding the current invoice below does not mark it in the book.
    QStringList klice = f5key;
    // With no marks the current row is used. When there is no current row either, klice stays
    // empty and the next line returns before anything is written.
    if (klice.isEmpty() && pFIBDataSet1->current() >= 0) klice << pFIBDataSet1->FieldText(QStringLiteral("FAKTURA")).trimmed();
    if (klice.isEmpty() || !znackyDoDatabaze(klice)) return;
    const QString sql = zavazky::DotazLikvidacnihoListu();
    QStringList parametry = {sablona, TH002.Nazev.str(), TH002.Jmeno.str()};
    // Three filled parameters and 61 blank ones make 64, so every position after the third is
    // present but empty.
    for (int i = 0; i < 61; ++i) parametry << QString();
    FormU01->TiskDatTisk(sql, [](db::Query&) {}, parametry, zpus, QStringLiteral("Nebyla nalezena žádná faktura !"));
    // The book's own marks go back into ZNACKY as the book keeps them.
    if (f5key.isEmpty()) znackyDoDatabaze({});
}

// Shared by tiskSouctu and exportZauctovani, and called before the dialog opens. Marked invoices
// have priority: the box for firms is ticked beforehand only if no invoice is marked.
void TFormU12::pripravRozsah(TFormUDI& d)
{
    // Offered, and ticked, only where there are marks to keep to.
    d.CheckBoxOznFa->setEnabled(!f5key.isEmpty());
    d.CheckBoxOznFa->setChecked(!f5key.isEmpty());
    // The marks of firms are available only while the address book window is open; otherwise the
    // pointer is null and the box stays locked.
    TFormH32* adresar = OtevreneOkno<TFormH32>();
    const bool firmy = adresar && !adresar->f5key.isEmpty();
    d.CheckBoxOznFirmy->setEnabled(firmy);
    if (firmy && f5key.isEmpty()) d.CheckBoxOznFirmy->setChecked(true);
}

namespace {

prehledyfp::Rozsah rozsahDialogu(const TFormUDI& d)
{
    prehledyfp::Rozsah r;
    // An empty or non-numeric field converts to 0, so the query builder cannot tell it from a
    // typed zero. Invoice numbers are read as 64-bit values, while accounts stay text and keep
    // leading zeros.
    r.kniha1 = d.TextZadani("Kniha1").toInt();
    r.kniha2 = d.TextZadani("Kniha2").toInt();
    r.faktura1 = d.TextZadani("Faktura1").toLongLong();
    r.faktura2 = d.TextZadani("Faktura2").toLongLong();
    r.datVyst1 = d.DatumZadani("Datum1");
    r.datVyst2 = d.DatumZadani("Datum2");
    r.datDPH1 = d.DatumZadani("DatDPH1");
    r.datDPH2 = d.DatumZadani("DatDPH2");
    r.datSplat1 = d.DatumZadani("DatSplat1");
    r.datSplat2 = d.DatumZadani("DatSplat2");
    r.nazevDO = d.TextZadani("NazevDO");
    r.kodOZ1 = d.TextZadani("KodOZ1").toInt();
    r.kodOZ2 = d.TextZadani("KodOZ2").toInt();
    r.ucet1 = d.TextZadani("Ucet1");
    r.ucet2 = d.TextZadani("Ucet2");
    r.jenOznaceneFa = d.CheckBoxOznFa->isChecked() && d.CheckBoxOznFa->isEnabled();
    // The two restrictions exclude each other. If both boxes are ticked, jenOznaceneFa is true and
    // jenOznaceneFirmy becomes false, so callers write at most one set of marks.
    r.jenOznaceneFirmy = !r.jenOznaceneFa && d.CheckBoxOznFirmy->isChecked() && d.CheckBoxOznFirmy->isEnabled();
    return r;
}

// The address book's marks into ZNACKY, where the statements take them.
bool firmyDoDatabaze()
{
    TFormH32* adresar = OtevreneOkno<TFormH32>();
    // A closed address book has no marks to give; false stops the caller, here without a message.
    if (!adresar) return false;
    try {
        adresar->ZnackyDoDatabaze();
        return true;
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormU12: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nelze připravit data pro tisk !\r") + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

void TFormU12::tiskSouctu(int zpus)
{
    if (!FormU01) return;
    TFormUDI d(this);
    pripravRozsah(d);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const prehledyfp::Rozsah r = rozsahDialogu(d);
    if (r.jenOznaceneFa && !znackyDoDatabaze(f5key)) return;
    if (r.jenOznaceneFirmy && !firmyDoDatabaze()) return;
    // One choice drives both the statement and the template further down, which have to match.
    const bool podleObdobi = d.RadioGroup2->itemIndex() == 1;
    const prehledyfp::Dotaz dotaz = prehledyfp::DotazSouctu(r, d.RadioGroup1->itemIndex() == 1, podleObdobi);
    if (!nactiPrehled(dotaz, "PripravSouctyFP")) return;
    TFormU01& u01 = *FormU01;
    const QString den = QStringLiteral("dd.MM.yyyy");
    TiskovaUloha& u = u01.Sestava;
    u.nazev = prehledyfp::SablonaSouctu(podleObdobi);
    // An invalid date formats to an empty string, so an open end of the range prints blank.
    u.parametry = {u.nazev, TH002.Nazev.str(), r.datVyst1.toString(den), r.datVyst2.toString(den)};
    u.radky = &u01.DatTisk;
    u.kopie = 1;
    u01.TiskSestavy(u, zpus);
}

// Works on its own table and transaction, not on FormU01 and DatTisk, so it needs no check of
// FormU01.
void TFormU12::exportZauctovani()
{
    TFormUDI d(this);
    pripravRozsah(d);
    // The proposed range is written to the dialog's record first, and ObnovEdity follows Post so
    // that the edits are refreshed from the stored dates.
    d.HD01->Edit();
    d.HD01->FieldByName(QStringLiteral("Datum1")).setAsDate(TS001.Datum0101);
    d.HD01->FieldByName(QStringLiteral("Datum2")).setAsDate(TS001.Datum3112);
    d.HD01->Post();
    d.ObnovEdity();
    if (SpustDialog(d) != QDialog::Accepted) return;
    const prehledyfp::Rozsah r = rozsahDialogu(d);
    if (r.jenOznaceneFa && !znackyDoDatabaze(f5key)) return;
    if (r.jenOznaceneFirmy && !firmyDoDatabaze()) return;
    // The list of years comes from the issue dates, each turned into its accounting period by
    // VratObdobiUc, so it follows accounting years and not calendar ones.
    const QList<int> roky =
        prehledyfp::RokyRozsahu(r.datVyst1, r.datVyst2, [](const QDate& dt) { return int(VratObdobiUc(dt)); });
    const KontextU053 kontext = KontextHK();
    MemTable tabulka(QStringLiteral("TKNZAV89"));
    TDataModule1& dm = *DataModule1;
    // the other year's database is closed again whatever happens
    struct ZavriRok {
        TDataModule1& dm;
        // Covers the early return in the catch as well as the normal end. The object lives outside
        // the try block, so the transaction inside is destroyed before the archive is
        // disconnected.
        ~ZavriRok()
        {
            dm.DBArchiv.disconnect();
            UkazProgres(false, 0, 0);
        }
    } zavri{dm};
    try {
        db::Transaction t(dm.pFIBDBData, db::Transaction::ReadOnly);
        t.start();
        prehledyfp::NactiZauctovani(t, r, d.RadioGroup2->itemIndex() == 1, roky, TU001.Rok, kontext.otevriRok, tabulka,
                                    [](int krok, int celkem) {
                                        // Step 0 sets up the progress bar with the total, and
                                        // hides it if the total is 0; later steps move it by one.
                                        if (krok == 0) UkazProgres(celkem > 0, celkem, 1);
                                        else KrokProgres();
                                    });
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ZapisLog(QStringLiteral("TFormU12.ExportZauctovaniFP: ") + errText);
        ui::ShowMessage(QStringLiteral("Nelze připravit data pro tisk !\r") + errText);
        return;
    }
    // Done before the export and not left to zavri, whose destructor repeats both calls on return;
    // they therefore have to bear being called twice.
    dm.DBArchiv.disconnect();
    UkazProgres(false, 0, 0);
    ExportDatTisk(tabulka, QStringLiteral("TKNZAV89"));
}

void TFormU12::tiskDodavateluEU(int zpus, const QString& sablona)
{
    if (!FormU01) return;
    TFormUDH d(this);
    d.NavrhniMinulyMesic(programtime::today());
    if (sablona == QLatin1String("TKNZAV32")) d.RadioGroup1->setItemIndex(1);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QDate od = d.DatumZadani("Datum1"), do_ = d.DatumZadani("Datum2");
    // Both dates are required here, unlike in tiskSouctu, which accepts an open range.
    if (!od.isValid() || !do_.isValid()) {
        ui::ShowMessage(QStringLiteral("Zadejte rozsah data DPH !"));
        return;
    }
    // Any index but 1, including none selected, means sorting 0. The dialog's choice also decides
    // the template: started as TKNZAV32 but switched to the first option, the seven leading
    // characters "TKNZAV3" get "1" and TKNZAV31 is printed.
    const int trideni = d.RadioGroup1->itemIndex() == 1 ? 1 : 0;
    const prehledyfp::Dotaz dotaz = prehledyfp::DotazDodavateluEU(od, do_, d.TextZadani("TypyDPH"), trideni);
    if (!nactiPrehled(dotaz, "PripravPrehledEU")) return;
    TFormU01& u01 = *FormU01;
    // sorted by names: the variant template "…2"
    const QString nazev = trideni == 1 ? sablona.left(7) + QLatin1Char('2') : sablona.left(7) + QLatin1Char('1');
    const QString den = QStringLiteral("dd.MM.yyyy");
    TiskovaUloha& u = u01.Sestava;
    u.nazev = nazev;
    u.parametry = {nazev, TH002.Nazev.str(), od.toString(den), do_.toString(den)};
    u.radky = &u01.DatTisk;
    u.kopie = 1;
    u01.TiskSestavy(u, zpus);
}
