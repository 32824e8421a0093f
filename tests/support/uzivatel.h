#pragma once
// The program as a new user meets it: a fresh installation as its first start
// left it (the INI file, the system database and the test firm made as on a
// fresh clone, the report templates in the program folder), started, logged in
// as SPRÁVCE with the initial password, the main window shown. The tests of
// a window open it through its menu command and work it with keys and clicks
// into the real widgets; message boxes are answered through the responder,
// other modal dialogs through a ModalniSkript the test holds.
#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <Qt>
#include <memory>
#include "platform/ui.h"
#include "shared/context/seznamoken.h"
#include "support/instalace.h"

class QTabWidget;

namespace testsupport {

class Prihlaseni;

class UzivatelskyProgram {
public:
    // Starts on a copy of what one first start of this test program made.
    UzivatelskyProgram();
    // Starts with a first start of its own: for a test of what the first start does or says.
    struct VlastniPrvniStart {};
    explicit UzivatelskyProgram(VlastniPrvniStart);
    // The same, `predStartem` putting what the start is to find into the installation first (its INI file).
    UzivatelskyProgram(VlastniPrvniStart, const std::function<void(ZkusebniInstalace&)>& predStartem);
    // Starts on a copy of what the first start made, after `predStartem` has
    // done to the installation what happened to it since (files left behind
    // by a program killed midway, …).
    explicit UzivatelskyProgram(const std::function<void(ZkusebniInstalace&)>& predStartem);
    ~UzivatelskyProgram();
    UzivatelskyProgram(const UzivatelskyProgram&) = delete;
    UzivatelskyProgram& operator=(const UzivatelskyProgram&) = delete;

    ZkusebniInstalace& instalace() { return *inst_; }
    TFormH01& h01() const { return inst_->h01(); }
    ui::Responder& odpovedi() { return odpovedi_; }

    // Runs the main-menu item reached by its visible texts, e.g.
    // {"Účetnictví", "Účetní deník"} (accelerator ampersands ignored), as a
    // click on it does. Fails the test when an item is missing or disabled.
    bool menu(const QStringList& cesta);

    // The open window of the class, as the program's window registry holds it.
    template <class T>
    T* okno() const { return OtevreneOkno<T>(); }

    // What has the keyboard focus, and keys and text sent to it as a user types.
    static QWidget* fokus();
    static void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    // Typed key by key, each into whatever has the focus then (a grid's cell
    // editor takes the focus at the first key); Czech letters included.
    static void pis(const QString& text);
    // A click into a widget; the window system makes its window active first.
    static void klikni(QWidget* w, QPoint kde = {});
    // Lets queued events (deferred focus, timers of zero) run.
    static void zpracujUdalosti();

private:
    ui::Responder odpovedi_;
    std::unique_ptr<ZkusebniInstalace> inst_;
    std::unique_ptr<Prihlaseni> prihlaseni_;
};

// The page of `t` titled `titulek` chosen by a click on its tab (a test failure when there is none).
void zalozka(QTabWidget* t, const QString& titulek);
// An edit's text replaced as a user replaces it: a click into it, all of it
// selected and deleted, the new text typed key by key.
void prepis(QWidget* w, const QString& text);

} // namespace testsupport
