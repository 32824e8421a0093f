/*
 * Computes a quarter's survey data from the payroll, lets the user correct the summary and filter
 * the records, and exports both as text files. data_ is the shared state: VypocetTrexima() fills
 * it, ZobrazSouhrn() and ZobrazZaznamy() display it, and PrectiSouhrn() brings the corrected
 * summary fields back before export. zobrazene_ holds the positions in data_.mp that pass the
 * filter and serves both the grid and the MP file. Two tables of member pointers drive the summary
 * fields and the grid columns.
 */
#include "payroll/formmda.h"
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "books/provadecukonu.h"
#include "payroll/cislamezd.h"
#include "payroll/tm001.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formhd0.h"
#include "shared/records/parametry.h"
#include "shared/text/systemove.h"

using namespace StatistikaIspv;

namespace {

QString Tda(const char* t) { return QString::fromUtf8(t); }

// The summary's fields the user may mend: name, caption, text width (0 a number).
const struct { const char* jmeno; const char* titulek; int sirka; Currency SouhrnMI::*cislo; QString SouhrnMI::*text; } kSouhrn[] = {
    {"ICO", "Vybraná firma - IČO", 8, nullptr, &SouhrnMI::ico},
    {"NAZEV", "Vybraná firma - Název", 45, nullptr, &SouhrnMI::nazev},
    {"ULICECP", "Vybraná firma - Ulice a ČP", 37, nullptr, &SouhrnMI::uliceCp},
    {"MISTO", "Vybraná firma - Místo", 30, nullptr, &SouhrnMI::misto},
    {"PSC", "Vybraná firma - PSČ", 5, nullptr, &SouhrnMI::psc},
    {"LAU1", "Vybraná firma - OKEČ", 6, nullptr, &SouhrnMI::lau1},
    {"HRMZDYQ", "Hrubé mzdy", 0, &SouhrnMI::hrMzdyQ, nullptr},
    {"PONEQ", "Neprav.odměny", 0, &SouhrnMI::poneQ, nullptr},
    {"ODPRACDQ", "Odprac. hodiny", 0, &SouhrnMI::odpracDQ, nullptr},
    {"PRESCASQ", "Přesčasy", 0, &SouhrnMI::prescasQ, nullptr},
    {"ABSCELKQ", "Absence celkem", 0, &SouhrnMI::absCelkQ, nullptr},
    {"ABSPLACQ", "Absence plac.", 0, &SouhrnMI::absPlacQ, nullptr},
    {"POCFYZQ", "Počet dnů", 0, &SouhrnMI::pocFyzQ, nullptr},
    {"POCPREPQ", "Přep.počet dnů", 0, &SouhrnMI::pocPrepQ, nullptr},
};

// The grid's columns of a record.
const struct { const char* titulek; QString ZaznamMP::*text; Currency ZaznamMP::*cislo; int des; } kMrizka[] = {
    {"Pracovník", &ZaznamMP::idZam, nullptr, 0},      {"Rok nar.", &ZaznamMP::rokNar, nullptr, 0},
    {"Pohlaví", &ZaznamMP::pohlavi, nullptr, 0},       {"Vzdělání", &ZaznamMP::vzdelani, nullptr, 0},
    {"CZ-ISCO", &ZaznamMP::czisco, nullptr, 0},        {"Pozice", &ZaznamMP::nazPoz, nullptr, 0},
    {"Doba zam.", nullptr, &ZaznamMP::dobaZam, 2},     {"Evid. dny", nullptr, &ZaznamMP::evidDny, 0},
    {"Konec PP", nullptr, &ZaznamMP::konecEP, 0},      {"Fond stan.", nullptr, &ZaznamMP::fondSta, 2},
    {"Fond sjed.", nullptr, &ZaznamMP::fondSje, 2},    {"Odprac. hod", nullptr, &ZaznamMP::odpracD, 2},
    {"Přesčasy", nullptr, &ZaznamMP::prescas, 2},      {"Absence", nullptr, &ZaznamMP::absCelk, 2},
    {"Mzda", nullptr, &ZaznamMP::mzda, 0},             {"Náhrady", nullptr, &ZaznamMP::nahrady, 0},
    {"Prům. výdělek", nullptr, &ZaznamMP::prumVyd, 2},
};

// Turns a summary field's text into an amount. Blank input counts as zero, and nullopt is left for
// text that does not parse: "1 234,5" becomes 1234.5, "abc" is refused.
std::optional<Currency> cisloSouhrnu(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' ')).remove(QChar(0xA0)).replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return Currency();
    return Currency::parse(t);
}

}   // namespace

// The pages are built before anything is loaded, because Slozka, the summary edits, the grid and
// the status label are created by strankaTrexima() and strankaDat().
TFormMDA::TFormMDA(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMDA"));
    setWindowTitle(Tda("Mzdy - statistika"));
    auto* l = new QVBoxLayout(this);
    auto* hlava = new QHBoxLayout;
    auto pole = [this, hlava](const char* jmeno, const char* titulek, bool cteni) {
        hlava->addWidget(new QLabel(Tda(titulek), this));
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->setReadOnly(cteni);
        e->setMaximumWidth(70);
        hlava->addWidget(e);
        return e;
    };
    Rok = pole("Rok", "Mzdy - rok:", true);
    Mes = pole("Mes", "měsíc:", true);
    ObdV = pole("ObdV", "Výpočet za čtvrtletí / rok:", false);
    RokV = pole("RokV", "/", false);
    // the key filter of the integer fields: digits only
    ObdV->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,1}")), ObdV));
    RokV->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), RokV));
    hlava->addStretch();
    l->addLayout(hlava);
    // Other methods address the pages by number, so the order of the addTab calls is binding: 0
    // Trexima, 1 ISP, 2 Protokol, 3 the employee records.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(strankaTrexima(), QStringLiteral("Trexima"));
    auto* isp = new QLabel(Tda("Výpočet pro ISP se neprovádí."), this);
    PageControl1->addTab(isp, QStringLiteral("ISP"));
    Protokol = new QListWidget(this);
    Protokol->setObjectName(QStringLiteral("Protokol"));
    PageControl1->addTab(Protokol, QStringLiteral("Protokol"));
    PageControl1->addTab(strankaDat(), Tda("Data pracovníků (MP)"));
    l->addWidget(PageControl1, 1);
    auto* dole = new QHBoxLayout;
    auto tlacitko = [this, dole](const char* jmeno, const char* text) {
        auto* b = new QPushButton(Tda(text), this);
        b->setObjectName(QLatin1String(jmeno));
        dole->addWidget(b);
        return b;
    };
    btnVypocet = tlacitko("btnVypocet", "Výpočet");
    btnVystup = tlacitko("btnVystup", "Výstup dat");
    btnKonec = tlacitko("btnKonec", "Konec");
    l->addLayout(dole);
    connect(btnVypocet, &QPushButton::clicked, this, [this] { btnVypocetClick(); });
    connect(btnVystup, &QPushButton::clicked, this, [this] { btnVystupClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // the payroll month proposes the quarter
    const int rok = TM001.ObdobiMzdy / 100, mes = TM001.ObdobiMzdy % 100;
    // ObdobiMzdy holds the year times 100 plus the month: 202405 gives 2024 and 5.
    Rok->setText(QString::number(rok));
    Mes->setText(QString::number(mes));
    const Obdobi o = VychoziObdobi(mes, rok);
    ObdV->setText(QString::number(o.ctvrtleti));
    RokV->setText(QString::number(o.rok));
    // The setting that VystupMI() saves for this workstation; the documents folder stands in while
    // it is empty.
    QString slozka = VratParam(TH002.LanCisloPC, QLatin1String(ParametrSlozky)).trimmed();
    Slozka->setText(slozka.isEmpty() ? QDir::toNativeSeparators(VratSlozkuDokumentu()) : slozka);
    ZobrazSouhrn();
    ZobrazZaznamy();
    resize(900, 620);
}

QWidget* TFormMDA::strankaTrexima()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Souhrn"), w);
    auto* m = new QGridLayout(g);
    int i = 0;
    for (const auto& p : kSouhrn) {
        auto* e = new QLineEdit(g);
        e->setObjectName(QLatin1String(p.jmeno));
        if (p.sirka > 0) e->setMaxLength(p.sirka);
        // ZobrazSouhrn() and PrectiSouhrn() look the edit up by the same name and use the pointer
        // unchecked, so each table entry needs its edit here.
        pole_.insert(QLatin1String(p.jmeno), e);
        // Seven fields to a column pair, caption left of edit: entry 9 lands in row 2, columns 2
        // and 3.
        m->addWidget(new QLabel(Tda(p.titulek), g), i % 7, (i / 7) * 2);
        m->addWidget(e, i % 7, (i / 7) * 2 + 1);
        ++i;
    }
    l->addWidget(g);
    auto* s = new QHBoxLayout;
    s->addWidget(new QLabel(Tda("Složka souborů MI a MP:"), w));
    Slozka = new QLineEdit(w);
    Slozka->setObjectName(QStringLiteral("Slozka"));
    s->addWidget(Slozka, 1);
    l->addLayout(s);
    l->addStretch();
    return w;
}

QWidget* TFormMDA::strankaDat()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    RadioGroup1 = new TRadioGroup(Tda("Zobrazit pracovní poměry"), w);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItems({Tda("Všechny položky"), Tda("Neuvedeno vzdělání"), Tda("Neuveden kód zaměstnání")});
    // Selected before the signals are connected and before DBGrid1 exists; a refresh triggered
    // here would use a null grid.
    RadioGroup1->setItemIndex(0);
    l->addWidget(RadioGroup1);
    DBGrid1 = new QTableWidget(0, int(std::size(kMrizka)), w);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    QStringList hlavicky;
    for (const auto& c : kMrizka) hlavicky << Tda(c.titulek);
    DBGrid1->setHorizontalHeaderLabels(hlavicky);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    l->addWidget(DBGrid1, 1);
    StatusBar1 = new QLabel(w);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    l->addWidget(StatusBar1);
    // Runs after setItems(), since the buttons must exist to be found. Changing the choice toggles
    // two buttons, one off and one on; reacting to the one switched on avoids filling the grid
    // twice.
    for (auto* b : RadioGroup1->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::toggled, this, [this](bool zapnuto) {
            if (zapnuto) ZobrazZaznamy();
        });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { ZobrazPozici(); });
    return w;
}

void TFormMDA::ZobrazSouhrn()
{
    for (const auto& p : kSouhrn) {
        QLineEdit* e = pole_.value(QLatin1String(p.jmeno));
        // One of the two member pointers is set in each table row: text is shown as it is, a
        // number with two decimals.
        e->setText(p.text ? data_.mi.*p.text : TextCastkyMezd(data_.mi.*p.cislo, 2));
    }
}

// Copies the edits into data_.mi in table order and stops at the first number that does not parse,
// naming its caption in chyba. The fields before it have been stored by then: a bad PRESCASQ still
// leaves ICO to ODPRACDQ updated.
bool TFormMDA::PrectiSouhrn(QString& chyba)
{
    for (const auto& p : kSouhrn) {
        const QString t = pole_.value(QLatin1String(p.jmeno))->text();
        if (p.text) {
            data_.mi.*p.text = t.trimmed();
            continue;
        }
        const std::optional<Currency> c = cisloSouhrnu(t);
        if (!c) {
            chyba = Tda("Chybně zadaná hodnota \"") + t.trimmed() + Tda("\" - ") + Tda(p.titulek) + QStringLiteral(" !");
            return false;
        }
        data_.mi.*p.cislo = *c;
    }
    return true;
}

// Rebuilds the list of shown positions and the grid from data_.mp. The positions are plain
// indexes, so this must run after each change of data_.mp, or they would point at other records or
// past the end.
void TFormMDA::ZobrazZaznamy()
{
    zobrazene_.clear();
    const int filtr = RadioGroup1->itemIndex();
    for (size_t i = 0; i < data_.mp.size(); ++i)
        if (Vyhovuje(data_.mp[i], filtr)) zobrazene_.push_back(i);
    // Resizing and selecting would otherwise emit currentCellChanged and update the position on a
    // half-built grid; the closing ZobrazPozici() does it once.
    const QSignalBlocker b(DBGrid1);
    DBGrid1->setRowCount(int(zobrazene_.size()));
    for (int r = 0; r < int(zobrazene_.size()); ++r) {
        const ZaznamMP& z = data_.mp[zobrazene_[size_t(r)]];
        for (int c = 0; c < int(std::size(kMrizka)); ++c) {
            const auto& s = kMrizka[c];
            DBGrid1->setItem(r, c, new QTableWidgetItem(s.text ? z.*s.text : TextCastkyMezd(z.*s.cislo, s.des)));
        }
    }
    if (!zobrazene_.empty()) DBGrid1->setCurrentCell(0, 0);
    ZobrazPozici();
}

void TFormMDA::ZobrazPozici()
{
    // Rows count from 0 and the display from 1: the first of 12 records reads "1/12", an empty
    // list "0/0".
    StatusBar1->setText(QStringLiteral("%1/%2").arg(zobrazene_.empty() ? 0 : DBGrid1->currentRow() + 1).arg(zobrazene_.size()));
}

void TFormMDA::btnVypocetClick()
{
    if (PageControl1->currentIndex() == 1) return;   // the page ISP computes nothing
    VypocetTrexima();
}

// Reads the quarter, computes into data_ and refreshes the pages. An invalid quarter leaves the
// earlier results untouched, because the check comes before anything is cleared.
void TFormMDA::VypocetTrexima()
{
    Obdobi o;
    const QString chyba = PrectiObdobi(ObdV->text(), RokV->text(), o);
    if (!chyba.isEmpty()) return ui::ShowMessage(chyba);
    PageControl1->setCurrentIndex(2);
    Protokol->clear();
    const Firma f{TH002.ICO.str().trimmed(), TH002.Nazev.str().trimmed(), TH002.Ulice.str().trimmed(),
                  TH002.Misto.str().trimmed(), TH002.PSC.str().trimmed(), TM001.OKEC.trimmed()};
    const TVysledekUkonu v = Vypocet(DataModule1->pFIBDBData, o, TH002.LanCisloPC, f, MzdoveListy::SazbyParametru(), data_);
    // The log and whatever data_ now holds are shown even if the computation failed; its error box
    // comes last, over the finished pages.
    Protokol->addItems(data_.protokol);
    ZobrazSouhrn();
    RadioGroup1->setItemIndex(0);
    // Called directly, because resetting the filter toggles no button if the first choice was
    // already selected.
    ZobrazZaznamy();
    PageControl1->setCurrentIndex(3);
    if (!v) ui::ErrorBox(v.zprava);
}

bool TFormMDA::VystupMI(const QString& slozka)
{
    QString chyba;
    // An empty line signals refusal, with the reason in chyba.
    const QString radek = RadekMI(data_.mi, &chyba);
    if (radek.isEmpty()) {
        ui::ShowMessage(chyba);
        return false;
    }
    if (!ZapisSoubor({radek}, QDir(slozka).filePath(QStringLiteral("MI.TXT")), &chyba)) {
        ui::ErrorBox(chyba);
        return false;
    }
    // Saved once the file has been written, so a folder that failed is not proposed next time.
    ZapisParam(TH002.LanCisloPC, QLatin1String(ParametrSlozky), slozka);
    ui::ShowMessage(Tda("Soubor MI byl uložen do složky ") + QDir::toNativeSeparators(slozka) + Tda(" -\r") +
                    Tda("pokračujte ve zpracování v lokálním pořizovacím programu !"));
    return true;
}

// Exports the records in zobrazene_, so the filter chosen on the data page decides which ones go
// into MP.TXT, in the order of the grid.
void TFormMDA::VystupMP(const QString& slozka)
{
    QStringList radky;
    for (size_t i : zobrazene_) {
        QString chyba;
        const QString r = RadekMP(data_.mp[i], &chyba);
        // Lines are collected first and written afterwards, so a single refused record ends the
        // export before the file is touched.
        if (r.isEmpty()) return ui::ShowMessage(chyba);
        radky << r;
    }
    QString chyba;
    if (!ZapisSoubor(radky, QDir(slozka).filePath(QStringLiteral("MP.TXT")), &chyba)) return ui::ErrorBox(chyba);
    ui::ShowMessage(Tda("Soubor MP byl uložen do složky ") + QDir::toNativeSeparators(slozka) + Tda(" -\r") +
                    Tda("pokračujte ve zpracování v lokálním pořizovacím programu !"));
}

void TFormMDA::btnVystupClick()
{
    QString chyba;
    // RadekMI() works from data_.mi, not from the edits, so the corrections have to be read in
    // first.
    if (!PrectiSouhrn(chyba)) return ui::ShowMessage(chyba);
    const QString slozka = QDir::fromNativeSeparators(Slozka->text().trimmed());
    if (slozka.isEmpty() || !QFileInfo(slozka).isDir())
        return ui::ShowMessage(Tda("Složka pro soubory MI a MP (") + Slozka->text().trimmed() + Tda(") neexistuje !"));
    // The records are offered after the summary file has been written; if MI fails, MP is not
    // reached.
    if (!VystupMI(slozka)) return;
    if (ui::Question(Tda("Provést výstup dat pracovních poměrů ?"))) VystupMP(slozka);
}
