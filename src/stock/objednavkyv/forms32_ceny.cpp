// "Výběr dodavatele" of the order entry, where the firm orders by the
// replenishment proposal: switched on, the lines the proposal gave are priced
// once from their items' suppliers' data ("Zadání položek" switches back),
// and the grid under the lines shows the suppliers' prices of the current
// line's item instead of the item list; a click on one takes that supplier
// and price into the line.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include "platform/memtable/memtablemodel.h"
#include "books/dotazyoknem.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/programtime.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/ceniky/formse3.h"
#include "stock/objednavkyv/cenydodv.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/polozky/opravypolozky.h"

namespace objv = stock::objednavkyv;

namespace {

const QString kVyberCD = QStringLiteral("Výběr dodavatele");
const QString kZadaniCD = QStringLiteral("Zadání položek");

// The suppliers' prices of the current line's item; the grid owns its rows and
// lets its model go before them.
class MrizkaCenCD : public QTableView {
public:
    explicit MrizkaCenCD(QWidget* rodic) : QTableView(rodic), DatCen(std::make_unique<MemTable>(QStringLiteral("DatCen")))
    {
        setObjectName(QStringLiteral("DBGridDatCen"));
        objv::DefinujCenyDodavateluRadku(*DatCen);
        model_ = new MemTableModel(DatCen.get(), this);
        model_->setReadOnly(true);
        model_->setColumns({QStringLiteral("NAZEVDO"), QStringLiteral("CENA3"), QStringLiteral("CENASTAV"), QStringLiteral("CENANAB"),
                            QStringLiteral("STAV"), QStringLiteral("DATSTAV"), QStringLiteral("KATALOG"), QStringLiteral("POZNAMKA")});
        setModel(model_);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        horizontalHeader()->setStretchLastSection(true);
        hide();
    }
    ~MrizkaCenCD() override
    {
        setModel(nullptr);
        delete model_;
    }
    std::unique_ptr<MemTable> DatCen;
    QString cislo;   // the item whose prices are shown

private:
    MemTableModel* model_ = nullptr;
};

MrizkaCenCD* mrizkaCD(TFormS32& k)
{
    return k.FrameSF5 ? dynamic_cast<MrizkaCenCD*>(k.FrameSF5->findChild<QTableView*>(QStringLiteral("DBGridDatCen"))) : nullptr;
}

bool zapnutoCD(TFormS32& k) { return k.FrameSF5 && k.FrameSF5->btnB2 && k.FrameSF5->btnB2->text() == kZadaniCD; }

// The prices of the current line's item read again when the line is another item.
void nactiCenyCD(TFormS32& k, bool vzdy = false)
{
    MrizkaCenCD* g = mrizkaCD(k);
    if (!g || !g->isVisible()) return;
    MemTable& r = k.pamet.S244;
    const QString cislo = r.isActive() && !r.IsEmpty() ? r.TextPole(QStringLiteral("CISLO")).trimmed() : QString();
    if (!vzdy && cislo == g->cislo) return;
    g->cislo = cislo;
    try {
        VCteniFirmy([&](db::Transaction& tr) { objv::NactiCenyDodavateluRadku(tr, cislo, *g->DatCen); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS32.DatCen: ") + QString::fromUtf8(e.what()));
        g->DatCen->EmptyTable();
    }
}

// The lower grid: the suppliers' prices while the choice is on, else the item list.
void ukazCenyCD(TFormS32& k, bool ceny)
{
    TFrameSF5* f = k.FrameSF5;
    if (!f || !f->PanelA22) return;
    MrizkaCenCD* g = mrizkaCD(k);
    if (!g && !ceny) return;
    if (!g) {
        g = new MrizkaCenCD(f->PanelA22);
        if (auto* l = qobject_cast<QVBoxLayout*>(f->PanelA22->layout())) l->addWidget(g, 1);
        QObject::connect(g, &QAbstractItemView::clicked, &k, [&k, g](const QModelIndex& i) {
            if (!i.isValid() || g->DatCen->IsEmpty()) return;
            g->DatCen->setRecNo(i.row() + 1);
            MemTable& r = k.pamet.S244;
            if (!r.isActive() || r.IsEmpty() || !(k.bF2 || k.bF9)) return;
            k.UkonciUpravuBunky();
            // the line takes the supplier chosen and its price in the supplier's currency
            const QString dodavatel = g->DatCen->FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
            const Currency cena3 = g->DatCen->FieldByName(QStringLiteral("CENA3")).AsCurrency();
            try {
                r.Edit();
                if (r.hasField(QStringLiteral("POZNAMKA3"))) r.FieldByName(QStringLiteral("POZNAMKA3")).setAsString(dodavatel);
                if (r.hasField(QStringLiteral("CENACM"))) r.FieldByName(QStringLiteral("CENACM")).setAsCurrency(cena3);
                if (!r.Post()) r.Cancel();
            } catch (const std::exception& e) {
                if (r.state() != MemTable::State::Browse) r.Cancel();
                ZapisLog(QStringLiteral("TFormS32.DatCen: ") + QString::fromUtf8(e.what()));
            }
            if (r.RecNo() < r.RecordCount()) r.Next();
            k.FrameSF5->DBGridA2->setFocus();
        });
    }
    if (f->DBGridA3) f->DBGridA3->setVisible(!ceny);
    if (f->Panel7) f->Panel7->setVisible(!ceny);
    g->setVisible(ceny);
    g->cislo.clear();
    if (ceny) nactiCenyCD(k, true);
}

void prepniCD(TFormS32& k)
{
    QPushButton* b = k.FrameSF5 ? k.FrameSF5->btnB2 : nullptr;
    if (!b || !(k.bF2 || k.bF9)) return;
    QPushButton* oprava = k.FrameSF5->btnB3;
    if (b->text() == kZadaniCD) {
        b->setText(kVyberCD);
        if (oprava) oprava->setEnabled(false);
        ukazCenyCD(k, false);
        return;
    }
    b->setText(kZadaniCD);
    if (oprava) oprava->setEnabled(true);
    ukazCenyCD(k, true);
    // lines typed by hand or already priced in this entry keep their prices
    if (k.property("vypocDodCen").toBool()) return;
    k.UkonciUpravuBunky();
    MemTable& r = k.pamet.S244;
    const QString dodavatel = k.pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed();
    r.DisableControls();
    try {
        VCteniFirmy([&](db::Transaction& tr) { return objv::CenyDodavateluV(tr, r, dodavatel); });
        k.setProperty("vypocDodCen", true);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS32.btnB2Click: ") + QString::fromUtf8(e.what()));
        TDotazyOknem().Oznameni(QString::fromUtf8(e.what()));
    }
    r.First();
    r.EnableControls();
    if (r.AfterPost && !r.IsEmpty()) r.AfterPost(r);
    nactiCenyCD(k, true);
    k.FrameSF5->DBGridA2->setFocus();
}

// "Oprava dodav.cen": the suppliers' data of the current line's item
// corrected in their dialog, a piece of work of its own.
void opravaCD(TFormS32& k)
{
    if (!(k.bF2 || k.bF9)) return;
    k.UkonciUpravuBunky();
    MemTable& r = k.pamet.S244;
    const QString cislo = r.isActive() && !r.IsEmpty() ? r.TextPole(QStringLiteral("CISLO")).trimmed() : QString();
    if (cislo.isEmpty()) return;
    stock::polozky::OpravyS013(&k, cislo, r.TextPole(QStringLiteral("NAZEV")).trimmed(), r.TextPole(QStringLiteral("POPIS")).trimmed());
    nactiCenyCD(k, true);
    k.FrameSF5->DBGridA2->setFocus();
}

QComboBox* druhyDodavatelCD(TFormS32& k)
{
    return k.FrameSF5 ? k.FrameSF5->findChild<QComboBox*>(QStringLiteral("ComboBoxDodavatel2")) : nullptr;
}

// The supplier whose catalogue data and prices new lines take: the order's
// own ("Aktuální dodavatel") or one of the firms marked as suppliers.
void vyberDruhehoCD(TFormS32& k, int i)
{
    QComboBox* c = druhyDodavatelCD(k);
    if (!c) return;
    const QStringList seznam = c->property("seznamDod").toStringList();
    if (i <= 0 || i > seznam.size()) {
        k.S003.CisDod2 = k.S003.CisDod;
        return;
    }
    bool ok = false;
    const int cislo = seznam.at(i - 1).trimmed().toInt(&ok);
    k.S003.CisDod2 = ok ? cislo : 0;
}

void naplnDruhehoCD(TFormS32& k)
{
    QComboBox* c = druhyDodavatelCD(k);
    if (!c) return;
    if (c->count() == 0) {
        QStringList nazvy{QStringLiteral("Aktuální dodavatel")}, cisla;
        try {
            VCteniFirmy([&](db::Transaction& tr) { objv::DodavateleV(tr, cisla, nazvy); });
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormS32.ComboBoxA18: ") + QString::fromUtf8(e.what()));
        }
        const QSignalBlocker b(c);
        c->addItems(nazvy);
        c->setProperty("seznamDod", cisla);
        c->setCurrentIndex(0);
    }
    vyberDruhehoCD(k, c->currentIndex());
}

} // namespace

void VypniVyberDodavateleS32(TFormS32& k)
{
    naplnDruhehoCD(k);
    if (!k.FrameSF5) return;
    if (k.FrameSF5->btnB2 && k.FrameSF5->btnB2->text() == kZadaniCD) k.FrameSF5->btnB2->setText(kVyberCD);
    if (k.FrameSF5->btnB3) k.FrameSF5->btnB3->setEnabled(false);
    ukazCenyCD(k, false);
}

void PridejVyberDodavateleS32(TFormS32& k)
{
    QPushButton* b = k.FrameSF5 ? k.FrameSF5->btnB2 : nullptr;
    if (!b) return;
    k.setProperty("vypocDodCen", true);
    b->setText(kVyberCD);
    b->setEnabled(true);
    QObject::connect(b, &QPushButton::clicked, &k, [&k] { prepniCD(k); });
    if (k.FrameSF5->Panel7) {
        auto* c = new QComboBox(k.FrameSF5->Panel7);
        c->setObjectName(QStringLiteral("ComboBoxDodavatel2"));
        c->setToolTip(QStringLiteral("Dodavatel, jehož katalogová čísla a ceny převezmou nové položky"));
        c->setMinimumWidth(160);
        c->setVisible(Volby.NavrhZasob);
        if (auto* l = qobject_cast<QHBoxLayout*>(k.FrameSF5->Panel7->layout())) l->insertWidget(l->count() - 1, c);
        QObject::connect(c, &QComboBox::currentIndexChanged, &k, [&k](int i) { vyberDruhehoCD(k, i); });
    }
    // The prices follow the current line, unless the lines are being walked.
    MemTable& r = k.pamet.S244;
    r.AfterScroll = [&k, dalsi = r.AfterScroll](MemTable& t) {
        if (dalsi) dalsi(t);
        if (!t.ControlsDisabled() && zapnutoCD(k)) nactiCenyCD(k);
    };
    if (QPushButton* oprava = k.FrameSF5->btnB3) {
        oprava->setText(QStringLiteral("Oprava dodav.cen"));
        oprava->setObjectName(QStringLiteral("btnB3"));
        oprava->setVisible(Volby.NavrhZasob);
        oprava->setEnabled(false);
        QObject::connect(oprava, &QPushButton::clicked, &k, [&k] { opravaCD(k); });
    }
}
