// The keys of a book window: the function keys run the book's commands, the
// arrows and Insert move and mark in the list, Esc and Tab move between the
// list, the detail variant and the detail page; the action menu.
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"
#include "platform/programtime.h"

// Turns key presses into the book window's commands and fits the window's controls to the chosen
// look and to a tablet. A key enters at keyPressEvent; KlavesaKnihy takes one snapshot of
// modifiers, entry state and current page, offers it to the command keys first and then to the
// movement keys, and what neither handles goes on to OknoModulu. Most command keys call the same
// click handlers as the buttons and respect their enabled state. The remaining methods connect
// signals, pass a changed entry date to the shared TH002 and the journal, and rearrange or hide
// widgets.
void TFormH90::btnCF8Click(QObject*)
{
    if (MenuF8->isEmpty()) return;
    QPoint p = mapToGlobal(QPoint(width() / 2 - 50, 140));
    // With a main window the menu opens against that window's geometry, so its place does not
    // depend on where the book window lies; the point computed above is the fallback.
    if (QWidget* w = hlavniOkno() ? hlavniOkno()->okno() : nullptr)
        p = QPoint(w->geometry().left() + w->width() / 2 - 50, w->geometry().top() + 140);
    MenuF8->popup(p);
}

namespace {

// The modifiers and the state a key of a book window is read against.
struct StavKlavesyH90 {
    Qt::KeyboardModifiers m;
    // The modifier flags are exact: ctrl means Control alone, so Ctrl+Shift sets neither ctrl nor
    // shift. Such combinations have to be tested on m.
    bool zadny, ctrl, shift, prohlizeni;
    int stranka;
};

// The function keys of the book's commands; none for another key.
std::optional<bool> h90KlavesaPrikazu(TFormH90& f, int klavesa, const StavKlavesyH90& s)
{
    // Three results are possible: true for a key that was used, false for a key that belongs here
    // but has no use in the present state, and none for a foreign key. Only none lets the movement
    // keys have a look.
    switch (klavesa) {
    case Qt::Key_F2:
        if (f.btnNova->isEnabled()) {
            f.btnNovaClick(nullptr);
            return true;
        }
        if (s.ctrl && s.prohlizeni) {
            f.btnObnovitClick(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F3:
        // Plain F3 works on every page while browsing, but during an entry only from page index 2
        // up; on pages 0 and 1 it is then left to the base class.
        if (s.zadny && (s.prohlizeni || s.stranka > 1)) {
            // A disabled button stops the command, yet the key still counts as used and does not
            // travel on.
            if (f.btnF3->isEnabled()) f.btnF3Click(nullptr);
            return true;
        }
        if (s.ctrl && s.prohlizeni) {
            f.UkazPanelF(QString());
            return true;
        }
        if (s.shift) {
            if (f.btnSF3->isEnabled()) f.btnSF3Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F:
        if (s.ctrl && s.prohlizeni) {
            f.UkazPanelF(QString());
            return true;
        }
        return false;
    case Qt::Key_F4:
        if (s.zadny && s.prohlizeni) {
            if (f.btnF4->isEnabled()) f.btnF4Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F5:
        if (s.zadny && s.prohlizeni) {
            if (f.btnF5->isEnabled()) f.btnF5Click(nullptr);
            return true;
        }
        if (s.shift && s.prohlizeni) {
            // The value 1 switches to 0 and anything else to 1.
            f.RadioGroup1Click(f.zobrazit() == 1 ? 0 : 1);
            return true;
        }
        return false;
    case Qt::Key_F6:
        if (s.zadny) {
            if (f.btnF6->isEnabled()) f.btnF6Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F8:
        if (s.ctrl) {
            f.btnCF8Click(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F9:
        if (s.zadny) {
            if (f.btnOpravit->isEnabled()) f.btnOpravitClick(nullptr);
            return true;
        }
        if (s.shift && f.PanelH32 && f.PanelH32->isVisibleTo(&f)) {
            f.OpravyStromu();
            return true;
        }
        return false;
    default: return std::nullopt;
    }
}

// Writing, cancelling, the pages and the list's moves.
bool h90KlavesaPohybu(TFormH90& f, int klavesa, Qt::KeyboardModifiers modifikatory, const StavKlavesyH90& s)
{
    switch (klavesa) {
    case Qt::Key_Return: case Qt::Key_Enter:
        // Ctrl+Enter goes through FormKeyPress as character 10 instead of clicking btnZapsat,
        // whose enabled state only decides whether the key applies.
        if (s.ctrl && f.btnZapsat->isEnabled()) {
            QChar c(10);
            f.FormKeyPress(c);
            return true;
        }
        return false;
    case Qt::Key_Delete:
        if (s.shift && s.prohlizeni && f.btnZrusit->isEnabled()) {
            f.btnZrusitClick(nullptr);
            return true;
        }
        return false;
    case Qt::Key_End:
        if (s.m == (Qt::ControlModifier | Qt::ShiftModifier) && !s.prohlizeni) {
            // The key is used up whatever the answer; refusing just skips the cancelling.
            if (ui::Question(QStringLiteral("Opravdu zrušit zápis ?"))) f.btnZrusitClick(nullptr);
            return true;
        }
        return false;
    case Qt::Key_F12:
        // The unmasked modifiers are tested by bit here, so Shift can be added to Ctrl to reverse
        // the direction.
        if (modifikatory & Qt::ControlModifier) {
            const int n = f.PageControl1->count();
            if (n > 0) {
                // Pages wrap round at both ends. With n = 3, going forward from page 2 gives 3 % 3
                // = 0, and back from page 0 gives (0 + 2) % 3 = 2. Adding n - 1 avoids a negative
                // remainder, and the test of n above avoids dividing by zero.
                const int k = (modifikatory & Qt::ShiftModifier) ? (s.stranka + n - 1) % n : (s.stranka + 1) % n;
                f.PageControl1->setCurrentIndex(k);
            }
            return true;
        }
        return false;
    case Qt::Key_Escape:
        if (s.zadny && s.prohlizeni) {
            // Esc steps back one level at a time: from another page to page 0, and from there to
            // the grid if seznamGrid is 2. While browsing, plain Esc is used up even when nothing
            // moves.
            if (s.stranka != 0) f.PageControl1->setCurrentIndex(0);
            else if (f.seznamGrid == 2) f.DBGrid1->setFocus();
            return true;
        }
        return false;
    case Qt::Key_PageUp: case Qt::Key_PageDown:
        // The detail follows the list's row.
        if (s.shift && s.prohlizeni && s.stranka == 1) {
            if (klavesa == Qt::Key_PageUp) f.pFIBDataSet1->Prior();
            else f.pFIBDataSet1->Next();
            return true;
        }
        return false;
    default: return false;
    }
}

}   // namespace

bool TFormH90::KlavesaKnihy(int klavesa, Qt::KeyboardModifiers modifikatory)
{
    // Other bits are dropped because Enter on the numeric pad arrives with Qt::KeypadModifier,
    // which would make the exact comparisons below fail.
    const auto m = modifikatory & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    StavKlavesyH90 s;
    s.m = m;
    s.zadny = m == Qt::NoModifier;
    s.ctrl = m == Qt::ControlModifier;
    s.shift = m == Qt::ShiftModifier;
    // Browsing means that neither bF2 nor bF9 is set.
    s.prohlizeni = !bF2 && !bF9;
    s.stranka = PageControl1->currentIndex();
    // The condition tests whether there is a result, not its value, so a false from the command
    // keys is returned at once.
    if (const std::optional<bool> r = h90KlavesaPrikazu(*this, klavesa, s)) return *r;
    return h90KlavesaPohybu(*this, klavesa, modifikatory, s);
}

void TFormH90::keyPressEvent(QKeyEvent* e)
{
    if (KlavesaKnihy(e->key(), e->modifiers())) return;
    OknoModulu::keyPressEvent(e);
}

void TFormH90::propojKlavesy()
{
    connect(btnCF8, &QPushButton::clicked, this, [this] { btnCF8Click(btnCF8); });
    // Call this method once only: a second connection would run the toggle twice per click,
    // undoing the first run.
    connect(btnUkazStrom, &QPushButton::clicked, this, [this] {
        if (PanelH32 && PanelH32->isVisible()) SkryjStrom();
        else UkazStrom();
    });
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) { DateTimePicker1Change(d); });
    // The window's event filter gets the date field's events before the field itself does.
    DateTimePicker1->installEventFilter(this);
}

void TFormH90::DateTimePicker1Change(const QDate& datum)
{
    // Showing the current date (at activation) is no change.
    if (!datum.isValid() || datum == TH002.DatumZapis) return;
    TH002.DatumZapis = datum;
    if (hlavniOkno()) hlavniOkno()->NastavLabelDatZap();
    if (DataModule1)
        DataModule1->ZapisDenik1(QString(), datum.toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("FormH90.DatTimePicker1Change"),
                                 QStringLiteral("Změna datumu pro zápis ") + programtime::timeOfDay().toString(QStringLiteral("hh:mm:ss")),
                                 QString());
}

void TFormH90::NastavVzhled(int typ)
{
    vzhled = typ;
    SkryjStrom();
    if (TreeView1) TreeView1->setAutoExpandDelay(-1);
    auto* lay = qobject_cast<QVBoxLayout*>(TabList1->layout());
    QWidget* delic = PanelH1 ? PanelH1->parentWidget() : nullptr;
    if (typ == 2) {
        // The side-by-side row is built on the first request for look 2 and kept; later calls only
        // set the width and show the pages again.
        if (!PageControlM1) {
            // The list on the left, the detail pages beside it.
            PageControlM1 = new QTabWidget(TabList1);
            PageControlM1->setObjectName(QStringLiteral("PageControlM1"));
            auto* vedle = new QWidget(TabList1);
            auto* h = new QHBoxLayout(vedle);
            h->setContentsMargins(0, 0, 0, 0);
            if (lay && delic) {
                // Taking the widget out of the layout does not delete it; adding it to the new row
                // gives it its new parent.
                lay->removeWidget(delic);
                h->addWidget(delic);
                h->addWidget(PageControlM1, 1);
                lay->insertWidget(0, vedle, 1);
            }
        }
        const QWidget* hlavni = hlavniOkno() ? hlavniOkno()->okno() : nullptr;
        // A main window 1100 wide gives 200, one 1101 wide gives sirkaVzhledu2, as does having no
        // main window. The width is read at this call only, so a later resize does not alter it.
        const int sirka = (hlavni && hlavni->width() <= 1100) ? 200 : sirkaVzhledu2;
        if (delic) delic->setFixedWidth(sirka);
        PageControlM1->show();
    } else {
        if (delic) {
            // A fixed width sets both minimum and maximum, so both must be released. The list
            // stays in the side-by-side row and gains the space of the hidden pages.
            delic->setMinimumWidth(0);
            delic->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        if (PageControlM1) PageControlM1->hide();
    }
}

void TFormH90::NastavTablet()
{
    // Nothing here restores the ordinary sizes or shows the hidden widgets again.
    if (TH002.Tablet != 1) return;
    Panel1->setFixedHeight(45);
    for (QPushButton* b : {btnNova, btnOpravit, btnZapsat, btnZrusit, btnObnovit, btnZavrit}) b->setFixedHeight(45);
    btnUkazStrom->hide();
    for (QPushButton* b : {btnPrvni, btnPredchozi, btnDalsi, btnPosledni}) b->setFixedSize(40, 45);
    // On the side bar only the search, sort, filter, print and action commands and "Zobrazit" stay.
    const QString nechat = QStringLiteral("BTNF3,BTNF4,BTNF5,BTNF6,CHECKBOXF5ZAK,BTNCF8,RADIOGROUP1");
    // Only direct children are judged; the contents of a kept group stay untouched.
    for (QWidget* w : Panel2->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The object name decides, in capitals and as a whole: "CheckBoxF5zak" becomes
        // CHECKBOXF5ZAK and is found. Renaming a kept widget without changing the list would hide
        // it.
        const QString jmeno = w->objectName().toUpper();
        const bool zobrazit = w == rbVsechny || w == rbOznacene || w == rbVyhledane ||
                              (!jmeno.isEmpty() && nechat.split(QLatin1Char(',')).contains(jmeno));
        // Hiding does not disable a button, so keys that ask only for isEnabled go on working.
        if (!zobrazit) w->hide();
    }
    for (QPushButton* b : {btnF3, btnF4, btnF5, btnF6, btnCF8}) b->setFixedHeight(45);
    CheckBoxF5zak->setFixedHeight(25);
    for (QRadioButton* r : {rbVsechny, rbOznacene, rbVyhledane}) {
        QFont f = r->font();
        f.setPointSize(12);
        r->setFont(f);
    }
}
