/*
 * Corrects delivered quantities in a memory table that stands between the database and the grid.
 * The constructor copies the order's lines into Radky and shows them through a model that limits
 * editing; typing changes that copy alone. On confirmation Zapis gathers the rows and passes them
 * to the service, and the dialog closes as accepted only if that succeeds. OpravDodanoV runs the
 * whole course and turns a failed load into a message.
 */
#include "stock/objednavkyv/formdodanov.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "books/dotazyoknem.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "stock/objednavkyv/mnozdodv.h"

namespace objv = stock::objednavkyv;

namespace {

// Only the delivered quantity takes typing.
class ModelDodanoFD : public MemTableModel {
public:
    using MemTableModel::MemTableModel;
    // Editing is only ever taken away from what the base model allows, and the column is found by
    // field name, so the order of the columns does not matter.
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        Qt::ItemFlags f = MemTableModel::flags(i);
        if (fieldName(i.column()).compare(QLatin1String("MNOZDOD"), Qt::CaseInsensitive) != 0) f &= ~Qt::ItemIsEditable;
        return f;
    }
};

} // namespace

// A failed load throws out of the constructor, so callers must be ready to catch it, as
// OpravDodanoV does.
TFormDodanoV::TFormDodanoV(int64_t evidCis, QWidget* parent)
    : QDialog(parent), Radky(std::make_unique<MemTable>()), evidCis_(evidCis)
{
    setObjectName(QStringLiteral("FormDodanoV"));
    setWindowTitle(QStringLiteral("Dodáno-oprav - objednávka č. ") + QString::number(evidCis));
    resize(760, 420);
    using T = MemFieldType;
    Radky->addField(QStringLiteral("RADEK"), T::Integer);
    Radky->addField(QStringLiteral("CISLO"), T::String, 30);
    Radky->addField(QStringLiteral("NAZEV"), T::String, 30);
    Radky->addField(QStringLiteral("MJ"), T::String, 3);
    Radky->addField(QStringLiteral("MNOZOBJ"), T::Currency);
    Radky->addField(QStringLiteral("MNOZDOD"), T::Currency);
    Radky->Open();
    for (const objv::DodanoRadku& r : objv::NactiDodanoV(evidCis)) {
        Radky->Append();
        Radky->FieldByName(QStringLiteral("RADEK")).setValue(r.radek);
        Radky->FieldByName(QStringLiteral("CISLO")).setValue(r.cislo);
        Radky->FieldByName(QStringLiteral("NAZEV")).setValue(r.nazev);
        Radky->FieldByName(QStringLiteral("MJ")).setValue(r.mj);
        Radky->FieldByName(QStringLiteral("MNOZOBJ")).setAsCurrency(r.mnozObj);
        Radky->FieldByName(QStringLiteral("MNOZDOD")).setAsCurrency(r.mnozDod);
        Radky->Post();
    }
    Radky->First();
    auto* l = new QVBoxLayout(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model works on a bare pointer to the table; Radky keeps the ownership and must not be
    // replaced while the grid shows it.
    model_ = new ModelDodanoFD(Radky.get(), DBGrid1);
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    l->addWidget(DBGrid1, 1);
    auto* tl = new QHBoxLayout;
    l->addLayout(tl);
    btnZapsat = ui::Tlacitko(this, tl, QStringLiteral("btnZapsat"), QStringLiteral("Zapsat"));
    tl->addStretch(1);
    btnKonec = ui::Tlacitko(this, tl, QStringLiteral("btnKonec"), QStringLiteral("Konec"));
    // A declined question or a failed write leaves the dialog open with the typed quantities still
    // in the table.
    connect(btnZapsat, &QPushButton::clicked, this, [this] {
        if (Zapis()) accept();
    });
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    // Typing can start at once in the first line's delivered quantity; an order without lines has
    // no cell to select.
    const int sloupec = model_->columnOf(QStringLiteral("MNOZDOD"));
    if (sloupec >= 0 && model_->rowCount() > 0) DBGrid1->setCurrentIndex(model_->index(0, sloupec));
}

// Defined here because the header only declares MemTable, and unique_ptr needs the complete type
// to delete it.
TFormDodanoV::~TFormDodanoV() = default;

bool TFormDodanoV::Zapis()
{
    TDotazyOknem dotazy;
    if (!dotazy.Otazka(QStringLiteral("Zapsat změny ?"), true)) return false;
    // A row still being edited is posted first, before the loop moves the table's position.
    if (Radky->state() != MemTable::State::Browse) Radky->Post();
    QList<objv::DodanoRadku> r;
    for (Radky->First(); !Radky->Eof(); Radky->Next()) {
        // Every row is handed over, changed or not, carrying just its line number and delivered
        // quantity; the other members stay as constructed.
        objv::DodanoRadku d;
        d.radek = Radky->FieldByName(QStringLiteral("RADEK")).AsInteger();
        d.mnozDod = Radky->FieldByName(QStringLiteral("MNOZDOD")).AsCurrency();
        r << d;
    }
    return objv::ZapisMnozDodV(evidCis_, r, dotazy);
}

bool OpravDodanoV(QWidget* rodic, int64_t evidCis)
{
    if (evidCis <= 0) return false;
    std::unique_ptr<TFormDodanoV> d;
    // Guards the construction alone; the dialog itself runs after the try block.
    try {
        d = std::make_unique<TFormDodanoV>(evidCis, rodic);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS32.btnMnozDodClick: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
        return false;
    }
    return SpustDialog(*d) == QDialog::Accepted;
}
