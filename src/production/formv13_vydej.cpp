// The pages "Plán výdeje" (what a production stage of the marked or current
// orders issues, per order and component) and "Rozbor cen" (the purchase
// prices of the orders' material) of the production order book, and their
// prints: the plan's components (TVPRIK23) and the purchases of the current
// item (TVPRIK32).
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QLineEdit>
#include <QCheckBox>
#include <QUrl>
#include <QDir>
#include <QDesktopServices>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/parametry.h"

using namespace prikazyokno;

namespace {

// Computed results are kept in members and the grids, the workbook and the prints are all fed from
// there. The plan runs from the chosen stage through VypocetPlanuVydeje into planVydeje_; the
// price page reads its items into polozkyCen_ and, for the current row, the purchases into
// nakupy_. A print computes first only when nothing has been computed yet. Both prints fill the
// same table DatPlanuVydeje_, so each sets up its fields anew. This constant is the parameter name
// under which the stage text is stored per user and found again by naplnEtapy.
const char* const kEtapaUzivatele = "V046PLANSM";

// The item has no parent here; the table it is handed to by setItem becomes its owner and deletes
// it when it is replaced.
QTableWidgetItem* bunkaV(const QString& t, bool vpravo = false)
{
    auto* i = new QTableWidgetItem(t);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    if (vpravo) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// The column count follows from the titles, so a caller that fills cells by a fixed column number
// must keep its title list in step.
QTableWidget* mrizkaV(QWidget* rodic, const char* jmeno, const QStringList& titulky)
{
    auto* m = new QTableWidget(0, int(titulky.size()), rodic);
    m->setObjectName(QLatin1String(jmeno));
    m->setHorizontalHeaderLabels(titulky);
    m->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m->setSelectionBehavior(QAbstractItemView::SelectRows);
    m->setSelectionMode(QAbstractItemView::SingleSelection);
    return m;
}

QString denV(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

} // namespace

// PageControl1 must exist already. The widgets are children of the page and go with it. The grid
// starts with the order number column alone, since the component columns are known only after a
// computation.
void TFormV13::postavPlanVydeje()
{
    TabPlanVydeje = new QWidget(PageControl1);
    TabPlanVydeje->setObjectName(QStringLiteral("TabPlanVydeje"));
    PageControl1->addTab(TabPlanVydeje, txtP13("Plán výdeje"));
    auto* obal = new QVBoxLayout(TabPlanVydeje);
    auto* radek = new QHBoxLayout;
    obal->addLayout(radek);
    auto* l = new QLabel(txtP13("Pořadí výroby"), TabPlanVydeje);
    radek->addWidget(l);
    ComboEtapa = new QComboBox(TabPlanVydeje);
    ComboEtapa->setObjectName(QStringLiteral("ComboEtapa"));
    // a stage the list lacks may be typed by its number
    ComboEtapa->setEditable(true);
    ComboEtapa->setMinimumWidth(220);
    l->setBuddy(ComboEtapa);
    radek->addWidget(ComboEtapa);
    btnVypPlanV1 = new QPushButton(txtP13("Výpočet"), TabPlanVydeje);
    btnVypPlanV1->setObjectName(QStringLiteral("btnVypPlanV1"));
    radek->addWidget(btnVypPlanV1);
    btnExcel51 = new QPushButton(txtP13("Excel"), TabPlanVydeje);
    btnExcel51->setObjectName(QStringLiteral("btnExcel51"));
    radek->addWidget(btnExcel51);
    radek->addStretch();
    ProgressPlanuVydeje = new QProgressBar(TabPlanVydeje);
    ProgressPlanuVydeje->setRange(0, 100);
    ProgressPlanuVydeje->hide();
    radek->addWidget(ProgressPlanuVydeje);
    GridPlanVydeje = mrizkaV(TabPlanVydeje, "GridPlanVydeje", {txtP13("Číslo\nvýrobku")});
    obal->addWidget(GridPlanVydeje);
    connect(btnVypPlanV1, &QPushButton::clicked, this, [this] { btnVypPlanV1Click(); });
    connect(btnExcel51, &QPushButton::clicked, this, [this] { btnExcel51Click(); });
    // The stages are read when the page first comes up, not when the window is built; naplnEtapy
    // ignores the later calls.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (PageControl1->widget(s) == TabPlanVydeje) naplnEtapy();
    });
}

void TFormV13::naplnEtapy()
{
    if (etapyNaplneny_) return;
    etapyNaplneny_ = true;
    QStringList etapy;
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        etapy = planvydeje::Etapy(tr);
    }
    ComboEtapa->clear();
    ComboEtapa->addItems(etapy);
    // The stored text is looked up by exact match. A stage that was typed and is not among the
    // items is therefore not restored, and the first item is chosen instead.
    const QString posledni = VratParam(TH002.CU, QLatin1String(kEtapaUzivatele));
    const int i = int(etapy.indexOf(posledni));
    if (i >= 0) ComboEtapa->setCurrentIndex(i);
    else if (!etapy.isEmpty()) ComboEtapa->setCurrentIndex(0);
}

void TFormV13::btnVypPlanV1Click()
{
    // The combo's text may be typed freely; a result of zero or less ends here quietly, before the
    // stage is stored for the user.
    const int etapa = planvydeje::EtapaZTextu(ComboEtapa->currentText());
    if (etapa <= 0) return;
    VypocetPlanuVydeje(etapa, etapa);
}

// Computes the stages od to po for the orders given by prikazyTisku. The result goes first into a
// local plan, so a failure or a refusal leaves the previous plan, its list of orders and the grid
// as they were.
void TFormV13::VypocetPlanuVydeje(int od, int po)
{
    const QStringList prikazy = prikazyTisku();
    // the stage chosen is kept for the user whatever the computation gives
    struct Zapis {
        QString text;
        // The destructor writes on each way out: no orders, a message, success or an exception.
        // The text was copied at the start, so a later change of the combo has no effect on it.
        ~Zapis() { ZapisParam(TH002.CU, QLatin1String(kEtapaUzivatele), text); }
    } zapis{ComboEtapa->currentText()};
    if (prikazy.isEmpty()) return;
    ProgressPlanuVydeje->setValue(0);
    ProgressPlanuVydeje->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    planvydeje::PlanVydeje plan;
    try {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        plan = planvydeje::Spocti(tr, prikazy, od, po);
    } catch (...) {
        // Override cursors are stacked in Qt, so the one set above must be taken off exactly once
        // on the failing path and once on the normal one. The exception then goes on to the
        // caller.
        QApplication::restoreOverrideCursor();
        ProgressPlanuVydeje->hide();
        throw;
    }
    QApplication::restoreOverrideCursor();
    ProgressPlanuVydeje->hide();
    if (!plan.zprava.isEmpty()) return ui::ShowMessage(plan.zprava);
    planVydeje_ = std::move(plan);
    // Taken from planVydeje_, because plan has been moved from by now. The plan's print passes
    // this text to the report as a parameter.
    seznamVPtisk = planVydeje_.seznamVP;
    zobrazPlanVydeje();
}

// Writes the computed plan to a workbook. With saving switched on it goes to the chosen folder and
// is not opened; otherwise it goes to the temporary folder and is opened in the program the system
// has for it.
void TFormV13::btnExcel51Click()
{
    if (!planVydeje_.spocten || planVydeje_.radky.empty()) return ui::ShowMessage(txtP13("Není proveden výpočet !"));
    // the folder, the name and "Uložit do XLS" are those of the page "Přehled mezd"
    const bool ulozit = CheckUlozitXls && CheckUlozitXls->isChecked();
    // The widgets of the other page may not exist, hence the null checks. Trailing separators are
    // cut off: "D:/plany//" becomes "D:/plany".
    QString slozka = EditSlozkaMezd ? EditSlozkaMezd->text().trimmed() : QString();
    while (slozka.endsWith(QLatin1Char('/')) || slozka.endsWith(QLatin1Char('\\'))) slozka.chop(1);
    const QString nazev = EditSouborMezd && !EditSouborMezd->text().trimmed().isEmpty()
                              ? prehledmezd::JmenoSouboru(EditSouborMezd->text())
                              : txtP13("Plán výdeje");
    if (ulozit && slozka.isEmpty()) return ui::ShowMessage(txtP13("Není zadána složka pro uložení sešitu !"));
    // mkpath creates missing parent folders too and also succeeds when the folder is already
    // there, so a repeated save passes.
    if (ulozit && !QDir().mkpath(slozka)) return ui::ShowMessage(txtP13("Složku %1 nelze založit !").arg(slozka));
    const QString soubor = (ulozit ? QDir(slozka) : QDir::temp()).filePath(nazev + QStringLiteral(".xlsx"));
    QString chyba;
    if (!planvydeje::UlozSesit(planVydeje_, soubor, &chyba)) return ui::ShowMessage(chyba);
    if (!ulozit) QDesktopServices::openUrl(QUrl::fromLocalFile(soubor));
}

// Column 0 is the order and column j + 1 the component j, so three components give four columns.
// The slozky, sloupce and each row's mnoz must therefore share one index.
void TFormV13::zobrazPlanVydeje()
{
    const planvydeje::PlanVydeje& p = planVydeje_;
    // clear() removes cells and titles but not the dimensions, so counts and titles are set again
    // below. Without it, cells of an earlier plan could remain where the new one has no value.
    GridPlanVydeje->clear();
    GridPlanVydeje->setColumnCount(int(p.slozky.size()) + 1);
    QStringList titulky{txtP13("Číslo\nvýrobku")};
    for (size_t j = 0; j < p.slozky.size(); ++j)
        titulky << p.sloupce[int(j)] + QLatin1Char(' ') + p.slozky[j].nazev + QLatin1Char('\n') + p.slozky[j].popis;
    GridPlanVydeje->setHorizontalHeaderLabels(titulky);
    GridPlanVydeje->setRowCount(int(p.radky.size()));
    for (int r = 0; r < int(p.radky.size()); ++r) {
        GridPlanVydeje->setItem(r, 0, bunkaV(p.radky[r].cisloVP));
        for (int j = 0; j < int(p.radky[r].mnoz.size()); ++j)
            GridPlanVydeje->setItem(r, j + 1, bunkaV(textCesky(p.radky[r].mnoz[j], 3), true));
    }
    for (int c = 0; c < GridPlanVydeje->columnCount(); ++c) GridPlanVydeje->setColumnWidth(c, 80);
}

void TFormV13::postavRozborCen()
{
    TabRozborCen = new QWidget(PageControl1);
    TabRozborCen->setObjectName(QStringLiteral("TabRozborCen"));
    PageControl1->addTab(TabRozborCen, txtP13("Rozbor cen"));
    auto* obal = new QVBoxLayout(TabRozborCen);
    auto* radek = new QHBoxLayout;
    obal->addLayout(radek);
    btnA61 = new QPushButton(txtP13("Výpočet"), TabRozborCen);
    btnA61->setObjectName(QStringLiteral("btnA61"));
    radek->addWidget(btnA61);
    radek->addStretch();
    GridCeny = mrizkaV(TabRozborCen, "GridCeny",
                       {txtP13("Číslo položky"), txtP13("Název"), txtP13("Popis"), txtP13("MJ"), txtP13("Cena"), txtP13("Množství")});
    // Both grids get stretch 1 and so share the height of the page equally.
    obal->addWidget(GridCeny, 1);
    GridNakupy = mrizkaV(TabRozborCen, "GridNakupy",
                         {txtP13("Doklad"), txtP13("Datum"), txtP13("DP"), txtP13("Dodavatel"), txtP13("Faktura"), txtP13("Cena"),
                          txtP13("Množství"), txtP13("Cena v měně"), txtP13("Kurz"), txtP13("Měna")});
    obal->addWidget(GridNakupy, 1);
    connect(btnA61, &QPushButton::clicked, this, [this] { RozborCenMaterialu(); });
    // Only the current row is taken from the signal. It is emitted for a move between columns as
    // well, so the purchases are read again even within one row.
    connect(GridCeny, &QTableWidget::currentCellChanged, this, [this](int r) { zobrazNakupy(r); });
}

// Reads the items of the orders given by prikazyTisku, fills the upper grid and ends by showing
// the purchases of its first item.
void TFormV13::RozborCenMaterialu()
{
    const QStringList prikazy = prikazyTisku();
    // the lists stay still while they are read again
    GridCeny->setEnabled(false);
    GridNakupy->setEnabled(false);
    {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        polozkyCen_ = planvydeje::PolozkyCen(tr, prikazy);
    }
    // Set even when no item was found, so that the print reports an empty table instead of
    // computing again.
    rozborCenSpocten_ = true;
    // Setting the rows and the current cell would emit currentCellChanged and read purchases in
    // the middle of the filling. With signals blocked, the single call at the end does it once.
    GridCeny->blockSignals(true);
    GridCeny->setRowCount(int(polozkyCen_.size()));
    for (int r = 0; r < int(polozkyCen_.size()); ++r) {
        const planvydeje::PolozkaCen& x = polozkyCen_[size_t(r)];
        // Six texts in the order of the titles given in postavRozborCen; the last two, price and
        // quantity, are aligned to the right.
        const QString t[] = {x.cislo, x.nazev, x.popis, x.mj, textCesky(x.cena, 2), textCesky(x.mnoz, 3)};
        for (int c = 0; c < 6; ++c) GridCeny->setItem(r, c, bunkaV(t[c], c >= 4));
    }
    if (!polozkyCen_.empty()) GridCeny->setCurrentCell(0, 0);
    GridCeny->blockSignals(false);
    GridCeny->setEnabled(true);
    GridNakupy->setEnabled(true);
    // Row -1 empties the purchases when there are no items.
    zobrazNakupy(polozkyCen_.empty() ? -1 : 0);
}

// nakupy_ is emptied first, so a row out of range leaves an empty list and grid. tiskRozboruCen
// prints this same list, which ties the printed purchases to the row last shown here.
void TFormV13::zobrazNakupy(int r)
{
    nakupy_.clear();
    if (r >= 0 && r < int(polozkyCen_.size())) {
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        nakupy_ = planvydeje::Nakupy(tr, polozkyCen_[size_t(r)].cislo);
    }
    GridNakupy->setRowCount(int(nakupy_.size()));
    for (int i = 0; i < int(nakupy_.size()); ++i) {
        const planvydeje::Nakup& n = nakupy_[size_t(i)];
        // A zero invoice number, foreign price or rate is shown as blank. tiskRozboruCen formats
        // the same values once more, so a change of format belongs in both places.
        const QString t[] = {QString::number(n.doklad), denV(n.datum), n.dp, n.nazevDO, n.faktura ? QString::number(n.faktura) : QString(),
                             textCesky(n.cena, 2), textCesky(n.mnoz, 3), n.cenaCM.isZero() ? QString() : textCesky(n.cenaCM, 4),
                             n.kurz.isZero() ? QString() : textMn(n.kurz), n.mena};
        for (int c = 0; c < 10; ++c) GridNakupy->setItem(i, c, bunkaV(t[c], c == 5 || c == 6 || c == 7 || c == 8));
    }
}

void TFormV13::tiskPlanuVydeje(int zpus, const QString& rname)
{
    // Bringing the page up fills the stage list through currentChanged, so the combo has its text
    // before VypocetPlanuVydeje reads and stores it.
    PageControl1->setCurrentWidget(TabPlanVydeje);
    // Without a plan the stage 31 is computed, whatever the combo shows; an existing plan is
    // printed as it is.
    if (!planVydeje_.spocten) VypocetPlanuVydeje(31, 31);
    if (!DatPlanuVydeje_) DatPlanuVydeje_ = std::make_unique<MemTable>(QStringLiteral("DatPlanuVydeje"));
    // The fields are all strings: amounts are formatted here and the report receives finished
    // text. The names must match those used in h below.
    static const MemFieldSpec pole[] = {{"CISLO", MemFieldType::String, 15}, {"NAZEV", MemFieldType::String, 15},
                                        {"POPIS", MemFieldType::String, 40}, {"MJ", MemFieldType::String, 3},
                                        {"MNOZ", MemFieldType::String, 20},  {"MNOZVYD", MemFieldType::String, 20},
                                        {"ZBYVA", MemFieldType::String, 20}};
    MemTable& t = *DatPlanuVydeje_;
    // The other print may have left its own fields in this shared table, so they are dropped
    // before the new ones are added.
    t.clearFields();
    t.addFields(pole);
    t.Open();
    for (const planvydeje::Slozka& s : planVydeje_.slozky) {
        t.Append();
        const std::pair<const char*, QString> h[] = {{"CISLO", s.cislo}, {"NAZEV", s.nazev}, {"POPIS", s.popis}, {"MJ", s.mj},
                                                     {"MNOZ", textCesky(s.mnoz, 3)}, {"MNOZVYD", textCesky({}, 3)},
                                                     {"ZBYVA", textCesky({}, 3)}};
        for (const auto& [n, v] : h) t.NastavPole(QLatin1String(n), v);
        t.Post();
    }
    t.First();
    // Also catches a computation that ended with a message or had no orders, as planVydeje_ then
    // has no components.
    if (t.IsEmpty()) return ui::ShowMessage(txtP13("Tabulka pro tisk je po výpočtu prázdná !"));
    TiskovaUloha uloha;
    uloha.nazev = rname.trimmed();
    // The parameters have no names, only positions, so their order is part of the agreement with
    // the report.
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), seznamVPtisk, TH002.Uzivatel.str()};
    // The job holds just a pointer to the form's own table, which must not be refilled while the
    // report still reads it.
    uloha.radky = &t;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}

// Prints the purchases in nakupy_ under the heading of the current item. The list was read by
// zobrazNakupy when that row became current, so heading and lines belong together.
void TFormV13::tiskRozboruCen(int zpus)
{
    if (!rozborCenSpocten_) RozborCenMaterialu();
    // The current row is -1 in an empty grid, which the check below turns into a message.
    const int r = GridCeny->currentRow();
    if (r < 0 || r >= int(polozkyCen_.size())) return ui::ShowMessage(txtP13("Tabulka pro tisk je prázdná !"));
    const planvydeje::PolozkaCen& x = polozkyCen_[size_t(r)];
    if (!DatPlanuVydeje_) DatPlanuVydeje_ = std::make_unique<MemTable>(QStringLiteral("DatPlanuVydeje"));
    // Lengths are in characters: a date written as dd.MM.yyyy takes exactly the 10 of DATUM.
    static const MemFieldSpec pole[] = {{"DOKLAD", MemFieldType::String, 20}, {"DATUM", MemFieldType::String, 10},
                                        {"DP", MemFieldType::String, 2},      {"NAZEVDO", MemFieldType::String, 40},
                                        {"FAKTURA", MemFieldType::String, 20}, {"CENA", MemFieldType::String, 20},
                                        {"MNOZ", MemFieldType::String, 20},   {"CENACM", MemFieldType::String, 20},
                                        {"KURZ", MemFieldType::String, 20},   {"MENA", MemFieldType::String, 3}};
    MemTable& t = *DatPlanuVydeje_;
    t.clearFields();
    t.addFields(pole);
    t.Open();
    for (const planvydeje::Nakup& n : nakupy_) {
        t.Append();
        const std::pair<const char*, QString> h[] = {
            {"DOKLAD", QString::number(n.doklad)}, {"DATUM", denV(n.datum)}, {"DP", n.dp}, {"NAZEVDO", n.nazevDO},
            {"FAKTURA", n.faktura ? QString::number(n.faktura) : QString()}, {"CENA", textCesky(n.cena, 2)},
            {"MNOZ", textCesky(n.mnoz, 3)}, {"CENACM", n.cenaCM.isZero() ? QString() : textCesky(n.cenaCM, 4)},
            {"KURZ", n.kurz.isZero() ? QString() : textMn(n.kurz)}, {"MENA", n.mena}};
        for (const auto& [f, v] : h) t.NastavPole(QLatin1String(f), v);
        t.Post();
    }
    t.First();
    TiskovaUloha uloha;
    uloha.nazev = QStringLiteral("TVPRIK32");
    uloha.parametry = QStringList{uloha.nazev, TH002.Nazev.str(), x.cislo, x.nazev, x.popis, x.mj};
    uloha.radky = &t;
    uloha.tiskarna = AktualniTiskarna();
    SpustSestavu(uloha, zpus);
}
