// The designer's editing: the selection, deleting, the clipboard, moving and
// resizing by keys, aligning to the grid, turning the template and the
// z-order. Every change of the design ends as a step of the history.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tformseste.h"
#include "reports/tsireportelement.h"

namespace navrh_upravy {

// Kinds of change named in the history.
enum : int {
    ZmenaZruseni = 3,
    // Moving, resizing and aligning to the grid are all recorded under this one kind.
    ZmenaPosunu = 7,
    ZmenaVystrizeni = 12,
    ZmenaVlozeni = 13,
    ZmenaOtoceni = 17,
};

// Frame lines turned a quarter to the left: left takes top, top right,
// right bottom, bottom left; the two diagonals swap.
int otocOkraj(int okraj)
{
    const int leva = okraj & 1, horni = okraj & 2, prava = okraj & 4, spodni = okraj & 8;
    // The six line bits are rebuilt from nothing, so a line can't also stay in its old place;
    // higher bits pass through unchanged. Left and top, 1 | 2 = 3, become 8 | 1 = 9, and the
    // diagonal 16 becomes 32.
    int r = okraj & ~63;
    if (horni) r |= 1;
    if (prava) r |= 2;
    if (spodni) r |= 4;
    if (leva) r |= 8;
    if (okraj & 16) r |= 32;
    if (okraj & 32) r |= 16;
    return r;
}

// Turns a text angle by the same quarter. One subtraction is enough for an angle from 0 to 359:
// 270 gives 360 and so 0, 300 gives 390 and so 30.
int otocUhel(int uhel)
{
    uhel += 90;
    return uhel >= 360 ? uhel - 360 : uhel;
}

} // namespace navrh_upravy

using namespace navrh_upravy;

// Gathers the selection from the flags on the elements, in the paper's order. The result is a
// separate list, so a caller may take elements off the paper while walking it.
QList<TSesPrvek*> TFormSestE::vybrane() const
{
    QList<TSesPrvek*> r;
    for (int i = 0; i < FPapir->PocetPrvku(); ++i) {
        TSesPrvek* p = FPapir->GetPrvek(i);
        if (p->FVybranA || p->FViceVybr) r << p;
    }
    return r;
}

// Switches the commands that need an active element; an action that doesn't exist is passed over.
// The property fields are refreshed only once FEditX is there.
void TFormSestE::povolOvladaniPrvku(bool povol)
{
    for (const char* j : {"ActionDel", "ActionKonfPrv", "ActionCut", "ActionCopy", "ActionAlignSel", "SBPrenesP", "SBPrenesZ"})
        if (QAction* a = Akce(QString::fromLatin1(j))) a->setEnabled(povol);
    if (FEditX) zobrazVlastnosti();
}

// ---------------------------------------------------------------- selection

void TFormSestE::ZrusVsechnyVybery()
{
    // Cleared before povolOvladaniPrvku, so that its refresh of the property fields already runs
    // with no active element.
    FAktivni = nullptr;
    FPocetVybr = 0;
    povolOvladaniPrvku(false);
    for (int i = 0; i < FPapir->PocetPrvku(); ++i) {
        TSesPrvek* p = FPapir->GetPrvek(i);
        if (!p->FVybranA && !p->FViceVybr) continue;
        p->FVybranA = p->FViceVybr = false;
        p->update();
    }
}

// Makes APrv the active element. FVybranA marks the active one, FViceVybr the members of a
// multiple selection, and FPocetVybr counts the selected. Choosing an element outside a group of
// more than one drops the group; choosing one inside it only moves the active role: with three
// selected the count goes 3, 2, 3.
void TFormSestE::VyberPrvek(TSesPrvek* APrv)
{
    if (!APrv || APrv == FAktivni) return;
    if (FPocetVybr > 1 && !APrv->FViceVybr) ZrusVsechnyVybery();
    if (FAktivni) {
        FAktivni->FVybranA = false;
        // Inside a group the former active element keeps FViceVybr and stays selected. Otherwise
        // it must lose both flags, or vybrane would still return it.
        if (!APrv->FViceVybr) FAktivni->FViceVybr = false;
        FAktivni->update();
        FPocetVybr = std::max(0, FPocetVybr - 1);
    }
    FAktivni = APrv;
    APrv->FVybranA = true;
    ++FPocetVybr;
    APrv->update();
    povolOvladaniPrvku(true);
    // The keyboard goes to the paper, where the arrows act on the element; the tree's click
    // handler takes the focus back afterwards.
    FPapir->setFocus();
}

// Adds APrv to the selection. An existing active element keeps its role, and the count grows only
// if APrv wasn't a member yet, so adding it twice counts once. With nothing active, APrv becomes
// the active element.
void TFormSestE::PridejDoVyberu(TSesPrvek* APrv)
{
    if (!APrv || APrv == FAktivni) return;
    if (FAktivni) {
        if (!APrv->FViceVybr) ++FPocetVybr;
    } else {
        VyberPrvek(APrv);
    }
    APrv->FViceVybr = true;
    // An active element selected on its own has no such flag yet. SmazPrvek and ZarovnejDoRastru
    // read it from the active element to decide between one element and the whole selection.
    FAktivni->FViceVybr = true;
    APrv->update();
    FAktivni->update();
    // the z-order belongs to one element
    for (const char* j : {"SBPrenesP", "SBPrenesZ"}) Akce(QString::fromLatin1(j))->setEnabled(false);
}

void TFormSestE::ZrusVyberPrvku(TSesPrvek* APrv)
{
    if (!APrv || (!APrv->FVybranA && !APrv->FViceVybr)) return;
    FPocetVybr = std::max(0, FPocetVybr - 1);
    if (APrv == FAktivni) FAktivni = nullptr;
    APrv->FVybranA = APrv->FViceVybr = false;
    APrv->update();
    // Asked only after the flags of APrv are cleared, so the rest can't contain it. If the active
    // element was the one removed, the first of the rest takes over its role.
    const QList<TSesPrvek*> zbyle = vybrane();
    if (!FAktivni && !zbyle.isEmpty()) {
        FAktivni = zbyle.first();
        FAktivni->FVybranA = true;
    }
    // A lone remaining element is a single selection again, and deleting it follows the setting
    // for one element.
    if (zbyle.size() == 1) zbyle.first()->FViceVybr = false;
    for (TSesPrvek* p : zbyle) p->update();
    povolOvladaniPrvku(false);
}

// ---------------------------------------------------------------- deleting

void TFormSestE::SmazPrvek()
{
    if (!FAktivni) return;
    QList<TSesPrvek*> pryc;
    if (FAktivni->FViceVybr) {
        // The setting only turns the question on; with it off the elements are taken without
        // asking. After No the list stays empty, but the selection is still cleared below.
        if (!Konfigurace().MazVice || ui::Question(QStringLiteral("Smazat všechny vybrané prvky?"), QStringLiteral("Potvrzení")))
            for (TSesPrvek* p : vybrane())
                if (p->FViceVybr) pryc << p;
    } else if (!Konfigurace().MazJedn || ui::Question(QStringLiteral("Smazat vybraný prvek?"), QStringLiteral("Potvrzení"))) {
        pryc << FAktivni;
    }
    // Cleared while the elements still exist: after the loop FAktivni would point to a deleted
    // one.
    ZrusVsechnyVybery();
    for (TSesPrvek* p : pryc) {
        FPapir->VynechPrvek(p);
        delete p;
    }
    // recorded also when the question was answered No, as every delete command is
    ZaznamenejZmenu(ZmenaZruseni);
}

// ---------------------------------------------------------------- clipboard

bool TFormSestE::JeVUschove()
{
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    return d && d->hasText() && uschova::JeUschova(d->text());
}

void TFormSestE::KopirujDoUschovy()
{
    if (!FAktivni) return;
    TOddil* odd = FPapir->OddilPrvku(FAktivni);
    if (!odd) return;
    TUschova u;
    // The active element is the anchor of the paste. If it was copied at 40, 10 and the paste is
    // at 100, 30, each copied element is created with the shift 60, 20, so their distances stay
    // the same.
    u.X = FAktivni->OLeft();
    u.Y = FAktivni->OTop();
    // only the active element's section is copied, in its z-order
    for (int k = 0; k < odd->PocetPrvku(); ++k) {
        TSesPrvek* p = odd->GetPrvek(k);
        if (!p->FVybranA && !p->FViceVybr) continue;
        // Taken before the append, so it is the index of the text added on the next line.
        if (p == FAktivni) u.A = int(u.S.size());
        u.S << p->Ps()->GetPTS(QStringLiteral("X"));
    }
    // Kept here besides the system clipboard, so a paste still works when the clipboard holds
    // other text by then.
    FUschova = u;
    QGuiApplication::clipboard()->setText(uschova::Text(FUschova));
    Akce(QStringLiteral("ActionPaste"))->setEnabled(true);
}

// Cuts what KopirujDoUschovy copies: the selected elements of the active element's section. Those
// selected in other sections stay on the paper and are only deselected.
void TFormSestE::VystrihniDoUschovy()
{
    if (!FAktivni) return;
    // Looked up before ZrusVsechnyVybery sets FAktivni to null.
    TOddil* odd = FPapir->OddilPrvku(FAktivni);
    KopirujDoUschovy();
    QList<TSesPrvek*> pryc;
    for (int k = odd ? odd->PocetPrvku() - 1 : -1; k >= 0; --k) {
        TSesPrvek* p = odd->GetPrvek(k);
        if (p->FVybranA || p->FViceVybr) pryc << p;
    }
    ZrusVsechnyVybery();
    for (TSesPrvek* p : pryc) {
        FPapir->VynechPrvek(p);
        delete p;
    }
    ZaznamenejZmenu(ZmenaVystrizeni);
}

// Only switches the paste mode on, or off if it is already on. Nothing is inserted until
// vlozUschovu gets a section and a point.
void TFormSestE::VlozZUschovy()
{
    ZrusVsechnyVybery();
    if (FDelamPaste) {
        ukonciVkladani();
        return;
    }
    FDelamPaste = true;
    FPapir->setCursor(VratKurzor(1));
    Akce(QStringLiteral("ActionPaste"))->setChecked(true);
}

void TFormSestE::ukonciVkladani()
{
    FDelamPaste = false;
    FPapir->setCursor(Qt::ArrowCursor);
    Akce(QStringLiteral("ActionPaste"))->setChecked(false);
}

void TFormSestE::vlozUschovu(TOddil* odd, int x, int y)
{
    // another designer's elements come through the system clipboard; a text that
    // claims to be designer data and is not is refused whole, the design unchanged
    if (JeVUschove()) {
        QString chyba;
        // Read into a local value, so a failed read leaves the earlier FUschova as it was.
        TUschova nova;
        if (!uschova::Cti(QGuiApplication::clipboard()->text(), nova, chyba)) {
            ukonciVkladani();
            ui::ErrorBox(chyba, QStringLiteral("Chyba"));
            return;
        }
        FUschova = std::move(nova);
    }
    ZrusVsechnyVybery();
    for (int i = 0; i < FUschova.S.size(); ++i) {
        TSesPrvek* p = VytvorPrvek(odd, FUschova.S[i], x - FUschova.X, y - FUschova.Y);
        // A single pasted element gets no FViceVybr, so it behaves like one chosen by VyberPrvek.
        if (FUschova.S.size() > 1) p->FViceVybr = true;
        if (i == FUschova.A) {
            FAktivni = p;
            p->FVybranA = true;
        }
    }
    // The flags were set without VyberPrvek, which would otherwise keep the count.
    FPocetVybr = int(FUschova.S.size());
    if (FAktivni) povolOvladaniPrvku(true);
    ZaznamenejZmenu(ZmenaVlozeni);
    ukonciVkladani();
}

// ---------------------------------------------------------------- moves

void TFormSestE::PosunVybrane(int dx, int dy)
{
    if (!FAktivni) return;
    for (TSesPrvek* p : vybrane()) {
        p->ViceMove(float(dx), float(dy));
        p->update();
    }
    // Recorded once, after the loop, so the whole selection moves in a single step of the history.
    ZaznamenejZmenu(ZmenaPosunu);
}

void TFormSestE::ZmenVelikostVybranych(int dx, int dy)
{
    if (!FAktivni) return;
    for (TSesPrvek* p : vybrane()) {
        p->ViceSize(float(dx), float(dy));
        p->update();
    }
    ZaznamenejZmenu(ZmenaPosunu);
}

void TFormSestE::ZarovnejDoRastru(bool Vse)
{
    QList<TSesPrvek*> prvky;
    if (Vse) {
        for (int i = 0; i < FPapir->PocetPrvku(); ++i) prvky << FPapir->GetPrvek(i);
    } else if (FAktivni) {
        prvky = FAktivni->FViceVybr ? vybrane() : QList<TSesPrvek*>{FAktivni};
    } else {
        return;
    }
    for (TSesPrvek* p : prvky) {
        const TOddil* odd = FPapir->OddilPrvku(p);
        // Each element follows the grid of its own section. Without a section, or with a step that
        // isn't above zero, the step is 8.
        const double rx = odd && odd->FRastrX > 0 ? odd->FRastrX : 8.0;
        const double ry = odd && odd->FRastrY > 0 ? odd->FRastrY : 8.0;
        const int l = ZaokrouhliNaRastr(p->OLeft(), rx);
        const int t = ZaokrouhliNaRastr(p->OTop(), ry);
        // The right edge is rounded, not the width, so both edges lie on the grid: edges rounded
        // to 16 and 32 give a width of 16. Edges rounded to the same line would give 0, which is
        // raised to 3.
        const int w = std::max(3, ZaokrouhliNaRastr(p->OLeft() + p->OWidth(), rx) - l);
        const int h = std::max(3, ZaokrouhliNaRastr(p->OTop() + p->OHeight(), ry) - t);
        p->setOLeft(l);
        p->setOTop(t);
        p->setOWidth(w);
        p->setOHeight(h);
        p->NastavMeritko(p->Meritko());
        p->update();
    }
    ZaznamenejZmenu(ZmenaPosunu);
}

void TFormSestE::OtocPredlohu()
{
    // Kept from before the turn: both loops need the old width, and the paper gets its new one
    // only at the end.
    const int W = FPapir->OWidth;
    for (int i = 0; i < FPapir->PocetPrvku(); ++i) {
        TSesPrvek* p = FPapir->GetPrvek(i);
        TSiReportElement* e = p->Ps();
        const int l = e->OLeft, t = e->OTop, w = e->OWidth, h = e->OHeight;
        // After a turn to the left the new top is measured from the old right edge. On a width of
        // 800 an element at 100, 50 of size 200 x 30 moves to 50, 500 and becomes 30 x 200.
        e->OLeft = t;
        e->OTop = W - l - w;
        e->OWidth = h;
        e->OHeight = w;
        if (e->Typ >= 1 && e->Typ <= 7) e->FOkraj = otocOkraj(e->FOkraj);
        if (e->Typ >= 1 && e->Typ <= 6) {
            e->FAngleT = otocUhel(e->FAngleT);
            e->FAngleC = otocUhel(e->FAngleC);
        }
        p->NastavMeritko(p->Meritko());
    }
    for (int i = 0; i < FPapir->PocetOddilu(); ++i) {
        TOddil* o = FPapir->GetOddil(i);
        if (o->isHidden()) continue;
        // The new tops are measured within the old width, so a visible section needs that much
        // height.
        o->OHeight = W;
        o->NastavMeritko(FPapir->Meritko());
        o->update();
    }
    TNastaveniStrany& s = NastaveniStrany;
    std::swap(s.SirkaPapiru, s.VyskaPapiru);
    // The margins turn the same way as the frame lines in otocOkraj. The left one is overwritten
    // first, so its old value is saved for the bottom.
    const int levy = s.OkrajLevy;
    s.OkrajLevy = s.OkrajHorni;
    s.OkrajHorni = s.OkrajPravy;
    s.OkrajPravy = s.OkrajDolni;
    s.OkrajDolni = levy;
    FPapir->NastavSirku(VratSirkuTisku());
    FPapir->Presun();
    FPapir->update();
    ZaznamenejZmenu(ZmenaOtoceni);
}

void TFormSestE::PrenesAktivni(bool Dopredu)
{
    if (!FAktivni) return;
    FPapir->PrenesPrvek(FAktivni, Dopredu);
    // the order is written with the template: leaving must not lose it
    FZmena = true;
    // The tree lists the elements in z-order, so it has to be filled again.
    NaplnStromPrvku();
}

// ---------------------------------------------------------------- keys

bool TFormSestE::klavesa(QKeyEvent* e)
{
    // Other modifiers, such as the one Qt sets for the numeric keypad, are masked off; with them
    // the exact comparisons of m below would fail.
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
    // A shortcut counts as handled even if its action doesn't exist, so the key goes no further.
    auto spust = [this](const char* jmeno) {
        if (QAction* a = Akce(QString::fromLatin1(jmeno))) a->trigger();
        return true;
    };
    const int k = e->key();
    if (k == Qt::Key_Escape) return spust("ActionClose");
    if (k == Qt::Key_F1) {
        Napoveda();
        return true;
    }
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
        const int sx = k == Qt::Key_Left ? -1 : (k == Qt::Key_Right ? 1 : 0);
        const int sy = k == Qt::Key_Up ? -1 : (k == Qt::Key_Down ? 1 : 0);
        const TOddil* odd = FAktivni ? FPapir->OddilPrvku(FAktivni) : nullptr;
        if (m == (Qt::ControlModifier | Qt::ShiftModifier)) {
            const float rx = odd ? odd->FRastrX : 8.0f, ry = odd ? odd->FRastrY : 8.0f;
            // One grid step in the direction of the arrow: with a step of 8, Ctrl+Shift+Left moves
            // the selection by -8, 0.
            PosunVybrane(ZaokrouhliSoucin(float(sx), rx), ZaokrouhliSoucin(float(sy), ry));
        } else if (m == Qt::ControlModifier) {
            PosunVybrane(sx, sy);
        } else if (m == Qt::ShiftModifier) {
            ZmenVelikostVybranych(sx, sy);
        } else {
            return false;
        }
        return true;
    }
    if (k == Qt::Key_Backspace && m == Qt::AltModifier) return spust("ActionUndo");
    if (k == Qt::Key_Backspace && m == (Qt::AltModifier | Qt::ShiftModifier)) return spust("ActionRedo");
    if (k == Qt::Key_Z && m == Qt::ControlModifier) return spust("ActionUndo");
    if (k == Qt::Key_Z && m == (Qt::ControlModifier | Qt::ShiftModifier)) return spust("ActionRedo");
    if (k == Qt::Key_Insert && m == Qt::ControlModifier) return spust("ActionCopy");
    if (k == Qt::Key_Insert && m == Qt::ShiftModifier) return spust("ActionPaste");
    if (k == Qt::Key_C && ctrl) return spust("ActionCopy");
    if (k == Qt::Key_V && ctrl) return spust("ActionPaste");
    // Must stand before the plain Delete, which doesn't look at the modifiers: Shift+Delete would
    // otherwise delete without copying.
    if ((k == Qt::Key_X && ctrl) || (k == Qt::Key_Delete && shift)) return spust("ActionCut");
    if (k == Qt::Key_Delete) return spust("ActionDel");
    return false;
}

// The keys in this text are written by hand, not derived from klavesa, so a changed shortcut has
// to be changed in both places.
void TFormSestE::Napoveda()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("NapovedaNavrhu"));
    d.setWindowTitle(QStringLiteral("Nápověda - návrh předlohy"));
    auto* lay = new QVBoxLayout(&d);
    auto* text = new QTextBrowser(&d);
    text->setObjectName(QStringLiteral("TextNapovedy"));
    text->setPlainText(QStringLiteral(
        "Prvek se vkládá z palety kliknutím do oddílu; Grafický text se píše do pole textu a potvrzuje Enterem.\n"
        "Kliknutí vybere prvek, Ctrl+kliknutí přidá prvek k výběru, tažení myší jej posune nebo změní jeho velikost.\n"
        "Ctrl+šipky posunou výběr o 0,01 palce, Ctrl+Shift+šipky o krok rastru, Shift+šipky mění velikost.\n"
        "Ctrl+C / Ctrl+Insert kopíruje do úschovy, Ctrl+X / Shift+Delete vystřihne, Ctrl+V / Shift+Insert vloží "
        "kliknutím do oddílu, Delete smaže.\n"
        "Ctrl+Z / Alt+Backspace zruší změnu, Ctrl+Shift+Z / Shift+Alt+Backspace ji provede znovu.\n"
        "Dvojklik na oddíl otevře jeho nastavení; výšku oddílu mění tažení jeho spodního pruhu.\n"
        "Uložit předlohu (Ctrl+S) ji uloží do katalogu sestav, Esc nebo Konec oprav ukončí návrh."));
    lay->addWidget(text);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), &d);
    connect(zavrit, &QPushButton::clicked, &d, &QDialog::accept);
    lay->addWidget(zavrit);
    d.resize(560, 320);
    SpustDialog(d);
}

bool TFormSestE::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // the arrows walk the tree's nodes; they move elements only on the paper
        const bool sipka = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Up
                           || k->key() == Qt::Key_Down;
        // Returning true keeps the key from the watched widget, which would otherwise act on it as
        // well.
        if (!(o == FStrom && sipka) && klavesa(k)) return true;
    }
    // entering the paper offers what another designer put on the clipboard
    if (o == FPapir && (e->type() == QEvent::Enter || e->type() == QEvent::FocusIn) && JeVUschove())
        Akce(QStringLiteral("ActionPaste"))->setEnabled(true);
    return QDialog::eventFilter(o, e);
}

void TFormSestE::keyPressEvent(QKeyEvent* e)
{
    // The designer's keys come first: QDialog closes itself on Escape, which would bypass
    // ActionClose.
    if (klavesa(e)) return;
    QDialog::keyPressEvent(e);
}
