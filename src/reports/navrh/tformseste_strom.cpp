// The element tree at the left of the designer (the setting "Zobrazit strom
// prvků předlohy"): the report, its sections in page order (a hidden one in
// italics) and their elements in z-order, the selected ones red. A click on an
// element selects it (with Shift it joins the selection); a double click on a
// section opens its settings, on an element its properties.
#include <QGuiApplication>
#include <QSet>
#include <QTreeWidget>
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tformseste.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"

namespace navrh_strom {

constexpr int RolePrvek = Qt::UserRole;
constexpr int RoleOddil = Qt::UserRole + 1;

// A description of 80 characters or more is cut to 76 and "...".
QString ZkratText(const QString& t) { return t.size() >= 80 ? t.left(76) + QStringLiteral("...") : t; }

} // namespace navrh_strom

using namespace navrh_strom;

void TFormSestE::vytvorStrom(QTreeWidget* strom)
{
    FStrom = strom;
    FStrom->setObjectName(QStringLiteral("TreeViewElements"));
    FStrom->setHeaderHidden(true);
    FStrom->setVisible(Konfigurace().ShowTree);
    // the editing keys work in the tree as on the paper (the tree would copy its own text)
    FStrom->installEventFilter(this);
    connect(FStrom, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) {
        auto* p = static_cast<TSesPrvek*>(i->data(0, RolePrvek).value<void*>());
        if (!p) return;
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) PridejDoVyberu(p);
        else {
            ZrusVsechnyVybery();
            VyberPrvek(p);
        }
        FStrom->setFocus();
    });
    connect(FStrom, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        const QVariant odd = i->data(0, RoleOddil);
        if (odd.isValid()) nastavOddilSkupiny(odd.toInt());
        // an element's node opens its properties
        else if (auto* p = static_cast<TSesPrvek*>(i->data(0, RolePrvek).value<void*>()); p && p == FAktivni) EditujPrvek(p);
    });
}

QString TFormSestE::popisPrvku(const TSesPrvek* p) const
{
    const TSiReportElement* e = p->Ps();
    // a graphic text says what it prints
    if (e->Typ == 1) return PopisPrvku(1, 0) + QStringLiteral(": ") + e->Format();
    return PopisPrvku(e->Typ, e->Index);
}

void TFormSestE::NaplnStromPrvku()
{
    if (!FStrom || FStrom->isHidden()) return;
    // the sections the user opened stay open
    QSet<int> zavrene;
    if (QTreeWidgetItem* k = FStrom->topLevelItem(0))
        for (int i = 0; i < k->childCount(); ++i)
            if (!k->child(i)->isExpanded()) zavrene << k->child(i)->data(0, RoleOddil).toInt();
    FStrom->setUpdatesEnabled(false);
    FStrom->clear();
    auto* koren = new QTreeWidgetItem(FStrom, {FSestava.Popis()});
    for (int i : FPapir->PoradiOddilu()) {
        TOddil* odd = FPapir->GetOddil(i);
        if (!odd) continue;
        auto* uzel = new QTreeWidgetItem(koren, {QStringLiteral("Oddil: ") + odd->Caption()});
        uzel->setData(0, RoleOddil, odd->IndexOdd());
        // sections bold, a hidden one and its elements italic
        QFont f = FStrom->font();
        f.setBold(true);
        f.setItalic(odd->isHidden());
        uzel->setFont(0, f);
        for (int k = 0; k < odd->PocetPrvku(); ++k) {
            TSesPrvek* p = odd->GetPrvek(k);
            auto* prvek = new QTreeWidgetItem(uzel, {ZkratText(popisPrvku(p))});
            prvek->setData(0, RolePrvek, QVariant::fromValue<void*>(p));
            QFont fp = FStrom->font();
            fp.setItalic(odd->isHidden());
            prvek->setFont(0, fp);
        }
    }
    koren->setExpanded(true);
    for (int i = 0; i < koren->childCount(); ++i)
        koren->child(i)->setExpanded(!zavrene.contains(koren->child(i)->data(0, RoleOddil).toInt()));
    OznacVybraneVeStromu();
    FStrom->setUpdatesEnabled(true);
}

void TFormSestE::OznacVybraneVeStromu()
{
    if (!FStrom || FStrom->isHidden() || !FStrom->topLevelItem(0)) return;
    QTreeWidgetItem* koren = FStrom->topLevelItem(0);
    for (int i = 0; i < koren->childCount(); ++i)
        for (int k = 0; k < koren->child(i)->childCount(); ++k) {
            QTreeWidgetItem* u = koren->child(i)->child(k);
            const auto* p = static_cast<const TSesPrvek*>(u->data(0, RolePrvek).value<void*>());
            const bool vybran = p && (p->FVybranA || p->FViceVybr);
            u->setForeground(0, vybran ? QBrush(Qt::red) : FStrom->palette().text());
        }
}
