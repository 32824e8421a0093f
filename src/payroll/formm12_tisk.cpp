// The wage book's prints: the payroll reports of the list, the posting
// preview, the deduction overviews, the pension company's file and the
// pension-saving overview.
#include "payroll/formm12.h"
#include "payroll/formm12_p.h"
#include "payroll/srazkymzdy.h"
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/formc01.h"
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/vyber.h"
#include "payroll/cislamezd.h"
#include "payroll/evl.h"
#include "payroll/evlrozeslani.h"
#include "payroll/formm01.h"
#include "payroll/nahledzauctovani.h"
#include "payroll/formmd2.h"
#include "payroll/zakpojodp.h"
#include "payroll/formmd2srazky.h"
#include "payroll/formmd3.h"
#include "payroll/souborcsob.h"
#include "payroll/tisklistiny.h"
#include "payroll/tiskmezd.h"
#include "payroll/tisksocialni.h"
#include "payroll/tiskymezdokna.h"
#include "payroll/tisksrazky.h"
#include "payroll/tm001.h"
#include "payroll/vypocet/souctyporizeni.h"
#include "payroll/vypocet/zalohy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"

// Routes a chosen report name to its print and carries out the prints that belong to the wage book
// itself. PripravDataTisk tries the posting preview first, then the prints shared through
// TiskyMezdOkna, then its own switch; konecTisk tells the caller whether the report was taken over
// here or is left to the book's list report. The prints below that ask in a dialog check its input
// first, then load datTisk_ in a read-only transaction and hand a TiskovaUloha to SpustSestavu.
// They share that one table, so each must load before it starts a report. The export branches off
// TiskSrazky and writes a file instead.
void TFormM12::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    konecTisk = false;
    // Matched by its beginning, so a name with trailing blanks or a longer ending gets here too;
    // the blanks are trimmed before the name is passed on.
    if (rname.startsWith(QLatin1String("TMZVYUC1"))) {
        // the posting of the month shown (an archive month in the archive view), previewed whatever the mode
        konecTisk = true;
        // The posting fills two tables of its own, so a preview leaves the rows of datTisk_ alone.
        if (!zauctovaniRekap_) zauctovaniRekap_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        if (!zauctovaniDoklad_) zauctovaniDoklad_ = std::make_unique<MemTable>(QStringLiteral("DatTisk1"));
        NahledZauctovaniMezd(obdobiZobrazene_ > 0 ? obdobiZobrazene_ : obdobiMzdy(), rname.trimmed(), *zauctovaniRekap_, *zauctovaniDoklad_,
                             [](const QString& t) { ui::ShowMessage(t); });
        return;
    }
    const TiskMezd::Rutina rutina = TiskMezd::RutinaSestavy(rname);
    konecTisk = rutina != TiskMezd::Rutina::Zadna;   // else the book's own list report
    // The order of the test matters: for a report that is not a payroll routine, knihaTisku() is
    // not built and no shared print is tried. True from SpustSpolecnyTisk ends the work; false
    // leaves the routine to the switch.
    if (!konecTisk || TiskyMezdOkna::SpustSpolecnyTisk(rutina, knihaTisku(), zpus)) return;
    switch (rutina) {
    case TiskMezd::Rutina::Socialni:
        // the parameter check stands before the summary
        if (const QString m = TiskMezd::KontrolaParametruSocialnihoPojisteni(TM001.TYP); !m.isEmpty()) {
            // konecTisk is already true, so a failed check ends the print and does not hand the
            // report back to the caller.
            ui::ShowMessage(m);
            return;
        }
        if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
        TiskSocialni::Spust(this, pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0,
                            zpus, *datTisk_, AktualniTiskarna());
        return;
    case TiskMezd::Rutina::Srazky:
        TiskSrazky(zpus);
        return;
    case TiskMezd::Rutina::DuchSpor:
        TiskDuchSpor(zpus);
        return;
    case TiskMezd::Rutina::ZakPojOdp:
        TiskZakPojOdp(zpus);
        return;
    case TiskMezd::Rutina::Rozbory:
        TiskRozbory(zpus);
        return;
    case TiskMezd::Rutina::OperPrehl:
        TiskOperPrehl(zpus);
        return;
    case TiskMezd::Rutina::Zdravotni:
        TiskZdravotni(zpus);
        return;
    case TiskMezd::Rutina::DanZPrijmu:
        TiskDanZPrijmu(zpus);
        return;
    case TiskMezd::Rutina::TabRozbor:
        TiskyMezdOkna::TabulkovyRozborMezd(knihaTisku(), zpus);
        return;
    case TiskMezd::Rutina::KontSest:
        TiskyMezdOkna::KontrolniSestavy(knihaTisku(), zpus);
        return;
    // konecTisk is true here as well, so a routine without a case prints nothing and is not taken
    // for the book's own list report.
    default:
        // the other payroll reports are not offered yet (left out of the print list)
        return;
    }
}

void TFormM12::btnF6Click(QObject* sender)
{
    // A payroll report of the list whose routine is still to come is not offered.
    TiskMezd::NechejHotoveSestavy(TiskMezd::PrefixyKnihyMezd(), f6param, f6pocet);
    // Comes last, because the inherited handler must find f6param and f6pocet already cut down.
    TFormH90::btnF6Click(sender);
}

// Packs the form's state for the prints in TiskyMezdOkna: the period, the current employee, the
// marked ones, the sorting, the tables, the mail fields and two callbacks, through which messages
// and errors reach the user.
TiskyMezdOkna::KnihaTisku TFormM12::knihaTisku()
{
    // Must stand before the return, which dereferences datTisk_.
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    const int cPracov = pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
    return {this, obdobiMzdy(), cPracov, f5key, TM002.Trideni != 0, *datTisk_, polozkyTisku_, [](const QString& t) { ui::ShowMessage(t); },
            [](const QString& t) { ui::ErrorBox(t); }, ulohaTisku.mailAdresa, ulohaTisku.mailPredmet};
}

// Serves both the deduction reports and the export: the item picked in the dialog decides whether
// a range or a single month applies, which loader runs, which report is printed, or whether a file
// is written instead.
void TFormM12::TiskSrazky(int zpus)
{
    const int cPracov = pFIBDataSet1->RecordCount() > 0 ? pFIBDataSet1->FieldText(QStringLiteral("CPRACOV")).toInt() : 0;
    TFormMD2Srazky d(obdobiMzdy(), cPracov, int(f5key.size()), TM002.Trideni != 0, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    TiskSrazek::Zadani z;
    z.polozka = d.polozka();
    z.obd1 = d.obdobi();
    // An item without a range takes its one month as both ends, so the check below and the loaders
    // can rely on obd2 being filled. z.polozka has to be set first.
    z.obd2 = TiskSrazek::RozsahMesicu(z.polozka) ? d.obdobi2() : z.obd1;
    // A period is year * 100 + month, so 202405 % 100 gives 5. A start of 202400 is refused, as is
    // an end before the start or an end such as 202414; 13 still passes.
    if (z.obd1 % 100 < 1 || z.obd2 < z.obd1 || z.obd2 % 100 > 13) {
        ui::ShowMessage(Tm12("Chybně zadané období !"));
        return;
    }
    // The export needs only the first month and the company, so it leaves before the ranges and
    // the choice of employees are read.
    if (z.polozka == TiskSrazek::ExportCSOB) {
        exportCSOB(z.obd1, d.PrispPoj->text().trimmed());
        return;
    }
    // In this dialog the fields Stred1 and Stred2 supply the range of druh, not of centres.
    z.druh1 = d.Stred1->text().trimmed();
    z.druh2 = d.Stred2->text().trimmed();
    z.podleJmena = d.rbJmena->isChecked();
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        z.vyber = d.vyberPracovniku(f5key);
        // marking the employees here overrides "all"
        if (d.CheckBoxOzn->isChecked()) z.vyber.vsichni = false;
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // The same test that decided obd2 picks the loader, so the two places must stay in step.
        if (TiskSrazek::RozsahMesicu(z.polozka))
            TiskSrazek::NactiSrazky(tr, z, *datTisk_);
        else
            TiskSrazek::NactiPrehled(tr, z, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = TiskSrazek::Sestava(z.polozka, d.CheckBoxPDF->isChecked());
    // Takes the report's name as input, so uloha.nazev has to be set before this call.
    uloha.parametry = TiskSrazek::Parametry(
        uloha.nazev,
        {TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.PSC.str().trimmed(), TH002.Misto.str().trimmed(),
         TH002.ICO.str().trimmed()},
        z, {TM001.KodStrav.trimmed(), TextCastkyMezd(TM001.SazStrav, 2), TextCastkyMezd(TM001.SazStravPausal, 2)});
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Builds the whole content before asking for a path, so a failed load never gets as far as the
// file. The company comes by value because an empty one is filled in here.
void TFormM12::exportCSOB(int obdobi, QString pojistovna)
{
    souborcsob::Obsah obsah;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        if (pojistovna.isEmpty()) {
            // the one company the month's employees pay to needs no naming
            const QStringList s = TiskSrazek::PenzijniSpolecnosti(tr, obdobi);
            // Only exactly one company can be taken without asking. None gives the message that
            // nobody has such a scheme; two or more ask the user to name one.
            if (s.size() != 1) {
                ui::ShowMessage(s.isEmpty() ? Tm12("V zadaném měsíci nemá žádný pracovník penzijní připojištění !")
                                            : Tm12("Zadejte penzijní společnost !"));
                return;
            }
            pojistovna = s.constFirst();
        }
        obsah = souborcsob::Sestav(tr, obdobi, pojistovna, {TH002.ICO.str().trimmed(), TH002.Nazev.str().trimmed()},
                                   souborcsob::KodZamestnavatele());
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    QString cesta = ui::ChooseFile(Tm12("Výstup dat pro ČSOB"), souborcsob::NavrhovanaCesta(obdobi),
                                   Tm12("Soubory TXT (*.txt)"), true);
    // An empty path ends the export quietly, with nothing stored or written.
    if (cesta.trimmed().isEmpty()) return;
    // Only a name without a suffix is completed: "vyplaty" becomes "vyplaty.TXT", "vyplaty.csv"
    // stays. Anything after the last dot counts as a suffix, so "data.2024" stays as well.
    if (QFileInfo(cesta).suffix().isEmpty()) cesta += QStringLiteral(".TXT");
    // Stored after the suffix is added and before the write, so the path is remembered even when
    // the write fails.
    ZapisParam(VlastnikInstalace, QLatin1String(souborcsob::ParametrCesty), cesta);
    // Zapis hands its failure back as a text, and an empty text means success; this call stands
    // outside the try block above.
    if (const QString chyba = souborcsob::Zapis(cesta, obsah); !chyba.isEmpty()) {
        ui::ErrorBox(chyba);
        return;
    }
    ui::ShowMessage(Tm12("Byl zapsán soubor ") + cesta + Tm12("\rPokračujte ve zpracování souboru na portále ČSOB"));
}

// Asks nothing: the month comes from the book and the order from TM002, so the print starts as
// soon as the rows are loaded.
void TFormM12::TiskDuchSpor(int zpus)
{
    // the archive month when the book shows one
    const int obdobi = obdobiZobrazene_ > 0 ? obdobiZobrazene_ : obdobiMzdy();
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        TiskSrazek::NactiDuchSpor(tr, obdobi, TM002.Trideni == 1, *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TMZDUCH1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), QString::number(obdobi)};
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Proposes the months from TM001, lets the user change them and prints the rows together with the
// firm's insurance details. Employees are not picked here, hence the zeros for the current and the
// marked ones in the dialog's constructor.
void TFormM12::TiskZakPojOdp(int zpus)
{
    const ZakPojOdp::Mesice navrh = ZakPojOdp::VychoziMesice(TM001.Mes, TM001.Rok);
    // The dialog takes a single period, the year with the first month: 2024 and 4 give 202404. The
    // second month is therefore filled in separately below.
    TFormMD2 d(Tm12("Zákonné pojištění odpovědnosti"), navrh.rok * 100 + navrh.mes1, 0, 0, TM002.Trideni != 0, this);
    d.SkryjVyberPracovniku();
    d.UkazMes2();
    d.Mes2->setText(QString::number(navrh.mes2));
    d.CheckBoxBezDohod->setText(Tm12("Tisk včetně pracovníků"));
    d.CheckBoxBezDohod->setChecked(false);
    d.CheckBoxBezDohod->setVisible(true);
    d.NastavVolby({Tm12("Zákonné pojištění odpovědnosti")});
    d.RadioGroup1->setTitle(Tm12("Zákonné pojištění odpovědnosti"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    if (const QString m = ZakPojOdp::ProcNeniObdobi(d.Mes1->text(), d.Mes2->text(), d.Rok->text()); !m.isEmpty()) {
        ui::ShowMessage(m);
        return;
    }
    const ZakPojOdp::Mesice m{d.Mes1->text().trimmed().toInt(), d.Mes2->text().trimmed().toInt(), d.Rok->text().trimmed().toInt()};
    if (!datTisk_) datTisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Both ends are put together from the one year in the dialog, so the range cannot cross
        // into another year.
        ZakPojOdp::Nacti(tr, m.rok * 100 + m.mes1, m.rok * 100 + m.mes2, d.rbJmena->isChecked(), *datTisk_);
    } catch (const std::exception& e) {
        ui::ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    // the rate as the user reads it: a decimal comma, no trailing noughts
    QString promile = TM001.Promile.toString(4, QLatin1Char(','));
    // The comma in the condition protects whole numbers: "4,2000" is cut to "4,2", while "10,0000"
    // loses its noughts and then the comma, and the loop stops at "10" instead of going on to "1".
    while (promile.contains(QLatin1Char(',')) && (promile.endsWith(QLatin1Char('0')) || promile.endsWith(QLatin1Char(','))))
        promile.chop(1);
    const ZakPojOdp::Parametry p{promile, TM001.OKEC.trimmed(), TM001.EKCinnost.trimmed(), TM001.Organizace.trimmed(),
                                 TM001.CUctu6.trimmed(), TM001.Smer6.trimmed(), TM001.VS6.trimmed(), TM001.KS6.trimmed()};
    TiskovaUloha uloha;
    // The box only chooses between the two reports; the rows loaded above are the same for both.
    uloha.nazev = d.CheckBoxBezDohod->isChecked() ? QStringLiteral("TMZZPOJ2") : QStringLiteral("TMZZPOJ1");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(), TH002.Misto.str().trimmed(),
                                  TH002.PSC.str().trimmed(), TH002.ICO.str().trimmed()}
                      + ZakPojOdp::Radky(m, p);
    uloha.radky = datTisk_.get();
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
