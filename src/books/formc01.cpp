// The value picker window: loading its list, searching in it, the marks,
// corrections and additions, and the keys of the grid and the search edit.
#include "books/formc01.h"
#include "books/pravidlavyberu.h"
#include "books/sloupce.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/text/filtryklaves.h"
#include "shared/journal/denik.h"
#include "shared/records/fields.h"
#include "shared/startup/formh02.h"
#include "shared/context/globaly.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"
#include "shared/records/typpole.h"
#include <stdexcept>

namespace {

// Marked rows are drawn in red, in white on the selected row.
class ZnackyDelegate : public QStyledItemDelegate {
public:
    ZnackyDelegate(TFormC01* okno) : QStyledItemDelegate(okno), okno_(okno) {}
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        if (okno_->Znacky.isEmpty() || !okno_->pFIBDataSetC.hasField(okno_->c01fname)) return;
        const QString k = okno_->pFIBDataSetC.valueAt(i.row(), okno_->pFIBDataSetC.fieldIndex(okno_->c01fname)).toString();
        if (!okno_->Znacky.contains(k)) return;
        const QColor barva = (o->state & QStyle::State_Selected) ? QColor(Qt::white) : QColor(Qt::red);
        o->palette.setColor(QPalette::Text, barva);
        o->palette.setColor(QPalette::HighlightedText, barva);
    }
    // Editors of number and date fields take only the keys their field can read.
    QWidget* createEditor(QWidget* rodic, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(rodic, o, i);
        auto* model = static_cast<const MemTableModel*>(i.model());
        const int pole = okno_->pFIBDataSetC.fieldIndex(model->fieldName(i.column()));
        if (editor && pole >= 0) {
            editor->setProperty("c01typ", int(okno_->pFIBDataSetC.fieldDef(pole).type));
            editor->installEventFilter(okno_);
        }
        return editor;
    }
private:
    TFormC01* okno_;
};

} // namespace

TFormC01::TFormC01(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormC01"));
    setWindowTitle(QStringLiteral("Číselník - výběr hodnoty"));
    setMinimumSize(425, 250);
    DBGridC = new QTableView(this);
    DBGridC->setObjectName(QStringLiteral("DBGridC"));
    DBGridC->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridC->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridC->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { color: navy; font-weight: bold; }"));
    model_ = new MemTableModel(&pFIBDataSetC, this);
    model_->setReadOnly(true);
    DBGridC->setModel(model_);
    DBGridC->setItemDelegate(new ZnackyDelegate(this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { background: #ffffe1; } QLineEdit:focus { background: #a6caf0; }"));
    btnF3 = new QPushButton(QStringLiteral("Hledej (F3)"), this);
    btnF8 = new QPushButton(QStringLiteral("Doplň (F8)"), this);
    btnF9 = new QPushButton(QStringLiteral("Opravy (F9)"), this);
    btnUloz = new QPushButton(QStringLiteral("Uložit"), this);
    btnKonec = new QPushButton(QStringLiteral("Konec (Esc)"), this);
    for (auto* b : {btnF3, btnF8, btnF9, btnUloz, btnKonec}) b->setAutoDefault(false);
    auto* radek = new QHBoxLayout;
    radek->addWidget(Edit1, 1);
    for (auto* b : {btnF3, btnF8, btnF9, btnUloz, btnKonec}) radek->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBGridC, 1);
    l->addLayout(radek);

    connect(btnF3, &QPushButton::clicked, this, [this] { Edit1->setFocus(); });
    connect(btnF8, &QPushButton::clicked, this, [this] { btnF8Click(); });
    connect(btnF9, &QPushButton::clicked, this, [this] { btnF9Click(); });
    connect(btnUloz, &QPushButton::clicked, this, [this] { btnUlozClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { reject(); });
    connect(DBGridC, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) pFIBDataSetC.setRecNo(i.row() + 1);
        accept();
    });
    connect(DBGridC->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sloupec) {
        const QString pole = model_->fieldName(sloupec);
        if (!pole.isEmpty()) pFIBDataSetC.setIndexFieldNames(pole);
        syncGrid();
    });
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!shiftF3) Hledej(t);
    });
    connect(model_, &MemTableModel::currentRowChanged, this, [this](int) { syncGrid(); });
    // Moving in the grid moves the list's current row.
    connect(DBGridC->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (!synchronizuje_ && i.isValid() && i.row() + 1 != pFIBDataSetC.RecNo()) pFIBDataSetC.setRecNo(i.row() + 1);
    });
    // Corrections and additions are remembered with the key the row had, to be written on "Uložit".
    pFIBDataSetC.BeforePost = [this](MemTable& t) {
        if (nacita_) return;
        if (const TSeznamVyberu* p = SeznamVyberu(c01tname.left(4)); p && !p->povinnePole.isEmpty()
            && t.hasField(p->povinnePole) && t.FieldByName(p->povinnePole).AsString().trimmed().isEmpty())
            MemTable::Abort();
        // The values are taken from the record being posted, the key it had from the stored row.
        Zmena z;
        z.nova = t.state() == MemTable::State::Insert;
        if (!z.nova && t.hasField(c01fname)) z.klic = t.valueAt(t.RecNo() - 1, t.fieldIndex(c01fname));
        for (int i = 0; i < t.fieldCount(); ++i) z.hodnoty[t.fieldDef(i).name] = t.field(i).AsVariant();
        for (auto& dalsi : zmeny_) {
            // A row changed again replaces its earlier change.
            if (!z.nova && dalsi.hodnoty.value(c01fname) == z.klic) {
                z.klic = dalsi.klic;
                z.nova = dalsi.nova;
                dalsi = z;
                return;
            }
        }
        zmeny_.push_back(z);
    };
    DBGridC->installEventFilter(this);
    Edit1->installEventFilter(this);
}

TFormC01::~TFormC01() = default;

void TFormC01::OtevriSeznam(const QString& sql)
{
    nacita_ = true;
    zmeny_.clear();
    struct Konec { bool& b; ~Konec() { b = false; } } konec{nacita_};
    pFIBDataSetC.DisableControls();
    pFIBDataSetC.clearFields();
    db::Transaction tr(databaze());
    db::Query q(tr, sql);
    q.prepare();
    for (const QString& p : q.paramNames()) {
        const auto it = c01param.constFind(p);
        if (it != c01param.constEnd()) q.ParamByName(p).setValue(*it);
    }
    q.ExecQuery();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString jmeno = q.fieldName(i);
        if (pFIBDataSetC.hasField(jmeno)) continue;
        const auto typ = TypPoleDotazu(q.fieldType(i), q.fieldScale(i));
        pFIBDataSetC.addField(jmeno, typ, typ == MemFieldType::String ? q.fieldSize(i) : 0);
    }
    pFIBDataSetC.Open();
    for (; !q.Eof(); q.Next()) {
        pFIBDataSetC.Append();
        KopirujVetu(pFIBDataSetC, q);
        pFIBDataSetC.Post();
    }
    tr.commit();
    NastavFormatyPoli(pFIBDataSetC);
    pFIBDataSetC.First();
    pFIBDataSetC.EnableControls();
    dotazSeznamu_ = sql;
}

void TFormC01::NajdiNejblizsi(const QString& text)
{
    if (text.isEmpty() || pFIBDataSetC.IsEmpty() || !pFIBDataSetC.hasField(c01fname)) return;
    const int pole = pFIBDataSetC.fieldIndex(c01fname);
    const int n = pFIBDataSetC.RecordCount();
    int za = -1;
    for (int r = 0; r < n; ++r) {
        const QString k = pFIBDataSetC.valueAt(r, pole).toString();
        if (k.startsWith(text, Qt::CaseInsensitive)) {
            pFIBDataSetC.setRecNo(r + 1);
            return;
        }
        if (za < 0 && QString::compare(k, text, Qt::CaseInsensitive) > 0) za = r;
    }
    pFIBDataSetC.setRecNo((za < 0 ? n - 1 : za) + 1);
}

void TFormC01::Hledej(const QString& t)
{
    if (pFIBDataSetC.IsEmpty()) return;
    const TSeznamVyberu* pravidla = SeznamVyberu(c01tname);
    const bool adresar = pravidla && pravidla->hledaniFirem;
    const bool cisdod = c01pole.compare(QLatin1String("CISDOD"), Qt::CaseInsensitive) == 0;
    if (adresar && !cisdod) {
        if (!t.isEmpty())
            pFIBDataSetC.Locate(c01fname, QStringLiteral("%") + t + QStringLiteral("%"),
                                MemTable::CaseInsensitive | MemTable::Wildcards);
    } else if ((pravidla && pravidla->hledaniCislaNazvu) || adresar) {
        bool cislo = false;
        const qlonglong n = t.toLongLong(&cislo);
        if (cislo && n != 0) pFIBDataSetC.Locate(c01fname, t, MemTable::CaseInsensitive);
        else if (!t.isEmpty()) {
            const QString v = QStringLiteral("%") + t + QStringLiteral("%");
            if (pFIBDataSetC.hasField(QStringLiteral("NAZEV"))
                && pFIBDataSetC.Locate(QStringLiteral("NAZEV"), v, MemTable::CaseInsensitive | MemTable::Wildcards)) {
            } else if (pFIBDataSetC.hasField(QStringLiteral("NAZEVZAK"))) {
                pFIBDataSetC.Locate(QStringLiteral("NAZEVZAK"), v, MemTable::CaseInsensitive | MemTable::Wildcards);
            }
        }
    } else {
        NajdiNejblizsi(t);
    }
    syncGrid();
}

void TFormC01::OznacPolozku()
{
    if (pFIBDataSetC.IsEmpty() || !pFIBDataSetC.hasField(c01fname)) return;
    const QString k = pFIBDataSetC.FieldByName(c01fname).AsString();
    if (Znacky.contains(k)) Znacky.removeAll(k);
    else {
        Znacky.append(k);
        Znacky.sort();
    }
    pFIBDataSetC.Next();
    DBGridC->viewport()->update();
    syncGrid();
}

QString TFormC01::ZnackyText() const
{
    QStringList casti;
    for (QString k : Znacky) {
        if (k.contains(QLatin1Char(' ')) || k.contains(QLatin1Char(',')) || k.contains(QLatin1Char('\''))) {
            k.replace(QLatin1Char('\''), QStringLiteral("''"));
            k = QLatin1Char('\'') + k + QLatin1Char('\'');
        }
        casti << k;
    }
    return casti.join(QLatin1Char(','));
}

void TFormC01::btnF9Click()
{
    // Corrections write into the list's table: the user needs the right to correct it.
    if (FormH02 && !FormH02->PravoTab(c01tname.left(4), QStringLiteral("F9"))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return;
    }
    pridano = false;
    model_->setReadOnly(false);
    DBGridC->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBGridC->setSelectionBehavior(QAbstractItemView::SelectItems);
    btnF9->setEnabled(false);
    btnUloz->setEnabled(true);
}

void TFormC01::btnF8Click()
{
    try {
        // The list's table (its first four characters) says what a new row takes besides its key.
        const TSeznamVyberu* pravidla = SeznamVyberu(c01tname.left(4));
        const QString prevzate = pravidla ? pravidla->prevzatePole : QString();
        QVariant prevzata;
        if (!prevzate.isEmpty() && !pFIBDataSetC.IsEmpty() && pFIBDataSetC.hasField(prevzate))
            prevzata = pFIBDataSetC.FieldByName(prevzate).AsVariant();
        btnF9Click();
        if (btnF9->isEnabled()) return;   // the right to correct the list was refused
        pridano = true;
        pFIBDataSetC.Append();
        pFIBDataSetC.FieldByName(c01fname).setAsString(Edit1->text());
        if (pravidla) {
            if (!prevzate.isEmpty() && pFIBDataSetC.hasField(prevzate)) pFIBDataSetC.FieldByName(prevzate).setValue(prevzata);
            for (const QString& p : pravidla->textDoPoli)
                if (pFIBDataSetC.hasField(p)) pFIBDataSetC.FieldByName(p).setAsString(Edit1->text());
            for (const QString& p : pravidla->prazdnaPole)
                if (pFIBDataSetC.hasField(p)) pFIBDataSetC.FieldByName(p).Clear();
        }
        try {
            pFIBDataSetC.Post();
        } catch (const std::exception&) {
            // A row that cannot be kept shows its fault on "Uložit".
        }
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Nepodařilo se doplnit položku do číselníku (F8)");
        ZapisDenikQry(nullptr, c01tname, QString(), QStringLiteral("TFormC01.btnF8Click"), msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
    }
    DBGridC->setFocus();
    syncGrid();
}

void TFormC01::btnUlozClick()
{
    const QString tabulka = c01tname.left(4);
    QString klic;
    try {
        if (pFIBDataSetC.state() == MemTable::State::Edit || pFIBDataSetC.state() == MemTable::State::Insert)
            pFIBDataSetC.Post();
        if (!pFIBDataSetC.IsEmpty() && pFIBDataSetC.hasField(c01fname)) klic = pFIBDataSetC.FieldByName(c01fname).AsString();
        if (!PlatnyNazevTabulky(tabulka) || !PlatnyNazevTabulky(c01fname))
            throw std::runtime_error("Neplatný název tabulky");
        // Only the list's columns that are columns of the table are written.
        const QString sloupceTab = VratSloupceTab(databaze(), tabulka).toUpper();
        db::Transaction tr(databaze());
        for (const Zmena& z : zmeny_) {
            QStringList sloupce;
            for (auto it = z.hodnoty.cbegin(); it != z.hodnoty.cend(); ++it)
                if (sloupceTab.contains(QLatin1Char(',') + it.key().toUpper() + QLatin1Char(','))) sloupce << it.key();
            QString sql;
            if (z.nova) {
                QStringList param;
                for (int i = 0; i < sloupce.size(); ++i) param << QStringLiteral(":P%1").arg(i);
                sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabulka, sloupce.join(QLatin1Char(',')), param.join(QLatin1Char(',')));
            } else {
                QStringList prirazeni;
                for (int i = 0; i < sloupce.size(); ++i) prirazeni << QStringLiteral("%1 = :P%2").arg(sloupce[i]).arg(i);
                sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :KLIC").arg(tabulka, prirazeni.join(QStringLiteral(", ")), c01fname);
            }
            db::Query q(tr, sql);
            for (int i = 0; i < sloupce.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i)).setValue(z.hodnoty.value(sloupce[i]));
            if (!z.nova) q.ParamByName(QStringLiteral("KLIC")).setValue(z.klic);
            q.ExecQuery();
        }
        tr.commit();
        OtevriSeznam(dotazSeznamu_);
        if (pridano) Hledej(Edit1->text());
        else NajdiNejblizsi(klic);
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        msgText = QStringLiteral("Nepodařilo se uložit změny !");
        ZapisDenikQry(nullptr, c01tname, QString(), QStringLiteral("TFormC01.btnUlozClick"), msgText, errText);
        ZapisLog(errText);
        ui::ShowMessage(msgText);
        try {
            OtevriSeznam(dotazSeznamu_);
            NajdiNejblizsi(klic);
        } catch (const std::exception&) {
        }
    }
    konecUprav();
    ObnovCis(c01tname);
}

void TFormC01::konecUprav()
{
    btnF9->setEnabled(true);
    btnUloz->setEnabled(false);
    model_->setReadOnly(true);
    DBGridC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridC->setSelectionBehavior(QAbstractItemView::SelectRows);
    syncGrid();
}

void TFormC01::done(int r)
{
    if (btnUloz->isEnabled()) {
        if (ui::Question(QStringLiteral("Uložit změny v číselníku ?"))) btnUlozClick();
        else {
            if (pFIBDataSetC.state() == MemTable::State::Edit || pFIBDataSetC.state() == MemTable::State::Insert)
                pFIBDataSetC.Cancel();
            konecUprav();
            r = QDialog::Rejected;
        }
    }
    QDialog::done(r);
}

void TFormC01::nastavSloupce()
{
    // A code with "#" as its fifth character shows the query's columns as they come;
    // a module's list may name a variant of its table, "HC03" takes variant A,
    // every other list the plain layout of its table; without a layout, variant A.
    QStringList pole;
    std::vector<int> sirky;
    if (c01tname.size() < 5 || c01tname.at(4) != QLatin1Char('#')) {
        const QString tabulka = c01tname.left(4);
        TSloupce sloupce;
        const TSeznamVyberu* pravidla = SeznamVyberu(c01tname);
        if (pravidla && !pravidla->varianta.isEmpty()) ColumnsInit(sloupce, tabulka, tabulka, pravidla->varianta, 2, QString());
        else if (tabulka == QLatin1String("HC03")) ColumnsInit(sloupce, tabulka, tabulka, QStringLiteral("A"), 2, QString());
        else ColumnsInit(sloupce, tabulka, tabulka, QString(), 1, QString());
        if (sloupce.empty() && tabulka != QLatin1String("HC03"))
            ColumnsInit(sloupce, tabulka, tabulka, QStringLiteral("A"), 2, QString());
        for (const auto& s : sloupce) {
            if (!pFIBDataSetC.hasField(s.field)) continue;
            pole << s.field;
            sirky.push_back(s.width);
            if (!s.title.isEmpty()) pFIBDataSetC.fieldDef(pFIBDataSetC.fieldIndex(s.field)).displayLabel = s.title;
        }
    }
    model_->setColumns(pole);
    for (int i = 0; i < int(sirky.size()); ++i)
        if (sirky[size_t(i)] > 0) DBGridC->setColumnWidth(i, sirky[size_t(i)]);
}

void TFormC01::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    nastavSloupce();
    pridano = false;
    shiftF3 = false;
    model_->setReadOnly(true);
    DBGridC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridC->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QString t4 = c01tname.left(4);
    btnF9->setEnabled(t4 != QLatin1String("H015") && t4 != QLatin1String("HC03"));
    btnUloz->setEnabled(false);
    btnKonec->setEnabled(true);
    // As wide as its columns, never wider than the main window; centred over it.
    QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : parentWidget();
    int sirka = 50;
    for (int i = 0; i < model_->columnCount(); ++i) sirka += DBGridC->columnWidth(i);
    if (hlavni) sirka = std::min(sirka, hlavni->width());
    resize(std::max(sirka, 425), 300);
    if (hlavni) move(hlavni->geometry().center() - rect().center());
    QString text;
    if (c01tab && c01tab->isActive() && c01tab->hasField(c01pole)) text = c01tab->FieldByName(c01pole).AsString().trimmed();
    Edit1->setText(text);
    DBGridC->setFocus();
    syncGrid();
}

void TFormC01::syncGrid()
{
    // The grid follows the list's row; while it does, its own moves are not the user's.
    const int r = pFIBDataSetC.RecNo() - 1;
    if (r < 0 || r >= model_->rowCount() || model_->columnCount() == 0) return;
    synchronizuje_ = true;
    DBGridC->setCurrentIndex(model_->index(r, 0));
    synchronizuje_ = false;
}

void TFormC01::shiftF3Dotaz()
{
    const QString t = Edit1->text();
    QString sql;
    c01param.clear();
    const TSeznamVyberu* pravidla = SeznamVyberu(c01tname);
    if (pravidla && pravidla->dotazShiftF3) {
        sql = pravidla->dotazShiftF3(*this, t);
        if (sql.isEmpty()) {
            OtevriSeznam(dotazSeznamu_);
            return;
        }
    } else if (c01tname == QLatin1String("HS06N")) {
        sql = QStringLiteral("SELECT PSC,MISTO,OKRES FROM HS06 WHERE UPPER(MISTO) STARTING WITH UPPER(CAST(:T AS VARCHAR(60) CHARACTER SET WIN1250) COLLATE PXW_CSY)");
        c01param[QStringLiteral("T")] = t;
    } else if (c01tname == QLatin1String("HS06P")) {
        sql = QStringLiteral("SELECT PSC,MISTO,OKRES FROM HS06 WHERE PSC STARTING WITH :T");
        c01param[QStringLiteral("T")] = t;
    } else {
        OtevriSeznam(dotazSeznamu_);
        return;
    }
    OtevriSeznam(sql + QStringLiteral(" ORDER BY ") + c01fname);
}

bool TFormC01::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool upravy = !model_->isReadOnly();
    if (const QVariant typ = o->property("c01typ");
        typ.isValid() && k->text().size() == 1
        && (k->text().at(0).category() != QChar::Other_Control || k->text().at(0) == u'\r')) {
        // A key typed into a grid editor, filtered by the field's type; the
        // editing keys (Delete, Backspace, Esc) stay the editor's.
        QChar znak = k->text().at(0);
        const auto t = MemFieldType(typ.toInt());
        if (t == MemFieldType::Currency || t == MemFieldType::Float) FiltrujDesetinne(znak);
        else if (t == MemFieldType::SmallInt || t == MemFieldType::Integer || t == MemFieldType::LargeInt) FiltrujCele(znak);
        else if (t == MemFieldType::Date) FiltrujDatum(o, znak);
        else return QDialog::eventFilter(o, e);
        if (znak.isNull()) return true;
        if (znak != k->text().at(0)) {
            if (auto* l = qobject_cast<QLineEdit*>(o)) l->insert(QString(znak));
            return true;
        }
        return QDialog::eventFilter(o, e);
    }
    if (o == DBGridC) {
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!upravy) {
                accept();
                return true;
            }
            // While editing, Enter moves to the next column; from the last one it
            // returns to the first and saves the row.
            if (model_->columnCount() > 0) {
                const QModelIndex i = DBGridC->currentIndex();
                int sloupec = i.isValid() ? i.column() + 1 : 0;
                while (sloupec < model_->columnCount() && DBGridC->isColumnHidden(sloupec)) ++sloupec;
                if (sloupec >= model_->columnCount()) {
                    sloupec = 0;
                    if (pFIBDataSetC.state() == MemTable::State::Edit || pFIBDataSetC.state() == MemTable::State::Insert)
                        pFIBDataSetC.Post();
                }
                DBGridC->setCurrentIndex(model_->index(std::max(i.row(), 0), sloupec));
            }
            return true;
        case Qt::Key_Escape:
            if (!upravy) {
                reject();
                return true;
            }
            break;
        case Qt::Key_Space:
            if (!upravy) {
                OznacPolozku();
                return true;
            }
            break;
        case Qt::Key_F3:
            Edit1->setFocus();
            if ((k->modifiers() & Qt::ShiftModifier) && c01where) {
                Edit1->clear();
                shiftF3 = true;
            }
            return true;
        case Qt::Key_F8:
            if (btnF8->isEnabled()) btnF8->click();
            return true;
        case Qt::Key_F9:
            if (btnF9->isEnabled()) btnF9->click();
            return true;
        default: break;
        }
    } else if (o == Edit1) {
        switch (k->key()) {
        case Qt::Key_Up: pFIBDataSetC.Prior(); syncGrid(); return true;
        case Qt::Key_Down: pFIBDataSetC.Next(); syncGrid(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (shiftF3) shiftF3Dotaz();
            DBGridC->setFocus();
            syncGrid();
            return true;
        case Qt::Key_Escape: DBGridC->setFocus(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(o, e);
}

TFormC01& FormC01()
{
    static TFormC01* okno = nullptr;
    if (!okno) okno = new TFormC01(nullptr);
    return *okno;
}
