#pragma once
// The rights of one user without widgets: the refused main-menu commands and
// book actions with the book's fixed condition (the open firm's H012 and
// H019), the firms the user may not open (H013) and the users each
// workstation offers at login (H008), both of the system database. Only
// refusals are stored: a right without a row is allowed. Every write checks
// the administrator's right itself and runs through the piece-of-work runner;
// the window TFormH07 only shows and edits.
#include <QList>
#include <QString>
#include <QStringList>
#include "books/provadecukonu.h"

namespace db { class Database; class Transaction; }

// A main-menu command of the rights catalogue: its number (100 × group + code),
// group and code, the captions of its menu and item (the window fills them
// from the main menu) and "A" or "N".
struct TPravoMenu {
    int id = 0;
    QString tabulka, kod, menu1, menu2, pravo = QStringLiteral("A");
};

// A book of the rights catalogue with its four actions (new entry, print,
// correction, cancellation; "A" or "N") and the user's fixed condition.
struct TPravoKnihy {
    int id = 0;
    QString tabulka, nazev;
    QString f2 = QStringLiteral("A"), f6 = QStringLiteral("A"), f9 = QStringLiteral("A"), fx = QStringLiteral("A");
    QString podminka;
};

// A firm of the installation and whether the user may open it.
struct TPravoFirmy {
    int cisFir = 0;
    QString nazev, pravo = QStringLiteral("A");
};

// A workstation and the users (numbers joined by ",") it offers at login.
struct TSeznamPC {
    int cisloPC = 0;
    QString seznam;
};

class TSluzbaPravUzivatelu {
public:
    TSluzbaPravUzivatelu(db::Database& sys, db::Database& data) : sys_(sys), data_(data) {}

    static constexpr int kDelkaPodminky = 300;
    static constexpr int kDelkaSeznamuPC = 40;

    // The catalogue's menu commands with the user's refusals of the open firm,
    // in the order of their numbers.
    QList<TPravoMenu> NactiPravaMenu(int cu) const;
    // The catalogue's books (those of the book list) with the user's refused
    // actions and conditions, in the order of the book list.
    QList<TPravoKnihy> NactiPravaKnih(int cu) const;
    // Every firm of the installation with the user's refusals, by number.
    QList<TPravoFirmy> NactiPravaFirem(int cu) const;
    // The workstation lists by workstation number.
    QList<TSeznamPC> NactiPravaPC() const;

    // Replace the user's menu rows (the book rows stay) / book rows and
    // conditions (the menu rows stay) / firm refusals / every workstation's
    // list. Each is one piece of work; a refused check writes nothing.
    TVysledekUkonu ZapisPravaMenu(int cu, const QList<TPravoMenu>& prava) const;
    TVysledekUkonu ZapisPravaKnihy(int cu, const QList<TPravoKnihy>& prava) const;
    TVysledekUkonu ZapisPravaFirmy(int cu, const QList<TPravoFirmy>& prava) const;
    TVysledekUkonu ZapisPravaPC(const QList<TSeznamPC>& seznamy) const;

    // The check of a book's condition against the columns of its table:
    // empty when it passes (an empty one and one put aside with "#" pass),
    // otherwise the message. Only names of the table's columns, literals,
    // comparisons and a few functions may appear.
    static QString KontrolaPodminky(const QString& podminka, const QStringList& sloupce);
    // The column names of `tabulka` in the open firm (upper case).
    QStringList SloupceTabulky(const QString& tabulka) const;

private:
    // The condition tried on its table in `t`; the message when the server refuses it.
    static QString ZkusPodminku(db::Transaction& t, const QString& tabulka, const QString& podminka);
    db::Database& sys_;
    db::Database& data_;
};

// The books offered on the book-rights page: number, table and name.
struct TKnihaPrav {
    int id;
    const char* tabulka;
    const char* nazev;
};
const QList<TKnihaPrav>& KnihyPrav();
