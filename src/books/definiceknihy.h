#pragma once
// The definition of a book, readable without any window: the list's query and
// keys from HCQ1, the search fields (HCF3), the sort orders (HCF4) and the
// filter conditions (HCF5) of the system database, the user's own condition
// (H019 of the firm database), and the rules its table's module registered.
#include <QString>
#include "platform/fixedtext.h"

// One search field or sort order of a book.
struct TF3Param { FixedText<30> Nazev; FixedText<40> Popis; };
// One filter condition of a book with the bounds the user entered.
struct TZadaniF5 { int Typ = 0; FixedText<30> Popis; FixedText<100> Nazev; QString Min, Max; };

struct TDefiniceKnihy {
    FixedText<4> Tabulka;      // the table code that names the book everywhere
    FixedText<4> TabPohl;      // the table the list reads (after FROM), where deletes go
    QString TabKeyF;           // the key columns "A;B;C"
    QString Q1dotaz;           // the list's SELECT without conditions and order
    QString Q1where;           // the definition's own condition
    QString Q1uzivp;           // the user's own condition; a leading "#" switches it off
    QString Q1order;           // the order of the list
    QString Q1obnov;           // the statement that re-reads one row
    QString klic1a, klic1b, klic1c;   // the key columns
    int pklic = 1;             // how many key columns there are
    QString nazevKnihy2;       // the book's name
    TF3Param f3param[16];      // search fields 1..15
    int f3pocet = 0;
    TF3Param f4param[16];      // sort orders 1..15
    int f4pocet = 0;
    TZadaniF5 f5par[21];       // filter conditions 1..20
    int f5poc = 0;

    // The query definition named `kodNaz` (the first row of the table when none
    // has that name); zpus 0 also takes its condition, order, keys and name.
    // Then the user's own condition. Failures go to the application log.
    void Query1InitA(const QString& kodNaz, int zpus);
    // The whole list definition: the query, the rule of the user's condition,
    // the table read, the keys and the refresh statement.
    void NactiDefiniciKnihy();
    // The search fields, sort orders and filter conditions.
    void NactiPoleF3();
    void nactiPoradi();
    void NactiPodminkyF5();
};
