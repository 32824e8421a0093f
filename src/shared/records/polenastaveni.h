#pragma once
// An edit of a settings window declared as a line of a table: on which tab and
// in which group it stands, its caption, the one-row table (the firm's or this
// workstation's) and the column it edits, and the kind of value it takes. The
// settings windows build their edits from such tables; what is here turns a
// column's value into the text its edit shows and a typed text back into the
// column's value, without any widget, so that the services that check and
// write the rows can use it too.
#include <QString>
#include <QVariant>
#include <cstdint>

class ParamRow;

// What an edit takes; it chooses the key filter, the check before saving and
// the value written into the row.
enum class DruhPole : uint8_t {
    Male,        // SMALLINT: whole numbers -32768 to 32767
    Cele,        // INTEGER
    Velke,       // BIGINT
    Desetinne,   // NUMERIC(18,4): an amount with up to four decimals
    Datum,       // DATE
    Text,        // VARCHAR / CHAR
    Velka,       // a text entered in capitals (currency and language codes, A/N flags)
    Memo,        // a text of several lines (BLOB SUB_TYPE TEXT)
    Zaskrtnuti,  // a check box kept as "A" / "N"
};

// Behaviour every settings window gives an edit beyond its kind. A table's own
// flags start at PrvniPriznakTabulky; their meaning is that table's.
enum PriznakPole : uint16_t {
    Zamcene = 1,    // read-only until Ctrl+F9 unlocks it; locked again when left
    JenCteni = 2,   // always read-only
    Ascii = 4,      // characters below 128 only
    PrvniPriznakTabulky = 8,
};

struct PoleNastaveni {
    const char* zalozka;      // tab caption
    const char* skupina;      // group caption within the tab
    const char* popis;        // label beside the edit
    char tabulka;             // '1' the firm's row, '2' this workstation's
    const char* sloupec;      // column, upper case
    DruhPole druh;
    uint16_t priznaky = 0;
    const char* jmeno = nullptr;   // object name of the edit when the window's behaviour refers to it
    uint16_t delka = 0;            // the most characters a text takes when fewer than its column holds (0: the column's)
};

// The text an edit shows for the row's value.
QString TextHodnoty(const PoleNastaveni& p, const ParamRow& r);

// A typed text read as the value of its column: the value, or why it is none
// (not a number, out of range, not a date). `nazev` names the edit in the message.
struct HodnotaPole {
    QVariant hodnota;
    QString chyba;
};
HodnotaPole PrectiHodnotu(const PoleNastaveni& p, const QString& text, const QString& nazev);
// Puts the value into the column. A text the column cannot hold would be cut
// (a folder or an account cut short names another one): the column keeps its
// value and the message says so; empty when the value went in.
QString ZapisHodnotu(ParamRow& radek, const PoleNastaveni& p, const QVariant& hodnota, const QString& nazev);

// An edit's typed text that differs from what was loaded, and the first such
// text a settings service does not take: its message and its edit.
struct ZmenaPole {
    const PoleNastaveni* pole = nullptr;
    QString text;
};
struct ChybaPole {
    QString zprava;
    const PoleNastaveni* pole = nullptr;
    explicit operator bool() const { return !zprava.isEmpty(); }
};
// The edit's caption as its messages name it: up to the hint in brackets.
QString NazevPole(const PoleNastaveni& p);
