// The stock-movement window: helpers that act on every line or on one item's
// lines. The data work is radkydokladu.h's.
#include <QModelIndex>
#include <QTableView>
#include "platform/memtable/memtablemodel.h"
#include "shared/context/globaly.h"
#include "stock/forms01.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/radkydokladu.h"

using namespace stock::pohyb;

namespace {

// Posts a line left in edit; a refused post is ignored.
void dopisRadekRadky(MemTable& t)
{
    // In browse nothing is pending, so any method here can call this before moving the cursor.
    if (t.state() == MemTable::State::Browse) return;
    try {
        // A post is refused either by returning false or by throwing, and both ways end in Cancel:
        // the typed values are dropped rather than blocking the pass.
        if (!t.Post()) t.Cancel();
    } catch (const MemTableError&) {
        // The exception may come after the table has already left edit, so the state is read
        // again.
        if (t.state() != MemTable::State::Browse) t.Cancel();
    }
}

// The lines frozen for a pass over them, back on the remembered line and
// unfrozen however the pass ends.
class ZmrazeniRadku {
public:
    // The line number is remembered at construction, so a pending line has to be posted or
    // cancelled before this object is created.
    ZmrazeniRadku(MemTable& t, bool vratit) : t_(t), radek_(t.RecNo()), vratit_(vratit) { t_.DisableControls(); }
    ~ZmrazeniRadku()
    {
        try {
            if (vratit_ && t_.state() == MemTable::State::Browse && radek_ > 0 && radek_ <= t_.RecordCount())
                t_.setRecNo(radek_);
        } catch (const MemTableError&) {
        }
        // Outside the try, so the controls come back even when the return to the line fails.
        t_.EnableControls();
    }
    // A copy would call EnableControls a second time for a single DisableControls.
    ZmrazeniRadku(const ZmrazeniRadku&) = delete;
    ZmrazeniRadku& operator=(const ZmrazeniRadku&) = delete;

private:
    MemTable& t_;
    int radek_;
    bool vratit_;
};

} // namespace

void TFormS21::VypocetCenyCelk()
{
    MemTable& t = pamet.S092;
    // Works only on a line in edit or insert; the results go into that pending line and posting is
    // left to the caller.
    if (!t.isActive() || t.state() == MemTable::State::Browse) return;
    VstupCenyCelk v;
    v.typ = stav.S003.Typ.str();
    v.typCeny = stav.S003.TypCeny.str();
    v.typCenyP = stav.S003.TypCenyP.str();
    v.mj = t.TextPole(QStringLiteral("MJ"));
    v.mnoz = t.CastkaPole(QStringLiteral("MNOZ"));
    v.cena = t.CastkaPole(QStringLiteral("CENA"));
    v.pcena = t.CastkaPole(QStringLiteral("PCENA"));
    v.s010Cena = t.CastkaPole(QStringLiteral("S010CENA"));
    const CenaCelkRadku r = CenaCelkovaRadku(v);
    // Without a computed price CENA keeps what it holds, whereas a missing total clears CENACELK
    // so that no outdated total stays.
    if (r.cena) t.FieldByName(QStringLiteral("CENA")).setAsCurrency(*r.cena);
    if (r.cenaCelk) t.FieldByName(QStringLiteral("CENACELK")).setAsCurrency(*r.cenaCelk);
    else t.FieldByName(QStringLiteral("CENACELK")).Clear();
}

bool TFormS21::VymazTextPopisu(const QString& text)
{
    MemTable& t = pamet.S092;
    // An empty table outside browse still holds its first line being inserted, and that line
    // counts.
    if (!t.isActive() || (t.IsEmpty() && t.state() == MemTable::State::Browse)) return false;
    const std::optional<QString> popis = PopisBezTextu(t.TextPole(QStringLiteral("POPIS")), text);
    if (!popis) return false;
    // A line already in edit or insert keeps its state. The change is left unposted.
    if (t.state() == MemTable::State::Browse) t.Edit();
    t.FieldByName(QStringLiteral("POPIS")).setAsString(*popis);
    // The description column selected and open for typing.
    const int c = ModelS092->columnOf(QStringLiteral("POPIS"));
    if (c >= 0) {
        const QModelIndex i = ModelS092->index(t.shownCurrentRow(), c);
        DBGrid1->setCurrentIndex(i);
        DBGrid1->edit(i);
    }
    return true;
}

void TFormS21::NastavSkladPol()
{
    MemTable& t = pamet.S092;
    // Skipped while another pass holds the lines frozen, and when there is no header row to take
    // SKLAD from.
    if (!t.isActive() || t.ControlsDisabled() || !pamet.S091.isActive() || pamet.S091.IsEmpty()) return;
    dopisRadekRadky(t);
    const QVariant sklad = pamet.S091.FieldByName(QStringLiteral("SKLAD")).AsVariant();
    ZmrazeniRadku z(t, true);
    for (int i = 1; i <= t.RecordCount(); ++i) {
        // The try sits inside the loop, so one refused line does not keep the rest from getting
        // the warehouse.
        try {
            t.setRecNo(i);
            t.Edit();
            t.FieldByName(QStringLiteral("SKLAD")).setValue(sklad);
            dopisRadekRadky(t);
        } catch (const MemTableError&) {
            if (t.state() != MemTable::State::Browse) t.Cancel();
        }
    }
}

void TFormS21::AktualizujPol(const QString& cislo)
{
    MemTable& t = pamet.S092;
    if (!t.isActive()) return;
    dopisRadekRadky(t);
    const QString hledane = cislo.trimmed();
    ZmrazeniRadku z(t, true);
    for (int i = 1; i <= t.RecordCount(); ++i) {
        try {
            t.setRecNo(i);
            // Compared before Edit, so lines of other items are neither opened nor posted.
            if (t.TextPole(QStringLiteral("CISLO")).trimmed() != hledane) continue;
            t.Edit();
            // NaplnPol2 is given no line, so the one to fill must already be current and in edit.
            NaplnPol2(t.TextPole(QStringLiteral("SKLAD")).trimmed(), hledane, 2);
            dopisRadekRadky(t);
        } catch (const std::exception&) {
            if (t.state() != MemTable::State::Browse) t.Cancel();
        }
    }
}

void TFormS21::NactiUdajePol()
{
    MemTable& t = pamet.S092;
    if (!t.isActive()) return;
    dopisRadekRadky(t);
    // With false the cursor is not put back: it stays where NactiUdajePolozek leaves it.
    ZmrazeniRadku z(t, false);
    NactiUdajePolozek(t);
}

void TFormS21::UkazStavPolozky()
{
    QString cislo;
    // An empty or closed picker falls back to the document's line, but an open one without CISLO
    // leaves the number empty and nothing is shown.
    if (stav.vyber.ukazPolx == 2 && vyber.isActive() && !vyber.IsEmpty()) {
        if (vyber.hasField(QStringLiteral("CISLO"))) cislo = vyber.TextPole(QStringLiteral("CISLO")).trimmed();
    } else if (pamet.S092.isActive() && !(pamet.S092.IsEmpty() && pamet.S092.state() == MemTable::State::Browse)) {
        cislo = pamet.S092.TextPole(QStringLiteral("CISLO")).trimmed();
    }
    if (cislo.isEmpty() || !FormS01) return;
    FormS01->StavPolozky(cislo, VratMnozPolDokladu(cislo));
}

Currency TFormS21::VratMnozPolDokladu(const QString& cislo)
{
    MemTable& t = pamet.S092;
    Currency mnoz;
    if (!t.isActive()) return mnoz;
    // Posting first lets a quantity just typed count; if the post is refused, the line counts with
    // its former values or not at all.
    dopisRadekRadky(t);
    const QString hledane = cislo.trimmed();
    ZmrazeniRadku z(t, true);
    for (int i = 1; i <= t.RecordCount(); ++i) {
        t.setRecNo(i);
        // Lines of 2, 3 and 5 with the first and third matching give 7.
        if (t.TextPole(QStringLiteral("CISLO")).trimmed() == hledane) mnoz += t.CastkaPole(QStringLiteral("MNOZ"));
    }
    return mnoz;
}

TFormS21::PlneniRadku::PlneniRadku(TFormS21& o, bool naPrvni, bool secist) : o_(o), naPrvni_(naPrvni), secist_(secist)
{
    o_.DBGrid1->setUpdatesEnabled(false);
}

TFormS21::PlneniRadku::~PlneniRadku()
{
    // Painting is switched on before the cursor moves and S092AfterPost runs, once for the whole
    // filling, also when an exception ends it.
    o_.DBGrid1->setUpdatesEnabled(true);
    if (naPrvni_) o_.pamet.S092.First();
    if (secist_) o_.S092AfterPost();
}
