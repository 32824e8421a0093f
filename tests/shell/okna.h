#pragma once
// Module windows for the tests of the window list: a plain module window that
// counts its activations and characters, and a book that positions itself on keys.
#include <QString>
#include <QStringList>
#include "shared/context/seznamoken.h"

class TestOkno : public OknoModulu {
public:
    TestOkno(bool& otevreno, const QString& nazev, QWidget* parent)
        : OknoModulu(otevreno, parent)
    {
        setObjectName(nazev);
    }
    void FormActivate(QObject*) override { ++aktivace; }
    void FormKeyPress(QChar& key) override { znaky << key; }
    int aktivace = 0;
    QList<QChar> znaky;
};

// One class per "module": one instance and one open flag each.
class TFormU13 : public OknoModulu {
public:
    static inline bool otevreno = false;
    explicit TFormU13(QWidget* parent) : OknoModulu(otevreno, parent)
    {
        setObjectName(QStringLiteral("FormU13"));
        ++vytvoreno;
    }
    void NastKlice()
    {
        polohy << klic1 + QStringLiteral("|") + klic2 + QStringLiteral("|") + klic3;
        panelPriPolohovani = panelViditelny();
    }
    static bool panelViditelny();
    QString klic1, klic2, klic3;
    QStringList polohy;
    bool panelPriPolohovani = false;
    static inline int vytvoreno = 0;
};

// A stand-in with the address book's window name; a namespace of its own keeps
// it apart from the real address book of the program library.
namespace zastupci {
class TFormH32 : public OknoModulu {
public:
    static inline bool otevreno = false;
    explicit TFormH32(QWidget* parent) : OknoModulu(otevreno, parent)
    {
        setObjectName(QStringLiteral("FormH32"));
    }
};
} // namespace zastupci
using zastupci::TFormH32;
