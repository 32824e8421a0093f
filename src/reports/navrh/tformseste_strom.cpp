// The element tree at the left of the designer (the setting "Zobrazit strom
// prvků předlohy"): the report, its visible sections in page order and their
// elements in z-order. A click on an element selects it (with Shift it joins
// the selection); a double click on a section opens its settings.
#include <QGuiApplication>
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
    FStrom->clear();
    auto* koren = new QTreeWidgetItem(FStrom, {FSestava.Popis()});
    for (int i : FPapir->PoradiOddilu()) {
        TOddil* odd = FPapir->GetOddil(i);
        if (!odd || odd->isHidden()) continue;
        auto* uzel = new QTreeWidgetItem(koren, {QStringLiteral("Oddil: ") + odd->Caption()});
        uzel->setData(0, RoleOddil, odd->IndexOdd());
        for (int k = 0; k < odd->PocetPrvku(); ++k) {
            TSesPrvek* p = odd->GetPrvek(k);
            auto* prvek = new QTreeWidgetItem(uzel, {ZkratText(popisPrvku(p))});
            prvek->setData(0, RolePrvek, QVariant::fromValue<void*>(p));
        }
    }
    FStrom->expandAll();
}
