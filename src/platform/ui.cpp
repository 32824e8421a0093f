/*
 * Routes each message, question and file choice to one of two places: the installed Responder when
 * there is one, otherwise a real Qt window. The test for a Responder comes first in each function,
 * so no widget is touched on that path. Message boxes run with a VratFokus alive around them,
 * which puts the keyboard focus back once the box is gone. SpustDialog adds a second hook, a
 * driver function that goes before the Responder. The rest are helpers for grids and forms: ending
 * a cell editor, moving on with Enter and making buttons that take no focus.
 */
#include "platform/ui.h"
#include <QDialog>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
// Null means real windows. It points to the newest living Responder and does not own it.
Responder* g_responder = nullptr;

QWidget* activeParent() { return QApplication::activeWindow(); }
}

Responder* currentResponder() { return g_responder; }

// Responders nest: each keeps the one it displaced and its destructor puts that one back. They
// must therefore be destroyed in the reverse order of creation, as objects on the stack are.
Responder::Responder() : previous_(g_responder) { g_responder = this; }
Responder::~Responder() { g_responder = previous_; }

QStringList Responder::texts() const
{
    QStringList r;
    for (const Record& m : log_) r << m.text;
    return r;
}

// The whole text must match as the caller passed it, with '\r' for line breaks, because the log is
// filled before displayText is applied.
bool Responder::saw(const QString& text) const
{
    for (const Record& m : log_)
        if (m.text == text) return true;
    return false;
}

// Only questions take an answer from the queue, so a message shown between two questions does not
// shift the script. With Yes and No queued, the calls question, message, question get Yes, Ok, No.
// Everything is logged first, also a question that falls back to `fallback`.
Answer Responder::next(Kind k, const QString& text, const QString& caption)
{
    log_.push_back({k, text, caption});
    if (k != Kind::Question) return Ok;
    if (answers_.empty()) return fallback;
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

// File answers have a queue of their own and no fallback: an empty queue gives an empty path,
// which callers read as a cancelled choice. The caption is logged as the text too, so saw() finds
// a chooser by its caption.
QString Responder::nextFile(const QString& caption)
{
    log_.push_back({Kind::File, caption, caption});
    if (files_.empty()) return {};
    QString f = files_.front();
    files_.pop_front();
    return f;
}

// The keyboard goes back where the user was when a message box closes. A grid
// cell being typed into loses its editor while the box has the keyboard; the
// window system then gives the window's focus to its first field (the work
// date of the main window) instead of the grid. A caller that moves the focus
// after the message still does so, later.
class VratFokus {
public:
    // Must be built before the box opens, while the user's widget still has the focus. It also
    // notes the nearest grid above that widget, in case the widget is a cell editor that will not
    // survive the box.
    VratFokus() : kde_(QApplication::focusWidget())
    {
        for (QWidget* p = kde_ ? kde_->parentWidget() : nullptr; p; p = p->parentWidget())
            if (auto* v = qobject_cast<QAbstractItemView*>(p)) {
                mrizka_ = v;
                break;
            }
    }
    // Runs after the box is closed, since callers declare this object before the box. The original
    // widget has precedence; the grid gets the focus only when that widget is deleted or hidden.
    ~VratFokus()
    {
        if (kde_ && kde_->isVisible()) kde_->setFocus(Qt::OtherFocusReason);
        else if (mrizka_ && mrizka_->isVisible()) mrizka_->setFocus(Qt::OtherFocusReason);
    }
    VratFokus(const VratFokus&) = delete;
    VratFokus& operator=(const VratFokus&) = delete;

private:
    // Guarded pointers, because the event loop of the box may delete either widget; they then read
    // as null.
    QPointer<QWidget> kde_;
    QPointer<QAbstractItemView> mrizka_;
};

QString displayText(const QString& text)
{
    QString t = text;
    // The pair goes first. In the other order "a\r\nb" would become "a\n\nb", with a blank line in
    // between.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void ShowMessage(const QString& text)
{
    if (g_responder) { g_responder->next(Kind::Info, text, {}); return; }
    VratFokus fokus;
    QMessageBox::information(activeParent(), QApplication::applicationName(), displayText(text));
}

void WarningBox(const QString& text, const QString& caption)
{
    if (g_responder) { g_responder->next(Kind::Warning, text, caption); return; }
    VratFokus fokus;
    QMessageBox::warning(activeParent(), caption, displayText(text));
}

void ErrorBox(const QString& text, const QString& caption)
{
    if (g_responder) { g_responder->next(Kind::Error, text, caption); return; }
    VratFokus fokus;
    QMessageBox::critical(activeParent(), caption, displayText(text));
}

// A scripted `Ok` to a question is Enter pressed on the box: the button the
// box preselects (Yes here, No on a warning that asks), so a test can show
// which answer a user's habitual Enter gives.
bool Question(const QString& text, const QString& caption)
{
    if (g_responder) {
        const Answer a = g_responder->next(Kind::Question, text, caption);
        return a == Yes || a == Ok;
    }
    VratFokus fokus;
    QMessageBox box(QMessageBox::Question, caption, displayText(text), QMessageBox::Yes | QMessageBox::No, activeParent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ano"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
    return box.exec() == QMessageBox::Yes;
}

bool QuestionDefaultNo(const QString& text, const QString& caption)
{
    // Ok stands for Enter, which here lands on No, so only an explicit Yes is true. The same
    // scripted Ok makes Question return true.
    if (g_responder) return g_responder->next(Kind::Question, text, caption) == Yes;
    VratFokus fokus;
    QMessageBox box(QMessageBox::Warning, caption, displayText(text), QMessageBox::Yes | QMessageBox::No, activeParent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ano"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

Answer QuestionCancel(const QString& text, const QString& caption)
{
    if (g_responder) {
        const Answer a = g_responder->next(Kind::Question, text, caption);
        return a == Ok ? Yes : a;
    }
    VratFokus fokus;
    QMessageBox box(QMessageBox::Question, caption, displayText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, activeParent());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Ano"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Ne"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Storno"));
    int r = box.exec();
    // Whatever is neither Yes nor No counts as Cancel, including a box closed with Escape.
    return r == QMessageBox::Yes ? Yes : r == QMessageBox::No ? No : Cancel;
}

QString ChooseFile(const QString& caption, const QString& folder, const QString& filter, bool save)
{
    if (g_responder) return g_responder->nextFile(caption);
    return save ? QFileDialog::getSaveFileName(activeParent(), caption, folder, filter)
                : QFileDialog::getOpenFileName(activeParent(), caption, folder, filter);
}

QStringList ChooseFiles(const QString& caption, const QString& folder, const QString& filter, const QString& selected)
{
    if (g_responder) {
        const QString f = g_responder->nextFile(caption);
        // "a.xml\nb.xml" gives two paths; a trailing '\n' adds no empty third one.
        return f.isEmpty() ? QStringList() : f.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Qt writes the filter the user ends with through this pointer, so it gets a local copy, which
    // is then dropped.
    QString vybrany = selected;
    return QFileDialog::getOpenFileNames(activeParent(), caption, folder, filter, &vybrany);
}

} // namespace ui

namespace {
std::function<int(QDialog&)> g_spust;
}

// Replaces any earlier driver; an empty function removes it.
void NastavSpousteniDialogu(std::function<int(QDialog&)> spust) { g_spust = std::move(spust); }

int SpustDialog(QDialog& dialog)
{
    // The driver is asked even when no Responder is installed.
    if (g_spust) return g_spust(dialog);
    if (ui::currentResponder()) return QDialog::Rejected;
    return dialog.exec();
}

// Climbs from `w` until it reaches a widget whose parent is the viewport of an item view: that
// widget is the editor. For a line edit inside a composite editor, the first step fails and the
// second, at the composite, succeeds.
bool ui::UkonciEditorBunky(QWidget* w)
{
    for (QWidget* editor = w; editor && editor->parentWidget(); editor = editor->parentWidget()) {
        auto* v = qobject_cast<QAbstractItemView*>(editor->parentWidget()->parentWidget());
        if (!v || editor->parentWidget() != v->viewport()) continue;
        // Commit has to precede close, because closing gives the editor up together with its text.
        // Both are protected slots of the view, hence the calls by name.
        QMetaObject::invokeMethod(v, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(v, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        return true;
    }
    return false;
}

// Enter keeps its usual meaning in widgets other than line edits. The true result lets the filter
// swallow the key, so it does not also press the dialog's default button.
bool ui::EnterNaDalsiPole(QWidget* okno, QObject* o, QEvent* e)
{
    (void)okno;
    if (e->type() != QEvent::KeyPress || !qobject_cast<QLineEdit*>(o)) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    // The field passes on a Tab as it would a typed one: to the next in the chain.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Delivered at once, so an event on the stack is enough. If it passes through the same filter
    // again, the key test lets it go, as it is a Tab.
    QApplication::sendEvent(o, &tab);
    return true;
}

QPushButton* ui::Tlacitko(QWidget* rodic, QLayout* radek, const QString& jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(jmeno);
    // A click leaves an open cell editor open, with its text not yet in the model; a command that
    // needs that text has to end the editing first.
    b->setFocusPolicy(Qt::NoFocus);
    if (radek) radek->addWidget(b);
    return b;
}

QPushButton* ui::TlacitkoPozdeji(QWidget* rodic, QLayout* radek, const QString& jmeno, const QString& text,
                                 const QString& proc)
{
    QPushButton* b = Tlacitko(rodic, radek, jmeno, text);
    b->setEnabled(false);
    b->setToolTip(proc);
    return b;
}
