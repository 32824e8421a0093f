#pragma once
// The documents a partner firm sent us, without widgets: the partner's way of
// receiving documents of a book type and its receiving folder (HP05), and the
// head files waiting there — the names that begin with the book type and "1"
// ("FV1_…", "SD1_…"); the lines files ("…2_…") are not listed. A folder that
// is not set or does not exist lists nothing and is named in `chyba`.
#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Transaction; }

namespace stock {

struct DokladyPartnera {
    QString partner;        // the partner's short name
    int zpusob = 0;         // the receiving method; 0: no receiving set up
    QString slozka;         // the receiving folder
    QStringList soubory;    // the head files found, full paths, by name
    QString chyba;          // why the folder lists nothing
    // "Nalezeny doklady (n) !" or "Nebyl nalezen žádný doklad"; empty without receiving
    QString stav() const;
};

// `nazevDO` empty: the one partner that receives the book type, or the one
// `vyberPartnera` picks of several (an empty answer: none). The book type is
// compared in upper case.
DokladyPartnera PrijemPF(db::Transaction& t, const QString& nazevDO, const QString& typKnihy,
                         const std::function<QString(const QStringList& partneri)>& vyberPartnera = {});

} // namespace stock
