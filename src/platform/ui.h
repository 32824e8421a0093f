#pragma once
#include <functional>
class QEvent;
class QObject;
class QWidget;
class QLayout;
class QPushButton;
// Modal messages, questions and file choosers that every module calls. In a
// test a Responder is installed: it records each message and gives the
// scripted answer instead of showing a window.
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QWidget;

namespace ui {

enum class Kind { Info, Warning, Error, Question, File };
enum Answer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// A line break inside a message is one carriage return, as the texts are written.
void ShowMessage(const QString& text);
void WarningBox(const QString& text, const QString& caption = QStringLiteral("Upozornění"));
void ErrorBox(const QString& text, const QString& caption = QStringLiteral("Chyba"));
// Yes/No question; true for Yes.
bool Question(const QString& text, const QString& caption = QStringLiteral("Potvrzení"));
// A warning asking Yes/No whose default button is No, so that Enter pressed
// out of habit does not go on with what the warning is about; true for Yes.
bool QuestionDefaultNo(const QString& text, const QString& caption = QStringLiteral("Upozornění"));
// Yes/No/Cancel; gives Yes, No or Cancel.
Answer QuestionCancel(const QString& text, const QString& caption = QStringLiteral("Potvrzení"));
// Empty when the user cancels.
QString ChooseFile(const QString& caption, const QString& folder, const QString& filter, bool save = false);
// Several files to open; `filter` in Qt's ";;"-separated form, `selected`
// the filter shown first. Empty when the user cancels. A test's scripted file
// answer may name several files separated by '\n'.
QStringList ChooseFiles(const QString& caption, const QString& folder, const QString& filter,
                        const QString& selected = QString());

struct Record {
    Kind kind;
    QString text;
    QString caption;
};

// While alive, answers every call in place of the user.
class Responder {
public:
    Responder();
    ~Responder();
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    // Answers given in order to questions; when none is left, questions get `fallback`.
    void answer(Answer a) { answers_.push_back(a); }
    void answerFile(const QString& path) { files_.push_back(path); }
    Answer fallback = No;

    const std::vector<Record>& messages() const { return log_; }
    QStringList texts() const;
    bool saw(const QString& text) const;
    void clear() { log_.clear(); }

    Answer next(Kind k, const QString& text, const QString& caption);
    QString nextFile(const QString& caption);

private:
    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::vector<Record> log_;
    Responder* previous_;
};

Responder* currentResponder();

// Texts of the system use '\r' for a line break; widgets want '\n'.
QString displayText(const QString& text);

// A command button named `jmeno` in `radek` that leaves the keyboard focus
// where it is (on the list or the field the command works on). `radek` may be
// null (the button then waits for a layout).
QPushButton* Tlacitko(QWidget* rodic, QLayout* radek, const QString& jmeno, const QString& text);
// The same for a command whose work comes later: disabled, its tooltip saying
// what brings it.
QPushButton* TlacitkoPozdeji(QWidget* rodic, QLayout* radek, const QString& jmeno, const QString& text,
                             const QString& proc);

// For a dialog's event filter: Enter or Return pressed in a line edit of
// `okno` moves the focus to the next field; true when the key was taken.
bool EnterNaDalsiPole(QWidget* okno, QObject* o, QEvent* e);

// Ends the editing of a grid cell whose editor is `w` (or holds `w`): the
// editor's text goes into its own row of the model and the editor closes, the
// grid keeping the keyboard. False when `w` is in no cell editor.
bool UkonciEditorBunky(QWidget* w);

} // namespace ui

class QDialog;
// Shows a modal dialog (the login dialog, the firm choice …) and gives its
// result. Tests answer modal windows through a ui::Responder; while one is
// installed these dialogs run only through a driver installed with
// NastavSpousteniDialogu (a test that types into them) and count as cancelled
// without one, so that a program under test never waits for a person.
int SpustDialog(QDialog& dialog);
void NastavSpousteniDialogu(std::function<int(QDialog&)> spust);
