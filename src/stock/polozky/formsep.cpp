/*
 * Edits translations in a grid where a Czech row stands above the language rows of the same item,
 * with two text panes below: the current cell and its Czech pattern. The items come from the
 * constructor, and the languages and columns from the two edits; btnNactiPolClick loads them into
 * DatA1 and btnZapsatClick writes them back. A file can be saved from the loaded table or read
 * into it, and what was read reaches the database only through the same write. The flag ukazuji_
 * keeps the panes from writing back while they are being filled.
 */
#include "stock/polozky/formsep.h"
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/dialogs/exporty.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/transfer/polecsv.h"
#include "stock/polozky/preklady.h"
#include "stock/sluzby/chyba.h"

namespace pol = stock::polozky;

namespace {

QString TP(const char* s) { return QString::fromUtf8(s); }

const QColor kBarvaCZ(254, 241, 226), kBarvaJazyk(214, 254, 254);
const QString kFiltrSEP = QStringLiteral("Excel tabulka (*.xlsx *.xls);;CSV soubor (*.csv)");

// Takes a row as shown in the grid, not a record number. Case and outer spaces are ignored, so "
// cz" counts as Czech.
bool radekCZ(const MemTable& t, int radek)
{
    return t.shownValueAt(radek, t.fieldIndex(QStringLiteral("JAZYK"))).toString().trimmed().toUpper() == u"CZ";
}

// Czech rows and the language and number columns are not typed into.
class TModelSEP : public MemTableModel {
public:
    using MemTableModel::MemTableModel;
    // This one test governs the grid, the left pane and F4, which all ask flags() before they
    // change a cell. It goes by position, so columns 0 and 1 have to stay the language and the
    // number.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = MemTableModel::flags(index);
        if (index.column() < 2 || radekCZ(*table(), index.row())) f &= ~Qt::ItemIsEditable;
        return f;
    }
};

} // namespace

// Loads no items; the grid stays empty until the user asks for them. Only the two lists are filled
// in, from the parameters stored at the last successful load.
TFormSEP::TFormSEP(const QStringList& polozky, QWidget* parent) : QDialog(parent), polozky_(polozky)
{
    setObjectName(QStringLiteral("FormSEP"));
    setWindowTitle(TP("Překlady údajů položek"));
    resize(980, 600);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditJazyky = new QLineEdit(this);
    EditJazyky->setObjectName(QStringLiteral("EditJazyky"));
    EditUdaje = new QLineEdit(this);
    EditUdaje->setObjectName(QStringLiteral("EditUdaje"));
    g->addWidget(new QLabel(TP("Jazyk překladu (zkratka)"), this), 0, 0);
    g->addWidget(EditJazyky, 0, 1);
    g->addWidget(new QLabel(TP("Seznam údajů položky"), this), 1, 0);
    g->addWidget(EditUdaje, 1, 1);
    l->addLayout(g);
    auto* t = new QHBoxLayout;
    // Stores each button in the member passed by reference, so the members are valid only after
    // these calls.
    const auto tlacitko = [&](QPushButton*& b, const char* jmeno, const char* titulek, auto akce) {
        b = new QPushButton(TP(titulek), this);
        b->setObjectName(QLatin1String(jmeno));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, akce);
        t->addWidget(b);
    };
    tlacitko(btnNactiPol, "btnNactiPol", "Načíst položky", [this] { btnNactiPolClick(); });
    tlacitko(btnZapsat, "btnZapsat", "Zapsat", [this] { btnZapsatClick(); });
    tlacitko(btnUlozit, "btnUlozit", "Uložit do souboru", [this] { btnUlozitClick(); });
    tlacitko(btnNacist, "btnNacist", "Načíst ze souboru", [this] { btnNacistClick(); });
    tlacitko(btnKonec, "btnKonec", "Konec", [this] { reject(); });
    l->addLayout(t);
    model_ = new TModelSEP(&DatA1, this);
    // Only the background is given; the empty value for other roles leaves them to the model.
    model_->setCellStyle([this](int r, const QString&, int role) -> QVariant {
        if (role != Qt::BackgroundRole) return {};
        return radekCZ(DatA1, r) ? kBarvaCZ : kBarvaJazyk;
    });
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->installEventFilter(this);
    l->addWidget(DBGrid1, 1);
    MemoText = new QPlainTextEdit(this);
    MemoText->setObjectName(QStringLiteral("MemoText"));
    MemoVzor = new QPlainTextEdit(this);
    MemoVzor->setObjectName(QStringLiteral("MemoVzor"));
    MemoVzor->setReadOnly(true);
    auto* m = new QHBoxLayout;
    m->addWidget(MemoText);
    m->addWidget(MemoVzor);
    l->addLayout(m);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ukazTexty(); });
    connect(MemoText, &QPlainTextEdit::textChanged, this, [this] {
        // the pane types into the current field of a language row
        const QModelIndex i = DBGrid1->currentIndex();
        // Skips the text put in by ukazTexty and cells that may not be changed. Each keystroke
        // goes to the model at once, so there is no separate confirmation of the pane.
        if (ukazuji_ || !i.isValid() || !(model_->flags(i) & Qt::ItemIsEditable)) return;
        model_->setData(i, MemoText->toPlainText());
    });
    const QString jazyky = VratParam(TH002.CU, QStringLiteral("S037JAZYK1"));
    const QString udaje = VratParam(TH002.CU, QStringLiteral("S037UDAJE1"));
    // A parameter that is missing or blank gives the starting values, so the first load can run
    // without typing.
    EditJazyky->setText(jazyky.trimmed().isEmpty() ? QStringLiteral("DE") : jazyky);
    EditUdaje->setText(udaje.trimmed().isEmpty() ? QStringLiteral("Nazev,Popis") : udaje);
}

// DatA1 is a member and is destroyed before the child grid and model, so the view is detached and
// the table's events are dropped first.
TFormSEP::~TFormSEP()
{
    if (DBGrid1) DBGrid1->setModel(nullptr);
    DatA1.ZrusUdalosti();
}

// Searches upwards from the row itself, so the Czech row has to stand above its translations. With
// rows CZ 100, DE 100, CZ 200, DE 200, row 3 gives 2 and row 2 gives itself; the CZ row of item
// 100 would not match 200. Without a match the result is -1.
int TFormSEP::radekVzoru(int radek) const
{
    const int c = DatA1.fieldIndex(QStringLiteral("CISLO"));
    const QString cislo = DatA1.shownValueAt(radek, c).toString();
    for (int r = radek; r >= 0; --r)
        if (radekCZ(DatA1, r) && DatA1.shownValueAt(r, c).toString() == cislo) return r;
    return -1;
}

void TFormSEP::ukazTexty()
{
    const QModelIndex i = DBGrid1->currentIndex();
    // Both clear() and setPlainText() fire textChanged; without the flag the clearing alone would
    // empty the current cell.
    ukazuji_ = true;
    MemoText->clear();
    MemoVzor->clear();
    if (i.isValid()) {
        const int f = DatA1.fieldIndex(model_->fieldName(i.column()));
        MemoText->setPlainText(DatA1.shownValueAt(i.row(), f).toString());
        // The pane follows the cell's own rule, so a Czech text can be read here but not changed.
        MemoText->setReadOnly(!(model_->flags(i) & Qt::ItemIsEditable));
        const int v = radekVzoru(i.row());
        if (v >= 0) MemoVzor->setPlainText(DatA1.shownValueAt(v, f).toString());
        MemoVzor->setToolTip(model_->fieldName(i.column()) + TP(" - vzor CZ textu"));
    }
    ukazuji_ = false;
}

// An empty message means success. The columns are checked in the same transaction before loading,
// and a refused list leaves the table, the remembered columns and the stored parameters alone.
void TFormSEP::btnNactiPolClick()
{
    if (polozky_.isEmpty()) {
        ui::ShowMessage(TP("Není vybrána žádná položka !"));
        return;
    }
    const QStringList jazyky = pol::JazykyPrekladu(EditJazyky->text());
    const QStringList udaje = pol::UdajePrekladu(EditUdaje->text());
    QString chyba;
    try {
        chyba = VCteniFirmy([&](db::Transaction& tr) {
            const QString c = pol::KontrolaUdajuPrekladu(tr, udaje);
            if (c.isEmpty()) pol::NactiPreklady(tr, polozky_, jazyky, udaje, DatA1);
            return c;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        chyba = QString::fromUtf8(e.what());
    }
    if (!chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        return;
    }
    // Remembered only after a good load: btnZapsatClick has to write the columns that are in the
    // table, not what was typed into EditUdaje since.
    udaje_ = udaje;
    const std::pair<const char*, const char*> titulky[] = {
        {"JAZYK", "Jazyk"}, {"CISLO", "Číslo položky"}, {"NAZEV", "Název položky"}, {"POPIS", "Popis položky"}};
    for (const auto& [p, titulek] : titulky) DatA1.fieldDef(DatA1.fieldIndex(QLatin1String(p))).displayLabel = TP(titulek);
    // The captions are set on the fields first, then the model's columns are set again for the
    // newly loaded table.
    model_->setColumns({});
    ZapisParam(TH002.CU, QStringLiteral("S037JAZYK1"), EditJazyky->text());
    ZapisParam(TH002.CU, QStringLiteral("S037UDAJE1"), EditUdaje->text());
    DBGrid1->setFocus();
    // Column 2 is the first one that may be typed into.
    DBGrid1->setCurrentIndex(model_->index(0, 2));
}

// An empty udaje_ means that nothing was loaded yet. After a failure the dialog stays open with
// the table still there, and after a success the user may go on editing.
void TFormSEP::btnZapsatClick()
{
    if (!DatA1.isActive() || udaje_.isEmpty()) return;
    if (!ui::Question(TP("Opravdu zapsat změny ?"))) return;
    // Noted before the work, which walks the table and may move the cursor; the row is set again
    // whatever the result.
    const int radek = DBGrid1->currentIndex().row();
    const TVysledekUkonu v = stock::ProvedUkonSluzby(DataModule1->pFIBDBData, pol::UkonZapisuPrekladu(DatA1, udaje_, TH002.CU),
                                                     QStringLiteral("S037"));
    if (radek >= 0) DBGrid1->setCurrentIndex(model_->index(radek, qMax(0, DBGrid1->currentIndex().column())));
    if (!v.hotovo()) {
        // The message meant for the user comes first, the technical error only when there is none.
        ui::ErrorBox(v.zprava.isEmpty() ? v.chyba : v.zprava);
        return;
    }
    if (ui::Question(TP("Změny byly zapsány !\rUkončit editaci ?"))) accept();
}

// Returns an empty name both when the choice was cancelled and when the file type does not fit.
// The message for the latter is shown here, so callers just return.
QString TFormSEP::souborPrekladu(const char* titulek, bool uloz)
{
    QString navrh = VratParam(TH002.CU, QStringLiteral("S037ZAPIS1"));
    const QString soubor = ui::ChooseFile(TP(titulek), navrh, kFiltrSEP, uloz);
    if (soubor.isEmpty()) return {};
    // Only a save is remembered, so a later load offers the file last saved.
    if (uloz) ZapisParam(TH002.CU, QStringLiteral("S037ZAPIS1"), soubor);
    // The ending alone decides, in any case of letters: texty.Csv gives CSV and is accepted, a
    // name without an ending is refused.
    const QString pripona = QFileInfo(soubor).suffix().toUpper();
    if (pripona != u"XLSX" && pripona != u"XLS" && pripona != u"CSV") {
        ui::ShowMessage(TP("Soubor ") + soubor + TP(" není sešitem ani souborem CSV !"));
        return {};
    }
    return soubor;
}

void TFormSEP::btnUlozitClick()
{
    if (!DatA1.isActive()) return;
    const QString soubor = souborPrekladu("Uložit překlady textů údajů položek", true);
    if (soubor.isEmpty()) return;
    // A cell still being edited would otherwise be missing from the file.
    if (DatA1.state() != MemTable::State::Browse) DatA1.Post();
    QString chyba;
    const bool ok = QFileInfo(soubor).suffix().toUpper() == u"CSV" ? ZapisCSV(DatA1, DatA1.fieldNames(), soubor, &chyba)
                                                                   : pol::UlozPrekladyXLS(soubor, DatA1, &chyba);
    if (!ok) ui::ErrorBox(chyba);
    DatA1.First();
}

// Items have to be loaded first, because both readers work on the existing table DatA1. CSV is
// read whole and decoded here, while a workbook is passed on by its name.
void TFormSEP::btnNacistClick()
{
    if (!DatA1.isActive()) {
        ui::ShowMessage(TP("Nejdříve načtěte položky !"));
        return;
    }
    const QString soubor = souborPrekladu("Načíst překlady textů údajů položek", false);
    if (soubor.isEmpty()) return;
    QString chyba;
    if (QFileInfo(soubor).suffix().toUpper() == u"CSV") {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly)) {
            ui::ErrorBox(TP("Soubor ") + soubor + TP(" nelze otevřít !"));
            return;
        }
        chyba = pol::NactiPrekladyZCSV(TextSouboruCSV(f.readAll()), DatA1);
    } else {
        chyba = pol::NactiPrekladyZXLS(soubor, DatA1);
    }
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    DatA1.First();
    // The current cell may stay the same while its text has changed, so the panes are filled again
    // by hand.
    ukazTexty();
}

// Handles F4 without modifiers on an editable cell; other keys go on to the grid.
bool TFormSEP::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = DBGrid1->currentIndex();
        if (k->key() == Qt::Key_F4 && k->modifiers() == Qt::NoModifier && i.isValid() && (model_->flags(i) & Qt::ItemIsEditable)) {
            // the Czech text of the item taken over
            const int v = radekVzoru(i.row());
            // With no Czech row there is nothing to take over, but the key is still used up so
            // that the grid does not act on it.
            if (v < 0) return true;
            const int f = DatA1.fieldIndex(model_->fieldName(i.column()));
            const QString stavajici = DatA1.shownValueAt(i.row(), f).toString();
            // A blank cell is filled without asking; only a text that would be lost needs a yes.
            if (!stavajici.trimmed().isEmpty() && !ui::Question(TP("Přepsat hodnotu \"") + stavajici + TP("\" ?"))) return true;
            model_->setData(i, DatA1.shownValueAt(v, f));
            // The current index has not moved, so currentChanged does not fire and the left pane
            // would keep the old text.
            ukazTexty();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
