#pragma once
// What the code-list window needs to know of a module's list: its tabs, the
// column layout, the values of a new row, the columns it hides and the Enter
// checks against other lists. Each module registers the rules of its own
// lists at start-up; the code-list window names no module table. A list
// without an entry has none of these rules.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class MemField;
class MemTable;

// When an Enter check applies.
enum class KdyKontrolaCiselniku {
    Vzdy,
    MimoCtvrtouZalozku,     // on every tab but the fourth
    NeprazdnyCiselnik,      // the list checked against has rows
    JednoducheUcetnictvi,
    PodvojneUcetnictvi,
};

// Enter in a column of a list checks the value against another code list
// (skipped when the firm database has no such list).
struct TKontrolaCiselniku {
    QString seznam;
    QString sloupec;
    QString ciselnik;
    QString klic;
    bool vynutit = false;   // an empty value is checked too, and a cancelled pick puts the old value back
    KdyKontrolaCiselniku kdy = KdyKontrolaCiselniku::Vzdy;
};

struct TPravidlaCiselniku {
    // Tabs: their captions, the tab shown first, and the column whose value
    // each tab filters by (no column: the tabs only choose the column layout).
    QStringList zalozky = {};
    int prvniZalozka = 0;
    QString poleZalozky = {};
    QStringList hodnotyZalozek = {};
    // The column layout by the tab shown (empty function: "A").
    std::function<QString(int zalozka)> varianta = {};
    // The sort keys of the tab shown ("A;B"; empty: the list's own).
    std::function<QString(int zalozka)> trideni = {};
    // The rows a tab shows, when the list has every column of `poleFiltru`.
    std::function<bool(const MemTable& radek, int zalozka)> radekNaZalozce = {};
    QStringList poleFiltru = {};
    // Whether "Vymazat" is offered on the tab shown (no function: left as it is).
    std::function<bool(int zalozka)> mazaniNaZalozce = {};
    // The list is numbered by a generator and its sort keys may repeat: a row
    // is read and written by its ID.
    bool podleId = false;
    // The item-tree panel shows left of the list's grid.
    bool stromPolozek = false;
    // The list holds the rows of every statement type: column TYP filters it
    // by the window's type, and a new row takes that type.
    bool podleTypuVykazu = false;
    // Values a new row starts with (a column the list lacks is left alone).
    std::vector<std::pair<QString, QString>> noveHodnoty = {};
    // Columns hidden on the tab shown.
    std::function<QStringList(int zalozka)> skryteSloupce = {};
    // A column whose new or changed value must not exist yet, and the look-up:
    // the message telling the value is taken, or empty when it is free.
    QString jedinecnySloupec = {};
    std::function<QString(const MemField& hodnota)> obsazeno = {};
    // Columns a row must have filled besides the key (the user is told which),
    // and those the tab shown requires as well.
    QStringList povinnaPole = {};
    std::function<QStringList(int zalozka)> povinnaPoleZalozky = {};
    // Columns a new row starts empty in, and those it starts empty in on the tab shown.
    QStringList prazdneNove = {};
    std::function<QStringList(int zalozka)> prazdneNoveZalozky = {};
    // The list's own check of a row before it is taken: the message when the
    // row does not hold together (the window shows it and aborts the post),
    // empty when it does.
    std::function<QString(const MemTable& radek)> kontrolaRadku = {};
    // What the list completes in a row before it is taken, after the checks
    // (`novy`: a row being entered): the message refusing the row (the window
    // shows it and aborts the post), empty when the row is taken.
    std::function<QString(MemTable& radek, bool novy)> doplnRadek = {};
    // The grid's popup menu offers "Naplnit podle osnovy" (filling the list
    // from the chart of accounts).
    bool naplnitPodleOsnovy = false;
    // The grid's popup menu offers "Export do CSV": the rows of `dotaz` go to
    // work/<soubor> under the program folder with the header line `hlavicka`;
    // `hotovo` opens the message naming the file. No query: no export.
    struct ExportCsv {
        QString dotaz = {};
        QString hlavicka = {};
        QString soubor = {};
        QString hotovo = {};
    } exportCsv = {};
};

// Gives the list these rules, replacing any it had.
void RegistrujCiselnik(const QString& tabulka, TPravidlaCiselniku pravidla);
// Takes the list's rules away.
void ZrusCiselnik(const QString& tabulka);
// The rules of the list (case-insensitive); the empty rules when it has none.
const TPravidlaCiselniku& PravidlaCiselniku(const QString& tabulka);

// Adds an Enter check after the ones the list has (one registration per check).
void RegistrujKontroluCiselniku(TKontrolaCiselniku kontrola);
// The registered Enter checks in the order of registration.
const std::vector<TKontrolaCiselniku>& KontrolyCiselniku();
