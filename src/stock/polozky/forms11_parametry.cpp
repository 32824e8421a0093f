// The page "Parametry" of the items book: the firm's item parameters with
// their values, corrected with the book's F9 in the grid entered last, a
// parameter or a value deleted with its links after the user's questions,
// the current value given to the marked items, and the items that hold the
// parameter or the value marked.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/opravypolozky.h"
#include "stock/polozky/parametrypolozek.h"

namespace {

QString Tp(const char* s) { return QString::fromUtf8(s); }

// The state for browsing: one whole row selected and no typing. parametryUpravy loosens the
// selection and the edit triggers for a correction and has to restore these same values after it.
QTableView* mrizkaParametru(QWidget* rodic, const char* jmeno)
{
    auto* g = new QTableView(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

}   // namespace

// Builds the page once; DBGridA91 tells that it exists. The three tables get their fields first,
// because the models made below refer to those tables and name their columns.
void TFormS11::postavParametry()
{
    if (DBGridA91) return;
    stock::polozky::DefinujS151(S151);
    stock::polozky::DefinujS152(S152);
    stock::polozky::DefinujPolozkyParametru(PolozkyA93);
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* horni = new QHBoxLayout;
    DBGridA91 = mrizkaParametru(w, "DBGridA91");
    modelS151_ = new MemTableModel(&S151, DBGridA91);
    modelS151_->setColumns({QStringLiteral("PARAMETR"), QStringLiteral("MJ"), QStringLiteral("POR")});
    modelS151_->setHeaderData(0, Qt::Horizontal, Tp("Parametr"));
    modelS151_->setHeaderData(1, Qt::Horizontal, Tp("MJ"));
    modelS151_->setHeaderData(2, Qt::Horizontal, Tp("Pořadí"));
    modelS151_->setReadOnly(true);
    DBGridA91->setModel(modelS151_);
    DBGridA92 = mrizkaParametru(w, "DBGridA92");
    modelS152_ = new MemTableModel(&S152, DBGridA92);
    // Only the value's text is shown; the table also has ID and PARAM_ID, which the deleting and
    // inserting of rows work with.
    modelS152_->setColumns({QStringLiteral("HODNOTA")});
    modelS152_->setHeaderData(0, Qt::Horizontal, Tp("Hodnota"));
    modelS152_->setReadOnly(true);
    DBGridA92->setModel(modelS152_);
    horni->addWidget(DBGridA91, 2);
    horni->addWidget(DBGridA92, 2);
    auto* prava = new QVBoxLayout;
    auto* skupina = new QGroupBox(Tp("Zobrazit položky"), w);
    skupina->setObjectName(QStringLiteral("RadioGroupA91"));
    auto* sl = new QVBoxLayout(skupina);
    rbA91Parametr = new QRadioButton(Tp("Podle parametru"), skupina);
    rbA91Parametr->setObjectName(QStringLiteral("rbA91Parametr"));
    rbA91Hodnota = new QRadioButton(Tp("Podle hodnoty"), skupina);
    rbA91Hodnota->setObjectName(QStringLiteral("rbA91Hodnota"));
    rbA91Oznacene = new QRadioButton(Tp("Označené položky"), skupina);
    rbA91Oznacene->setObjectName(QStringLiteral("rbA91Oznacene"));
    for (QRadioButton* r : {rbA91Parametr, rbA91Hodnota, rbA91Oznacene}) {
        sl->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool zapnuto) {
            // Switching from one radio button to another sends two signals, one for the button
            // going off and one for the button going on. Reacting to the second alone loads the
            // items once.
            if (!zapnuto) return;
            zobrazPolozkyParametru();
            DBGridA93->setFocus();
        });
    }
    prava->addWidget(skupina);
    btnZapisHodnoty = ui::Tlacitko(w, prava, QStringLiteral("btnZapisHodnoty"), Tp("Zápis hodnoty označeným"));
    btnOznacVybrane = ui::Tlacitko(w, prava, QStringLiteral("btnOznacVybrane"), Tp("Označit vybrané položky"));
    prava->addStretch();
    horni->addLayout(prava, 1);
    l->addLayout(horni, 1);
    DBGridA93 = mrizkaParametru(w, "DBGridA93");
    modelA93_ = new MemTableModel(&PolozkyA93, DBGridA93);
    modelA93_->setReadOnly(true);
    DBGridA93->setModel(modelA93_);
    l->addWidget(DBGridA93, 1);
    vlozDoStranky(StrParametry, w);

    for (QTableView* g : {DBGridA91, DBGridA92}) g->installEventFilter(this);
    connect(DBGridA91->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        // The parameter grid is disabled while values are corrected, and the current parameter
        // must not change then, because new values are tied to it.
        if (!i.isValid() || !DBGridA91->isEnabled()) return;
        S151.setRecNo(i.row() + 1);
        // Outside a correction of the parameters the values follow the parameter.
        if (modelS151_->isReadOnly()) {
            // Loading the values also selects the first of them, and the handler of the value grid
            // then refreshes the items shown by value. That leaves only the display by parameter
            // to be refreshed here.
            NactiS152(aktualniParametr());
            if (rbA91Parametr->isChecked()) zobrazPolozkyParametru();
        }
    });
    connect(DBGridA92->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        S152.setRecNo(i.row() + 1);
        if (rbA91Hodnota->isChecked()) zobrazPolozkyParametru();
    });
    connect(btnZapisHodnoty, &QPushButton::clicked, this, [this] { btnZapisHodnotyClick(); });
    connect(btnOznacVybrane, &QPushButton::clicked, this, [this] { btnOznacVybraneClick(); });
}

// Loads the page's data on its first showing only, the parameters first, since the values depend
// on which parameter is current.
void TFormS11::parametryUkazany()
{
    postavParametry();
    if (parametryNacteny_) return;
    parametryNacteny_ = true;
    NactiS151();
    NactiS152(aktualniParametr());
    if (rbA91Parametr->isChecked()) zobrazPolozkyParametru();
    else rbA91Parametr->setChecked(true);
}

// Gives 0 when there is no current parameter. A row inserted but not yet written also has ID 0, so
// callers can treat 0 as "nothing stored".
qint64 TFormS11::aktualniParametr() const
{
    if (S151.RecordCount() == 0 || S151.RecNo() <= 0) return 0;
    return S151.FieldByName(QStringLiteral("ID")).AsInteger();
}

// Loads the parameters and goes to the first one. A failed read is logged and does not leave the
// method as an exception. The grid is touched only when the page has been built and there is a row
// to select.
void TFormS11::NactiS151()
{
    try {
        VCteniFirmy([this](db::Transaction& tr) {
            stock::polozky::NactiS151(tr, S151);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (DBGridA91 && S151.RecordCount() > 0) DBGridA91->setCurrentIndex(modelS151_->index(0, 0));
}

// Loads the values of one parameter and selects the first. Selecting it moves S152 through the
// grid's handler, so the current value and the selected row agree.
void TFormS11::NactiS152(qint64 parametr)
{
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            stock::polozky::NactiS152(tr, parametr, S152);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (DBGridA92 && S152.RecordCount() > 0) DBGridA92->setCurrentIndex(modelS152_->index(0, 0));
}

void TFormS11::zobrazPolozkyParametru()
{
    // The way of display: 0 by parameter, 1 by value, 2 the marked items. With no button checked
    // it is 0.
    const int zpusob = rbA91Oznacene->isChecked() ? 2 : rbA91Hodnota->isChecked() ? 1 : 0;
    // By value, the ID of the current value is used, or 0 when the parameter has no values;
    // otherwise the ID of the current parameter is passed.
    const qint64 id = zpusob == 1 ? (S152.RecordCount() > 0 && S152.RecNo() > 0 ? S152.FieldByName(QStringLiteral("ID")).AsInteger() : 0)
                                  : aktualniParametr();
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            stock::polozky::NactiPolozkyParametru(tr, zpusob, id, f5key, PolozkyA93);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // In the display of marked items the button would only mark what is marked already.
    btnOznacVybrane->setEnabled(zpusob != 2);
}

// Opens or closes a correction. iParam chooses the grid: 2 means the values, anything else the
// parameters. Closing also throws away what is in the tables and reads the stored rows again, so a
// cancelled correction leaves nothing behind.
void TFormS11::parametryUpravy(bool upravy)
{
    if (!DBGridA91) return;
    QTableView* g = iParam == 2 ? DBGridA92 : DBGridA91;
    MemTableModel* m = iParam == 2 ? modelS152_ : modelS151_;
    QTableView* druha = iParam == 2 ? DBGridA91 : DBGridA92;
    if (upravy) {
        // Only the grid entered last is corrected; the other waits.
        m->setReadOnly(false);
        // Typing needs a single current cell, so the selection changes from rows to items for as
        // long as the correction runs.
        g->setSelectionBehavior(QAbstractItemView::SelectItems);
        g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
        druha->setEnabled(false);
        g->setFocus();
        return;
    }
    // Both grids are reset, whichever was corrected, so closing does not depend on iParam still
    // having the value it had at opening.
    for (QTableView* x : {DBGridA91, DBGridA92}) {
        x->setEnabled(true);
        x->setSelectionBehavior(QAbstractItemView::SelectRows);
        x->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // The models must be read-only before the reload: the row handler of the parameter grid loads
    // the values only in that state.
    modelS151_->setReadOnly(true);
    modelS152_->setReadOnly(true);
    // What is stored now, the parameter that was current kept.
    const qint64 byl = aktualniParametr();
    NactiS151();
    for (int r = 0; r < S151.RecordCount(); ++r) {
        S151.setRecNo(r + 1);
        if (S151.FieldByName(QStringLiteral("ID")).AsInteger() == byl) {
            DBGridA91->setCurrentIndex(modelS151_->index(r, 0));
            break;
        }
    }
    NactiS152(aktualniParametr());
    zobrazPolozkyParametru();
}

// Handles Insert and Delete in the two grids; keys of other widgets and all other keys go on their
// usual way. Both keys are used up even outside a correction, so they have no effect there.
bool TFormS11::klavesaParametru(QObject* o, QKeyEvent* k)
{
    if (o != DBGridA91 && o != DBGridA92) return false;
    const bool hodnoty = o == DBGridA92;
    MemTable& t = hodnoty ? S152 : S151;
    MemTableModel* m = hodnoty ? modelS152_ : modelS151_;
    // bF9 alone is not enough: the model is writable only in the grid that parametryUpravy opened
    // for this correction.
    const bool upravy = bF9 && !m->isReadOnly();
    if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
        // Outside a correction a delete does nothing.
        if (upravy && t.RecordCount() > 0 && (hodnoty ? VymazS152() : VymazS151())) t.Delete();
        return true;
    }
    if (k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier) {
        if (!upravy) return true;
        // A row still being changed is posted first, so that its values are kept before the new
        // row begins.
        if (t.state() != MemTable::State::Browse) t.Post();
        t.Append();
        // ID 0 marks the row as not stored yet; VymazS151, VymazS152 and btnZapisHodnotyClick all
        // test for it.
        t.FieldByName(QStringLiteral("ID")).setAsInteger(0);
        // The link to the parameter is set at once. The parameter grid is disabled during this
        // correction, so the current parameter is still the one whose values are shown.
        if (hodnoty) t.FieldByName(QStringLiteral("PARAM_ID")).setAsInteger(aktualniParametr());
        else t.FieldByName(QStringLiteral("POR")).setAsInteger(t.RecordCount() + 1);
        t.Post();
        auto* g = static_cast<QTableView*>(o);
        // Grid rows count from 0, so with five records after the insert the new row has index 4.
        g->setCurrentIndex(m->index(t.RecordCount() - 1, 0));
        return true;
    }
    return false;
}

// Deletes the stored parameter and tells the caller whether the row may leave the table as well.
// With 3 values and 2 links to items the first question names the 3 values, and a second one names
// the 2 links; without links the second question is left out.
bool TFormS11::VymazS151()
{
    const qint64 id = aktualniParametr();
    const QString nazev = S151.FieldByName(QStringLiteral("PARAMETR")).AsString().trimmed();
    if (id == 0) return true;   // a row not written yet just goes
    int hodnot = 0, vazeb = 0;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            hodnot = stock::polozky::PocetHodnotParametru(tr, id);
            vazeb = stock::polozky::PocetVazebParametru(tr, id);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // Without the counts the user could not be told what goes with the parameter, so nothing
        // is deleted.
        return false;
    }
    QString otazka = Tp("Zrušit parametr \"") + nazev + QStringLiteral("\"");
    if (hodnot > 0) otazka += Tp(" včetně hodnot (") + QString::number(hodnot) + QStringLiteral(")");
    if (!ui::QuestionDefaultNo(otazka + QStringLiteral(" ?"), Tp("Potvrzení"))) return false;
    if (vazeb > 0
        && !ui::QuestionDefaultNo(Tp("Parametr je použit u položek (") + QString::number(vazeb) + Tp(")\rOpravdu zrušit parametr \"") + nazev
                                      + Tp("\"\r(včetně hodnot u položek) ?"),
                                  Tp("Potvrzení")))
        return false;
    if (!ProvedUkon(stock::polozky::UkonVymazParametru(id, nazev))) return false;
    // The values shown belonged to the deleted parameter. During this correction a change of row
    // does not reload them, so they are emptied here.
    S152.EmptyTable();
    return true;
}

// The counterpart of VymazS151 for one value, with a single question that also names the number of
// links to items. It reads the current record without a test, so the caller must make sure that
// S152 has a row.
bool TFormS11::VymazS152()
{
    const qint64 id = S152.FieldByName(QStringLiteral("ID")).AsInteger();
    const QString hodnota = S152.FieldByName(QStringLiteral("HODNOTA")).AsString().trimmed();
    if (id == 0) return true;
    int vazeb = 0;
    try {
        vazeb = VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::PocetVazebHodnoty(tr, id); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        return false;
    }
    QString otazka = Tp("Zrušit hodnotu \"") + hodnota + QStringLiteral("\"");
    if (vazeb > 0) otazka += Tp(" včetně vazeb na položky (") + QString::number(vazeb) + QStringLiteral(")");
    if (!ui::QuestionDefaultNo(otazka + QStringLiteral(" ?"), Tp("Potvrzení"))) return false;
    // The result goes straight to klavesaParametru, which removes the row from the grid only after
    // a successful write.
    return ProvedUkon(stock::polozky::UkonVymazHodnoty(id, hodnota));
}

// Gives the current value to the items marked in f5key. Without marks the user is told so; without
// a current value nothing happens.
void TFormS11::btnZapisHodnotyClick()
{
    if (f5key.isEmpty()) {
        ui::ShowMessage(Tp("Nejsou označeny žádné položky !"));
        return;
    }
    if (S152.RecordCount() == 0 || S152.RecNo() <= 0) return;
    const qint64 id = S152.FieldByName(QStringLiteral("ID")).AsInteger();
    // A value that is not stored yet has no ID to which items could be linked.
    if (id == 0) return;
    const QString parametr = S151.FieldByName(QStringLiteral("PARAMETR")).AsString().trimmed();
    const QString hodnota = S152.FieldByName(QStringLiteral("HODNOTA")).AsString().trimmed();
    if (!ui::QuestionDefaultNo(Tp("Zapsat \"") + parametr + QStringLiteral(" - ") + hodnota + Tp("\"\roznačeným (")
                                   + QString::number(f5key.size()) + Tp(") položkám ?"),
                               Tp("Potvrzení")))
        return;
    // The question shows how many items are marked, while the closing message shows the number the
    // operation reported, and the two may differ.
    auto pocet = std::make_shared<int>(0);
    if (!ProvedUkon(stock::polozky::UkonHodnotyS153(id, f5key, pocet))) return;
    ui::ShowMessage(Tp("Hodnota byla zapsána vybraným položkám (") + QString::number(*pocet) + Tp(") !"));
    // The written links can change which items belong to the chosen parameter or value, so the
    // item grid is loaded again.
    zobrazPolozkyParametru();
}

// Makes the items listed in the lower grid the marked ones. The earlier marks are replaced, not
// added to, so an empty list leaves nothing marked.
void TFormS11::btnOznacVybraneClick()
{
    if (!ui::QuestionDefaultNo(Tp("Opravdu označit vybrané položky ?"))) return;
    QStringList cisla;
    for (int r = 1; r <= PolozkyA93.RecordCount(); ++r) {
        PolozkyA93.setRecNo(r);
        cisla << PolozkyA93.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
    }
    // The numbers are sorted as text and each is kept once: 7, 12, 12 become "12", "7", and the
    // message reports 2 items.
    std::sort(cisla.begin(), cisla.end());
    cisla.removeDuplicates();
    f5key = cisla;
    NastavPocetVet1();
    if (DBGrid1) DBGrid1->viewport()->update();
    ui::ShowMessage(Tp("Byly označeny vybrané (") + QString::number(cisla.size()) + Tp(") položky"));
}
