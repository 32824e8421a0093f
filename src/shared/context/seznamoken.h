#pragma once
// The window list of the main window: up to 15 module windows docked in the
// main window's central area, in the order they were opened, each with its
// activation rank (1 = in front). It drives the "Okno" menu, the 15 window
// buttons and the main caption.
//
// A module window is a QWidget docked into the main window's plocha(). Each module
// window class has one global instance and one open flag:
//
//     QPointer<TFormU13> FormU13;   bool FormU13Open = false;
//
//     class TFormU13 : public OknoModulu {
//     public:
//         explicit TFormU13(QWidget* parent) : OknoModulu(FormU13Open, parent) {
//             setObjectName(QStringLiteral("FormU13")); ... }
//     };
//
// The menu opens it with OtevriOkno(FormU13, FormU13Open, "Faktury vystavené")
// (or OtevriKnihu for a book); OknoModulu's destructor takes it out of the list
// and clears the flag. A window that does not derive from OknoModulu must call
// OdeberOkno(this) and clear its flag in its own destructor.
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QWidget>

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

// ---- module windows
// Optional base of module windows: takes the window out of the list and clears
// its open flag when it is destroyed; offers the activation and character
// handlers that the list and the main window call.
class OknoModulu : public QWidget {
public:
    explicit OknoModulu(bool& otevreno, QWidget* parent = nullptr);
    ~OknoModulu() override;
    // Runs each time the list brings the window to the front (sender = the main window).
    virtual void FormActivate(QObject* sender);
    // Characters the main window forwards (Ctrl+Enter as character 10).
    virtual void FormKeyPress(QChar& key);

private:
    bool& otevreno_;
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

// A module window opened from the menu: brought to the front when its open
// flag is set, otherwise created in the main window, flagged and registered
// with its caption.
template <class T>
T* OtevriOkno(QPointer<T>& okno, bool& otevreno, const QString& titulek)
{
    // An instance no longer listed was released for a sixteenth window and
    // waits for its destruction: it goes now, and the window opens afresh.
    if (okno && PoziceOkna(okno.data()) == 0) delete okno.data();
    if (otevreno && okno) {
        AktivujOkno(PoziceOkna(okno.data()));
        return okno.data();
    }
    okno = new T(PlochaOken());
    otevreno = true;
    RegistrujOkno(okno.data(), titulek);
    return okno.data();
}

// A window with keys (a book) opened from the menu, by reopening, or from
// another window's row: as OtevriOkno, made by `vyrob(parent)`, with the
// message panel shown while it opens, and then positioned on the record of the
// keys given (an empty key keeps the window's earlier one).
// T provides the key texts klic1..klic3 and NastKlice().
template <class T, class Vyrob>
T* OtevriOknoSKlici(QPointer<T>& reference, bool& aOpen, const QString& aText, const QString& aKlic1,
                    const QString& aKlic2, const QString& aKlic3, Vyrob vyrob)
{
    struct Panel {
        explicit Panel(const QString& t) { UkazInfo1(1, t); }
        ~Panel() { UkazInfo1(2, QString()); }
    } panel(aText);
    // An instance no longer listed was released for a sixteenth window and
    // waits for its destruction: it goes now, and the window opens afresh.
    if (reference && PoziceOkna(reference.data()) == 0) delete reference.data();
    if (aOpen && reference) {
        AktivujOkno(PoziceOkna(reference.data()));
        if (Otevri2()) AktBtn();
    } else {
        reference = vyrob(PlochaOken());
        aOpen = true;
        RegistrujOkno(reference.data(), aText);
    }
    if (!aKlic1.isEmpty()) reference->klic1 = aKlic1;
    if (!aKlic2.isEmpty()) reference->klic2 = aKlic2;
    if (!aKlic3.isEmpty()) reference->klic3 = aKlic3;
    reference->NastKlice();
    return reference.data();
}

// The same for a window made by its plain constructor (books have their own,
// which makes them through the book base).
template <class T>
T* OtevriKnihu(QPointer<T>& reference, bool& aOpen, const QString& aText, const QString& aKlic1 = {},
               const QString& aKlic2 = {}, const QString& aKlic3 = {})
{
    return OtevriOknoSKlici(reference, aOpen, aText, aKlic1, aKlic2, aKlic3, [](QWidget* p) { return new T(p); });
}
