#pragma once
// The one driver of modal dialogs in the tests. While a script is alive, every
// dialog the code under test runs through SpustDialog is shown as exec shows it
// (application-modal) and handed to the script's next step, in order; the
// dialog's result is what the step left. No event loop runs and nothing waits:
// the step drives the dialog through its widgets, and the dialog's result is
// returned as soon as the step is done.
//
// A dialog with no step left goes to the standing answer (`jinak`) when there
// is one, and otherwise fails the test and counts as cancelled. A dialog that
// its step left open fails the test and is cancelled. Steps that no dialog
// took fail the test when the script ends. Scripts nest: an inner one answers
// until it ends, then the outer one again.
//
// The users window a first start opens before anyone logs in (the user table
// empty) is closed unseen, as cancelled, unless the script takes it
// (`prijmiPrvniUzivatele`): most tests start a fresh installation for
// something else.
#include <QString>
#include <deque>
#include <functional>

class QDialog;
class QWidget;

namespace testsupport {

class ModalniSkript {
public:
    using Krok = std::function<void(QWidget*)>;
    ModalniSkript();
    ~ModalniSkript();
    ModalniSkript(const ModalniSkript&) = delete;
    ModalniSkript& operator=(const ModalniSkript&) = delete;

    // The next dialog that shows goes to this step.
    void pak(Krok krok);
    // Every dialog beyond the steps goes to this answer, any number of times or never.
    void jinak(Krok odpoved);
    // The first start's users window goes to the steps like any dialog.
    bool prijmiPrvniUzivatele = false;

private:
    int spust(QDialog& d);
    std::deque<Krok> kroky_;
    Krok jinak_;
    ModalniSkript* predchozi_;
};

// Types into a widget as a user does (Czech letters included).
void pis(QWidget* pole, const QString& text);
// The same, then Enter.
void napisAOdesli(QWidget* pole, const QString& text);
// The step of a file dialog: the path typed into its name and Enter.
ModalniSkript::Krok vyberSoubor(const QString& cesta);

} // namespace testsupport
