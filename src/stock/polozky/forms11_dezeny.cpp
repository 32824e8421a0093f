// The page "Dezény" of the items book (the tyre trade): the makers' tread
// patterns with their names, description, picture name and launch, the
// items of the pattern, a pattern entered with F2 or corrected with F9 and
// written by the book's write, deleted while no item carries it, the marks
// of patterns without a picture or without items, and the standard picture
// names of the items.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/polozky/dezenypolozek.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"

namespace {

QString Tz(const char* s) { return QString::fromUtf8(s); }

}   // namespace

// Builds the page once, on first need. DBGridS111 doubles as the sign that the page exists, so a
// second call leaves before any widget, menu or connection is made twice. The other pointers of
// the page are set in the same pass, which is why methods such as PovolOpravyDezenu need to test
// just one of them.
void TFormS11::postavDezeny()
{
    if (DBGridS111) return;
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    auto* levy = new QVBoxLayout;
    auto* volby = new QHBoxLayout;
    CheckBoxFiltrVyr = new QCheckBox(Tz("Filtr výrobce"), w);
    CheckBoxFiltrVyr->setObjectName(QStringLiteral("CheckBoxFiltrVyr"));
    CheckBoxJenOzn = new QCheckBox(Tz("Jen označené dezény"), w);
    CheckBoxJenOzn->setObjectName(QStringLiteral("CheckBoxJenOzn"));
    volby->addWidget(CheckBoxFiltrVyr);
    volby->addWidget(CheckBoxJenOzn);
    volby->addStretch();
    levy->addLayout(volby);
    DBGridS111 = stock::MrizkaProhlizeni(w, "DBGridS111");
    DBGridS111->setContextMenuPolicy(Qt::CustomContextMenu);
    levy->addWidget(DBGridS111, 1);
    l->addLayout(levy, 1);

    auto* pravy = new QVBoxLayout;
    auto* f = new QFormLayout;
    ComboBoxVyrobce = new QComboBox(w);
    ComboBoxVyrobce->setObjectName(QStringLiteral("ComboBoxVyrobce"));
    f->addRow(Tz("Výrobce"), ComboBoxVyrobce);
    // The member pointer comes in by reference, so each call sets the field that the rest of the
    // class uses. The length caps typing, for example at 4 characters for EditRok and 2 for
    // EditMes. The event filter lets the form see the field's keys before the line edit does.
    const auto pole = [&](QLineEdit*& e, const char* jmeno, const char* popis, int delka) {
        e = new QLineEdit(w);
        e->setObjectName(QLatin1String(jmeno));
        e->setMaxLength(delka);
        e->installEventFilter(this);
        f->addRow(Tz(popis), e);
    };
    pole(EditDezen, "EditDezen", "Název dezénu", 50);
    pole(EditNazevD1, "EditNazevD1", "Krátký název", 50);
    pole(EditNazevD2, "EditNazevD2", "Dlouhý název", 100);
    pole(EditPopisD, "EditPopisD", "Popis dezénu", 1000);
    pole(EditNazevFoto, "EditNazevFoto", "Název foto", 80);
    pole(EditRok, "EditRok", "Uvedení na trh ( Rok / měsíc )", 4);
    pole(EditMes, "EditMes", "", 2);
    EditRok->setValidator(nullptr);
    pravy->addLayout(f);
    DBGridDezPol = stock::MrizkaProhlizeni(w, "DBGridDezPol");
    pravy->addWidget(new QLabel(Tz("Položky"), w));
    pravy->addWidget(DBGridDezPol, 1);
    l->addLayout(pravy, 1);
    vlozDoStranky(StrDezeny, w);

    mnuA81 = new QMenu(this);
    QAction* a11 = mnuA81->addAction(Tz("Označit aktivní dezény bez foto"));
    a11->setObjectName(QStringLiteral("mnuA81_11"));
    QAction* a12 = mnuA81->addAction(Tz("Označit neaktivní dezény"));
    a12->setObjectName(QStringLiteral("mnuA81_12"));
    QAction* a19 = mnuA81->addAction(Tz("Zrušit označení dezénů"));
    a19->setObjectName(QStringLiteral("mnuA81_19"));
    connect(a11, &QAction::triggered, this, [this] { OznacAktivniBezFoto(); });
    connect(a12, &QAction::triggered, this, [this] { OznacNeaktivniDezeny(); });
    connect(a19, &QAction::triggered, this, [this] { ZrusOznaceniDezenu(); });
    connect(DBGridS111, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { mnuA81->popup(DBGridS111->viewport()->mapToGlobal(p)); });
    DBGridS111->installEventFilter(this);
    connect(CheckBoxFiltrVyr, &QCheckBox::toggled, this, [this] { filtrDezenu(); });
    connect(CheckBoxJenOzn, &QCheckBox::toggled, this, [this] { filtrDezenu(); });
    // The box has two roles. With the maker filter on, it chooses whose patterns are shown; with
    // it off, it only shows the maker of the current pattern, and a change must not touch the
    // filter.
    connect(ComboBoxVyrobce, &QComboBox::currentIndexChanged, this, [this] {
        if (CheckBoxFiltrVyr->isChecked()) filtrDezenu();
    });
    connect(EditDezen, &QLineEdit::editingFinished, this, [this] {
        // A changed name gives the short and long names when empty and the picture name.
        const QString n = EditDezen->text().trimmed();
        // editingFinished also comes when the field merely loses the focus, so an unchanged name
        // has to stop here. Otherwise a picture name typed by hand would be overwritten each time
        // the user passed through EditDezen. The read-only test keeps browsing from changing the
        // other fields.
        if (EditDezen->isReadOnly() || n == hodnotaDezenu_) return;
        hodnotaDezenu_ = n;
        if (EditNazevD1->text().trimmed().isEmpty()) EditNazevD1->setText(n);
        if (EditNazevD2->text().trimmed().isEmpty()) EditNazevD2->setText(n);
        // Unlike the short and long names, the picture name is replaced even when it is filled.
        // Correcting "A1" to "A2" leaves a short name "A1" as it is but derives the picture name
        // again from "A2".
        EditNazevFoto->setText(stock::polozky::NazevFotoDezenu(n));
    });
    PovolOpravyDezenu(false);
}

// Called when the page is shown. The flag lets the makers and patterns load on the first showing
// only; later showings keep the rows, the marks and the current pattern as the user left them.
void TFormS11::dezenyUkazany()
{
    postavDezeny();
    if (dezenyNacteny_) return;
    dezenyNacteny_ = true;
    seznamS111.clear();
    QList<QPair<QString, QString>> vyrobci;
    try {
        vyrobci = VCteniFirmy([](db::Transaction& tr) { return stock::polozky::NactiVyrobce(tr); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    // Clearing and filling the box moves its current index, which would call the maker handler
    // while the box and kodyVyr_ are still out of step.
    ComboBoxVyrobce->blockSignals(true);
    ComboBoxVyrobce->clear();
    kodyVyr_.clear();
    // kodyVyr_ runs parallel to the entries of the box, and both start with a blank for "no
    // maker". With two makers the indexes are 0 for blank, 1 and 2 for the makers. filtrDezenu and
    // zapisDezenu rely on this, so an entry must be added to both or to neither.
    ComboBoxVyrobce->addItem(QString());
    kodyVyr_ << QString();
    for (const auto& [kod, nazev] : vyrobci) {
        ComboBoxVyrobce->addItem(nazev);
        kodyVyr_ << kod;
    }
    ComboBoxVyrobce->blockSignals(false);
    nactiDezeny();
}

// Reads the patterns again, puts a fresh model on the grid and makes the pattern named naDezen
// current. Without a name, or when the name is not among the rows, the first row is taken. The
// filter and the marks survive the reload because both are kept outside the table's rows.
void TFormS11::nactiDezeny(const QString& naDezen)
{
    try {
        VCteniFirmy([this](db::Transaction& tr) {
            stock::polozky::NactiDezeny(tr, TabS111);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    delete modelS111_;
    modelS111_ = new MemTableModel(&TabS111, DBGridS111);
    modelS111_->setColumns({QStringLiteral("DEZEN"), QStringLiteral("NAZEVVYR"), QStringLiteral("NAZEVD1"), QStringLiteral("NAZEVFOTO"),
                            QStringLiteral("ROK"), QStringLiteral("MES")});
    const char* titulky[] = {"Dezén", "Výrobce", "Krátký název", "Název foto", "Rok", "Měs."};
    for (int i = 0; i < 6; ++i) modelS111_->setHeaderData(i, Qt::Horizontal, Tz(titulky[i]));
    modelS111_->setReadOnly(true);
    // The marked patterns red.
    modelS111_->setCellStyle([this](int radek, const QString&, int role) -> QVariant {
        // The empty value for other roles leaves the drawing to the model's defaults. The marks
        // are looked up at painting time, so after a change of seznamS111 a repaint of the
        // viewport is enough to recolour the rows.
        if (role != Qt::ForegroundRole) return {};
        const QString d = TabS111.shownValueAt(radek, TabS111.fieldIndex(QStringLiteral("DEZEN"))).toString();
        return seznamS111.contains(d) ? QVariant(QColor(Qt::red)) : QVariant();
    });
    DBGridS111->setModel(modelS111_);
    // setModel gives the view a new selection model, so this connection has to be made after every
    // reload; one made on the previous selection model would not report the new rows.
    connect(DBGridS111->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        // During F2 or F9 the fields hold what the user is typing, and showing another row would
        // overwrite it.
        if (!i.isValid() || bF2 || bF9) return;
        TabS111.setRecNo(i.row() + 1);
        ukazDezen();
    });
    // The filter has to be in place before the search below, because the row found there is used
    // as a row of the grid.
    filtrDezenu();
    int radek = 0;
    // Records count from 1 and grid rows from 0. If naDezen is the second of three patterns, radek
    // becomes 1, the table goes to record 2 and the grid to row 1. The search itself moves the
    // table's position, so it is set once more afterwards.
    for (int r = 0; r < TabS111.RecordCount(); ++r) {
        TabS111.setRecNo(r + 1);
        if (TabS111.FieldByName(QStringLiteral("DEZEN")).AsString() == naDezen) radek = r;
    }
    if (TabS111.RecordCount() > 0) {
        TabS111.setRecNo(radek + 1);
        DBGridS111->setCurrentIndex(modelS111_->index(radek, 0));
    }
    // Needed for an empty table too: no row change is reported then, and this call is what clears
    // the fields.
    ukazDezen();
}

// Fills the fields, the maker box and the item grid from the current record of TabS111. Without a
// current record the lambda gives empty strings, so the same path also empties the page.
void TFormS11::ukazDezen()
{
    const bool je = TabS111.RecordCount() > 0 && TabS111.RecNo() > 0;
    const auto t = [&](const char* f) { return je ? TabS111.FieldByName(QLatin1String(f)).AsString().trimmed() : QString(); };
    EditDezen->setText(t("DEZEN"));
    EditNazevD1->setText(t("NAZEVD1"));
    EditNazevD2->setText(t("NAZEVD2"));
    EditPopisD->setText(t("POPISD"));
    EditNazevFoto->setText(t("NAZEVFOTO"));
    EditRok->setText(t("ROK"));
    EditMes->setText(t("MES"));
    // With the filter on, the box holds the user's choice of maker and must not jump with the
    // current row. A code not found gives -1, which qMax turns into 0, the blank entry.
    if (!CheckBoxFiltrVyr->isChecked()) {
        const int i = kodyVyr_.indexOf(t("KODVYR"));
        ComboBoxVyrobce->blockSignals(true);
        ComboBoxVyrobce->setCurrentIndex(qMax(0, i));
        ComboBoxVyrobce->blockSignals(false);
    }
    // Two copies of the name serve different ends. puvDezen_ is the stored name under which a
    // correction finds its pattern; hodnotaDezenu_ is the last name the editingFinished handler
    // has dealt with, so merely showing a pattern does not count as a change.
    puvDezen_ = t("DEZEN");
    hodnotaDezenu_ = puvDezen_;
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            stock::polozky::NactiPolozkyDezenu(tr, t("KODVYR"), t("DEZEN"), PolozkyDezenu);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    delete modelDezPol_;
    modelDezPol_ = new MemTableModel(&PolozkyDezenu, DBGridDezPol);
    modelDezPol_->setReadOnly(true);
    DBGridDezPol->setModel(modelDezPol_);
}

// Combines the two conditions of the check boxes; a row must meet both when both are on. Nothing
// happens before the table is loaded or while a pattern is being entered or corrected, since the
// current record must stay put then.
void TFormS11::filtrDezenu()
{
    if (!TabS111.isActive() || bF2 || bF9) return;
    const bool vyrobce = CheckBoxFiltrVyr->isChecked() && ComboBoxVyrobce->currentIndex() > 0;
    // With no marks the box has no effect and all rows stay visible, instead of an empty grid.
    // Index 0 of the maker box likewise means no restriction.
    const bool oznacene = CheckBoxJenOzn->isChecked() && !seznamS111.isEmpty();
    if (!vyrobce && !oznacene) {
        TabS111.clearFilter();
    } else {
        const QString nazevVyr = ComboBoxVyrobce->currentText();
        // The maker's name is captured as it is now, so a new choice needs a new filter, while the
        // marks are read from seznamS111 whenever the filter is evaluated.
        TabS111.setFilter([this, vyrobce, oznacene, nazevVyr](const MemTable& t) {
            if (vyrobce && t.FieldByName(QStringLiteral("NAZEVVYR")).AsString().trimmed() != nazevVyr) return false;
            return !oznacene || seznamS111.contains(t.FieldByName(QStringLiteral("DEZEN")).AsString());
        });
    }
    TabS111.First();
    if (DBGridS111) DBGridS111->viewport()->update();
}

// Switches the page between browsing and correcting. The grid and the maker filter are locked
// during a correction, because a change of row or filter would take away the pattern that is being
// written. The call may come before the page is built and then does nothing.
void TFormS11::PovolOpravyDezenu(bool upravy)
{
    if (!EditDezen) return;
    for (QLineEdit* e : {EditDezen, EditNazevD1, EditNazevD2, EditPopisD, EditNazevFoto, EditRok, EditMes}) e->setReadOnly(!upravy);
    ComboBoxVyrobce->setEnabled(upravy || CheckBoxFiltrVyr->isChecked());
    CheckBoxFiltrVyr->setEnabled(!upravy);
    DBGridS111->setEnabled(!upravy);
    if (upravy) EditDezen->setFocus();
}

// Handles the keys of the pattern grid and of the fields; true means that the key is used up and
// the widget must not get it.
bool TFormS11::klavesaDezenu(QObject* o, QKeyEvent* k)
{
    if (o == DBGridS111 && !bF2 && !bF9 && k->modifiers() == Qt::NoModifier
        && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert)) {
        // The mark of the current pattern toggled, on to the next.
        if (TabS111.RecordCount() == 0 || TabS111.RecNo() <= 0) return true;
        // A mark is the DEZEN text and not a row number, so it stays valid when the grid is
        // filtered or loaded again. The text is kept untrimmed, as the filter and the colouring
        // compare it in the same form.
        const QString d = TabS111.FieldByName(QStringLiteral("DEZEN")).AsString();
        if (seznamS111.contains(d)) seznamS111.removeAll(d);
        else seznamS111 << d;
        seznamS111.sort();
        const int r = DBGridS111->currentIndex().row();
        // On the last row the selection stays where it is: with 10 rows, row 8 moves on to 9, and
        // row 9 remains.
        if (r + 1 < TabS111.RecordCount()) DBGridS111->setCurrentIndex(modelS111_->index(r + 1, 0));
        DBGridS111->viewport()->update();
        return true;
    }
    // Enter in a pattern field goes on to the next one.
    if (qobject_cast<QLineEdit*>(o) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
        // Losing the focus makes the line edit emit editingFinished, so a new pattern name left
        // with Enter still fills the names derived from it.
        static_cast<QWidget*>(o)->nextInFocusChain()->setFocus();
        return true;
    }
    return false;
}

// Prepares the write of the pattern for the book: the values are collected from the fields now,
// while the work itself runs later, when the book calls u.prace within its transaction.
void TFormS11::zapisDezenu(TUkonKnihy& u, bool& dokoncit)
{
    stock::polozky::Dezen d;
    // value() gives an empty code when the box has no current index, where operator[] would go out
    // of range.
    d.kodVyr = kodyVyr_.value(ComboBoxVyrobce->currentIndex());
    d.dezen = EditDezen->text().trimmed();
    d.nazevD1 = EditNazevD1->text().trimmed();
    d.nazevD2 = EditNazevD2->text().trimmed();
    d.popisD = EditPopisD->text().trimmed();
    d.nazevFoto = EditNazevFoto->text().trimmed();
    // Text that is no number becomes 0, as does an empty field; "05" in the month becomes 5.
    d.rok = EditRok->text().trimmed().toInt();
    d.mes = EditMes->text().trimmed().toInt();
    // An empty old name tells a new pattern from a correction, where the name before the change is
    // needed to find the stored row.
    const TUkonKnihy w = stock::polozky::UkonZapisuDezenu(d, novyDezen_ ? QString() : puvDezen_);
    u.rutina = w.rutina;
    // The operation is copied into the lambda because w ends with this method, but dokoncit is
    // held by reference, so the caller's variable must live until the work has run. It is set
    // after the work, so an exception in it leaves the flag untouched.
    u.prace = [w, &dokoncit](TTransakceKnihy& t) {
        w.prace(t);
        dokoncit = true;
    };
    puvDezen_ = d.dezen;
}

// Deletes the current pattern and returns true only when that was done. A pattern still carried by
// items is refused before the user is asked anything.
bool TFormS11::zrusDezen()
{
    if (TabS111.RecordCount() == 0 || TabS111.RecNo() <= 0) return false;
    const QString d = TabS111.FieldByName(QStringLiteral("DEZEN")).AsString();
    int n = 0;
    try {
        n = VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::PocetPolozekDezenu(tr, d); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        // When the items cannot be counted the pattern stays, since it is not known whether any
        // item carries it.
        return false;
    }
    if (n > 0) {
        ui::ShowMessage(Tz("Vybraný dezén je zadán na (") + QString::number(n) + Tz(") položkách !\rDezén není možné zrušit !"));
        return false;
    }
    if (!ui::QuestionDefaultNo(Tz("Opravdu zrušit dezén \"") + d + Tz("\" ?"), Tz("Potvrzení"))) return false;
    if (!ProvedUkon(stock::polozky::UkonVymazuDezenu(d))) return false;
    ui::ShowMessage(Tz("Dezen \"") + d + Tz("\" byl vymazán !"));
    // The mark must go with the pattern, or the filter of marked patterns would go on looking for
    // a name that no longer exists. If it was the last mark, filtrDezenu shows all patterns again.
    seznamS111.removeAll(d);
    nactiDezeny();
    return true;
}

// Replaces the marks with the active patterns that have no picture; marks set by hand are lost.
void TFormS11::OznacAktivniBezFoto()
{
    seznamS111.clear();
    CheckBoxJenOzn->setChecked(false);
    try {
        seznamS111 = VCteniFirmy([](db::Transaction& tr) { return stock::polozky::AktivniDezenyBezFoto(tr, TS001.SlozkaFoto); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    seznamS111.sort();
    // The list has to be complete before the box is checked, because the toggled signal runs
    // filtrDezenu at once.
    if (!seznamS111.isEmpty()) CheckBoxJenOzn->setChecked(true);
    ui::ShowMessage(seznamS111.isEmpty() ? Tz("Nebyly nalezeny žádné aktivní dezény bez foto !")
                                         : Tz("Byly nalezeny aktivní dezény (") + QString::number(seznamS111.size()) + Tz(") bez foto !"));
    filtrDezenu();
}

// Works like OznacAktivniBezFoto, but the new marks are the patterns without any item, which are
// the ones zrusDezen would not refuse.
void TFormS11::OznacNeaktivniDezeny()
{
    seznamS111.clear();
    CheckBoxJenOzn->setChecked(false);
    try {
        seznamS111 = VCteniFirmy([](db::Transaction& tr) { return stock::polozky::DezenyBezPolozek(tr); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    seznamS111.sort();
    if (!seznamS111.isEmpty()) CheckBoxJenOzn->setChecked(true);
    ui::ShowMessage(seznamS111.isEmpty()
                        ? Tz("Nebyly nalezeny žádné neaktivní dezény (bez položek) !")
                        : Tz("Byly nalezeny neaktivní dezény (") + QString::number(seznamS111.size()) + Tz(") - bez položek !"));
    filtrDezenu();
}

void TFormS11::ZrusOznaceniDezenu()
{
    seznamS111.clear();
    CheckBoxJenOzn->setChecked(false);
    // setChecked sends no signal when the box was already off, so the filter and the red rows are
    // refreshed by this direct call.
    filtrDezenu();
}

// Sets the picture names of the items in one of two ways, chosen by Volby.CenikyZahranici. A
// refused question or a failed write returns early, so the list is opened again only after a
// change was made.
void TFormS11::NastavNazvyFoto()
{
    if (Volby.CenikyZahranici) {
        if (!ui::Question(Tz("Opravdu vytvořit nové názvy fotek ?"))) return;
        // The operation gets a share of the counters and this method reads them once ProvedUkon
        // has succeeded; 12 and 30 are shown as "12/30".
        auto pocty = std::make_shared<QPair<int, int>>(0, 0);
        if (!ProvedUkon(stock::polozky::UkonFoto2(TS001.SlozkaFoto, Volby.PredponaFoto, pocty))) return;
        ui::ShowMessage(Tz("Bylo aktualizováno ") + QString::number(pocty->first) + QLatin1Char('/') + QString::number(pocty->second)
                        + Tz(" položek/obrázků !"));
    } else {
        if (!ui::Question(Tz("Opravdu nastavit názvy foto dezénů ?"))) return;
        auto pocet = std::make_shared<int>(0);
        if (!ProvedUkon(stock::polozky::UkonNazvuFotoPolozek(pocet))) return;
        ui::ShowMessage(Tz("Bylo aktualizováno ") + QString::number(*pocet) + Tz(" položek !"));
    }
    OpenDS1();
}
