// The inventory book's views and search of its lines, their order, and its
// prints: the count sheets and the protocol of the stored inventory.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "reports/udalostitisku.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/printing/tisk.h"
#include "shared/records/ts001.h"
#include "stock/inventura/forms45.h"
#include "stock/inventura/tiskinventury.h"

namespace inv = stock::inventura;

namespace {

// The literals hold Czech letters in UTF-8, which a Latin-1 conversion would garble.
QString T45(const char* t) { return QString::fromUtf8(t); }

// The cell of this column becomes current after a search or a change of view.
constexpr int kStavSloupec = 4;

} // namespace

// Defined here, where MemTable is a complete type, since destroying tisk_ needs it.
TFormS45::~TFormS45() = default;

// Builds three labelled search fields and the view selector. The strip must already hold at least
// two items, because the fields go in front of its last two.
void TFormS45::postavHledani(QHBoxLayout* pas)
{
    const struct {
        QLineEdit** e;
        const char* jmeno;
        const char* popis;
        inv::Hledani podle;
    } pole[] = {
        {&EditNazev, "EditNazev", "Název položky", inv::Hledani::Nazev},
        {&EditPopis, "EditPopis", "Popis položky", inv::Hledani::Popis},
        {&EditPCena, "EditPCena", "Prodejní cena", inv::Hledani::Cena},
    };
    // before the quantity: the quantity is typed last
    const int kde = pas->count() - 2;
    // Two inserts per field move the position on. With 6 items kde is 4: the first label lands at
    // 4, its edit at 5, the next label at 6, and the old last two stay behind them.
    int i = 0;
    for (const auto& p : pole) {
        auto* l = new QLabel(T45(p.popis), TabList2);
        auto* e = new QLineEdit(TabList2);
        e->setObjectName(QLatin1String(p.jmeno));
        l->setBuddy(e);
        pas->insertWidget(kde + i++, l);
        pas->insertWidget(kde + i++, e);
        *p.e = e;
        // Copied by value for the lambda, because the table pole is gone once this method returns.
        const int podle = int(p.podle);
        connect(e, &QLineEdit::textEdited, this, [this, podle](const QString& t) { hledej(podle, t); });
        connect(e, &QLineEdit::returnPressed, this, [this] { EditMnoz->setFocus(); });
    }
    EditNazev->setMaxLength(30);
    EditPopis->setMaxLength(100);
    EditPCena->setMaxLength(15);
    auto* l = new QLabel(T45("Zobrazit"), TabList2);
    ComboZobrazit = new QComboBox(TabList2);
    ComboZobrazit->setObjectName(QStringLiteral("ComboZobrazit"));
    ComboZobrazit->addItems(inv::NazvyZobrazeni());
    l->setBuddy(ComboZobrazit);
    pas->addWidget(l);
    pas->addWidget(ComboZobrazit);
    // Connected after the items are added: the first item added moves the index from -1 to 0 and
    // would already call ZobrazitZmena.
    connect(ComboZobrazit, &QComboBox::currentIndexChanged, this, [this] { ZobrazitZmena(); });
}

// The line found by the strip is made current; the status says whether one was.
void TFormS45::hledej(int podle, const QString& text)
{
    const inv::Hledani h = inv::Hledani(podle);
    // A blank text changes nothing: the current row, the status and the earlier finds stay.
    if (text.trimmed().isEmpty()) return;
    // a search looks in every line
    if (ComboZobrazit->currentIndex() != 0 && h != inv::Hledani::Popis) ComboZobrazit->setCurrentIndex(0);
    // The index found in radky_ is used directly as a grid row, so both must be in the same order.
    const int r = inv::NajdiRadek(radky_, h, text, TS001.BeznaPCena == 1);
    if (h == inv::Hledani::Popis) {
        // the description's finds are the view "Vyhledané"
        nalezene_.clear();
        // Each call starts one past the last find: finds at 2 and 5 mean starts at 0, 3 and 6, the
        // last giving a negative result. Item numbers are kept, not rows, so the set survives a
        // new order.
        for (int i = inv::NajdiRadek(radky_, h, text, false); i >= 0; i = inv::NajdiRadek(radky_, h, text, false, i + 1))
            nalezene_.insert(radky_[size_t(i)].Cislo);
        // The selector's index does not change here, so no signal would refresh the view.
        if (ComboZobrazit->currentIndex() == int(inv::Zobrazeni::Vyhledane)) ZobrazitZmena();
    }
    if (r >= 0) CRDBGridA22->setCurrentCell(r, kStavSloupec);
    UkazInfoStav(r >= 0 ? QStringLiteral("OK") : QStringLiteral("--"));
}

// Rows are hidden and not removed, which keeps grid row r equal to radky_[r] for the search.
void TFormS45::ZobrazitZmena()
{
    // A selector without a choice gives -1, taken as the first view.
    const auto z = inv::Zobrazeni(std::max(0, ComboZobrazit->currentIndex()));
    const int aktualni = CRDBGridA22->currentRow();
    for (int r = 0; r < CRDBGridA22->rowCount() && r < int(radky_.size()); ++r)
        CRDBGridA22->setRowHidden(r, !inv::VZobrazeni(radky_[size_t(r)], z, nalezene_));
    // the current line stays current when it is in the view
    if (aktualni >= 0 && !CRDBGridA22->isRowHidden(aktualni)) CRDBGridA22->setCurrentCell(aktualni, kStavSloupec);
}

// Sorts the lines in memory; the grid is not refilled here.
void TFormS45::seradRadky() { inv::SeradRadky(radky_, TS001.InvTridPol); }

// The count sheets and the protocol print the stored inventory of the list's
// current row (or the one being edited), by the template chosen.
void TFormS45::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk)
{
    const QString sablona = rname.trimmed().toUpper();
    // The flag stays true even when the method later returns without printing; for other templates
    // it is false and nothing is asked.
    konecTisk = sablona.startsWith(QLatin1String("TSKINV0"));
    if (!konecTisk) return;
    if (!bF2 && !bF9) nactiZeSeznamu();
    if (hlava_.CisloInv <= 0) {
        ui::ShowMessage(T45("Inventura č.%1 nenalezena !").arg(hlava_.CisloInv));
        return;
    }
    inv::VolbyTiskuInventury v;
    // TSKINV02 asks one question if only differences are wanted, otherwise three; TSKINV03 asks
    // none of them.
    if (sablona == u"TSKINV02") {
        v.jenRozdily = ui::Question(T45("Tisknout pouze rozdíly ?"));
        if (!v.jenRozdily) v.nezadane = ui::Question(T45("Tisknout nezadané položky ?"));
    }
    if (sablona != u"TSKINV03" && !v.jenRozdily) v.nulove = ui::Question(T45("Tisknout včetně nulových položek ?"));
    if (sablona == u"TSKINV03" && inv::ChybiVypocetRozdilu(radky_)) ui::ShowMessage(inv::ZpravaChybiVypocet());
    if (!tisk_) tisk_ = std::make_unique<MemTable>(QStringLiteral("DatTisk"));
    MemTable radky(QStringLiteral("DatTiskRadky"));
    TiskovaUloha uloha;
    if (!inv::PripravTiskInventury(hlava_, radky_, sablona, v, TS001.InvTridPol, TH002.Nazev.str().trimmed(),
                                   TH002.Uzivatel.str().trimmed(), *tisk_, radky, uloha))
        return;
    uloha.tiskarna = AktualniTiskarna();
    UdalostiUlohy udalosti;
    // The detail points to the local table radky. The registration is declared after that table
    // and so is destroyed before it.
    udalosti.detaily[0] = DetailUlohy{&radky, QString()};
    // It needs a name: a temporary would end before SpustSestavu runs.
    const RegistraceUdalosti registrace(uloha, std::move(udalosti));
    SpustSestavu(uloha, zpus);
}
