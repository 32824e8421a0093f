#pragma once
// The window list of the main window: up to 15 module windows docked in the
// main window's central area, in the order they were opened, each with its
// activation rank (1 = in front). It drives the "Okno" menu, the 15 window
// buttons and the main caption.
//
// A module window is a QWidget docked into the main window's plocha(). Each
// module window class has at most one window open at a time; the open windows
// are held by one registry keyed by their class, not by a pointer and a flag
// per window:
//
//     class TFormU13 : public OknoModulu {
//     public:
//         explicit TFormU13(QWidget* parent) : OknoModulu(parent) {
//             setObjectName(QStringLiteral("FormU13")); ... }
//     };
//
// The menu opens it with OtevriOkno<TFormU13>("Faktury vystavené") (or
// OtevriKnihu for a book), which enters it under its class; OtevreneOkno<TFormU13>()
// finds it. OknoModulu's destructor takes it out of the list and out of the
// registry. A window that does not derive from OknoModulu must call
// OdeberOkno(this) and ZapomenOkno(this) in its own destructor.
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <typeinfo>

// ---- shared variables of the user-interface thread: in globaly.h
#include "shared/context/globaly.h"

// ---- the list
struct TOkno {
    QString Nazev;            // the window's component name, at most 15 characters
    int Poradi = 0;           // activation rank: 1 in front; 0 in a free position
    QPointer<QWidget> Okno;   // not owned
    QString Titulek;          // caption of the menu item and the button, at most 30 characters
};

// MaxOken, SeznamOken and PocetOken: in globaly.h

// Puts a freshly created module window into the list and brings it to the
// front. With 15 windows listed, the one shown least recently is released
// (destroyed once the current event has been handled, without being asked).
void RegistrujOkno(QWidget* okno, const QString& titulek);
// Brings the window at position i (1..PocetOken) to the front.
void AktivujOkno(int i);
// Takes a window out of the list; a window not listed (or another window
// listed under its name) changes nothing.
void OdeberOkno(QWidget* okno);
// Rebuilds the "Okno" menu and the window buttons from the list.
void ObnovMenuOken();
// The position of the window with that component name; 0 when not listed.
int PoziceOkna(const QString& nazev);
int PoziceOkna(const QWidget* okno);
// The position of the window in front; 0 when the list is empty.
int PoziceHornihoOkna();
// Shows again the window in front (after the login that follows an automatic logout).
void AktivujHorniOkno();
// Hides every listed window (automatic logout).
void SkryjOkna();
// The component name a window is listed under: its object name, or its class
// name without the leading "T" when it has none (the name is then set).
QString NazevOkna(QWidget* okno);

// ---- the open window of each class
// A window is entered under its class when an opener makes it; it leaves when
// it is destroyed (OknoModulu), so that a window released for a sixteenth one
// stays entered until its destruction is done.
QWidget* OtevreneOkno(std::type_index trida);
void ZapisOtevreneOkno(std::type_index trida, QWidget* okno);
void ZapomenOkno(QWidget* okno);
// The open window of class T; nullptr when none is open.
template <class T>
T* OtevreneOkno()
{
    return static_cast<T*>(OtevreneOkno(std::type_index(typeid(T))));
}
// Enters a window made outside the openers under class T (a descendant of T
// included), so that T's opener finds it.
template <class T>
void ZapisOtevreneOkno(T* okno)
{
    ZapisOtevreneOkno(std::type_index(typeid(T)), okno);
}

// ---- module windows
// Optional base of module windows: takes the window out of the list and out of
// the registry of open windows when it is destroyed; offers the activation and
// character handlers that the list and the main window call.
class OknoModulu : public QWidget {
public:
    explicit OknoModulu(QWidget* parent = nullptr);
    ~OknoModulu() override;
    // Runs each time the list brings the window to the front (sender = the main window).
    virtual void FormActivate(QObject* sender);
    // Characters the main window forwards (Ctrl+Enter as character 10).
    virtual void FormKeyPress(QChar& key);
    // Asked before the program ends: false keeps it running (the window holds
    // a document the user chose not to give up; it has come to the front).
    virtual bool PustitPriKonciProgramu() { return true; }
};

// The parent module windows are created in: the main window's central area.
QWidget* PlochaOken();
// The message panel of the main window: zp 1 "Otvírám knihu: " + text, zp 3
// the text alone, zp 2 hides it. Lets pending events through so it is painted.
void UkazInfo1(int zp, const QString& text);
// Set while a book is opened from another window's row.
bool Otevri2();
// Repaints the window buttons (the front window's button red, and pressed while Otevri2()).
void AktBtn();

// The window of class `trida` opened from the menu: brought to the front when
// it is open, otherwise made by `vyrob(parent)` in the main window, entered
// under its class and listed with its caption. With `sKlici` (a book opened by
// its keys) the message panel shows while it opens and the window buttons are
// repainted when an open one comes to the front. Returns the window.
QWidget* OtevriOknoTridy(std::type_index trida, const QString& titulek, const std::function<QWidget*(QWidget*)>& vyrob,
                         bool sKlici);

// A module window opened from the menu (see OtevriOknoTridy).
template <class T>
T* OtevriOkno(const QString& titulek)
{
    return static_cast<T*>(OtevriOknoTridy(
        std::type_index(typeid(T)), titulek, [](QWidget* p) -> QWidget* { return new T(p); }, false));
}

// A window with keys (a book) opened from the menu, by reopening, or from
// another window's row: as OtevriOkno, made by `vyrob(parent)`, with the
// message panel shown while it opens, and then positioned on the record of the
// keys given (an empty key keeps the window's earlier one).
// T provides the key texts klic1..klic3 and NastKlice().
template <class T, class Vyrob>
T* OtevriOknoSKlici(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3,
                    Vyrob vyrob)
{
    struct Panel {
        explicit Panel(const QString& t) { UkazInfo1(1, t); }
        ~Panel() { UkazInfo1(2, QString()); }
    } panel(aText);
    T* okno = static_cast<T*>(OtevriOknoTridy(
        std::type_index(typeid(T)), aText, [&vyrob](QWidget* p) -> QWidget* { return vyrob(p); }, true));
    if (!aKlic1.isEmpty()) okno->klic1 = aKlic1;
    if (!aKlic2.isEmpty()) okno->klic2 = aKlic2;
    if (!aKlic3.isEmpty()) okno->klic3 = aKlic3;
    okno->NastKlice();
    return okno;
}

// The same for a window made by its plain constructor (books have their own,
// which makes them through the book base).
template <class T>
T* OtevriKnihu(const QString& aText, const QString& aKlic1 = {}, const QString& aKlic2 = {},
               const QString& aKlic3 = {})
{
    return OtevriOknoSKlici<T>(aText, aKlic1, aKlic2, aKlic3, [](QWidget* p) { return new T(p); });
}
