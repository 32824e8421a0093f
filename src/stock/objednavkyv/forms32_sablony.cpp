// "Načíst šablonu" and "Uložit šablonu" of the entry: the entry kept as a
// named template, or a template's supplier, texts and lines taken into it.
#include <QInputDialog>
#include <QPushButton>
#include "books/dotazyoknem.h"
#include "books/vyber.h"
#include "documents/obchod/framesf5.h"
#include "platform/ui.h"
#include "shared/journal/log.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/objednavkyv/sablonyobjv.h"

namespace objv = stock::objednavkyv;

namespace {

// Closes the cell editor first, because its value has to reach the row before the row is posted.
// Lines go before the header, and a row whose Post returns false is cancelled, so neither table is
// left in the middle of an edit when a template is written or read.
void dokonciRadekSB(TFormS32& k)
{
    k.UkonciUpravuBunky();
    MemTable& r = k.pamet.S244;
    if (r.isActive() && r.state() != MemTable::State::Browse && !r.Post()) r.Cancel();
    MemTable& h = k.pamet.S243;
    if (h.isActive() && h.state() != MemTable::State::Browse && !h.Post()) h.Cancel();
}

// Works only during an entry (bF2 or bF9). The unfinished row is settled before the name is asked
// for, so leaving the dialog or giving a blank name stores no template but still keeps that row
// posted.
void ulozSablonuSB(TFormS32& k)
{
    if (!(k.bF2 || k.bF9)) return;
    dokonciRadekSB(k);
    QInputDialog d(&k);
    d.setWindowTitle(QStringLiteral("Zápis šablony objednávky"));
    d.setLabelText(QStringLiteral("Název šablony:"));
    if (SpustDialog(d) != QDialog::Accepted) return;
    const QString nazev = d.textValue().trimmed();
    if (nazev.isEmpty()) return;
    TDotazyOknem dotazy;
    objv::ZapisSablonuV(k.pamet, nazev, dotazy);
}

void nactiSablonuSB(TFormS32& k)
{
    if (!(k.bF2 || k.bF9)) return;
    dokonciRadekSB(k);
    QString dodavatel = k.pamet.S243.TextPole(QStringLiteral("NAZEVDO")).trimmed();
    // An order with no supplier name yet passes "a", so the choice is never opened with an empty
    // text.
    if (dodavatel.isEmpty()) dodavatel = QStringLiteral("a");
    const TVybranaHodnota v = VyberHodnotu(dodavatel, QStringLiteral("NAZEVDO"), QStringLiteral("S043"), objv::DotazSablonV(), true);
    if (!v.prijato) return;
    const int64_t sablona = v.radek.value(QStringLiteral("EVIDCIS")).toLongLong();
    bool nactena = false;
    try {
        nactena = objv::NactiSablonuV(sablona, k.pamet);
    } catch (const std::exception& e) {
        // The exception's text goes to the log only; the user gets the same message as when the
        // load returns false.
        ZapisLog(QStringLiteral("TFormS32.FrameSF5btnB11Click: ") + QString::fromUtf8(e.what()));
    }
    if (!nactena) {
        TDotazyOknem().Oznameni(QStringLiteral("Šablonu se nepodařilo načíst !"));
        return;
    }
    k.FrameSF5->ObnovEditHlavicky();
    MemTable& r = k.pamet.S244;
    // The handler is run by hand: S244AfterPost takes the current line's warehouse for the next
    // new line and calls PrepoctiRadky, which renews the totals and the work file of unfinished
    // lines.
    if (r.AfterPost && !r.IsEmpty()) r.AfterPost(r);
    k.FrameSF5->DBGridA2->setFocus();
}

} // namespace

void PridejSablonyS32(TFormS32& k)
{
    TFrameSF5* f = k.FrameSF5;
    if (!f || !f->btnB21 || !f->btnB22) return;
    f->btnB21->setVisible(true);
    f->btnB22->setVisible(true);
    QObject::connect(f->btnB21, &QPushButton::clicked, &k, [&k] { nactiSablonuSB(k); });
    QObject::connect(f->btnB22, &QPushButton::clicked, &k, [&k] { ulozSablonuSB(k); });
}
