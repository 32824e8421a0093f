// The tyre panel: its captions, the edits bound to the item row and to the
// price table, the boxes, the typing that moves on by itself, and the actions
// when one of its edits is left changed.
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include "stock/polozky/pneusf1.h"
#include "stock/polozky/pneusf1_p.h"

namespace stock {

// Entering and leaving the panel's edits, Enter in its edits and boxes.
class PneuFiltr : public QObject {
public:
    explicit PneuFiltr(PneuStav& d) : d_(d) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            if (auto* v = d_.vazba(o)) d_.vstup = v->e->text();
        } else if (e->type() == QEvent::FocusOut) {
            if (auto* v = d_.vazba(o)) d_.opusteno(*v);
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                d_.dalsi(static_cast<QWidget*>(o));
                return true;
            }
        }
        return false;
    }
private:
    PneuStav& d_;
};

// The panel follows every change of the item row and the price table.
struct PneuStav::Pozorovatel : MemTable::Observer {
    explicit Pozorovatel(PneuStav& d) : d_(d) {}
    ~Pozorovatel() override
    {
        for (MemTable* t : tabulky) t->removeObserver(this);
    }
    void memTableReset() override { d_.ukaz(); }
    void memTableRowChanged(int) override { d_.ukaz(); }
    std::vector<MemTable*> tabulky;
private:
    PneuStav& d_;
};

PneuStav::PneuStav(PneuSF1* owner, HostitelPneu& host) : ja(owner), h(host) {}
PneuStav::~PneuStav() = default;

PneuStav::Vazba* PneuStav::vazba(const QObject* o)
{
    for (Vazba& v : pole)
        if (v.e == o) return &v;
    return nullptr;
}

QLineEdit* PneuStav::edit(const QString& sloupec) const
{
    for (const Vazba& v : pole)
        if (!v.ceny && v.vlastni == sloupec) return v.e;
    return nullptr;
}

void PneuStav::ukaz(bool vse)
{
    if (!panel || ukazuje) return;
    for (Vazba& v : pole) {
        // The edit being typed into keeps its pneu::text (a number half typed).
        if (!vse && v.e->hasFocus()) continue;
        const QString t = pneu::text(v.ceny ? h.ceny() : h.polozka(), v.sloupec);
        if (v.e->text() != t) v.e->setText(t);
    }
}

void PneuStav::navazDisk(bool disk)
{
    for (Vazba& v : pole)
        if (v.vlastni == QLatin1String("INFO2") || v.vlastni == QLatin1String("INFO3") ||
            v.vlastni == QLatin1String("INFO4"))
            v.sloupec = disk ? QStringLiteral("INFO1") : v.vlastni;
}

// What is typed goes into the bound column at once, in capitals where the field wants them.
void PneuStav::prevezmi(Vazba& v, const QString& typed)
{
    QString t = typed;
    if (v.velka && t != t.toUpper()) {
        const int kurzor = v.e->cursorPosition();
        t = t.toUpper();
        v.e->setText(t);
        v.e->setCursorPosition(kurzor);
    }
    if (!h.upravy()) {
        ukaz(true);
        return;
    }
    try {
        if (v.ceny) {
            pneu::nastavCeny(h.ceny(), v.sloupec, t);
        } else {
            MemTable& p = h.polozka();
            if (!pneu::upravuje(p)) h.zacniUpravy();
            pneu::nastav(p, v.sloupec, t);
        }
    } catch (const MemTableError&) {
        // a text that is no number stays in the edit until it is left
    }
    if (v.posun > 0 && t.size() >= v.posun && v.e->hasFocus()) dalsi(v.e);
}

void PneuStav::dalsi(QWidget* w)
{
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &tab);
}

// The changed-field rule of the editor for the panel's own edits: the
// editor's own actions, then the tyre actions, and the focus they ask for.
void PneuStav::opusteno(Vazba& v)
{
    const QString t = v.e->text();
    const bool zmena = t != vstup;
    vstup.clear();
    if (!zmena || !h.upravy()) {
        ukaz(true);
        return;
    }
    // A year or month that is no number is not taken.
    if (v.ceny) ukaz(true);
    zPanelu = true;
    struct Konec {
        bool& b;
        ~Konec() { b = false; }
    } konec{zPanelu};
    if (h.akcePole(v.sloupec) || v.ceny) return;
    const QString fokus = ja->PoOpusteni(v.sloupec);
    if (!fokus.isEmpty()) h.fokusNa(fokus);
}

void PneuStav::zaskrtnuto(QCheckBox* b)
{
    if (ukazuje) return;
    if (!h.upravy()) {
        // Browsing: the box shows the item and cannot be changed.
        ukazuje = true;
        b->setChecked(!b->isChecked());
        ukazuje = false;
        return;
    }
    MemTable& p = h.polozka();
    if (!pneu::upravuje(p)) h.zacniUpravy();
    if (b == nvo) {
        if (b->isChecked()) {
            if (pneu::text(p, "INFOC").isEmpty()) pneu::nastav(p, "INFOC", QStringLiteral("."));
        } else {
            pneu::nastav(p, "INFOC", QString());
        }
        if (b->isEnabled() && h.zobrazeno())
            if (QLineEdit* e = edit(QStringLiteral("INFOC"))) e->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (b == xl || b == ms || b == pmsf || b == snih || b == led) ja->PopisPneu();
    ukaz(true);
    h.obnovPole();
}

void PneuStav::postav()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("PanelPneu"));
    panel = w;
    filtr = new PneuFiltr(*this);
    filtr->setParent(w);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(2, 2, 2, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    int radek = 0;
    QHBoxLayout* l = nullptr;
    const auto radekS = [&](const QString& titulek) {
        g->addWidget(new QLabel(titulek, w), radek, 0);
        l = new QHBoxLayout;
        g->addLayout(l, radek++, 1);
    };
    const auto popis = [&](const char* t) { l->addWidget(new QLabel(QString::fromUtf8(t), w)); };
    const auto pridej = [&](const char* sloupec, bool ceny, int sirka, int posun = 0, bool velka = false,
                            bool bezTab = false) {
        auto* e = new QLineEdit(w);
        const QString s = QString::fromLatin1(sloupec);
        e->setObjectName(QStringLiteral("Pneu") + s);
        if (sirka > 0) e->setMaximumWidth(sirka);
        if (bezTab) e->setFocusPolicy(Qt::ClickFocus);
        e->installEventFilter(filtr);
        l->addWidget(e);
        pole.push_back({e, ceny, s, s, posun, velka});
        QObject::connect(e, &QLineEdit::textEdited, e, [this, e](const QString& t) {
            if (Vazba* v = vazba(e)) prevezmi(*v, t);
        });
        return e;
    };
    const auto box = [&](const char* jmeno, const char* t, bool bezTab = false) {
        auto* b = new QCheckBox(QString::fromUtf8(t), w);
        b->setObjectName(QString::fromLatin1(jmeno));
        if (bezTab) b->setFocusPolicy(Qt::ClickFocus);
        b->installEventFilter(filtr);
        l->addWidget(b);
        QObject::connect(b, &QCheckBox::clicked, b, [this, b] { zaskrtnuto(b); });
        return b;
    };
    radekS(QStringLiteral("Šířka / profil R ráfek"));
    pridej("INFO1", false, 50, 3);
    popis("/");
    pridej("INFO2", false, 40, 2);
    popis("R");
    pridej("INFO3", false, 40, 2);
    radekS(QStringLiteral("LI - hmotnost   SI - rychlost"));
    pridej("INFO5", false, 50, 0, true);
    pridej("INFO6", false, 50, 0, true);
    xl = box("CheckXL", "XL");
    radekS(QStringLiteral("Dezén - rok - měsíc"));
    pridej("INFO4", false, 0);
    pridej("ROKD", true, 50, 0, false, true);
    pridej("MESD", true, 30, 0, false, true);
    radekS(QStringLiteral("ALCAR / EU úsp. při. tř.hlu hluk"));
    pridej("ALCAR", true, 0);
    pridej("TRIDAUSPORYPALIVA", true, 24, 1, true);
    pridej("TRIDAPRILNAVOSTI", true, 24, 1, true);
    pridej("UROVENHLUKU", true, 24, 1, true);
    pridej("UROVENHLUKUDB", true, 30, 2);
    popis("dB");
    radekS(QString());
    ms = box("CheckMS", "M+S");
    pmsf = box("Check3PMSF", "3PMSF");
    radekS(QString());
    nvo = box("CheckNVO", "NVO", true);
    pridej("INFOC", false, 0);
    samo = box("CheckSamoZacel", "samo zacel.", true);
    pridej("INFOD", false, 0);
    potl = box("CheckPotlHluku", "potl.hluku", true);
    pridej("INFOE", false, 0);
    for (const auto& [t, sloupec] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Homologace", "INFOF"}, {"RunFlat", "INFOG"}, {"Ochr.ráfku", "INFOH"}, {"Ost. značení", "INFOI"},
             {"DOT", "INFOJ"}, {"Popis", "POPIS"}, {"Hmotnost", "VAHA"}, {"EPREL", "INFOK"}}) {
        radekS(QString::fromUtf8(t));
        pridej(sloupec, false, 0);
    }
    radekS(QString());
    snih = box("CheckSnih", "Přilnavost na sněhu");
    led = box("CheckLed", "Přilnavost na ledu");
    // The boxes with a text of their own only show whether it is filled.
    samo->setAttribute(Qt::WA_TransparentForMouseEvents);
    potl->setAttribute(Qt::WA_TransparentForMouseEvents);
    pozorovatel = std::make_unique<Pozorovatel>(*this);
    for (MemTable* t : {&h.polozka(), &h.ceny()}) {
        t->addObserver(pozorovatel.get());
        pozorovatel->tabulky.push_back(t);
    }
    // The panel stands only under the tyre layout.
    if (!PneuSF1::RozlozeniPneu()) w->hide();
}

QWidget* PneuSF1::Panel()
{
    if (!d->panel) d->postav();
    return d->panel;
}

}   // namespace stock
