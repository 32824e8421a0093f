#pragma once
// The user guide's chapters kept in the system database (HS21), without
// widgets. A chapter whose text is still empty is read from its file in the
// program folder's kapitoly/ ("<NAZEVS>.md", or ".html") when the window
// opens; a chapter whose file is missing stays empty and is tried again at
// the next opening. The texts read go in as one piece of work.
#include <QList>
#include <QString>

namespace db { class Database; }
struct TVysledekUkonu;

struct TKapitolaDokumentace {
    int id = 0;
    int kapitola = 0;
    QString popis, nazevS, text;
    // HTML when the stored text begins with a tag, Markdown otherwise.
    bool jeHtml() const;
};

class TSluzbaDokumentace {
public:
    // `slozkaKapitol` the folder of the chapter files (ends with "/").
    TSluzbaDokumentace(db::Database& sys, const QString& slozkaKapitol);

    // The empty chapters filled from their files, one piece of work.
    TVysledekUkonu NactiKapitoly() const;
    // Every chapter by its number. Throws db::DbError.
    QList<TKapitolaDokumentace> Kapitoly() const;
    // The file of a chapter's name in the folder; empty when there is none or
    // the name is no plain file name (a stored name never leads out of the folder).
    static QString SouborKapitoly(const QString& slozka, const QString& nazevS);

    // The text as the system database's code page keeps it: a character it
    // lacks (an arrow, a sign) becomes its character reference, which both
    // Markdown and HTML show as the character.
    static QString TextProDatabazi(const QString& text);

private:
    db::Database& sys_;
    QString slozka_;
};
