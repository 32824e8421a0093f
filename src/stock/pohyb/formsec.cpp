#include "stock/pohyb/formsec.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/vyber.h"
#include "platform/memtable/gridcursor.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/records/fields.h"
#include "shared/text/dates.h"

using namespace stock::pohyb;

namespace {

QString txtSEC(const char* t) { return QString::fromUtf8(t); }

QLineEdit* editSEC(const char* jmeno, int delka)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(jmeno));
    if (delka > 0) e->setMaxLength(delka);
    return e;
}

} // namespace

TFormSEC::TFormSEC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSEC"));
    setWindowTitle(txtSEC("Vrácení prodaného zboží"));
    setModal(true);
    resize(900, 480);

    auto* v = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    EditNazevDO = editSEC("EditNazevDO", 40);
    EditDatum1 = editSEC("EditDatum1", 10);
    EditDatum2 = editSEC("EditDatum2", 10);
    EditFaktura = editSEC("EditFaktura", 10);
    EditDodList = editSEC("EditDodList", 10);
    EditCislo1 = editSEC("EditCislo1", 15);
    EditCislo2 = editSEC("EditCislo2", 15);
    EditNazev = editSEC("EditNazev", 15);
    EditPopis = editSEC("EditPopis", 40);
    EditEvidCis = editSEC("EditEvidCis", 20);
    struct Radek { const char* popis; QLineEdit* e; int r, c; };
    for (const Radek& r : {Radek{"Odběratel", EditNazevDO, 0, 0}, Radek{"Datum od", EditDatum1, 1, 0},
                           Radek{"Datum do", EditDatum2, 1, 2}, Radek{"Faktura", EditFaktura, 2, 0},
                           Radek{"Dodací list", EditDodList, 2, 2}, Radek{"Číslo položky od", EditCislo1, 3, 0},
                           Radek{"do", EditCislo2, 3, 2}, Radek{"Název", EditNazev, 4, 0}, Radek{"Popis", EditPopis, 4, 2},
                           Radek{"Evidenční číslo", EditEvidCis, 5, 0}}) {
        auto* l = new QLabel(txtSEC(r.popis));
        l->setBuddy(r.e);
        g->addWidget(l, r.r, r.c);
        g->addWidget(r.e, r.r, r.c + 1);
        r.e->installEventFilter(this);
    }
    CheckBox1 = new QCheckBox(txtSEC("Vrátit na sklad "));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    g->addWidget(CheckBox1, 5, 2, 1, 2);
    v->addLayout(g);

    DefinujProdaneRadky(DatA2);
    struct Titulek { const char* pole; const char* text; };
    for (const Titulek& t : {Titulek{"ID", "Poř."}, Titulek{"DOKLAD", "Doklad"}, Titulek{"RADEK", "Řádek"},
                             Titulek{"DATUM", "Datum"}, Titulek{"DP", "Druh pohybu"}, Titulek{"NAZEVDO", "Odběratel"},
                             Titulek{"FAKTURA", "Faktura"}, Titulek{"DODLIST", "Dodací list"}, Titulek{"SKLAD", "Sklad"},
                             Titulek{"CISLO", "Číslo položky"}, Titulek{"NAZEV", "Název"}, Titulek{"POPIS", "Popis"},
                             Titulek{"MJ", "MJ"}, Titulek{"MNOZ", "Prodáno"}, Titulek{"MNOZREZ", "Vráceno"},
                             Titulek{"PCENA", "Cena"}, Titulek{"PCENAD", "Cena s DPH"}})
        DatA2.fieldDef(DatA2.fieldIndex(QLatin1String(t.pole))).displayLabel = txtSEC(t.text);
    NastavFormatyPoli(DatA2);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ModelDatA2 = new MemTableModel(&DatA2, DBGrid1);
    ModelDatA2->setReadOnly(true);
    DBGrid1->setModel(ModelDatA2);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->installEventFilter(this);
    memtable::bindGridCursor(DBGrid1, ModelDatA2);
    // Marked rows in red, aqua in the selected cell.
    ModelDatA2->setCellStyle([this](int radek, const QString&, int role) -> QVariant {
        if (role != Qt::ForegroundRole) return {};
        const QVariant id = DatA2.shownValueAt(radek, DatA2.fieldIndex(QStringLiteral("ID")));
        if (!znacky.contains(id.toString())) return {};
        return DBGrid1->currentIndex().row() == radek ? QColor(Qt::cyan) : QColor(Qt::red);
    });
    v->addWidget(DBGrid1, 1);

    auto* tl = new QHBoxLayout;
    btnVyhledat = new QPushButton(txtSEC("Vyhledat"));
    btnVyhledat->setObjectName(QStringLiteral("btnVyhledat"));
    btnVratit = new QPushButton(txtSEC("Vrátit vybrané"));
    btnVratit->setObjectName(QStringLiteral("btnVratit"));
    btnKonec = new QPushButton(txtSEC("Konec (Esc)"));
    btnKonec->setObjectName(QStringLiteral("btnKonec"));
    for (QPushButton* b : {btnVyhledat, btnVratit, btnKonec}) {
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    tl->addStretch();
    v->addLayout(tl);
    connect(btnVyhledat, &QPushButton::clicked, this, [this] { Vyhledej(); });
    connect(btnVratit, &QPushButton::clicked, this, [this] { potvrd(); });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { potvrd(); });
    // The customer typed is prepared for the address book's search on leaving it.
    connect(EditNazevDO, &QLineEdit::editingFinished, this, [this] {
        if (EditNazevDO->text() == nazevPriVstupu_) return;
        // the firm looked up in the address book, its name as the book has it;
        // a name the book does not know stays as typed, as the documents have it
        const QString t = EditNazevDO->text().trimmed().toUpper();
        if (!t.isEmpty()) {
            const TVybranaHodnota v =
                VyberHodnotu(t, QStringLiteral("NAZEV"), QStringLiteral("H031"), HledanyOdberatel(t), false);
            if (v.prijato) {
                const QString nazev = v.radek.value(QStringLiteral("NAZEV"), v.hodnota).toString().trimmed();
                if (!nazev.isEmpty()) EditNazevDO->setText(nazev);
            }
        }
        nazevPriVstupu_ = EditNazevDO->text();
    });
}

TFormSEC::~TFormSEC() { delete DBGrid1; }

void TFormSEC::NastavDatumy(const QDate& od, const QDate& do_)
{
    EditDatum1->setText(od.toString(QStringLiteral("dd.MM.yyyy")));
    EditDatum2->setText(do_.toString(QStringLiteral("dd.MM.yyyy")));
}

HledaniVratky TFormSEC::hledani() const
{
    HledaniVratky h;
    h.nazevDO = EditNazevDO->text();
    h.datum1 = CtiZadaneDatum(EditDatum1->text().trimmed());
    h.datum2 = CtiZadaneDatum(EditDatum2->text().trimmed());
    h.faktura = EditFaktura->text();
    h.dodList = EditDodList->text();
    h.cislo1 = EditCislo1->text();
    h.cislo2 = EditCislo2->text();
    h.nazev = EditNazev->text();
    h.popis = EditPopis->text();
    return h;
}

void TFormSEC::Vyhledej()
{
    if (DatA2.state() != MemTable::State::Browse) DatA2.Cancel();
    DatA2.EmptyTable();
    std::vector<ProdanyRadek> radky;
    try {
        radky = NajdiProdaneRadky(hledani());
    } catch (const std::exception&) {
        radky.clear();
    }
    for (const ProdanyRadek& r : radky) {
        PridejProdanyRadek(DatA2, ++id_, r);
        if (EditNazevDO->text().trimmed().isEmpty()) EditNazevDO->setText(r.nazevDO);
    }
    DatA2.First();
    if (!DatA2.IsEmpty()) {
        DBGrid1->setCurrentIndex(ModelDatA2->index(DatA2.shownCurrentRow(), 0));
        DBGrid1->setFocus();
    }
}

void TFormSEC::PrepniZnacku()
{
    if (!DatA2.isActive() || DatA2.IsEmpty()) return;
    const QString id = DatA2.FieldByName(QStringLiteral("ID")).AsString().trimmed();
    if (znacky.contains(id)) znacky.removeAll(id);
    else znacky.append(id);
    znacky.sort();
    DatA2.Next();
    DBGrid1->setCurrentIndex(ModelDatA2->index(DatA2.shownCurrentRow(), 0));
    DBGrid1->viewport()->update();
}

std::vector<ProdanyRadek> TFormSEC::Vybrane()
{
    std::vector<ProdanyRadek> r;
    if (!DatA2.isActive() || DatA2.IsEmpty()) return r;
    if (znacky.isEmpty()) {
        r.push_back(ProdanyRadekTabulky(DatA2));
        return r;
    }
    for (const QString& id : std::as_const(znacky)) {
        // a mark whose row a new search has dropped counts no more
        for (DatA2.First(); !DatA2.Eof(); DatA2.Next())
            if (DatA2.FieldByName(QStringLiteral("ID")).AsString().trimmed() == id) {
                r.push_back(ProdanyRadekTabulky(DatA2));
                break;
            }
    }
    return r;
}

void TFormSEC::potvrd()
{
    if (DatA2.isActive() && !DatA2.IsEmpty()) accept();
}

void TFormSEC::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    nazevPriVstupu_ = EditNazevDO->text();
    if (!EditNazevDO->text().trimmed().isEmpty()) Vyhledej();
    if (DatA2.IsEmpty()) EditNazevDO->setFocus();
}

bool TFormSEC::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool bez = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == DBGrid1) {
        if (bez && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert)) {
            PrepniZnacku();
            return true;
        }
        if (enter) {
            potvrd();
            return true;
        }
        return false;
    }
    // Enter in a search field moves on to the next one.
    if (enter && qobject_cast<QLineEdit*>(o)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
