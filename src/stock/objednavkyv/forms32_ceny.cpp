// "Výběr dodavatele" of the order entry, where the firm orders by the
// replenishment proposal: switched on, the lines the proposal gave are priced
// once from their items' suppliers' data ("Zadání položek" switches back).
#include <QPushButton>
#include <QTableView>
#include "books/dotazyoknem.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "stock/objednavkyv/cenydodv.h"
#include "stock/objednavkyv/forms32.h"
#include "stock/objednavkyv/forms32_prikazy.h"
#include "stock/polozky/opravypolozky.h"

namespace objv = stock::objednavkyv;

namespace {

const QString kVyberCD = QStringLiteral("Výběr dodavatele");
const QString kZadaniCD = QStringLiteral("Zadání položek");

void prepniCD(TFormS32& k)
{
    QPushButton* b = k.FrameSF5 ? k.FrameSF5->btnB2 : nullptr;
    if (!b || !(k.bF2 || k.bF9)) return;
    QPushButton* oprava = k.FrameSF5->btnB3;
    if (b->text() == kZadaniCD) {
        b->setText(kVyberCD);
        if (oprava) oprava->setEnabled(false);
        return;
    }
    b->setText(kZadaniCD);
    if (oprava) oprava->setEnabled(true);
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
    k.FrameSF5->DBGridA2->setFocus();
}

} // namespace

void PridejVyberDodavateleS32(TFormS32& k)
{
    QPushButton* b = k.FrameSF5 ? k.FrameSF5->btnB2 : nullptr;
    if (!b) return;
    k.setProperty("vypocDodCen", true);
    b->setText(kVyberCD);
    b->setEnabled(true);
    QObject::connect(b, &QPushButton::clicked, &k, [&k] { prepniCD(k); });
    if (QPushButton* oprava = k.FrameSF5->btnB3) {
        oprava->setText(QStringLiteral("Oprava dodav.cen"));
        oprava->setObjectName(QStringLiteral("btnB3"));
        oprava->setVisible(Volby.NavrhZasob);
        oprava->setEnabled(false);
        QObject::connect(oprava, &QPushButton::clicked, &k, [&k] { opravaCD(k); });
    }
}
