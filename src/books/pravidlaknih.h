#pragma once
// The rules of the books' tables, kept by table code. The book base consults
// them and knows no module: every module registers the rules of its own tables
// (the shell's start-up calls each module's registration), and a test registers
// those of its own sample book.
//
// A table without an entry has none of the rules: no basic filter, no fixed
// condition, no refresh statement.
#include <QString>
#include <QStringList>
#include <functional>

// What a basic-filter rule works with and gives back when a book is created.
struct TZakladniFiltr {
    // In: the days from the end of the stock year to today when the firm's
    // accounting year is an archive year, otherwise 0; the day windows of the
    // filters reach back from there.
    qint64 posunDnu = 0;
    // Out: the basic filter, switched on and off by "Základní ...".
    QString f5editW1;
    // Out: the fixed working condition, always applied.
    QString f5editW2;
    // In: the book's order from its definition; a rule may replace it.
    QString Q1order;
    // Out: the statement that counts the book's rows; empty counts the list's own rows.
    QString pocetVet;

    // `dnu` days back from today, moved by the archive offset, as the number written into a filter.
    QString dnuZpet(qint64 dnu) const { return QString::number(posunDnu + dnu); }
};

struct TPravidlaKnihy {
    // Builds the basic filter and the fixed condition (and may replace the
    // order and the row count) once, when the book is created.
    std::function<void(TZakladniFiltr&)> zakladniFiltr = {};
    // The statement that re-reads one row of the list (":OLD_" + key column
    // parameters carry the keys the row had before an update).
    QString obnov = {};
    // Adjusts the user's own condition of the book after it was read.
    std::function<void(QString& Q1uzivp)> podminkaUzivatele = {};
    // A condition added to the list at every opening (after the basic filter,
    // the fixed condition and the descendant's condition, before the user's own);
    // an empty answer adds nothing.
    std::function<QString()> podminkaSeznamu = {};
    // The order as written into the list's statement (for example with the
    // table alias the statement needs).
    std::function<QString(const QString& Q1orderX)> poradiSeznamu = {};
    // A new entry started on a page after the detail page stays on that page
    // (otherwise the entry moves to the detail page).
    bool zapisNaStrance = false;
    // Of a table shown as a book's detail variant: the condition added to the
    // variant's statement (given in upper case); an empty answer adds nothing.
    std::function<QString(const QString& dotazVarianty)> podminkaVarianty = {};
    // Tables whose rows under the book's keys a correction rewrites with its
    // row (a document's lines): checked with it against another
    // workstation's change since F9.
    QStringList radkyOpravy = {};
    // The caption of the book's own filter switch in its settings dialog; no
    // function: the book has no such filter and the switch stays hidden.
    std::function<QString()> textFiltruKnihy = {};
};

// Gives the table these rules, replacing any it had (registering again is harmless).
void RegistrujKnihu(const QString& tabulka, TPravidlaKnihy pravidla);
// Takes the table's rules away.
void ZrusKnihu(const QString& tabulka);
// The rules of the table; nullptr when it has none. The pointer is valid until
// the table's rules are registered again or taken away.
const TPravidlaKnihy* PravidlaKnihy(const QString& tabulka);
