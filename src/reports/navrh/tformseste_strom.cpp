// The element tree at the left of the designer (the setting "Zobrazit strom
// prvků předlohy"): the report, its sections in page order (a hidden one in
// italics) and their elements in z-order, the selected ones red. A click on an
// element selects it (with Shift it joins the selection); a double click on a
// section opens its settings, on an element its properties.
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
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

// The key of an element's picture: kind * 1000 + index, the index only for
// the print variables (the groups' two kinds alternate, whatever the group).
int klicIkony(int druh, int index)
{
    if (druh != 5) return druh * 1000;
    return 5000 + (index < 5 ? std::max(0, index) : 5 + (index + 1) % 2);
}

// The node's and the palette's picture: the root "S", sections by their place
// on the page, elements by kind, the selection tool an arrow.
// The key: -1 root, 0 the selection tool, 100 + section index, else klicIkony.
QIcon kreslenaIkona(int klic)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int druh = klic / 1000, index = klic % 1000;
    auto znacka = [&p](const QColor& barva, const QString& text) {
        p.setBrush(barva);
        p.setPen(barva.darker(150));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        QFont f = p.font();
        f.setPixelSize(text.size() > 1 ? 8 : 11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    };
    if (klic < 0) {
        znacka(QColor(64, 64, 64), QStringLiteral("S"));
    } else if (klic == 0) {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{4, 1}, {4, 13}, {7, 10}, {9, 15}, {11, 14}, {9, 9}, {13, 9}}));
    } else if (klic >= 100 && klic < 1000) {
        const int odd = klic - 100;
        const char* text = odd == 0 || odd == 3 ? "ZK" : odd == 1 || odd == 4 ? "HP" : odd == 2 ? "T" : "SU";
        znacka(odd >= 5 ? QColor(128, 64, 0) : QColor(0, 96, 128), QString::fromLatin1(text));
    } else if (druh >= 7 && druh <= 10) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(druh == 7 ? Qt::NoBrush : QBrush(QColor(255, 255, 192)));
        if (druh == 7) p.drawLine(2, 13, 13, 2);
        else if (druh == 8) p.drawRect(QRectF(2.5, 3.5, 11, 9));
        else if (druh == 9) p.drawRoundedRect(QRectF(2.5, 3.5, 11, 9), 3, 3);
        else p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
    } else if (druh == 12) {
        p.fillRect(0, 1, 16, 14, Qt::white);
        for (int x : {1, 3, 4, 7, 9, 10, 12, 14}) p.fillRect(x, 2, x % 3 == 0 ? 2 : 1, 12, Qt::black);
    } else {
        static const char* const promenne[] = {"D", "Č", "ř", "s", "Σ"};
        QString text;
        QColor barva(0, 96, 0);
        switch (druh) {
        case 1: text = QStringLiteral("T"); barva = QColor(0, 0, 160); break;
        case 2: text = QStringLiteral("DB"); break;
        case 3: text = QStringLiteral("Lb"); barva = QColor(96, 128, 0); break;
        case 4: text = QStringLiteral("P"); barva = QColor(128, 0, 128); break;
        case 5:
            text = index < 5 ? QString::fromUtf8(promenne[index]) : index % 2 ? QStringLiteral("řs") : QStringLiteral("#s");
            barva = QColor(160, 80, 0);
            break;
        case 6: text = QStringLiteral("fx"); barva = QColor(160, 0, 0); break;
        case 11: text = QStringLiteral("Ob"); barva = QColor(0, 128, 128); break;
        case 13: text = QStringLiteral("Kp"); barva = QColor(96, 96, 96); break;
        case 15: text = QStringLiteral("Dt"); barva = QColor(0, 64, 160); break;
        default: text = QStringLiteral("?"); barva = Qt::gray;
        }
        znacka(barva, text);
    }
    return QIcon(pm);
}

} // namespace navrh_strom

using namespace navrh_strom;

QIcon TFormSestE::IkonaPrvku(int druh, int index) { return kreslenaIkona(druh == 0 ? 0 : klicIkony(druh, index)); }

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
    QHash<int, QIcon> ikony;   // drawn once per fill
    auto ikona = [&ikony](int klic) {
        auto it = ikony.find(klic);
        if (it == ikony.end()) it = ikony.insert(klic, kreslenaIkona(klic));
        return *it;
    };
    auto* koren = new QTreeWidgetItem(FStrom, {FSestava.Popis()});
    koren->setIcon(0, ikona(-1));
    for (int i : FPapir->PoradiOddilu()) {
        TOddil* odd = FPapir->GetOddil(i);
        if (!odd) continue;
        auto* uzel = new QTreeWidgetItem(koren, {QStringLiteral("Oddil: ") + odd->Caption()});
        uzel->setData(0, RoleOddil, odd->IndexOdd());
        uzel->setIcon(0, ikona(100 + std::min(odd->IndexOdd(), 5)));
        // sections bold, a hidden one and its elements italic
        QFont f = FStrom->font();
        f.setBold(true);
        f.setItalic(odd->isHidden());
        uzel->setFont(0, f);
        for (int k = 0; k < odd->PocetPrvku(); ++k) {
            TSesPrvek* p = odd->GetPrvek(k);
            auto* prvek = new QTreeWidgetItem(uzel, {ZkratText(popisPrvku(p))});
            prvek->setData(0, RolePrvek, QVariant::fromValue<void*>(p));
            prvek->setIcon(0, ikona(klicIkony(std::max(1, p->Ps()->Typ), p->Ps()->Index)));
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
