/*
 * Shows and edits one item's photo rows in a memory table, with the picture of the current row
 * under the grid. The first show loads the table through NactiGalerii and enters browsing;
 * StartPorizeni switches to changing, and a successful zapis or ZrusZmeny switches back and loads
 * again. The flag bF9 holds the mode, and the model, the buttons, Esc and the closing of the
 * window depend on it. Edits stay in Galerie until zapis writes the gallery as one piece of work,
 * guarded by the row state read together with the rows. The grid's current row and the table's
 * current record have to move together, because the picture and the field edits use the record.
 */
#include "stock/polozky/formsej.h"
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/startup/formh02.h"
#include "stock/polozky/fotopolozky.h"
#include "stock/polozky/galeriefoto.h"
#include "stock/polozky/opravypolozky.h"
#include "stock/sluzby/chyba.h"

TFormSEJ::TFormSEJ(QWidget* parent) : QDialog(parent), Galerie(QStringLiteral("S033"))
{
    setObjectName(QStringLiteral("FormSEJ"));
    setWindowTitle(QStringLiteral("Foto galerie položky"));
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The grid receives keys before the dialog does, so the shortcuts and the walk by Enter are
    // caught in eventFilter.
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1, 1);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumHeight(120);
    l->addWidget(Image1);
    auto* f = new QHBoxLayout;
    f->addWidget(new QLabel(QStringLiteral("Název foto"), this));
    EditNazevFoto = new QLineEdit(this);
    EditNazevFoto->setObjectName(QStringLiteral("EditNazevFoto"));
    EditNazevFoto->setReadOnly(true);
    EditNazevFoto->setFocusPolicy(Qt::ClickFocus);
    f->addWidget(EditNazevFoto, 1);
    btnNactiFoto = new QPushButton(QStringLiteral("Načti foto"), this);
    f->addWidget(btnNactiFoto);
    l->addLayout(f);
    auto* b = new QHBoxLayout;
    btnOpravy = new QPushButton(QStringLiteral("Opravy  (F9)"), this);
    btnZapsat = new QPushButton(QStringLiteral("Zapsat změny"), this);
    btnZrusit = new QPushButton(QStringLiteral("Zrušit změny"), this);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    // Without this Enter could press a button instead of moving through the grid, and Tab would
    // stop on the buttons.
    for (QPushButton* p : {btnNactiFoto, btnOpravy, btnZapsat, btnZrusit, btnZavrit}) {
        p->setAutoDefault(false);
        p->setFocusPolicy(Qt::ClickFocus);
    }
    for (QPushButton* p : {btnOpravy, btnZapsat, btnZrusit, btnZavrit}) b->addWidget(p);
    l->addLayout(b);
    connect(btnOpravy, &QPushButton::clicked, this, [this] { if (pravoF9) StartPorizeni(); });
    connect(btnNactiFoto, &QPushButton::clicked, this, [this] { NactiFotoDoRadku(false); });
    connect(btnZapsat, &QPushButton::clicked, this, [this] { ZapisData(); });
    connect(btnZrusit, &QPushButton::clicked, this, [this] { ZrusZmeny(); });
    connect(btnZavrit, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // the photo name typed under the grid is the current row's
    connect(EditNazevFoto, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also comes when the focus merely leaves the edit, so browsing and an
        // empty gallery are turned away here. No row is created for a name typed with none
        // present.
        if (!bF9 || !Galerie.isActive() || Galerie.IsEmpty()) return;
        const QString n = EditNazevFoto->text().trimmed();
        // An unchanged name must not open and post the row for nothing.
        if (n == Galerie.FieldByName(QStringLiteral("NAZEVFOTO")).AsString().trimmed()) return;
        if (Galerie.state() == MemTable::State::Browse) Galerie.Edit();
        Galerie.FieldByName(QStringLiteral("NAZEVFOTO")).setAsString(n);
        Galerie.Post();
        ukazObrazek();
    });
    resize(760, 560);
}

// Galerie is a member and is destroyed before the child widgets and the model, so the grid has to
// let go of the model first.
TFormSEJ::~TFormSEJ()
{
    DBGrid1->setModel(nullptr);
}

// Loading waits for the first show because the opener sets cisloPol and the right only after
// construction. The flag keeps a later show from reading again over unsaved changes.
void TFormSEJ::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (nacteno_) return;
    nacteno_ = true;
    NactiGalerii();
    StartProhlizeni();
}

// Also used to reload after a write or a cancel. Everything tied to the old model is built anew:
// captions, columns, read-only state and both signal connections.
void TFormSEJ::NactiGalerii()
{
    DBGrid1->setModel(nullptr);
    delete Model;
    Model = nullptr;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            stock::polozky::NactiGalerii(tr, cisloPol, Galerie);
            // Read in the same transaction as the rows, so the state describes what the user sees;
            // zapis hands it over as the guarded row.
            stav_ = PrectiStavRadku(tr, QStringLiteral("S033"), {QStringLiteral("CISLO")}, {cisloPol.trimmed()},
                                    cisloPol.trimmed(), QStringLiteral("S010"));
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Galerii položky se nepodařilo načíst !"));
    }
    // After a failed read the table may still be closed; opening it gives the model and the field
    // lookups below something to work on.
    if (!Galerie.isActive()) Galerie.Open();
    const QStringList sloupce{QStringLiteral("PORADI"), QStringLiteral("POPIS"), QStringLiteral("NAZEVFOTO"),
                              QStringLiteral("NAZEVFOTO2")};
    const QStringList titulky{QStringLiteral("Pořadí"), QStringLiteral("Popis"), QStringLiteral("Název foto"),
                              QStringLiteral("Název foto 2")};
    for (int i = 0; i < sloupce.size(); ++i) {
        const int f = Galerie.fieldIndex(sloupce.at(i));
        if (f >= 0) Galerie.fieldDef(f).displayLabel = titulky.at(i);
    }
    Model = new MemTableModel(&Galerie, this);
    Model->setColumns(sloupce);
    // Callers that leave the changing mode run StartProhlizeni first, so bF9 is already false
    // here.
    Model->setReadOnly(!bF9);
    DBGrid1->setModel(Model);
    // setModel gives the view a new selection model, so this connection is made after it and again
    // on each load. Moving the record comes before ukazObrazek, which reads the current record.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        Galerie.moveToShownRow(i.row());
        ukazObrazek();
    });
    connect(Model, &QAbstractItemModel::dataChanged, this, [this] { ukazObrazek(); });
    Galerie.First();
    if (Model->rowCount() > 0) DBGrid1->setCurrentIndex(Model->index(0, 0));
    ukazObrazek();
    const QString c = cisloPol.trimmed();
    // The prefix is cut off and at most ten characters of the number are shown: ZAK_12345 gives
    // 12345.
    if (c.startsWith(QLatin1String("ZAK_"), Qt::CaseInsensitive))
        setWindowTitle(QStringLiteral("Foto dokumentace zakázky ") + c.mid(4, 10) + QStringLiteral(" - ") + nazevPol.trimmed()
                       + QStringLiteral(" - ") + popisPol.trimmed());
    else
        setWindowTitle(QStringLiteral("Galerie položky ") + c + QStringLiteral(" - ") + nazevPol.trimmed() + QLatin1Char(' ')
                       + popisPol.trimmed());
}

// Touches neither the rows nor an open edit; callers post or cancel first. The photo button stays
// enabled for a user with the right, since NactiFotoDoRadku starts the changing mode by itself.
void TFormSEJ::StartProhlizeni()
{
    bF9 = false;
    if (Model) Model->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnOpravy->setEnabled(pravoF9);
    btnNactiFoto->setEnabled(pravoF9);
    btnZapsat->setEnabled(false);
    btnZrusit->setEnabled(false);
    EditNazevFoto->setReadOnly(true);
    DBGrid1->setFocus();
}

// Whole rows are selected while browsing, single cells while changing, so that a key typed goes
// into one field.
void TFormSEJ::StartPorizeni()
{
    if (!pravoF9) return;
    bF9 = true;
    if (Model) Model->setReadOnly(false);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    btnOpravy->setEnabled(false);
    btnZapsat->setEnabled(true);
    btnZrusit->setEnabled(true);
    EditNazevFoto->setReadOnly(false);
    DBGrid1->setFocus();
}

// A row still being edited is posted before Append opens the next one. The new row is left open:
// NactiFotoDoRadku posts it at its end, otherwise the next novyRadek or zapis does.
void TFormSEJ::novyRadek()
{
    if (Galerie.state() != MemTable::State::Browse) Galerie.Post();
    Galerie.Append();
    Galerie.FieldByName(QStringLiteral("CISLO")).setAsString(cisloPol.trimmed());
    // The row keeps the storage mode valid when it was created; ukazObrazek later reads it from
    // the row, not from TS001.
    Galerie.FieldByName(QStringLiteral("ZPUSOBFOTO")).setAsInteger(TS001.ZpusobFoto);
}

// The right is tested here as well, because F2 arrives without passing through a button that could
// be disabled.
void TFormSEJ::NactiFotoDoRadku(bool novy)
{
    if (!pravoF9) return;
    if (!bF9) StartPorizeni();
    // An empty gallery has no current row to load into, so a new one is added even when novy is
    // false.
    if (novy || Galerie.IsEmpty()) novyRadek();
    else if (Galerie.state() == MemTable::State::Browse) Galerie.Edit();
    Galerie.FieldByName(QStringLiteral("CISLO")).setAsString(cisloPol.trimmed());
    // the picture file through the stock service: the storage mode decides where it goes
    stock::polozky::NactiFotoPolozky(this, Galerie);
    if (Galerie.state() != MemTable::State::Browse) Galerie.Post();
    const int r = Galerie.shownCurrentRow();
    // Puts the user on the description of the loaded picture. columnOf can give -1 when the column
    // is not shown, and column 0 is taken then.
    if (Model && r >= 0) DBGrid1->setCurrentIndex(Model->index(r, std::max(0, Model->columnOf(QStringLiteral("POPIS")))));
    ukazObrazek();
    DBGrid1->setFocus();
}

// Ctrl+Enter and the button both lead here; closeEvent calls zapis directly because it has asked
// its own question.
void TFormSEJ::ZapisData()
{
    if (!bF9 || !btnZapsat->isEnabled()) return;
    if (!ui::Question(QStringLiteral("Opravdu zapsat změny ?"))) return;
    zapis();
}

// Posts the open row first, so that the last cell typed is part of the write. True means the write
// went through and the gallery was read again; on false closeEvent keeps the window open.
bool TFormSEJ::zapis()
{
    if (Galerie.state() != MemTable::State::Browse) Galerie.Post();
    if (!DataModule1) return false;
    TUkonKnihy u = stock::polozky::UkonZapisuGalerie(cisloPol, Galerie);
    // another workstation's gallery written since this one was read stands
    if (!stav_.prazdny()) u.hlidaneRadky = {stav_};
    const TVysledekUkonu v = stock::ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S010"), cisloPol.trimmed());
    if (!v.hotovo()) {
        // the rows not written stay on the screen
        TDotazyOknem().Oznameni(v.zprava.isEmpty() ? QStringLiteral("Během zápisu galerie foto došlo k chybě !") : v.zprava);
        // The rows on screen are out of date in this case, so they are replaced by the current
        // ones and the user's edits are dropped. After other failures the changing mode goes on
        // and the write can be tried again.
        if (v.zmenenoJinde) {
            StartProhlizeni();
            NactiGalerii();
        }
        return false;
    }
    StartProhlizeni();
    NactiGalerii();
    return true;
}

// Cancel undoes only the row being edited; rows already posted to the memory table are undone by
// the reload.
void TFormSEJ::ZrusZmeny()
{
    if (!bF9) return;
    if (!ui::QuestionDefaultNo(QStringLiteral("Opravdu zrušit změny ?"))) return;
    if (Galerie.state() != MemTable::State::Browse) Galerie.Cancel();
    StartProhlizeni();
    NactiGalerii();
}

// Called after each move or change of the record. It also fills the name edit; setText does not
// fire editingFinished, so nothing is written back to the row.
void TFormSEJ::ukazObrazek()
{
    const bool radek = Galerie.isActive() && !Galerie.IsEmpty() && Galerie.RecNo() > 0;
    const QString nazev = radek ? Galerie.FieldByName(QStringLiteral("NAZEVFOTO")).AsString().trimmed() : QString();
    EditNazevFoto->setText(nazev);
    QImage obraz;
    if (radek) {
        const int zpusob = Galerie.FieldByName(QStringLiteral("ZPUSOBFOTO")).AsInteger();
        const QByteArray ulozeny = zpusob == 1 || zpusob == 2 ? Galerie.FieldByName(QStringLiteral("OBRAZEK")).AsBytes()
                                                              : QByteArray();
        // a row of the database modes shows only what it holds; the others their file or address
        if (!ulozeny.isEmpty() || (zpusob != 1 && zpusob != 2))
            obraz = stock::foto::ObrazekPolozky(ulozeny, cisloPol, zpusob == 1 || zpusob == 2 ? QString() : nazev);
    }
    if (obraz.isNull()) {
        Image1->setPixmap(QPixmap());
        Image1->clear();
        return;
    }
    // Only pictures that are too high are scaled, with their proportions kept: with maxH1 = 300 an
    // 800 x 600 picture becomes 400 x 300, and a 200 x 150 one stays as it is.
    if (obraz.height() > maxH1) obraz = obraz.scaledToHeight(maxH1, Qt::SmoothTransformation);
    Image1->setPixmap(QPixmap::fromImage(obraz));
}

void TFormSEJ::keyPressEvent(QKeyEvent* e)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_F9:
        if (pravoF9 && !bF9) StartPorizeni();
        // F9 is used up even without the right or when changing has already begun.
        return;
    case Qt::Key_F2:
        NactiFotoDoRadku(true);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl && btnZapsat->isEnabled()) {
            ZapisData();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

bool TFormSEJ::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        // Handed on before the grid can act on them: the view itself would take F2 as the key that
        // opens a cell editor.
        if (k->key() == Qt::Key_F9 || k->key() == Qt::Key_F2 || ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && ctrl)) {
            keyPressEvent(k);
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && Model) {
            // Enter walks the columns, then the rows; past the last row while changing, a new row
            const QModelIndex i = DBGrid1->currentIndex();
            if (!i.isValid()) return false;
            // With four columns and two rows, Enter in row 0, column 3 goes to row 1, column 0. In
            // the last cell while browsing it does nothing, but the key is still used up.
            if (i.column() + 1 < Model->columnCount()) {
                DBGrid1->setCurrentIndex(Model->index(i.row(), i.column() + 1));
            } else if (i.row() + 1 < Model->rowCount()) {
                DBGrid1->setCurrentIndex(Model->index(i.row() + 1, 0));
            } else if (bF9) {
                novyRadek();
                const int r = Galerie.shownCurrentRow();
                // The appended row may not be among the shown ones; the cursor then stays where it
                // was.
                if (r >= 0) DBGrid1->setCurrentIndex(Model->index(r, 0));
            }
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSEJ::reject()
{
    // Esc closes while browsing; while changing it leaves the cell alone
    if (bF9) return;
    done(QDialog::Rejected);
}

void TFormSEJ::closeEvent(QCloseEvent* e)
{
    // changes are not lost without a word: written, thrown away, or the window stays
    if (bF9) {
        const ui::Answer a = ui::QuestionCancel(QStringLiteral("Zapsat provedené změny galerie ?"));
        // A refused or failed write keeps the window open just as Cancel does. The test runs zapis
        // only after Yes.
        if (a == ui::Cancel || (a == ui::Yes && !zapis())) {
            e->ignore();
            return;
        }
        // After No the posted changes go with the memory table, as nothing of them was written to
        // the database.
        if (a == ui::No && Galerie.state() != MemTable::State::Browse) Galerie.Cancel();
        // Has to be cleared before QDialog::closeEvent, which calls reject(); with bF9 still set
        // reject() would return at once and the window would not close.
        bF9 = false;
    }
    QDialog::closeEvent(e);
    if (isVisible()) done(QDialog::Rejected);
}

namespace stock::polozky {

// Does nothing for a blank number. The fields are filled before the dialog runs because its first
// show already loads by them.
void PolGalerieFoto(QWidget* rodic, const QString& cislo, const QString& nazev, const QString& popis)
{
    if (cislo.trimmed().isEmpty()) return;
    TFormSEJ d(rodic);
    d.cisloPol = cislo.trimmed();
    d.nazevPol = nazev;
    d.popisPol = popis;
    // Without FormH02 the right counts as missing and the gallery can only be browsed.
    d.pravoF9 = FormH02 && FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F9"));
    SpustDialog(d);
}

} // namespace stock::polozky
