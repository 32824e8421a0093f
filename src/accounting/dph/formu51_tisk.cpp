// The VAT window's "Tisk": the report list of the period's layout in the
// print dialog with the open tab's report chosen, the data and parameters of
// the report picked, the computation offered where it is missing, the page
// of the EU summary report and the section of the control statement asked
// for, the per-centre dialog, and the official forms filled instead of a
// print (the return's XDP package from 2015, the XML for the 602 filler of
// 2011 to 2014 and of the reverse-charge statements), handed to the program
// set on the workstation or, where none is set, left written and named.
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include "accounting/dph/formu51.h"
#include "accounting/dph/formudt.h"
#include "accounting/dph/formularpdf.h"
#include "accounting/dph/kontrolnihlaseni.h"
#include "accounting/dph/pisemnost.h"
#include "accounting/dph/tiskdph.h"
#include "platform/db/dberror.h"
#include "platform/format.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "reports/udalostitisku.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts002.h"
#include "shared/journal/log.h"

namespace {

QString txtT(const char* t) { return QString::fromUtf8(t); }

QString vypocetNeproveden() { return txtT("Výpočet dosud nebyl proveden !"); }

// The list carries no names, so a value is known by its position alone: the order of the values in
// a call is the order they take behind those already there.
void uzavri(QStringList& p, std::initializer_list<QString> dalsi)
{
    for (const QString& s : dalsi) p << s;
}

// The two kinds of control-statement print share DatTisk with different columns, so the table is
// closed and its fields dropped before the new ones are added. Without that the columns of the
// previous print would stay beside the new ones.
void definujTisk(MemTable& t, std::initializer_list<MemFieldSpec> pole)
{
    t.Close();
    t.clearFields();
    for (const MemFieldSpec& p : pole) t.addField(QLatin1String(p.name), p.type, p.size);
    t.Open();
}

}   // namespace

// Takes one print from the list to the report: the reports are loaded and filtered, the dialog
// chooses one, and the job built from its fields goes to PripravDataTisk, which may rename it, add
// parameters or end it. SpustSestavu is reached only while konecTisk is still false.
void TFormU51::btnTiskClick()
{
    try {
        TiskInit(QLatin1String(dph::kKnihaTiskuDPH), f6par2, f6pocet);
    } catch (const db::DbError& e) {
        ZapisLog(QStringLiteral("TFormU51.btnTiskClick: ") + e.text());
        ui::ShowMessage(e.text());
        return;
    }
    // f6pocet gives the raw count here and holds the filtered count after the next call, so the
    // raw one is copied aside first.
    const int syrovych = f6pocet;
    dph::FiltrujSestavyDPH(f6par2, syrovych, rokDPH, f6param, f6pocet);
    // This check has to stand before the first entry is renamed below: with no reports left there
    // is no f6param[0] to write to.
    if (f6pocet == 0) {
        ui::ShowMessage(txtT("Pro okno DPH nejsou v definici knihy UDPH žádné tiskové sestavy !"));
        return;
    }
    // the return's entry names the form it fills
    f6param[0].POPIS = dph::PopisFormulare(f6param[0].POPIS.str(), rokDPH,
                                           dph::VerzeFormulare(U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), platce()));
    // an address left by another book's print is no addressee of the VAT reports
    TS002.MailAdr.clear();
    TS002.Predmet.clear();
    TFormTD1* d = VratFormTD1();
    d->NaplnSeznam(f6param, f6pocet);
    d->setWindowTitle(QStringLiteral("DPH"));
    dph::ZalozkaTisku z;
    z.zalozka = PageControl1->currentIndex();
    // Tabs 1 and 4 have inner pages that take part in choosing the preselected report; for the
    // other tabs the inner index is 0.
    z.vnitrni = z.zalozka == 1 ? PageControl12->currentIndex() : z.zalozka == 4 ? PageControl51->currentIndex() : 0;
    d->csestavy = dph::PredvybranaSestava(f6param, f6pocet, z);
    const int zpus = SpustDialog(*d);
    // A result of 20 or less ends the click without a print. The chosen index is tested too
    // because it addresses f6param next: with 5 reports 0 to 4 pass, while -1 and 5 do not.
    if (zpus <= 20 || d->csestavy < 0 || d->csestavy >= f6pocet) return;
    TiskovaUloha uloha;
    uloha.nazev = f6param[size_t(d->csestavy)].NAZEV.str().trimmed();
    // A count of 0 still gives one copy.
    uloha.kopie = std::max(1, d->SpinEditKopie->value());
    uloha.odStranky = d->SpinEditOd->value();
    uloha.doStranky = d->SpinEditDo->value();
    uloha.mailAdresa = d->Edit2->text();
    uloha.mailPredmet = d->Edit3->text();
    uloha.tiskarna = AktualniTiskarna();
    // These values open the parameter list and the preparing methods append behind them, so they
    // must be set before PripravDataTisk is called.
    uloha.parametry = dph::ZakladParametruDPH(uloha.nazev, TH002.Nazev.str(), TH002.DIC.str(), S003.dph2.toDouble(),
                                              S003.dph1.toDouble(), U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(),
                                              U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger());
    bool konecTisk = false;
    try {
        PripravDataTisk(zpus, uloha.nazev, konecTisk, uloha);
        if (!konecTisk) {
            // Slot 0 has to follow the job's final name, which the preparation may have changed: a
            // per-centre print with option 1 arrives here as TDPHZP62.
            uloha.parametry[0] = uloha.nazev;
            UdalostiUlohy udalosti;
            // The handler holds uloha by reference, so while the sections print it sees the
            // parameters as the preparation completed them. uloha is declared outside this block
            // and outlives the handler.
            if (uloha.nazev.startsWith(QLatin1String("TDPHZP")))
                udalosti.TiskOddilu = [&uloha](OddilTisku& o) {
                    if (dph::NovaStranaSkupiny(o.sekce, o.stranaMaVystup, uloha.parametry)) o.novaStrana = true;
                };
            // The named local lives to the end of the block and so spans the SpustSestavu call; an
            // unnamed temporary would be gone before the report started.
            const RegistraceUdalosti registrace(uloha, std::move(udalosti));
            SpustSestavu(uloha, zpus);
        }
    } catch (const std::exception& e) {
        // tiskHlaseni may have narrowed U074 to one page before the failure, so the filter is
        // lifted on this path too.
        U074.clearFilter();
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    // the EU report is shown whole again whether or not a page printed
    U074.clearFilter();
}

// The start of the report's name, in upper case, decides which table feeds the job and which
// parameters are appended. When konecTisk comes back true there is nothing left to print: the data
// are missing, the user declined, or an official form took the report's place. A name that matches
// no branch leaves the job as it came.
void TFormU51::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk, TiskovaUloha& uloha)
{
    Q_UNUSED(zpus);
    konecTisk = false;
    const QString r = rname.trimmed().toUpper();
    if (r.startsWith(QLatin1String("TDPHPR"))) {
        uloha.radky = &U004;
        // tiskFormulare sets konecTisk in every case, so from 2011 on the report itself does not
        // run; up to 2010 it prints from U004.
        if (rokDPH > 2010) tiskFormulare(konecTisk);
        return;
    }
    if (r.startsWith(QLatin1String("TDPHZP"))) {
        if (!tiskZaznamu(r, konecTisk, uloha)) return;
        // Appended after tiskZaznamu has added its own values, so this rate is the last parameter
        // of every TDPHZP report. Where that method returned false, it has already set konecTisk.
        uloha.parametry << dph::SazbaProTisk(S003.dph3.toDouble());
        return;
    }
    if (r.startsWith(QLatin1String("TDPHSH"))) {
        // The returned flag can be ignored, since each false from tiskHlaseni comes with konecTisk
        // set.
        tiskHlaseni(konecTisk, uloha);
        return;
    }
    if (r == QLatin1String("TDPHKZ51")) {
        // Both signs of a finished check are needed: the open table supplies the rows, and txtK1
        // is the first parameter appended below.
        if (!U075.isActive() || txtK1.isEmpty()) {
            ui::ShowMessage(txtT("Kontrola dosud nebyla provedena !"));
            konecTisk = true;
            return;
        }
        uloha.radky = &U075;
        uzavri(uloha.parametry, {txtK1, EditK1->text(), EditK2->text()});
        return;
    }
    if (r == QLatin1String("TDPHP921") || r == QLatin1String("TDPHP922")) {
        tiskPrilohy(r == QLatin1String("TDPHP921") ? u'O' : u'D', konecTisk, uloha);
        return;
    }
    if (r.startsWith(QLatin1String("TDPHKH"))) {
        tiskKH(r, konecTisk, uloha, zpus);
        return;
    }
    if (r.startsWith(QLatin1String("TDPHOSS"))) {
        // Only a closed U081 counts as not calculated; an open one without rows goes on to the
        // print.
        if (!U081.isActive()) {
            ui::ShowMessage(vypocetNeproveden());
            konecTisk = true;
            return;
        }
        uloha.radky = &U081;
        uzavri(uloha.parametry, {TH002.Ulice.str(), TH002.Misto.str(), TH002.PSC.str(), TH002.ICO.str(), TH002.DIC.str(),
                                 U004.FieldByName(QStringLiteral("ObdobiDPH")).AsString(),
                                 U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsString()});
    }
}

// Chooses the table and parameters of one records report, offering the calculation first when
// vypPrehledu is not set. A false result and konecTisk go together on every path, the per-centre
// one included.
bool TFormU51::tiskZaznamu(const QString& r, bool& konecTisk, TiskovaUloha& uloha)
{
    if (!vypPrehledu) {
        if (!ui::Question(txtT("Nebyl proveden výpočet ! Provést výpočet ?"))) {
            konecTisk = true;
            return false;
        }
        const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
        // From 2009 the calculation takes the period as two numbers, from and to; for earlier
        // years it takes a single period as text.
        if (rokDPH >= 2009) VypocetPrehledu2009(obdobi, U004.FieldByName(QStringLiteral("ObdobiDPH2")).AsInteger());
        else VypocetPrehledu(QString::number(obdobi));
        // The flag is read again because the calculation may return without having set it; the
        // print then ends instead of showing incomplete tables.
        if (!vypPrehledu) {
            konecTisk = true;
            return false;
        }
    }
    // The loop has no break, so with CheckBox211 and CheckBoxZPCM both ticked the foreign-currency
    // title wins. With no box ticked the title is empty but still takes its place among the
    // parameters. A null box is passed over.
    const auto titulek = [](std::initializer_list<std::pair<QCheckBox*, QString>> boxy) {
        QString t;
        // the last ticked box names the print
        for (const auto& [b, text] : boxy)
            if (b && b->isChecked()) t = text;
        return t;
    };
    const QString cm = txtT("Přehled dokladů v cizí měně: ") + U004.FieldByName(QStringLiteral("Mena")).AsString().trimmed();
    const QString jina1 = txtT("Přehled dokladů s jinou sazbou ve snížené sazbě");
    const QString jina2 = txtT("Přehled dokladů s jinou sazbou v základní sazbě");
    if (r == QLatin1String("TDPHZP11")) {
        uloha.radky = &U071;
        // Three values go in at fixed places: the title, A or N by CheckBox214, and a constant N.
        // TDPHZP21 fills the same three places from its own boxes.
        uzavri(uloha.parametry, {titulek({{CheckBox211, jina1}, {CheckBox212, jina2},
                                          {CheckBox215, txtT("Přehled dokladů s uplatněným krátícím koeficientem")},
                                          {CheckBoxZPCM, cm}}),
                                 CheckBox214 && CheckBox214->isChecked() ? QStringLiteral("A") : QStringLiteral("N"), QStringLiteral("N")});
    } else if (r == QLatin1String("TDPHZP21")) {
        uloha.radky = &U072;
        uzavri(uloha.parametry, {titulek({{CheckBox221, jina1}, {CheckBox222, jina2}, {CheckBoxZPCM, cm}}),
                                 CheckBox224 && CheckBox224->isChecked() ? QStringLiteral("A") : QStringLiteral("N"), QStringLiteral("N")});
    } else if (r == QLatin1String("TDPHZP31")) {
        if (!U073.isActive() || U073.RecordCount() == 0) {
            ui::ShowMessage(dph::TextZadneDoklady());
            konecTisk = true;
            return false;
        }
        uloha.radky = &U073;
        uzavri(uloha.parametry, {DBEdit3->text().trimmed(), DBEdit4->text().trimmed()});
    } else {
        // Any other name beginning with TDPHZP is taken for a per-centre print. tiskStredisek
        // answers through konecTisk alone, which the return value mirrors.
        tiskStredisek(konecTisk, uloha);
        return !konecTisk;
    }
    return true;
}

// Prints either the summary by centre from U078 or, by the option chosen in the dialog, the
// documents of the entered centres from U079. Both are computed from U071 and U072, which is why
// tiskZaznamu sees to the calculation first.
void TFormU51::tiskStredisek(bool& konecTisk, TiskovaUloha& uloha)
{
    // Rows already in U078 are reused, so a new calculation of U071 and U072 shows in this print
    // only if U078 was closed or emptied in between.
    if (!U078.isActive() || U078.RecordCount() == 0) dph::VypocetPrehleduStredisek(U071, U072, U078, dph::NazevStrediskaHC51);
    if (U078.RecordCount() == 0) {
        ui::ShowMessage(dph::TextZadneDoklady());
        konecTisk = true;
        return;
    }
    TFormUDT d(this);
    if (SpustDialog(d) != QDialog::Accepted) {
        konecTisk = true;
        return;
    }
    uloha.radky = &U078;
    const int volba = d.volba();
    const QString stred1 = d.TextZadani("Stred1"), stred2 = d.TextZadani("Stred2");
    // Option 1 turns the job into TDPHZP62 and option 2 into TDPHZP63, both over U079; any other
    // option keeps U078 and the report chosen in the print dialog.
    if (volba == 1 || volba == 2) {
        dph::VypocetDokladuStredisek(U071, U072, stred1, stred2, U079, dph::NazevStrediskaHC51);
        uloha.radky = &U079;
        uloha.nazev = QStringLiteral("TDPHZP6") + QString::number(volba + 1);
    }
    uzavri(uloha.parametry, {text(QStringLiteral("TypDPH1")), text(QStringLiteral("TypDPH2")), stred1, stred2});
}

// Prints a single page of the report: U074 is narrowed to the page asked for, the report is picked
// by that page, and the parameters are appended in a fixed order. The filter is left on for the
// print, and btnTiskClick lifts it afterwards.
bool TFormU51::tiskHlaseni(bool& konecTisk, TiskovaUloha& uloha)
{
    if (!U074.isActive() || U074.RecordCount() == 0) {
        if (!ui::Question(txtT("Nebyl proveden výpočet ! Provést výpočet ?"))) {
            konecTisk = true;
            return false;
        }
        VypocetHlaseni();
        // The calculation can end without rows, and the print then stops with no further message
        // from here.
        if (!U074.isActive() || U074.RecordCount() == 0) {
            konecTisk = true;
            return false;
        }
    }
    QInputDialog dotaz(this);
    dotaz.setObjectName(QStringLiteral("StranaHlaseni"));
    dotaz.setWindowTitle(txtT("Zadání čísla strany pro tisk"));
    dotaz.setLabelText(txtT("Zadej číslo strany (max ") + QString::number(pocetStranSH) + QStringLiteral("):"));
    dotaz.setTextValue(QStringLiteral("1"));
    if (SpustDialog(dotaz) != QDialog::Accepted) {
        konecTisk = true;
        return false;
    }
    // The typed text is checked against pocetStranSH. Zero stands for a refused entry, so it can
    // never be a page number.
    const int strana = dph::StranaHlaseni(dotaz.textValue(), pocetStranSH);
    if (strana == 0) {
        ui::ShowMessage(dph::TextChybneStrany());
        konecTisk = true;
        return false;
    }
    // The page is captured by value because the filter stays on the table after this method
    // returns; a reference would then point to a local that is gone.
    U074.setFilter([strana](const MemTable& t) { return t.FieldByName(QStringLiteral("STRANA")).AsInteger() == strana; });
    // Called after the filter is set, so that the table stands on the first row of the chosen
    // page.
    U074.First();
    uloha.radky = &U074;
    uloha.nazev = dph::SestavaStranyHlaseni(strana);
    const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    QStringList& p = uloha.parametry;
    if (rokDPH >= 2010) {
        uzavri(p, {text(QStringLiteral("DatDPH1")), text(QStringLiteral("DatDPH2"))});
    } else {
        // The period is the year times 100 plus a part. For 'Q' the part is already a quarter;
        // otherwise it is a month turned into its quarter: 200905 gives 5, (5 + 2) / 3 = 2 in
        // whole numbers, and the year 2009.
        const int cast = obdobi % 100;
        uzavri(p, {QString::number(platce() == u'Q' ? cast : (cast + 2) / 3), QString::number(obdobi / 100)});
    }
    p << text(QStringLiteral("MestoFU"));
    // From page 3 on, ten empty strings stand in for these fields, so that the values appended
    // after them keep their positions.
    for (const char* pole : {"NazevPO1", "NazevPO2", "NazevPO3", "PrijmFO", "JmenoFO", "TitulFO", "Misto", "PSC", "Ulice", "Stat"})
        p << (strana <= 2 ? text(QLatin1String(pole)) : QString());
    p << QString::number(pocetStranSH);
    for (const char* pole : {"PrijmPO", "JmenoPO", "Postaveni", "Datum", "Sestavil", "Telefon2"}) p << text(QLatin1String(pole));
    // These words label the two period values appended earlier, so both conditions must switch at
    // the same year.
    if (rokDPH >= 2010) uzavri(p, {txtT("za období DPH od"), QStringLiteral("do")});
    else uzavri(p, {txtT("za kalendářní čtvrtletí"), QStringLiteral("rok")});
    return true;
}

void TFormU51::tiskPrilohy(QChar druh, bool& konecTisk, TiskovaUloha& uloha)
{
    MemTable& t = druh == u'O' ? U076 : U077;
    if (!t.isActive() || !vypPrilohy92) {
        ui::ShowMessage(vypocetNeproveden());
        konecTisk = true;
        return;
    }
    uloha.radky = &t;
    // Answering no leaves konecTisk false with the rows already set, so the ordinary report runs.
    // After a yes nothing is printed, even when the folder or the file fails.
    if (!ui::Question(txtT("Tisk pomocí formuláře 602XML ?"))) return;
    konecTisk = true;
    const QString slozka = dph::SlozkaDatFormularu();
    if (slozka.isEmpty()) {
        ui::ShowMessage(txtT("Nelze založit složku pro data formulářů !"));
        return;
    }
    const QString soubor = slozka + (druh == u'O' ? QStringLiteral("/DPHEVD_ODB_") : QStringLiteral("/DPHEVD_DOD_")) +
                           U004.FieldByName(QStringLiteral("ObdobiDPH")).AsString() + QStringLiteral(".XML");
    if (!ZapisDPHEVD(druh, soubor)) return;
    // Set only once ZapisDPHEVD has succeeded, so the name belongs to a file that was written.
    souborFormulare = soubor;
    const auto program = dph::NastavenyVyplnovac602();
    if (!program) {
        ui::ShowMessage(dph::TextBezVyplnovace(soubor));
        return;
    }
    if (!dph::OtevriVeVyplnovaci(*program, dph::SouborFormulare602(QStringLiteral("UDPHEVD.zfo")), soubor))
        ui::ShowMessage(txtT("Aplikace \"") + program->program + txtT("\" nenalezena !"));
}

void TFormU51::tiskFormulare(bool& konecTisk)
{
    // Set before anything can fail, so no exit from this method falls back to the ordinary report.
    konecTisk = true;
    const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    const QString slozka = dph::SlozkaDatFormularu();
    if (slozka.isEmpty()) {
        ui::ShowMessage(txtT("Nelze založit složku pro data formulářů !"));
        return;
    }
    if (rokDPH <= 2014) {
        // the return's XML for the 602 filler's form of its year
        const QString soubor = slozka + QStringLiteral("/DPHDP3-") + QString::number(obdobi) + QStringLiteral(".XML");
        // With a path given, ZapisDPHDP3 writes straight to it: no file dialog, no question about
        // overwriting, and the remembered path for filings stays as it was.
        if (!ZapisDPHDP3(soubor)) return;
        souborFormulare = soubor;
        const auto program = dph::NastavenyVyplnovac602();
        if (!program) {
            ui::ShowMessage(dph::TextBezVyplnovace(soubor));
            return;
        }
        const QString formular = dph::SouborFormulare602(QStringLiteral("U5401_") + dph::VerzeFormulare602(obdobi) + QStringLiteral(".zfo"));
        if (!dph::OtevriVeVyplnovaci(*program, formular, soubor))
            ui::ShowMessage(txtT("Aplikace \"") + program->program + txtT("\" nenalezena !"));
        return;
    }
    // An empty result means PisemnostDPHDP3 has already shown the reason, so the method leaves
    // quietly.
    const std::optional<pisemnost::Pisemnost> p = PisemnostDPHDP3();
    if (!p) return;
    const QString verze = dph::VerzeFormulare(obdobi, platce());
    // Period 201603 gives DPHDP3-201603.XDP, so printing the same period again aims at the same
    // file.
    const QString soubor = slozka + QStringLiteral("/DPHDP3-") + QString::number(obdobi) + QStringLiteral(".XDP");
    QString chyba;
    if (!pisemnost::ZapisSoubor(dph::BalicekXDP(*p, dph::SouborFormulare(verze)), soubor, &chyba)) {
        ui::ErrorBox(QStringLiteral("Soubor ") + soubor + QStringLiteral(" nelze zapsat: ") + chyba);
        return;
    }
    souborFormulare = soubor;
    const auto ctenar = dph::NastavenyCtenarXFA();
    if (!ctenar) {
        ui::ShowMessage(dph::TextBezCtenare(soubor));
        return;
    }
    if (!dph::OtevriVeCtenari(*ctenar, soubor)) ui::ShowMessage(txtT("Aplikace \"") + ctenar->program + txtT("\" nenalezena !"));
}

// Fills DatTisk afresh for the chosen report: TDPHKH21 gets one row of totals per section, any
// other TDPHKH name gets the single items. It needs vypKH to be set and does not offer the
// calculation itself.
void TFormU51::tiskKH(const QString& r, bool& konecTisk, TiskovaUloha& uloha, int zpus)
{
    Q_UNUSED(zpus);
    if (!vypKH) {
        ui::ShowMessage(vypocetNeproveden());
        konecTisk = true;
        return;
    }
    using T = MemFieldType;
    try {
        const dph::TKontrolniHlaseni kh(DataModule1->pFIBDBData, TH002.LanCisloPC);
        if (r == QLatin1String("TDPHKH21")) {
            definujTisk(DatTisk, {{"VETA", T::String, 2}, {"POCET", T::Integer, 0}, {"KCBD", T::Currency, 0}, {"KCBD1", T::Currency, 0},
                                  {"KCBD2", T::Currency, 0}, {"KCBD3", T::Currency, 0}, {"KCDPH1", T::Currency, 0},
                                  {"KCDPH2", T::Currency, 0}, {"KCDPH3", T::Currency, 0}});
            for (const dph::SoucetSekce& s : kh.Soucty()) {
                DatTisk.Append();
                DatTisk.FieldByName(QStringLiteral("VETA")).setAsString(s.veta);
                DatTisk.FieldByName(QStringLiteral("POCET")).setAsInteger(s.pocet);
                const std::pair<const char*, Currency> c[] = {{"KCBD", s.kcBD},     {"KCBD1", s.kcBD1},   {"KCBD2", s.kcBD2},  {"KCBD3", s.kcBD3},
                                                              {"KCDPH1", s.kcDPH1}, {"KCDPH2", s.kcDPH2}, {"KCDPH3", s.kcDPH3}};
                for (const auto& [pole, kc] : c) DatTisk.FieldByName(QLatin1String(pole)).setAsCurrency(kc);
                DatTisk.Post();
            }
            // Eight amounts follow as formatted text; their order here fixes their positions in
            // the parameter list.
            for (Currency c : {KHC1.KcR01, KHC1.KcR02, KHC1.KcR40, KHC1.KcR41, KHC1.KcR25, KHC1.KcR10, KHC1.KcR11, KHC1.KcR03})
                uloha.parametry << format::formatCurrency(QStringLiteral("#,##0.00"), c);
        } else {
            QInputDialog dotaz(this);
            dotaz.setObjectName(QStringLiteral("SekceKH"));
            dotaz.setWindowTitle(txtT("Výběr sekce (A1,A2,...,B3)"));
            dotaz.setLabelText(txtT("Vyber sekci (Enter = vše)"));
            if (SpustDialog(dotaz) != QDialog::Accepted) {
                konecTisk = true;
                return;
            }
            QString veta = dotaz.textValue().trimmed().toUpper();
            static const QStringList sekce{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4"),
                                           QStringLiteral("A5"), QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")};
            // An entry that is not one of the eight sections counts as an empty one and prints
            // them all: "a2" has become A2 and passes, while "C1" is cleared.
            if (!sekce.contains(veta)) veta.clear();
            definujTisk(DatTisk, {{"VETA", T::String, 2}, {"DIC", T::String, 15}, {"EVCISDOK", T::String, 40}, {"DATDPH", T::Date, 0},
                                  {"KCBD1", T::Currency, 0}, {"KCDPH1", T::Currency, 0}, {"KCBD2", T::Currency, 0},
                                  {"KCDPH2", T::Currency, 0}, {"KCBD3", T::Currency, 0}, {"KCDPH3", T::Currency, 0}});
            for (const dph::PolozkaKH& p : kh.Polozky(veta)) {
                DatTisk.Append();
                DatTisk.FieldByName(QStringLiteral("VETA")).setAsString(p.veta);
                // The cuts here and on the next line match the widths of 15 and 40 characters the
                // columns were defined with.
                DatTisk.FieldByName(QStringLiteral("DIC")).setAsString(p.dic.left(15));
                DatTisk.FieldByName(QStringLiteral("EVCISDOK")).setAsString(p.evCisDok.left(40));
                // An item without a valid date leaves the column unset in its row.
                if (p.datDPH.isValid()) DatTisk.FieldByName(QStringLiteral("DATDPH")).setAsDate(p.datDPH);
                const std::pair<const char*, Currency> c[] = {{"KCBD1", p.kcBD1},   {"KCDPH1", p.kcDPH1}, {"KCBD2", p.kcBD2},
                                                              {"KCDPH2", p.kcDPH2}, {"KCBD3", p.kcBD3},   {"KCDPH3", p.kcDPH3}};
                for (const auto& [pole, kc] : c) DatTisk.FieldByName(QLatin1String(pole)).setAsCurrency(kc);
                DatTisk.Post();
            }
            uloha.parametry << (veta.isEmpty() ? txtT("vše") : veta);
        }
    } catch (const db::DbError& e) {
        // The failure may come when DatTisk is already open and partly filled; konecTisk keeps
        // such a table from being printed.
        ZapisLog(QStringLiteral("TFormU51.tiskKH: ") + e.text());
        ui::ShowMessage(e.text());
        konecTisk = true;
        return;
    }
    // The appends moved the table along its rows, so it is put back on the first one before the
    // job gets it.
    DatTisk.First();
    uloha.radky = &DatTisk;
}
