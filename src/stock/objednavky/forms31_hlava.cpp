// The order head as the firm's settings shape it: the issue time in the
// term edit, the book of internal issues and returns with its two boxes, and
// the partner's e-shop order number.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include "documents/obchod/framesf5.h"
#include "production/tv001.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/objednavky/forms31.h"

namespace {

void doEduS31h(MemTable& t)
{
    if (t.state() == MemTable::State::Browse) t.Edit();
}

void nastavS31h(MemTable& t, const char* p, const QVariant& v)
{
    if (!t.hasField(QLatin1String(p))) return;
    if (v.isNull()) t.FieldByName(QLatin1String(p)).Clear();
    else t.FieldByName(QLatin1String(p)).setValue(v);
}

// The head's labels carry no names: a label is found by the text the frame gave it.
QLabel* popisekS31(QWidget* panel, const QString& text)
{
    for (QLabel* l : panel->findChildren<QLabel*>())
        if (l->text() == text) return l;
    return nullptr;
}

// The purposes of an internal issue, in the order of the purpose box, and the
// code each is kept under in the head's ZKRATKA.
const char* const kUcelyVnitro[] = {"Výroba", "Režie", "Náhradní díly", "Ochranné pomůcky", "Interní neshody",
                                    "Dodavatel. neshody"};
const char kKodyUcelu[] = {'V', 'R', 'N', 'P', 'I', 'D'};

}   // namespace

// The head as the firm uses the book: the reservation edit taking the issue
// time, the internal issues and returns, the partner's e-shop order number.
void TFormS31::postavVnitro()
{
    TFrameSF5* f = FrameSF5;
    QWidget* panel = f->PanelA1;
    auto prejmenuj = [&](const char* byl, const char* bude) {
        if (QLabel* l = popisekS31(panel, QString::fromUtf8(byl))) l->setText(QString::fromUtf8(bude));
    };
    // The print numbering of lines is no choice of an order.
    if (f->ComboBoxA19) f->ComboBoxA19->setVisible(false);
    if (QLabel* l = popisekS31(panel, QStringLiteral("Způsob tisku pol."))) l->setVisible(false);
    // Production issues by time: the second term edit takes the hour of the issue.
    if (TV001.VP_AktVyd1 == 1 && f->DBEditA13B) f->DBEditA13B->setProperty("pole", QStringLiteral("TERMINCAS"));

    if (TS001.ObjPVnitro == 9) {
        // Nobody is invoiced and nothing is shipped: the addresses, the terms of
        // payment and the way of collection have no place in an internal issue.
        for (QLineEdit* e : {f->DBEditA03, f->DBEditA03B, f->DBEditA04, f->DBEditA05, f->DBEditA05B, f->DBEditA06,
                             f->DBEditA06B, f->DBEditA07, f->DBEditA08, f->DBEditA08B, f->DBEditA09, f->DBEditA15,
                             f->DBEditA15B, f->DBEditA16, f->DBEditA16B, f->DBEditA17, f->DBEditA11A})
            if (e) e->setVisible(false);
        for (const char* t : {"dodatek názvu", "Ulice, č.p. ", "Ulice, č.p.", "Obec / PSČ", "Místo dodání", "Země",
                              "Forma úhrady", "Způs.platby /Měna", "Způsob odběru"})
            while (QLabel* l = popisekS31(panel, QString::fromUtf8(t))) {
                l->setVisible(false);
                l->setText(QString());
            }
        prejmenuj("Zákazník", "Výdejka/návratka");
        prejmenuj("Obchodní název", "Výroba/režie");
        prejmenuj("Čís.objedn./zakázky", "Výrobní číslo");
        prejmenuj("Jméno / telefon", "Zakázka");
        prejmenuj("Email", "Středisko");
        prejmenuj("Obchodní zástupce", "Úsek skladu");
        prejmenuj("Termín / rezervace", "Termín / čas");
        if (f->DBEditA11B) f->DBEditA11B->setProperty("pole", QStringLiteral("ZAKAZKA"));
        if (f->DBEditA11D) f->DBEditA11D->setProperty("pole", QStringLiteral("STRED"));
        ukazPotvrzeni(false);
        // Below the partner: the kind of the document and its purpose.
        const QRect pod = f->DBEditA03 ? f->DBEditA03->geometry() : QRect(100, 60, 270, 22);
        QComboBox* druh = f->ComboBoxA18;
        QComboBox* ucel = f->ComboBoxA19;
        druh->clear();
        druh->addItems({QStringLiteral("Výdejka"), QStringLiteral("Návratka")});
        druh->setGeometry(pod.x(), pod.y(), 100, pod.height());
        ucel->clear();
        for (const char* t : kUcelyVnitro) ucel->addItem(QString::fromUtf8(t));
        ucel->setGeometry(pod.x() + 105, pod.y(), pod.width() - 105, pod.height());
        // The head shrinks to what an issue has: the rows the addresses and
        // terms left empty take the edits below them.
        const int krok = 26, horni = 8;
        auto presun = [&](std::initializer_list<QLineEdit*> edity, int radek) {
            const QRect r0 = (*edity.begin())->geometry();
            for (QLabel* l : panel->findChildren<QLabel*>())
                if (l->y() == r0.y() + 2 && l->x() < r0.x() && l->x() >= r0.x() - 125)
                    l->move(l->x(), horni + radek * krok + 2);
            for (QLineEdit* e : edity)
                if (e) e->move(e->x(), horni + radek * krok);
        };
        presun({f->DBEditA11B, f->DBEditA11C}, 3);
        presun({f->DBEditA11D}, 4);
        presun({f->DBEditA11, f->DBEditA11A}, 0);
        presun({f->DBEditA12, f->DBEditA12B}, 1);
        presun({f->DBEditA13, f->DBEditA13B}, 2);
        presun({f->DBEditA18}, 1);
        f->ComboBoxA18->raise();
        f->panelA1max = horni + 5 * krok + 6;
        f->PanelA1->setFixedHeight(f->panelA1max);
        for (QComboBox* c : {druh, ucel}) {
            c->setCurrentIndex(0);
            c->setVisible(true);
            c->setEnabled(false);
            connect(c, &QComboBox::currentIndexChanged, this, [this] { VnitroVolbaZmenena(); });
        }
    }

    // The partner's own order number in place of the job order.
    if (Volby.ObjPartnerXml && f->DBEditA11A) {
        f->DBEditA11A->setProperty("pole", QStringLiteral("ESHOPOBJ"));
        QRect r = f->DBEditA11A->geometry();
        const int konec = r.x() + r.width();
        r.setX(konec - 121);
        r.setWidth(121);
        f->DBEditA11A->setGeometry(r);
        if (f->DBEditA11) {
            QRect c = f->DBEditA11->geometry();
            c.setWidth(std::max(40, r.x() - 5 - c.x()));
            f->DBEditA11->setGeometry(c);
        }
        f->DBEditA11A->setVisible(true);
        QLabel* l = popisekS31(panel, QStringLiteral("Čís.objedn./zakázky"));
        if (!l) l = popisekS31(panel, QStringLiteral("Výrobní číslo"));
        if (l) l->setText(QStringLiteral("Zák.objedn./eshop"));
    }
}

// The confirmation date of an internal issue is shown in the list and kept out of its entry.
void TFormS31::ukazPotvrzeni(bool ano)
{
    if (TS001.ObjPVnitro != 9 || !FrameSF5) return;
    if (FrameSF5->DBEditA14) FrameSF5->DBEditA14->setVisible(ano);
    for (const char* t : {"Datum potvrzení", "Datum dodání"})
        if (QLabel* l = popisekS31(FrameSF5->PanelA1, QString::fromUtf8(t))) l->setVisible(ano);
}

void TFormS31::VnitroVolbaZmenena()
{
    if (TS001.ObjPVnitro != 9 || !FrameSF5) return;
    TFrameSF5* f = FrameSF5;
    const bool navratka = f->ComboBoxA18->currentIndex() == 1;
    const int ucel = std::clamp(f->ComboBoxA19->currentIndex(), 0, 5);
    f->navratka = navratka;
    f->neshody = ucel >= 4;
    // A non-conformity is issued against its claim, not a production number.
    for (const char* t : {"Výrobní číslo", "Číslo reklamace"})
        if (QLabel* l = popisekS31(f->PanelA1, QString::fromUtf8(t)))
            l->setText(ucel >= 4 ? QStringLiteral("Číslo reklamace") : QStringLiteral("Výrobní číslo"));
    MemTable& h = pamet.S241;
    if (!porizuje() || !h.isActive() || h.IsEmpty()) return;
    doEduS31h(h);
    nastavS31h(h, "ZPUSODBERU", navratka ? QVariant(QStringLiteral("N")) : QVariant());
    nastavS31h(h, "ZKRATKA", QString(QLatin1Char(kKodyUcelu[ucel])));
    h.Post();
}

void TFormS31::VnitroVolbaZHlavy()
{
    if (TS001.ObjPVnitro != 9 || !FrameSF5) return;
    MemTable& h = pamet.S241;
    int druh = 0, ucel = 0;
    if (h.isActive() && !h.IsEmpty()) {
        druh = h.TextPole(QStringLiteral("ZPUSODBERU")).trimmed().startsWith(QLatin1Char('N')) ? 1 : 0;
        const QString z = h.TextPole(QStringLiteral("ZKRATKA")).trimmed().left(1).toUpper();
        for (int i = 1; i < 6; ++i)
            if (z == QLatin1Char(kKodyUcelu[i])) ucel = i;
    }
    {
        const QSignalBlocker b1(FrameSF5->ComboBoxA18), b2(FrameSF5->ComboBoxA19);
        FrameSF5->ComboBoxA18->setCurrentIndex(druh);
        FrameSF5->ComboBoxA19->setCurrentIndex(ucel);
    }
    // The boxes of an order being corrected stand as it was written; what it lacks the boxes give.
    VnitroVolbaZmenena();
}

