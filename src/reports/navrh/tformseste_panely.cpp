// The text panel of the tool strip: the frame lines and the alignment of the
// active text-like element, applied to every text-like element of a multiple
// selection.
#include <QHBoxLayout>
#include <QToolButton>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "reports/navrh/tformseste.h"
#include "reports/tsireportelement.h"

namespace navrh_panely {

constexpr int ZmenaPisma = 2;
constexpr int ZmenaZarovnani = 8;
constexpr int ZmenaNastaveniPanelu = 14;

// Null gives false, so callers can pass FAktivni without testing it first.
bool jeTextovy(const TSesPrvek* p) { return p && p->Typ() >= 1 && p->Typ() <= 6; }
// A data item shown as a picture or as rich text has its own panel.
bool maPanelTextu(const TSesPrvek* p)
{
    // jeTextovy comes first because it rules out null before Ps() is called. textovePrvky uses
    // that wider test, so picture and rich text items in a multiple selection are changed as well.
    return jeTextovy(p) && !(p->Typ() == 2 && (p->Ps()->IsGraphic() || p->Ps()->IsRTF()));
}

} // namespace navrh_panely

using namespace navrh_panely;

void TFormSestE::vytvorPanelTextu(QWidget* pruh, QHBoxLayout* lay)
{
    FPanelTexty = new QWidget(pruh);
    FPanelTexty->setObjectName(QStringLiteral("PanelTexty"));
    auto* l = new QHBoxLayout(FPanelTexty);
    l->setContentsMargins(0, 0, 0, 0);
    auto* pismo = new QToolButton(FPanelTexty);
    pismo->setObjectName(QStringLiteral("SBPismo"));
    pismo->setText(QStringLiteral("Písmo..."));
    l->addWidget(pismo);
    connect(pismo, &QToolButton::clicked, this, [this] { ZmenPismo(); });
    const char* const hrany[4][3] = {{"SBCarT1", "▏", "Levá čára"}, {"SBCarT2", "▔", "Horní čára"},
                                     {"SBCarT3", "▕", "Pravá čára"}, {"SBCarT4", "▁", "Spodní čára"}};
    // The button order is also the bit order in FOkraj: left 1, top 2, right 4, bottom 8.
    // zobrazPanelTextu and zmenaHran both depend on it.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(FPanelTexty);
        b->setObjectName(QString::fromLatin1(hrany[i][0]));
        b->setText(QString::fromUtf8(hrany[i][1]));
        b->setToolTip(QString::fromUtf8(hrany[i][2]));
        b->setCheckable(true);
        FHrany[size_t(i)] = b;
        l->addWidget(b);
        // clicked is not emitted by setChecked, so zobrazPanelTextu can set the buttons without
        // changing the element.
        connect(b, &QToolButton::clicked, this, [this] { zmenaHran(); });
    }
    // alignment 0 left, 2 centre, 1 right
    const char* const zarovnani[3][3] = {{"SbAlignL", "⯇", "Vlevo"}, {"SbAlignC", "≡", "Na střed"}, {"SbAlignR", "⯈", "Vpravo"}};
    const int hodnoty[3] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(FPanelTexty);
        b->setObjectName(QString::fromLatin1(zarovnani[i][0]));
        b->setText(QString::fromUtf8(zarovnani[i][1]));
        b->setToolTip(QString::fromUtf8(zarovnani[i][2]));
        b->setCheckable(true);
        // Exclusive among the auto-exclusive buttons of the same parent; the frame buttons there
        // lack the flag and stay independent.
        b->setAutoExclusive(true);
        FZarovnani[size_t(i)] = b;
        l->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, v = hodnoty[i]] { zmenaZarovnani(v); });
    }
    lay->addWidget(FPanelTexty);
    FPanelTexty->hide();
}

void TFormSestE::zobrazPanelTextu()
{
    if (!FPanelTexty) return;
    const bool videt = maPanelTextu(FAktivni);
    FPanelTexty->setVisible(videt);
    if (!videt) return;
    const TSiReportElement& e = *FAktivni->Ps();
    const bool hrany[4] = {e.Leva(), e.Horni(), e.Prava(), e.Spodni()};
    for (int i = 0; i < 4; ++i) FHrany[size_t(i)]->setChecked(hrany[i]);
    // Buttons stand left, centre, right while their values are 0, 2, 1, so alignment 1 checks
    // button 2 and alignment 2 checks button 1. Any other value shows as left.
    FZarovnani[e.FAlignment == 1 ? 2 : (e.FAlignment == 2 ? 1 : 0)]->setChecked(true);
}

QList<TSesPrvek*> TFormSestE::textovePrvky() const
{
    QList<TSesPrvek*> r;
    // The active element decides: if it is not text-like, the result is empty and the callers do
    // nothing, even when others in the selection are.
    if (!jeTextovy(FAktivni)) return r;
    if (!FAktivni->FViceVybr) return {FAktivni};
    for (TSesPrvek* p : vybrane())
        if (jeTextovy(p)) r << p;
    return r;
}

void TFormSestE::zmenaHran()
{
    const QList<TSesPrvek*> prvky = textovePrvky();
    if (prvky.isEmpty()) return;
    for (TSesPrvek* p : prvky) {
        // Only the low four bits are rebuilt, the rest is kept. With left and bottom checked, 22
        // becomes 16 + 1 + 8 = 25. Every element takes the state of all four buttons, not just the
        // one clicked.
        int okraj = p->Ps()->FOkraj & ~15;
        for (int i = 0; i < 4; ++i)
            if (FHrany[size_t(i)]->isChecked()) okraj |= 1 << i;
        p->Ps()->FOkraj = okraj;
        p->update();
    }
    ZaznamenejZmenu(ZmenaNastaveniPanelu);
}

void TFormSestE::ZmenPismo()
{
    const QList<TSesPrvek*> prvky = textovePrvky();
    if (prvky.isEmpty()) return;
    TDlgKonfPrvku d(this);
    d.SetViewFont();
    // The dialog opens with the active element's font, and the accepted font then replaces that of
    // every element in the list.
    d.SetFont(FAktivni->Ps()->OFnt);
    if (SpustDialog(d) != QDialog::Accepted) return;
    for (TSesPrvek* p : prvky) {
        p->Ps()->OFnt = d.VFont;
        p->NastavMeritko(p->Meritko());
        p->update();
    }
    ZaznamenejZmenu(ZmenaPisma);
}

void TFormSestE::zmenaZarovnani(int hodnota)
{
    const QList<TSesPrvek*> prvky = textovePrvky();
    if (prvky.isEmpty()) return;
    for (TSesPrvek* p : prvky) {
        p->Ps()->FAlignment = hodnota;
        // Passes the element its own scale again, so the zoom stays the same; the new alignment
        // must be stored before this call.
        p->NastavMeritko(p->Meritko());
    }
    ZaznamenejZmenu(ZmenaZarovnani);
}
