#pragma once
// Module windows for the tests of the window list: a plain module window that
// counts its activations and characters, and a book that positions itself on
// keys. They live in a namespace of their own so that they cannot collide with
// the real windows of the program library that carry the same class names.
#include <QString>
#include <QStringList>
#include "shared/context/seznamoken.h"

namespace zkousky {

// A window the test opens by hand; it keeps the test's own open flag and
// clears it when it is destroyed.
class TestOkno : public OknoModulu {
public:
    TestOkno(bool& otevreno, const QString& nazev, QWidget* parent) : OknoModulu(parent), otevreno_(otevreno)
    {
        setObjectName(nazev);
    }
    ~TestOkno() override { otevreno_ = false; }
    void FormActivate(QObject*) override { ++aktivace; }
    void FormKeyPress(QChar& key) override { znaky << key; }
    int aktivace = 0;
    QList<QChar> znaky;

private:
    bool& otevreno_;
};

// One class per "module": one open window each, held by the registry of open windows.
class TFormU13 : public OknoModulu {
public:
    explicit TFormU13(QWidget* parent) : OknoModulu(parent)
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

// A stand-in with the address book's window name.
class TFormH32 : public OknoModulu {
public:
    explicit TFormH32(QWidget* parent) : OknoModulu(parent) { setObjectName(QStringLiteral("FormH32")); }
};

} // namespace zkousky

using zkousky::TestOkno;
using zkousky::TFormH32;
using zkousky::TFormU13;
