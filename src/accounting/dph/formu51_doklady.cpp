// The tab "Doklady DPH" of the VAT window: the documents of the period by
// source, and with "Kontrola zaúčtování" the documents whose VAT differs from
// the journal's. The work is the service's (accounting/dph/kontrolazauctovani.h);
// the tab only shows it.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QVBoxLayout>
#include "accounting/dph/formu51.h"
#include "accounting/dph/kontrolazauctovani.h"
#include "books/sloupce.h"
#include "platform/db/database.h"
#include "platform/memtable/gridcursor.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/memtable/patickamrizky.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"

namespace {

// The captions are narrow UTF-8 literals, so each is decoded here before a widget gets it;
// otherwise the Czech letters would depend on how a narrow string is converted.
QString txtDok(const char* t) { return QString::fromUtf8(t); }

// Every money column of the lists and of the check is summed under the grid.
bool secistDok(const QString& pole) { return pole.startsWith(QLatin1String("KC")) || pole.startsWith(QLatin1String("EUR")); }

} // namespace

// Builds the page once. One grid serves two tables: DatDok for a plain list and U075 for the
// check, each with its own read-only model and footer. The grid gets no model here; ukazDoklady
// attaches the right one when a source is first shown.
QWidget* TFormU51::strankaDokladu()
{
    auto* s = new QWidget;
    s->setObjectName(QStringLiteral("TabSheetDoklady"));
    auto* l = new QVBoxLayout(s);
    auto* h = new QHBoxLayout;
    l->addLayout(h);
    const char* const nazvy[] = {"Faktury přijaté", "Faktury vystavené", "Příjmové doklady", "Výdajové doklady", "Obecné doklady"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(txtDok(nazvy[i]), s);
        b->setObjectName(QStringLiteral("btnDoklady%1").arg(i + 1));
        // The button's index is the number that btnDokladyClick casts to dph::ZdrojDokladu, so the
        // order of the captions has to follow that enumeration.
        connect(b, &QPushButton::clicked, this, [this, i] { btnDokladyClick(i); });
        h->addWidget(b);
        btnDoklady << b;
    }
    CheckBoxKontrola = new QCheckBox(txtDok("Kontrola zaúčtování"), s);
    CheckBoxKontrola->setObjectName(QStringLiteral("CheckBoxKontrola"));
    connect(CheckBoxKontrola, &QCheckBox::toggled, this, [this](bool z) { CheckBoxKontrolaClick(z); });
    h->addWidget(CheckBoxKontrola);
    h->addStretch(1);
    auto* v = new QHBoxLayout;
    l->addLayout(v);
    EditK1 = new QLineEdit(s);
    EditK1->setObjectName(QStringLiteral("EditK1"));
    EditK1->setReadOnly(true);
    v->addWidget(EditK1, 1);
    v->addWidget(new QLabel(txtDok("Počet kontrolovaných dokladů:"), s));
    EditK2 = new QLineEdit(QStringLiteral("0"), s);
    EditK2->setObjectName(QStringLiteral("EditK2"));
    EditK2->setReadOnly(true);
    EditK2->setMaximumWidth(80);
    v->addWidget(EditK2);
    DBGridDok = new QTableView(s);
    DBGridDok->setObjectName(QStringLiteral("DBGridDok"));
    DBGridDok->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridDok->verticalHeader()->setVisible(false);
    l->addWidget(DBGridDok, 1);
    modelDok_ = new MemTableModel(&DatDok, this);
    modelDok_->setReadOnly(true);
    modelU075_ = new MemTableModel(&U075, this);
    modelU075_->setReadOnly(true);
    patickaDok_ = new PatickaMrizky(DBGridDok, modelDok_, secistDok, s);
    patickaDok_->setObjectName(QStringLiteral("PatickaDok"));
    patickaU075_ = new PatickaMrizky(DBGridDok, modelU075_, secistDok, s);
    patickaU075_->setObjectName(QStringLiteral("PatickaU075"));
    // Both footers hang on the same grid, so one of them has to stay hidden; ukazDoklady swaps
    // them together with the model.
    patickaU075_->hide();
    l->addWidget(patickaDok_);
    l->addWidget(patickaU075_);
    dph::DefinujU075(U075);
    // showing the tab with no check open empties the check's result
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, s](int) {
        // An open U075 stands for a check result still worth showing. CheckBoxKontrolaClick closes
        // it, and from then on a return to this tab finds the two fields emptied.
        if (PageControl1->currentWidget() == s && !U075.isActive()) {
            EditK1->clear();
            EditK2->clear();
        }
    });
    return s;
}

// Puts a filled table on the shared grid. The model and the footer passed in must be those of the
// table `t`; `tabulka` selects the saved column layout and `zdroj` is the index of the source's
// button.
void TFormU51::ukazDoklady(MemTable& t, MemTableModel* m, PatickaMrizky* p, const QString& tabulka, int zdroj)
{
    if (DBGridDok->model() != m) {
        // a new model brings its own selection: the cursor and the position are bound to it anew
        DBGridDok->setModel(m);
        memtable::bindGridCursor(DBGridDok, m);
        connect(DBGridDok->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ukazPoziciDokladu(); });
    }
    // the columns of the table shown as its saved layout lays them out
    NastavFormatyPoli(t);
    RozvrhniMrizku(DBGridDok, m, t, QStringLiteral("U051"), tabulka, QStringLiteral("D"));
    patickaDok_->setVisible(p == patickaDok_);
    patickaU075_->setVisible(p == patickaU075_);
    // The table has been refilled since the footer last added it up, so the sums are taken again
    // even when the model stayed the same.
    p->prepocitej();
    t.First();
    // The button of the source on show is disabled and the others are enabled: with `zdroj` 2 only
    // "Příjmové doklady" is greyed. CheckBoxKontrolaClick enables it again.
    for (int i = 0; i < btnDoklady.size(); ++i) btnDoklady[i]->setEnabled(i != zdroj);
    ukazPoziciDokladu();
    DBGridDok->setFocus();
}

// Writes the position as current row/row count, for example 3/27. The grid's model tells which
// table is meant; before the first list there is no model and DatDok is asked.
void TFormU51::ukazPoziciDokladu()
{
    MemTable& t = DBGridDok->model() == modelU075_ ? U075 : DatDok;
    if (!t.isActive()) return StatusPanel0->clear();
    StatusPanel0->setText(QString::number(t.RecNo()) + QStringLiteral("/") + QString::number(t.RecordCount()));
}

// Either lists the documents of the chosen source or checks their posting, both for the period in
// U004 and inside one read-only transaction.
void TFormU51::btnDokladyClick(int zdroj)
{
    const auto z = static_cast<dph::ZdrojDokladu>(zdroj);
    const int obdobi = U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger();
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    // The general documents take the listing branch even with the check box ticked, so
    // `ZkontrolujZauctovani` is not called for them.
    if (!CheckBoxKontrola->isChecked() || z == dph::ZdrojDokladu::OD) {
        dph::NactiDokladyDPH(tr, z, obdobi, DatDok);
        ukazDoklady(DatDok, modelDok_, patickaDok_, dph::TabulkaZdroje(z), zdroj);
        return;
    }
    dph::VysledekKontroly v;
    try {
        v = dph::ZkontrolujZauctovani(tr, z, obdobi, platce(), TU001.AUDPH1.str(), TU001.AUDPH2.str(), U075);
    } catch (...) {
        // what the check found before the error is shown; the error goes on to its message
        ukazDoklady(U075, modelU075_, patickaU075_, QStringLiteral("U075"), zdroj);
        throw;
    }
    txtK1 = v.titulek;
    ukazDoklady(U075, modelU075_, patickaU075_, QStringLiteral("U075"), zdroj);
    EditK1->setText(v.text());
    // The style is set on every run because the field keeps the last one: a good result after a
    // bad one would otherwise stay red.
    EditK1->setStyleSheet(v.chybne() ? QStringLiteral("color: red; font-weight: bold;") : QStringLiteral("color: blue;"));
    EditK2->setText(QString::number(v.zkontrolovano));
    // This message comes last, so the list and the result are already filled in when the user
    // reads it.
    if (!v.textNezapsanych().isEmpty()) ui::ShowMessage(v.textNezapsanych());
}

// A change of mode in either direction enables all the buttons, so the source on show can be asked
// for again in the other mode. Ticking alone loads nothing; unticking also drops the result of the
// check.
void TFormU51::CheckBoxKontrolaClick(bool zaskrtnuto)
{
    for (QPushButton* b : btnDoklady) b->setEnabled(true);
    if (zaskrtnuto) return;
    EditK1->clear();
    EditK2->clear();
    U075.Close();
}
