// The lines of the order being entered in the book of orders issued: what a
// new line starts with, the empty line dropped, and after each post or
// delete the totals of the status bar, the order's warehouse and the work
// file of the unfinished lines.
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/radkyobjednavkyv.h"

namespace objv = stock::objednavkyv;

namespace {

// An amount as the status bar shows it: Czech, with thousands separated, two decimals.
QString castkaS32(Currency c) { return memtable::toText(QVariant::fromValue(c), MemFieldType::Currency, QStringLiteral("#,##0.00")); }
QString textCislaS32(Currency c) { return QStringLiteral("%1").arg(castkaS32(c), 14); }

} // namespace

void TFormS32::navazRadky()
{
    MemTable& r = pamet.S244;
    r.AfterInsert = [this](MemTable&) { S244AfterInsert(); };
    r.BeforePost = [this](MemTable&) { S244BeforePost(); };
    r.AfterPost = [this](MemTable&) { S244AfterPost(); };
    r.AfterDelete = [this](MemTable&) { S244AfterPost(); };
    if (FrameSF5) {
        // A quantity or price typed shows in the order's total at once, the line still being typed.
        FrameSF5->PoZmeneRadku = [this] {
            if ((bF2 || bF9) && !prepocitavam_) ukazSoucty(objv::SectiZobrazeneRadkyV(pamet.S244));
        };
        FrameSF5->DBGridA2->installEventFilter(this);
        if (FrameSF5->DBGridA2->viewport()) FrameSF5->DBGridA2->viewport()->installEventFilter(this);
    }
}

bool TFormS32::eventFilter(QObject* o, QEvent* e)
{
    // The key that opens a new line decides its warehouse.
    if (FrameSF5 && e->type() == QEvent::KeyPress
        && (o == FrameSF5->DBGridA2 || o == FrameSF5->DBGridA2->viewport()))
        klavesaNoveRadky_ = static_cast<QKeyEvent*>(e)->key();
    return TFormH90::eventFilter(o, e);
}

void TFormS32::S244AfterInsert()
{
    // Lines loaded or shown keep what they were written with.
    if (prepocitavam_ || !(bF2 || bF9)) return;
    objv::NovyRadekV n;
    n.radek = ++rad2_;
    // A line opened by typing a digit into the first column: the user types its warehouse.
    const bool cislici = klavesaNoveRadky_ >= Qt::Key_0 && klavesaNoveRadky_ <= Qt::Key_9 && FrameSF5
                         && FrameSF5->DBGridA2->currentIndex().column() <= 0;
    klavesaNoveRadky_ = 0;
    if (!cislici) n.sklad = S003.Sklad1;
    MemTable& h = pamet.S243;
    if (h.isActive() && !h.IsEmpty() && !h.FieldByName(QStringLiteral("TERMIN")).isNull())
        n.termin = h.FieldByName(QStringLiteral("TERMIN")).AsDate();
    objv::ZacniRadekV(pamet.S244, n);
    if (FrameSF5) FrameSF5->carKod.clear();
}

void TFormS32::S244BeforePost()
{
    MemTable& r = pamet.S244;
    if (prepocitavam_ || !(bF2 || bF9) || !objv::PrazdnyRadekV(r)) return;
    // Nothing on the line: it goes without a word, and the next one takes its number.
    if (r.state() == MemTable::State::Insert && rad2_ > 0) --rad2_;
    r.Cancel();
    MemTable::Abort();
}

void TFormS32::S244AfterPost()
{
    MemTable& r = pamet.S244;
    if (prepocitavam_ || r.ControlsDisabled() || !(bF2 || bF9)) return;
    // The warehouse of the last line posted is the next line's.
    if (!r.IsEmpty() && r.state() == MemTable::State::Browse) {
        const int sklad = r.FieldByName(QStringLiteral("SKLAD")).AsInteger();
        if (sklad > 0) S003.Sklad1 = static_cast<int16_t>(sklad);
    }
    PrepoctiRadky();
}

void TFormS32::ukazSoucty(const objv::SouctyRadkuV& s)
{
    if (!FrameSF5) return;
    FrameSF5->StatusPanel(0)->setText(textCislaS32(s.mnoz) + QStringLiteral(" [MJ]"));
    FrameSF5->StatusPanel(1)->setText(QStringLiteral("Váha: ") + textCislaS32(s.vaha) + QStringLiteral(" kg"));
    FrameSF5->StatusPanel(2)->setText(QStringLiteral("Objem: ") + textCislaS32(s.objem));
    // Supplier orders are valued at purchase prices.
    FrameSF5->StatusPanel(5)->setText(castkaS32(s.cena));
}

void TFormS32::PrepoctiRadky()
{
    MemTable& r = pamet.S244;
    if (!r.isActive() || prepocitavam_) return;
    prepocitavam_ = true;
    const int pozice = r.RecNo();
    const int sloupec = FrameSF5 ? FrameSF5->DBGridA2->currentIndex().column() : -1;
    r.DisableControls();
    objv::SouctyRadkuV s;
    try {
        if (r.state() != MemTable::State::Browse) r.Post();
        s = objv::SectiRadkyV(r);
        if (s.mimoRozsah > 0) ZapisLog(QStringLiteral("TFormS32: %1 položek mimo rozsah vynecháno ze součtu").arg(s.mimoRozsah));
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS32.PrepoctiRadky: ") + QString::fromUtf8(e.what()));
    }
    ukazSoucty(s);
    // The lines being entered survive the program's end in the book's work file.
    ulozRozpracovane();
    if (pozice > 0 && !r.IsEmpty()) r.setRecNo(pozice);
    // The line the user is on is the one Insert and F4 take values from.
    if (pamet.S244F4.isActive() && !r.IsEmpty() && r.state() == MemTable::State::Browse) PridejVetu(r, pamet.S244F4);
    r.EnableControls();
    prepocitavam_ = false;
    if (FrameSF5) FrameSF5->PoPrepoctuRadku(sloupec);
}
