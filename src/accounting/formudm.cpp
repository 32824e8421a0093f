// The bulk renumbering of accounts: the grid of pairs edited as a bookkeeper
// types them, the 2016 proposal, and the write, whose work lives in the
// service and runs through the journal window's runner.
#include "accounting/formudm.h"
#include <QAbstractItemDelegate>
#include <algorithm>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/programtime.h"
#include "platform/safefile.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/codelists/vzoryciselniku.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/paramrow.h"
#include "shared/text/texts.h"

namespace {

QString txtUdm(const char* s) { return QString::fromUtf8(s); }

// Each name column directly follows its account column. bunkaZmenena relies on this when it writes
// the name to sloupec + 1, so the order must not change.
enum SloupecUdm { kUcet1 = 0, kNazev1, kUcet2, kNazev2 };

} // namespace

// otevrene and provedUkon are only kept here; btnZapisClick hands the first to the piece of work
// and runs that work through the second.
TFormUDM::TFormUDM(QWidget* parent, int rok, int32_t otevrene, std::function<bool(const TUkonKnihy&)> provedUkon)
    : QDialog(parent), otevrene_(otevrene), provedUkon_(std::move(provedUkon))
{
    setObjectName(QStringLiteral("FormUDM"));
    setWindowTitle(txtUdm("Změna účtové osnovy 2016"));
    auto* l = new QVBoxLayout(this);
    CRDBGrid1 = new QTableWidget(0, 4, this);
    CRDBGrid1->setObjectName(QStringLiteral("CRDBGrid1"));
    CRDBGrid1->setHorizontalHeaderLabels({txtUdm("Původní účet"), txtUdm("Název účtu"), txtUdm("Nový účet"), txtUdm("Název nového účtu")});
    const int sirky[] = {80, 250, 80, 250};
    for (int i = 0; i < 4; ++i) CRDBGrid1->setColumnWidth(i, sirky[i]);
    CRDBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                               | QAbstractItemView::EditKeyPressed);
    CRDBGrid1->installEventFilter(this);
    l->addWidget(CRDBGrid1);
    auto* z = new QHBoxLayout;
    const auto zaskrtni = [&](QCheckBox*& c, const char* text, const char* jmeno, bool stav) {
        c = new QCheckBox(txtUdm(text), this);
        c->setObjectName(QLatin1String(jmeno));
        c->setChecked(stav);
        z->addWidget(c);
    };
    zaskrtni(CheckBoxDenik, "Účetní deník", "CheckBoxDenik", true);
    zaskrtni(CheckBoxOsnova, "Účtová osnova", "CheckBoxOsnova", false);
    zaskrtni(CheckBoxZasoby, "Číselník zaúčtování zásob", "CheckBoxZasoby", false);
    zaskrtni(CheckBoxVykazy, "Nápočty do výkazů 2016", "CheckBoxVykazy", false);
    l->addLayout(z);
    auto* t = new QHBoxLayout;
    btnNacti1 = ui::Tlacitko(this, t, QStringLiteral("btnNacti1"), txtUdm("Připrav změnu 2016 (58x, 68x, 61x, 62x)"));
    btnZapis = ui::Tlacitko(this, t, QStringLiteral("btnZapis"), txtUdm("Zapsat změny účtů"));
    t->addStretch();
    btnKonec = ui::Tlacitko(this, t, QStringLiteral("btnKonec"), txtUdm("Konec (Esc)"));
    l->addLayout(t);
    // The proposal is offered from the year 2016 on: rok 2015 leaves the button off, 2016 turns it
    // on.
    btnNacti1->setEnabled(rok > 2015);
    btnZapis->setEnabled(false);
    connect(btnNacti1, &QPushButton::clicked, this, [this] { btnNacti1Click(); });
    connect(btnZapis, &QPushButton::clicked, this, [this] { btnZapisClick(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // cellChanged fires for changes made by code as well as for typing, which is why the methods
    // that fill cells raise plni_ first.
    connect(CRDBGrid1, &QTableWidget::cellChanged, this, [this](int r, int s) { bunkaZmenena(r, s); });
    // Enter that ends a cell's editing moves on as Enter on the grid does.
    connect(CRDBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint h) {
                // the delegate may say so twice for one Enter: the grid moves once
                if (h != QAbstractItemDelegate::SubmitModelCache || posun_) return;
                // Stays up until the queued move has run, so a second closeEditor for the same
                // Enter is dropped.
                posun_ = true;
                // The zero timer puts the move off until control is back in the event loop, when
                // the editor has finished closing and its text is in the cell.
                QTimer::singleShot(0, this, [this] {
                    posun_ = false;
                    dalsiBunka();
                });
            });
    // An empty list still gives one blank row to type into.
    naplnMrizku({});
    resize(720, 480);
}

void TFormUDM::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CRDBGrid1->setFocus();
    CRDBGrid1->setCurrentCell(0, kUcet1);
}

// Replaces the whole grid with the given pairs. There is at least one row: three pairs give three
// rows, none gives a single blank one, so the cursor has a cell to stand in.
void TFormUDM::naplnMrizku(const std::vector<zmenauctu::Par>& pary)
{
    // Without the flag each cell set below would go through bunkaZmenena and its read of the
    // chart.
    plni_ = true;
    // Dropping the rows first also drops the old items with their red colour and duplicate marks.
    CRDBGrid1->setRowCount(0);
    const auto bunka = [&](int r, int s, const QString& text) {
        auto* i = new QTableWidgetItem(text);
        // Names come from the chart or the proposal, so only the two account columns can be typed
        // into.
        if (s == kNazev1 || s == kNazev2) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        CRDBGrid1->setItem(r, s, i);
    };
    const int n = std::max<int>(1, int(pary.size()));
    CRDBGrid1->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const zmenauctu::Par p = r < int(pary.size()) ? pary[size_t(r)] : zmenauctu::Par{};
        bunka(r, kUcet1, p.stary);
        bunka(r, kNazev1, p.nazevStary);
        bunka(r, kUcet2, p.novy);
        bunka(r, kNazev2, p.nazevNovy);
    }
    plni_ = false;
    // bunkaZmenena was held off during the filling, so the write button has to be brought up to
    // date here.
    stavZapisu();
}

// Keeps the order of the rows and skips those with a blank old account; zapsatSmi counts on both
// when it carries marks back to the grid. A cell without an item reads as blank. A blank new
// account does not drop the pair.
std::vector<zmenauctu::Par> TFormUDM::Pary() const
{
    std::vector<zmenauctu::Par> v;
    const auto text = [this](int r, int s) { return CRDBGrid1->item(r, s) ? CRDBGrid1->item(r, s)->text().trimmed() : QString(); };
    for (int r = 0; r < CRDBGrid1->rowCount(); ++r) {
        zmenauctu::Par p{text(r, kUcet1), text(r, kNazev1), text(r, kUcet2), text(r, kNazev2)};
        if (!p.stary.isEmpty()) v.push_back(p);
    }
    return v;
}

void TFormUDM::stavZapisu() { btnZapis->setEnabled(!Pary().empty()); }

// An account padded to six digits and named from the chart as it leaves its cell.
void TFormUDM::bunkaZmenena(int radek, int sloupec)
{
    // Lets through only the account columns, and only changes that do not come from filling the
    // grid or from this method itself.
    if (plni_ || (sloupec != kUcet1 && sloupec != kUcet2)) return;
    QTableWidgetItem* i = CRDBGrid1->item(radek, sloupec);
    if (!i) return;
    // Writing the padded account and the name raises cellChanged again; the flag stops the method
    // from calling itself.
    plni_ = true;
    // A cleared cell stays empty instead of being padded into an account.
    const QString ucet = i->text().trimmed().isEmpty() ? QString() : DoplnUcet(i->text().trimmed());
    i->setText(ucet);
    QString nazev;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // A blank account needs no lookup and clears its name. If the read fails, the error is
        // logged, the name stays blank and the typed account is kept.
        if (!ucet.isEmpty()) nazev = zmenauctu::NazevUctu(t, ucet);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // The neighbour on the right is the name cell: account column 0 has its name in 1, account
    // column 2 in 3.
    if (!CRDBGrid1->item(radek, sloupec + 1)) CRDBGrid1->setItem(radek, sloupec + 1, new QTableWidgetItem);
    CRDBGrid1->item(radek, sloupec + 1)->setText(nazev);
    CRDBGrid1->item(radek, sloupec + 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    plni_ = false;
    stavZapisu();
}

// Reads the mark that zapsatSmi left in the old account's cell under Qt::UserRole and colours the
// new account and its name. Black is set as well, so a row no longer marked loses its red.
void TFormUDM::obarvi()
{
    for (int r = 0; r < CRDBGrid1->rowCount(); ++r) {
        if (!CRDBGrid1->item(r, kUcet1)) continue;
        const QColor barva = CRDBGrid1->item(r, kUcet1)->data(Qt::UserRole).toBool() ? QColor(Qt::red) : QColor(Qt::black);
        for (int s : {kUcet2, kNazev2})
            if (CRDBGrid1->item(r, s)) CRDBGrid1->item(r, s)->setForeground(barva);
    }
}

// Enter moves to the next column, from the last to the next row (appended at the end).
void TFormUDM::dalsiBunka()
{
    // With no current cell the row is -1, which is raised to 0.
    int r = std::max(0, CRDBGrid1->currentRow()), s = CRDBGrid1->currentColumn();
    // The name columns are skipped: from (0, 0) Enter goes to (0, 2) and from there to (1, 0). In
    // a grid of one row, row 1 is added on the way.
    s = s == kUcet1 ? kUcet2 : -1;
    if (s < 0) {
        ++r;
        s = kUcet1;
        if (r >= CRDBGrid1->rowCount()) {
            // Setting the new items would otherwise be taken for typing.
            plni_ = true;
            CRDBGrid1->insertRow(r);
            for (int c = 0; c < 4; ++c) {
                auto* i = new QTableWidgetItem;
                if (c == kNazev1 || c == kNazev2) i->setFlags(i->flags() & ~Qt::ItemIsEditable);
                CRDBGrid1->setItem(r, c, i);
            }
            plni_ = false;
        }
    }
    CRDBGrid1->setCurrentCell(r, s);
}

bool TFormUDM::eventFilter(QObject* o, QEvent* e)
{
    // Enter in a cell editor reaches the grid too; the editor's closing moves on then
    if (o == CRDBGrid1 && e->type() == QEvent::KeyPress && CRDBGrid1->hasFocus()) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            dalsiBunka();
            // Swallowed so that Enter does not travel on and press a button of the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormUDM::btnNacti1Click()
{
    // Nothing turns the button on again, so it works once per dialog, whatever the outcome.
    btnNacti1->setEnabled(false);
    std::vector<zmenauctu::Par> pary;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // When no 2016 change is left to make, the user decides. A refusal returns with the grid
        // as it was.
        if (!zmenauctu::ZbyvaZmena2016(t)
            && !ui::Question(txtUdm("POZOR ! Změna účtů 2016 již byla provedena !\r(účty 610000, 620000, 680000 nebyly nalezeny)\r"
                                    "Pokračovat ve zpracování ?")))
            return;
        pary = zmenauctu::Priprav2016(t);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(txtUdm("Návrh změny účtů se nepodařilo načíst !"));
        return;
    }
    naplnMrizku(pary);
    // An empty proposal leaves a blank grid, and neither the ticks nor zmena2016_ change.
    if (pary.empty()) return;
    // The proposal ticks the three tables that are off by default; the journal's tick stays as the
    // user has it.
    CheckBoxOsnova->setChecked(true);
    CheckBoxZasoby->setChecked(true);
    CheckBoxVykazy->setChecked(true);
    // Handed to the piece of work by btnZapisClick. It stays set even if the proposed pairs are
    // edited afterwards.
    zmena2016_ = true;
}

// The duplicates marked and, with the chart to change, asked about.
bool TFormUDM::zapsatSmi()
{
    std::vector<zmenauctu::Par> pary = Pary();
    int n = 0;
    try {
        db::Transaction t(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        // Duplicates are looked for only when the chart is to change. Otherwise n stays 0 and the
        // first question is not asked.
        if (CheckBoxOsnova->isChecked()) n = zmenauctu::OznacDuplicity(t, pary);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    size_t k = 0;
    // k moves only on rows that Pary kept, so marks and rows stay in step: with row 1 blank, rows
    // 0 and 2 take pary[0] and pary[1].
    for (int r = 0; r < CRDBGrid1->rowCount() && k < pary.size(); ++r) {
        if (!CRDBGrid1->item(r, kUcet1) || CRDBGrid1->item(r, kUcet1)->text().trimmed().isEmpty()) continue;
        CRDBGrid1->item(r, kUcet1)->setData(Qt::UserRole, pary[k++].dupl);
    }
    obarvi();
    // The marks are coloured before this question, so the user can see in the grid which pairs are
    // meant.
    if (n > 0 && !ui::Question(txtUdm("Pro změnu účtové osnovy byly nalezeny duplicity (") + QString::number(n)
                               + txtUdm(")\rDuplicitní požadavky nebudou zpracovány !\rPokračovat v zápisu změn ?")))
        return false;
    return ui::Question(txtUdm("Opravdu přečíslovat účty (") + QString::number(pary.size()) + txtUdm(") ?"));
}

void TFormUDM::btnZapisClick()
{
    zmenauctu::Tabulky tab;
    tab.denik = CheckBoxDenik->isChecked();
    tab.osnova = CheckBoxOsnova->isChecked();
    tab.zasoby = CheckBoxZasoby->isChecked();
    tab.vykazy = CheckBoxVykazy->isChecked();
    // Checked before the questions, as without a ticked table there would be nothing to write.
    if (!tab.denik && !tab.osnova && !tab.zasoby && !tab.vykazy) {
        ui::ShowMessage(txtUdm("Ke změně není vybrána žádná tabulka !"));
        return;
    }
    if (!zapsatSmi()) return;
    // the chart as it was, kept aside in the backup folder before it changes
    const QString slozka = QDir(programFolder()).filePath(QStringLiteral("zal"));
    const QString soubor = QDir(slozka).filePath(QStringLiteral("HC01_")
                                                 + programtime::now().toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".sql"));
    // The paths are captured by value, so the function does not depend on this method's locals
    // when the work calls it. It throws if the folder or the file cannot be written, and its
    // message tells the user that the accounts were not changed.
    const auto zaloha = [slozka, soubor](const QString& skript) {
        QString chyba;
        if (!QDir().mkpath(slozka) || !safefile::writeReplace(skript.toUtf8(), soubor, &chyba))
            throw TOdmitnutiUkonu(txtUdm("Zálohu účtové osnovy se nepodařilo zapsat (") + soubor + txtUdm(") - změna účtů neprovedena !"));
    };
    // If the work was not committed, the dialog stays open with its pairs and ticks, ready for
    // another try.
    if (!provedUkon_(zmenauctu::Ukon(Pary(), tab, zmena2016_, otevrene_, zaloha))) return;
    // The path is recorded only when the chart was among the tables and the write went through.
    if (tab.osnova) souborZalohy = soubor;
    // The chart held in memory is refreshed after the commit, so that later lookups work with the
    // new accounts.
    ObnovCis(QStringLiteral("HC01"));
    if (tab.vykazy) ImportUC10();
    ui::ShowMessage(zmenauctu::TextHotovo());
    accept();
}
