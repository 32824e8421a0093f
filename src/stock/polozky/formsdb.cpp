/*
 * Lets the user pick a supplier and edit that supplier's prices in a grid held in MTCeny.
 * VyberDodavatele() finds the supplier and its currency, then nactiData() loads the rows, sets
 * naplneno and connects the grid, and until then the price actions do nothing. Changes pass
 * through poZmene(), which recomputes the CZK price, sets zmeny and adds a line to seznamZmen when
 * CENA differs from the last known value. ZapisData() and btnVymazClick() do not touch the
 * database themselves but hand a piece of work to ProvedUkon. Closing goes through
 * btnKonecClick(), which asks about unsaved changes.
 */
#include "stock/polozky/formsdb.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "stock/polozky/dodavatelskeceny.h"
#include "stock/polozky/opravypolozky.h"

namespace {

QString Tb(const char* s) { return QString::fromUtf8(s); }

// Only the two prices take typing.
class JenCenyDelegate : public QStyledItemDelegate {
public:
    JenCenyDelegate(MemTableModel* m, QObject* parent) : QStyledItemDelegate(parent), m_(m) {}
    // Returning no editor is what makes a cell read-only here: the view then opens nothing,
    // whichever edit trigger was used.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const QString f = m_->fieldName(i.column()).toUpper();
        if (f != QLatin1String("CENA") && f != QLatin1String("CENA2")) return nullptr;
        return QStyledItemDelegate::createEditor(parent, o, i);
    }

private:
    MemTableModel* m_;
};

// An amount typed by the user ("1 234,50"), nullopt when it is none.
std::optional<Currency> castka(const QString& text)
{
    // Spaces go before parsing, also the no-break space that often separates thousands in copied
    // numbers: "1 234,50" reaches the parser as "1234,50".
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    return Currency::parse(t);
}

}   // namespace

TFormSDB::TFormSDB(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSDB"));
    setWindowTitle(Tb("Dodavatelské ceny"));
    resize(900, 520);
    auto* l = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(Tb("Dodavatel"), this));
    EditDodavatel = new QLineEdit(this);
    EditDodavatel->setObjectName(QStringLiteral("EditDodavatel"));
    h->addWidget(EditDodavatel, 1);
    CheckBoxCena2 = new QCheckBox(Tb("Změna ceny 2"), this);
    CheckBoxCena2->setObjectName(QStringLiteral("CheckBoxCena2"));
    h->addWidget(CheckBoxCena2);
    CheckBoxZust = new QCheckBox(Tb("Aktualizovat položky s nenulovým zůstatkem"), this);
    CheckBoxZust->setObjectName(QStringLiteral("CheckBoxZust"));
    h->addWidget(CheckBoxZust);
    l->addLayout(h);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    l->addWidget(DBGrid1, 1);
    auto* t = new QHBoxLayout;
    btnNaplnit = ui::Tlacitko(this, t, QStringLiteral("btnNaplnit"), Tb("Zadání ceny (F8)"));
    btnZapis = ui::Tlacitko(this, t, QStringLiteral("btnZapis"), Tb("Zapsat"));
    btnVymaz = ui::Tlacitko(this, t, QStringLiteral("btnVymaz"), Tb("Vymazat ceny"));
    LabelPozice = new QLabel(this);
    LabelPozice->setObjectName(QStringLiteral("LabelPozice"));
    t->addWidget(LabelPozice);
    t->addStretch();
    btnKonec = ui::Tlacitko(this, t, QStringLiteral("btnKonec"), Tb("Konec  (Esc)"));
    l->addLayout(t);
    // These wait for a supplier; VyberDodavatele() enables them once the rows are loaded.
    for (QPushButton* b : {btnNaplnit, btnZapis, btnVymaz}) b->setEnabled(false);
    // With auto-default on, Enter in the supplier field would also press a button of the dialog,
    // on top of the search started by returnPressed.
    for (QPushButton* b : {btnNaplnit, btnZapis, btnVymaz, btnKonec}) b->setAutoDefault(false);
    connect(EditDodavatel, &QLineEdit::returnPressed, this, [this] { VyberDodavatele(); });
    connect(btnNaplnit, &QPushButton::clicked, this, [this] { btnNaplnClick(); });
    connect(btnZapis, &QPushButton::clicked, this, [this] { ZapisData(); });
    connect(btnVymaz, &QPushButton::clicked, this, [this] { btnVymazClick(); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { btnKonecClick(); });
    EditDodavatel->setFocus();
}

void TFormSDB::VyberDodavatele()
{
    const QString text = EditDodavatel->text().trimmed();
    // The supplier can be chosen once per dialog; after a load this does nothing.
    if (text.isEmpty() || naplneno) return;
    stock::polozky::NalezenaFirma f;
    stock::polozky::MenaDodavatele m;
    try {
        f = VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::NajdiFirmuZacatkem(tr, text); });
        // The currency is read only for a single match. Both reads finish before any member is
        // set, so an error or an ambiguous name leaves the dialog as it was and the user can type
        // again.
        if (f.pocet == 1) m = VCteniFirmy([&](db::Transaction& tr) { return stock::polozky::NactiMenuDodavatele(tr, f.cislo); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (f.pocet == 0) {
        ui::ShowMessage(Tb("Firma \"") + text + Tb("\" není v adresáři !"));
        return;
    }
    if (f.pocet > 1) {
        ui::ShowMessage(Tb("Název \"") + text + Tb("\" odpovídá více firmám adresáře, zadejte jej přesněji !"));
        return;
    }
    // These three must be set before nactiData(), which reads the prices by cisDod and converts
    // them with menaDod and kurzDod.
    cisDod = f.cislo;
    menaDod = m.mena;
    kurzDod = m.kurz;
    // The full name replaces the typed beginning; ZapisData() later takes the supplier's name from
    // this field.
    EditDodavatel->setText(f.nazev);
    EditDodavatel->setEnabled(false);
    nactiData();
    for (QPushButton* b : {btnNaplnit, btnZapis, btnVymaz}) b->setEnabled(true);
    DBGrid1->setFocus();
    if (Model && MTCeny.RecordCount() > 0) DBGrid1->setCurrentIndex(Model->index(0, Model->columnOf(QStringLiteral("CENA"))));
}

void TFormSDB::nactiData()
{
    try {
        VCteniFirmy([&](db::Transaction& tr) {
            // The 0 is a dummy: VCteniFirmy passes on what the lambda returns, and here the rows
            // go straight into MTCeny.
            stock::polozky::NactiCenyDodavatele(tr, cisDod, cisla, MTCeny);
            return 0;
        });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    puvodni_.clear();
    // Fills in the CZK price of each row and remembers CENA by item number as the starting point
    // for poZmene(). It runs before the model is connected, so loading does not count as a user's
    // change.
    for (MTCeny.First(); !MTCeny.Eof(); MTCeny.Next()) {
        MTCeny.Edit();
        stock::polozky::PrepoctiCenuKc(MTCeny, menaDod, kurzDod);
        MTCeny.Post();
        puvodni_.insert(MTCeny.FieldByName(QStringLiteral("CISLO")).AsString(), MTCeny.FieldByName(QStringLiteral("CENA")).AsCurrency());
    }
    // The rows are ordered by POPIS, which the delegate keeps from being edited, so typing a price
    // does not move its row.
    MTCeny.setIndexFieldNames(QStringLiteral("POPIS"));
    MTCeny.First();
    naplneno = true;
    zmeny = false;
    seznamZmen.clear();
    delete Model;
    Model = new MemTableModel(&MTCeny, DBGrid1);
    Model->setColumns({QStringLiteral("CISLO"), QStringLiteral("NAZEV"), QStringLiteral("POPIS"), QStringLiteral("CENA"),
                       QStringLiteral("CENA2"), QStringLiteral("CENAKC"), QStringLiteral("PRUMCENA1"), QStringLiteral("ZUST")});
    // The titles go by position and must keep the order of setColumns() above; the indexes 3
    // (CENA) and 5 (CENAKC) below depend on it as well.
    const char* titulky[] = {"Číslo", "Název", "Popis", "Cena", "Cena 2", "Cena [CZK]", "Prům. cena", "Zůstatek"};
    for (int i = 0; i < 8; ++i) Model->setHeaderData(i, Qt::Horizontal, Tb(titulky[i]));
    if (menaDod == QLatin1String("CZK")) Model->setHeaderData(3, Qt::Horizontal, Tb("Cena [CZK]"));
    else Model->setHeaderData(3, Qt::Horizontal, Tb("Cena [") + menaDod + QStringLiteral("]"));
    DBGrid1->setModel(Model);
    // A view does not own its delegate, so the grid is given as its parent.
    DBGrid1->setItemDelegate(new JenCenyDelegate(Model, DBGrid1));
    // For a CZK supplier CENA is already in crowns and the converted column would only repeat it.
    DBGrid1->setColumnHidden(5, menaDod == QLatin1String("CZK"));
    connect(Model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a) { poZmene(a.row()); });
    // setModel() gives the view a new selection model, so this connection has to come after it.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        LabelPozice->setText(QString::number(i.row() + 1) + QLatin1Char('/') + QString::number(MTCeny.RecordCount()));
    });
}

// Brings one row up to date after an edit; radek is the zero-based row of the model, while the
// table's record numbers start at 1.
void TFormSDB::poZmene(int radek)
{
    // The price in CZK written back changes the row again: once is enough.
    if (vZmene_ || radek < 0 || radek >= MTCeny.RecordCount()) return;
    vZmene_ = true;
    MTCeny.setRecNo(radek + 1);
    const QString cislo = MTCeny.FieldByName(QStringLiteral("CISLO")).AsString();
    const Currency cena = MTCeny.FieldByName(QStringLiteral("CENA")).AsCurrency();
    MTCeny.Edit();
    stock::polozky::PrepoctiCenuKc(MTCeny, menaDod, kurzDod);
    MTCeny.Post();
    vZmene_ = false;
    zmeny = true;
    const Currency c1 = puvodni_.value(cislo);
    if (cena != c1) {
        seznamZmen << stock::polozky::RadekZmenyCenyDodavatele(cislo, c1, cena);
        puvodni_.insert(cislo, cena);
    }
}

void TFormSDB::btnNaplnClick()
{
    if (!naplneno) return;
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ZadaniCeny"));
    d.setWindowTitle(Tb("Hromadné zadání ceny"));
    d.setLabelText(Tb("Zadej cenu:"));
    d.setInputMode(QInputDialog::TextInput);
    if (SpustDialog(d) != QDialog::Accepted) return;
    const auto c = castka(d.textValue());
    if (!c) {
        ui::ShowMessage(Tb("Chybné zadání ceny !"));
        return;
    }
    const QString pole = CheckBoxCena2->isChecked() ? QStringLiteral("CENA2") : QStringLiteral("CENA");
    // Every row gets the amount, including those the user has already priced by hand.
    for (int r = 0; r < MTCeny.RecordCount(); ++r) {
        MTCeny.setRecNo(r + 1);
        MTCeny.Edit();
        MTCeny.FieldByName(pole).setAsCurrency(*c);
        MTCeny.Post();
        // Called directly so that the conversion and the change line are made for each row; a
        // repeated call for the same price adds no second line.
        poZmene(r);
    }
}

bool TFormSDB::ZapisData()
{
    if (!naplneno) return false;
    // Comes first because a price still in an open cell editor is not in MTCeny until the editor
    // hands it over.
    ui::UkonciEditorBunky(DBGrid1->focusWidget());
    // Writing the suppliers' prices is a correction of their data, and the averages of the items.
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("S013"), QStringLiteral("F9")) || !FormH02->PravoTab(QStringLiteral("S010"), QStringLiteral("F9")))) {
        ui::ShowMessage(Tb("Nemáte oprávnění pro opravy !"));
        return false;
    }
    QInputDialog d(this);
    d.setObjectName(QStringLiteral("ZadaniKurzu"));
    d.setWindowTitle(Tb("Aktualizace průměrných cen"));
    d.setLabelText(Tb("Zadej kurz:"));
    d.setInputMode(QInputDialog::TextInput);
    // The supplier's rate is offered with four decimals and a decimal comma, and CZK as 1; the
    // user may overwrite either.
    d.setTextValue(menaDod == QLatin1String("CZK") ? QStringLiteral("1") : kurzDod.toString(4, QLatin1Char(',')));
    if (SpustDialog(d) != QDialog::Accepted) return false;
    const auto kurz = castka(d.textValue());
    // Zero and negative rates are refused along with text that is no number.
    if (!kurz || *kurz <= Currency()) {
        ui::ShowMessage(Tb("Chybně zadaný kurz !"));
        return false;
    }
    stock::polozky::ZapisCenDodavatele z;
    z.cisDod = cisDod;
    z.nazevDod = EditDodavatel->text();
    z.kurz = *kurz;
    // Answering no does not cancel the write, it only leaves the average prices out.
    z.prumery = ui::Question(Tb("Aktualizovat průměrné ceny ?"));
    z.sZustatkem = CheckBoxZust->isChecked();
    z.zmeny = seznamZmen;
    const int radek = MTCeny.RecNo();
    // When the work is refused or fails, zmeny and seznamZmen stay as they are, so the same
    // changes can be written again.
    if (!ProvedUkon || !ProvedUkon(stock::polozky::UkonZapisuCenDodavatele(MTCeny, z))) return false;
    ui::ShowMessage(Tb("Zadané dodavatelské ceny byly zapsány do položek !"));
    zmeny = false;
    seznamZmen.clear();
    // Returns to the row that was current before the write, provided the table still has that
    // many.
    if (radek > 0 && radek <= MTCeny.RecordCount()) MTCeny.setRecNo(radek);
    return true;
}

void TFormSDB::btnVymazClick()
{
    if (!naplneno) return;
    if (!ui::Question(Tb("Opravdu vymazat dodavatelské ceny ?"))) return;
    QStringList c;
    // The item numbers are taken from the rows of the grid, not from cisla.
    for (int r = 1; r <= MTCeny.RecordCount(); ++r) {
        MTCeny.setRecNo(r);
        c << MTCeny.FieldByName(QStringLiteral("CISLO")).AsString();
    }
    if (ProvedUkon && ProvedUkon(stock::polozky::UkonVymazuCenDodavatele(cisDod, c)))
        ui::ShowMessage(Tb("Dodavatelské ceny byly vymazány !"));
    zmeny = false;
    done(QDialog::Accepted);
}

void TFormSDB::btnKonecClick()
{
    ui::UkonciEditorBunky(DBGrid1->focusWidget());
    if (zmeny && ui::QuestionDefaultNo(Tb("Zapsat změny dodavatelských cen ?"))) ZapisData();
    // ZapisData() clears zmeny when it succeeds, so the result tells whether anything was left
    // unwritten: a price changed and the question answered no gives Rejected, no change at all
    // gives Accepted.
    done(zmeny ? QDialog::Rejected : QDialog::Accepted);
}

void TFormSDB::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F8 && e->modifiers() == Qt::NoModifier) {
        btnNaplnClick();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::ControlModifier) {
        if (naplneno && ui::Question(Tb("Opravdu zapsat změny cen ?"))) ZapisData();
        return;
    }
    QDialog::keyPressEvent(e);
}

// QDialog sends Esc and the window's close button here, so they ask about unsaved changes just as
// btnKonec does. done() does not call reject(), so there is no loop.
void TFormSDB::reject() { btnKonecClick(); }
