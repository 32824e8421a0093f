#pragma once
// The selection query of a book's filter: the key columns of the book's table
// for the rows that meet the typed conditions, with every typed value bound as
// a parameter (never pasted into the SQL text).
#include <QString>
#include <utility>
#include <vector>

struct TZadaniF5;

struct TDotazF5 {
    QString sql;
    std::vector<std::pair<QString, QString>> parametry;   // name, value (the server converts it)
};

// What the query is built from. `podminky` points at conditions 1..`pocet`
// (index 0 unused), as the book keeps them.
struct TVstupF5 {
    QString tabulka;       // the book's table code
    QString klice;         // the key columns joined by ","
    const TZadaniF5* podminky = nullptr;
    int pocet = 0;
    int kod = 11;          // the filter dialog's result code
    QString sqlUzivatele;  // the administrator's own SQL condition
    QString sql3;          // the condition of "Vynechat AKCE"
    QString w2;            // the book's fixed condition
    bool zakladni = false; // the basic filter is on
    QString w1;            // the basic filter
};

// Throws std::invalid_argument when a column of the definitions is no identifier.
TDotazF5 SestavDotazF5(const TVstupF5& v);
