// The frame's keyboard: which handler a key of the lines grid, the picker, a
// head edit or a search edit reaches, and entering the two grids.
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/records/fields.h"
#include "shared/records/ts001.h"
#include "documents/obchod/framesf0.h"

namespace {

// The base colour of EditCena while it has the focus; eventFilter puts kHledaniCena back when the
// focus leaves.
const QColor kHledaniAktivni(166, 202, 240);
const QColor kHledaniCena(192, 220, 192);

// Only Shift, Ctrl and Alt count. The keypad modifier is ignored, so a keypad key still passes as
// pressed alone.
bool bezPrepinacu(Qt::KeyboardModifiers m)
{
    return !(m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// The match is exact: for Ctrl+Shift+F2 both the Shift and the Ctrl test give false, so the
// combination does nothing in DBGridKeyUp.
bool jenPrepinac(Qt::KeyboardModifiers m, Qt::KeyboardModifier k)
{
    return (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == k;
}

} // namespace

// Makes the frame the event filter of its grids and edits and connects the buttons. It must run
// once per frame: the connections to lambdas add up, so a second call would run each click handler
// twice.
void TFrameSF0::pripojUdalosti()
{
    for (QTableView* g : {DBGridA2, DBGridA3}) {
        g->installEventFilter(this);
        // The viewport is watched besides the grid because cell editors are created as its
        // children, and ChildAdded is the only notice of them eventFilter gets.
        g->viewport()->installEventFilter(this);
    }
    NavazEditHlavicky(DBEditA01);
    EditCena->installEventFilter(this);
    for (QLineEdit* e : {EditSklad, EditCislo, EditNazev, EditPopis}) e->installEventFilter(this);
    connect(btnF11, &QPushButton::clicked, this, [this] { btnF11Click(); });
    connect(btnB4, &QPushButton::clicked, this, [this] { btnB4Click(); });
    connect(btnB5, &QPushButton::clicked, this, [this] { btnB5Click(); });
    connect(btnB6, &QPushButton::clicked, this, [this] { btnB6Click(); });
    connect(btnB7, &QPushButton::clicked, this, [this] { btnB7Click(); });
    connect(btnB8, &QPushButton::clicked, this, [this] { btnB8Click(); });
    connect(btnB9, &QPushButton::clicked, this, [this] { btnB9Click(); });
    connect(btnB10, &QPushButton::clicked, this, [this] { btnB10Click(); });
    // The timer stops itself at its first timeout, so each start gives one tick.
    connect(TimerSF0, &QTimer::timeout, TimerSF0, &QTimer::stop);
    // The signal carries only the column, so the modifiers are read from the keyboard state at the
    // click.
    connect(DBGridA2->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { DBGridA2TitleClick(c, QGuiApplication::keyboardModifiers()); });
    connect(DBGridA3, &QAbstractItemView::doubleClicked, this, [this] { NaplnPol1(); });
    // The search bar, the picker's buttons, kinds and titles.
    PripojVyber();
    pripojStavVyberu();
}

void TFrameSF0::OdchodZHlavicky(QWidget* edit)
{
    DBEditA01Exit(edit);
}

// Accepts null. An edit bound here is recognised by eventFilter only by elimination: a watched
// widget that is neither part of a grid nor a search edit is handled as a head edit.
void TFrameSF0::NavazEditHlavicky(QWidget* edit)
{
    if (edit) edit->installEventFilter(this);
}

// The order of the tests matters: viewports, then the grids with their cell editors, then the
// search edits, and last the head edits, whose branch takes any QWidget. A true result swallows
// the event before the widget sees it.
bool TFrameSF0::eventFilter(QObject* obj, QEvent* ev)
{
    const QEvent::Type t = ev->type();
    // A cell editor of a grid gets the grid's keys too.
    if (t == QEvent::ChildAdded && (obj == DBGridA2->viewport() || obj == DBGridA3->viewport())) {
        // From here on the editor's keys reach klavesaGridu. Enter gets this far because
        // EditorRadkuSF0 returns false for it instead of committing.
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(ev)->child())) w->installEventFilter(this);
        return false;
    }
    // A viewport is itself a QWidget, so without this return its focus and key events would reach
    // the head edit branch below.
    if (obj == DBGridA2->viewport() || obj == DBGridA3->viewport()) return false;
    QObject* grid = obj;
    // For a cell editor, grid becomes the table it belongs to while obj stays the editor; the
    // focus test below relies on the difference.
    if (auto* w = qobject_cast<QWidget*>(obj); w && w->parentWidget() == DBGridA2->viewport()) grid = DBGridA2;
    if (auto* w = qobject_cast<QWidget*>(obj); w && w->parentWidget() == DBGridA3->viewport()) grid = DBGridA3;
    if (grid == DBGridA2 || grid == DBGridA3) {
        // Focus moving into a cell editor is not an entry of the grid, hence obj == grid. Coming
        // back from a dialog or a popup is not one either, otherwise DBGridA2Enter would run again
        // each time and could append a line to an empty list.
        if (t == QEvent::FocusIn && obj == grid &&
            static_cast<QFocusEvent*>(ev)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason) {
            if (grid == DBGridA2) DBGridA2Enter();
            else DBGridA3Enter();
        }
        if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
            // A key acting on a line the buffer refuses (its post aborted)
            // ends here: the refusal was told by the line's own check, the
            // document stays open and nothing may unwind through Qt's loop.
            try {
                return klavesaGridu(grid, ev);
            } catch (const MemTableAbort&) {
                return true;
            } catch (const MemTableError& e) {
                ui::WarningBox(QString::fromUtf8(e.what()));
                return true;
            }
        }
        return false;
    }
    // There is no return here: after the recolouring, EditCena goes on to the search edit branch,
    // which handles its F3.
    if (obj == EditCena && (t == QEvent::FocusIn || t == QEvent::FocusOut)) {
        QPalette p = EditCena->palette();
        p.setColor(QPalette::Base, t == QEvent::FocusIn ? kHledaniAktivni : kHledaniCena);
        EditCena->setPalette(p);
    }
    if (auto* e = qobject_cast<QLineEdit*>(obj); e && (e == EditSklad || e == EditCislo || e == EditNazev ||
                                                      e == EditPopis || e == EditCena)) {
        if (t == QEvent::KeyRelease && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_F3 &&
            bezPrepinacu(static_cast<QKeyEvent*>(ev)->modifiers()))
            btnAF3Click();
        return false;
    }
    if (auto* w = qobject_cast<QWidget*>(obj); w && (t == QEvent::FocusIn || t == QEvent::FocusOut ||
                                                    t == QEvent::KeyPress || t == QEvent::KeyRelease)) {
        // As in the grids: a line refused on the way ends the key quietly.
        try {
            return klavesaHlavicky(w, ev);
        } catch (const MemTableAbort&) {
            // False, where the grids return true: the event may be a focus change, and the edit
            // has to receive it to keep its own state right.
            return false;
        } catch (const MemTableError& e) {
            ui::WarningBox(QString::fromUtf8(e.what()));
            return false;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// Head edits: enter and exit handlers, the key filter (a dropped key is
// swallowed) and the key map after release.
bool TFrameSF0::klavesaHlavicky(QWidget* edit, QEvent* ev)
{
    // Another window coming to the front (a dialog, a menu) neither leaves the
    // edit nor enters it again: it stays the window's current control.
    if (ev->type() == QEvent::FocusIn || ev->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
        if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return false;
    }
    switch (ev->type()) {
    case QEvent::FocusIn:
        DBEditA01Enter(edit);
        return false;
    case QEvent::FocusOut:
        // Stored before the exit handler is called, so the reason is already there while that
        // handler runs.
        duvodOdchodu = static_cast<QFocusEvent*>(ev)->reason();
        OdchodZHlavicky(edit);
        return false;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(ev);
        PosledniKlavesaStisknuta = k->key();
        klavesaVRamci_ = k->key();
        shiftKey = k->modifiers() & Qt::ShiftModifier;
        // Both Enter keys become 13 and Escape 27, whatever text the platform gives them. A key
        // without text, such as an arrow or a function key, leaves c null and goes straight to the
        // edit.
        QChar c;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) c = QChar(13);
        else if (k->key() == Qt::Key_Escape) c = QChar(27);
        else if (!k->text().isEmpty()) c = k->text().at(0);
        if (c.isNull()) return false;
        // Cleared before every key: a true left over from the previous one would swallow this key
        // too.
        klavesaZrusena = false;
        DBEditA01KeyPress(edit, c);
        return klavesaZrusena;
    }
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(ev);
        // A held key can send a series of releases; only the final one may act.
        if (k->isAutoRepeat()) return false;
        PosledniKlavesaPustena = k->key();
        if (!pustenaVRamci(k->key())) return false;
        DBEditA01KeyUp(edit, k->key(), k->modifiers());
        return false;
    }
    default:
        return false;
    }
}

// Grid keys: Insert and the typed characters of the lines grid before the
// grid acts, the key map after release, Enter and "+" of the picker.
bool TFrameSF0::klavesaGridu(QObject* grid, QEvent* ev)
{
    auto* k = static_cast<QKeyEvent*>(ev);
    if (ev->type() == QEvent::KeyRelease) {
        if (k->isAutoRepeat()) return false;
        PosledniKlavesaPustena = k->key();
        if (pustenaVRamci(k->key())) DBGridKeyUp(k->key(), k->modifiers());
        return false;
    }
    PosledniKlavesaStisknuta = k->key();
    klavesaVRamci_ = k->key();
    if (grid == DBGridA3) {
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::KeypadModifier)) {
            NaplnPol1();
            return true;
        }
        // Only the keypad "+" adds from the picker; the one on the main keyboard stays with the
        // grid.
        if (k->key() == Qt::Key_Plus && (k->modifiers() & Qt::KeypadModifier)) {
            PridejZVyberu();
            return true;
        }
        if (k->key() == Qt::Key_Escape && PageControlA1->currentIndex() == 0) {
            // OtherFocusReason passes the focus test in eventFilter, so this return to the lines
            // runs DBGridA2Enter.
            DBGridA2->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Takes the keypad Enter, which the first test leaves out.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            NaplnPol1();
            return true;
        }
        return false;
    }
    // Runs before the character is worked out, because Insert gives no text and would be lost at
    // the null test below.
    DBGridA2KeyDown(k->key(), k->modifiers());
    QChar c;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) c = QChar(13);
    else if (k->key() == Qt::Key_Escape) c = QChar(27);
    else if (!k->text().isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) c = k->text().at(0);
    if (c.isNull()) return false;
    // Enter works on what was typed into the cell.
    if (c == QChar(13)) ZapisEditorA2();
    klavesaZrusena = false;
    DBGridA2KeyPress(c);
    // Enter is swallowed whatever the handler decided, so neither the cell editor nor the grid
    // acts on it a second time.
    return klavesaZrusena || c == QChar(13);
}

// A key acts on its release only when it was pressed here: F9 pressed in the
// book's list opens the invoice and its release lands in the head edit that
// took the focus, where it must not open the item card.
bool TFrameSF0::pustenaVRamci(int key)
{
    // Only the last key pressed is remembered. With F7 pressed, then F8, and F7 released first, F7
    // does nothing and F8 still acts on its release.
    if (key != klavesaVRamci_) return false;
    // Used up by one release; another needs a new press.
    klavesaVRamci_ = 0;
    return true;
}

// Closes the open cell editor through ui::UkonciEditorBunky. When the current index has no widget,
// the focused child of the viewport is taken; with no editor open nothing happens.
void TFrameSF0::ZapisEditorA2()
{
    QWidget* editor = DBGridA2->indexWidget(DBGridA2->currentIndex());
    if (!editor) {
        QWidget* f = QApplication::focusWidget();
        if (f && f->parentWidget() == DBGridA2->viewport()) editor = f;
    }
    if (editor) ui::UkonciEditorBunky(editor);
}

void TFrameSF0::DBGridA2KeyDown(int key, Qt::KeyboardModifiers mod)
{
    if (key != Qt::Key_Insert || !bezPrepinacu(mod) || !novyNeboOprava() || !DSA2F4 || !DSA2) return;
    if (!DSA2->isActive() || !DSA2F4->isActive()) return;
    KopirujPredchozi(*DSA2, *DSA2F4);
}

// Shared by both grids. The modifiers are those held at the release of the key: when Shift is let
// go before F7, the plain F7 action runs.
void TFrameSF0::DBGridKeyUp(int key, Qt::KeyboardModifiers mod)
{
    const bool nic = bezPrepinacu(mod);
    const bool shift = jenPrepinac(mod, Qt::ShiftModifier);
    const bool ctrl = jenPrepinac(mod, Qt::ControlModifier);
    const bool otevreno = DSA2 && DSA2->isActive();
    switch (key) {
    case Qt::Key_F2:
        if (nic && novyNeboOprava() && otevreno && DSA2->state() == MemTable::State::Browse) DSA2->Edit();
        else if (shift) btnAF2Click();
        else if (ctrl && otevreno) {
            // The item number of the current line is stored before btnAF2Click runs; Shift+F2
            // makes the same call without setting it.
            cisloNovePol = DSA2->FieldByName(QStringLiteral("CISLO")).AsString();
            if (tabA2 == QLatin1String("S042") && DSA2->hasField(QStringLiteral("Vykon")) && !DSA2->IsEmpty()) {
                // The line is opened and posted here only if it was being browsed. A line already
                // being edited gets the value but stays open, with the user's other changes
                // unposted.
                const bool prohlizi = DSA2->state() == MemTable::State::Browse;
                if (prohlizi) DSA2->Edit();
                DSA2->FieldByName(QStringLiteral("Vykon")).setAsString(QStringLiteral("N"));
                if (prohlizi) DSA2->Post();
            }
            btnAF2Click();
        }
        break;
    case Qt::Key_F3:
        if (nic) btnAF3Click();
        break;
    case Qt::Key_F4:
        if (nic && novyNeboOprava() && DSA2F4 && otevreno && DSA2F4->isActive())
            PrevezmiHodnotu(*DSA2, *DSA2F4, DBGridA2);
        else if (ctrl && novyNeboOprava())
            btnAF4Click();
        break;
    case Qt::Key_F5:
        if (nic) DalsiDruhVyberu();
        break;
    case Qt::Key_F6:
        if (shift) opisKartyRadku();
        break;
    case Qt::Key_F7:
        // The handlers are called directly, not through a click, so a disabled button would not
        // stop them without this test.
        if (nic && btnB7->isEnabled()) btnB7Click();
        else if (shift && btnB5->isEnabled()) btnB5Click();
        break;
    case Qt::Key_F8:
        if (nic) btnB8Click();
        else if (shift) btnB6Click();
        break;
    case Qt::Key_F9:
        if (shift) btnB9Click();
        break;
    case Qt::Key_F10:
        if (shift && (tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H024"))) btnB10Click();
        break;
    case Qt::Key_F11:
        if (nic) NastavFiltrPol(2);
        break;
    default:
        break;
    }
}

// The head has its own map: plain F9 works here, while in the grids btnB9Click needs Shift. For
// H022 and H024, F8 does nothing in either form.
void TFrameSF0::DBEditA01KeyUp(QWidget*, int key, Qt::KeyboardModifiers mod)
{
    const bool nic = bezPrepinacu(mod);
    const bool shift = jenPrepinac(mod, Qt::ShiftModifier);
    const bool faktura = tabA2 == QLatin1String("H022") || tabA2 == QLatin1String("H024");
    if (key == Qt::Key_F3 && nic) btnAF3Click();
    else if (key == Qt::Key_F7 && nic) btnB7Click();
    else if (key == Qt::Key_F8 && nic && !faktura) btnB8Click();
    else if (key == Qt::Key_F9 && nic) btnB9Click();
    else if (key == Qt::Key_F7 && shift && btnB5->isEnabled()) btnB5Click();
    else if (key == Qt::Key_F8 && shift && !faktura) btnB6Click();
    else if (key == Qt::Key_F11 && nic) NastavFiltrPol(2);
}

void TFrameSF0::DalsiDruhVyberu()
{
    const int pocet = int(RadioGroupA->buttons().size());
    // Wraps round after the last kind: with three buttons, kind 2 gives (2 + 1) % 3 = 0. The group
    // must hold at least one button, or the modulo divides by zero.
    NastavDruhVyberu((DruhVyberu() + 1) % pocet);
    RadioGroupAClick(false);
}

// Entering the lines grid: on a small screen the head shrinks to its compact
// height; an empty line list gets its first line.
void TFrameSF0::DBGridA2Enter()
{
    ukazPolx = 1;
    const bool zmensit = (tabA2 == QLatin1String("S042") && TS001.ObjPVnitro < 9) || tabA2 == QLatin1String("S044") ||
                         tabA2 == QLatin1String("H024");
    // The head shrinks only for a new or edited document and a PanelB1 lower than 700 pixels; at
    // exactly 700 it keeps its height.
    if (PanelB1->height() < 700 && zmensit && novyNeboOprava()) {
        PanelA1->setFixedHeight(panelA1min);
        NastavVyskuPanelu();
    }
    // The Browse test keeps a line already being entered from getting another one beside it when
    // the grid is entered again.
    if (DSA2 && DSA2->isActive() && DSA2->state() == MemTable::State::Browse && DSA2->IsEmpty()) {
        DSA2->Append();
        if (DataSourceA2)
            for (int c = 0; c < DataSourceA2->columnCount(); ++c)
                if (!DBGridA2->isColumnHidden(c)) {
                    // The cursor goes to the first visible column, since a hidden one could not be
                    // typed into. Once pripojRadky has connected the selection, this change of
                    // cell also runs DBGridA2ColEnter.
                    DBGridA2->setCurrentIndex(DataSourceA2->index(DSA2->shownCurrentRow(), c));
                    break;
                }
    }
}

void TFrameSF0::DBGridA3Enter()
{
    // The counterpart of the 1 set in DBGridA2Enter: the value tells which of the two grids was
    // entered last.
    ukazPolx = 2;
}
