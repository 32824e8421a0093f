#pragma once
// What the parts of the tyre side share: the panel's edits and boxes bound to
// the item row and the price table, and the helpers that read and write them.
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <vector>
#include "platform/memtable/memtable.h"
#include "stock/polozky/pneusf1.h"

namespace stock::pneu {

// The four label fields of the price table, in the order of the label text.
inline const char* const kStitek[4] = {"TRIDAUSPORYPALIVA", "TRIDAPRILNAVOSTI", "UROVENHLUKU", "UROVENHLUKUDB"};

bool upravuje(const MemTable& t);
// A field's text, empty when the table is closed, empty or has no such field.
QString text(const MemTable& t, const QString& pole);
// Sets a text field of the item row (already in editing); an empty text clears it.
void nastav(MemTable& t, const QString& pole, const QString& hodnota);
// The price table's one row takes a value (edited and posted).
void nastavCeny(MemTable& ceny, const QString& pole, const QVariant& hodnota);
// The label fields joined (the variants' EUstitek) and back from a label text.
QString stitek(const MemTable& ceny);
void rozlozStitek(MemTable& ceny, const QString& stitek);
// Stat1 is a tyre group.
bool jePneu(const QString& stat1);

}   // namespace stock::pneu

namespace stock {

class PneuFiltr;

// The state of the tyre side (PneuSF1's private part, reachable by the
// panel's helpers).
struct PneuStav {
    PneuStav(PneuSF1* owner, HostitelPneu& host);
    ~PneuStav();
    PneuSF1* ja;
    HostitelPneu& h;
    QPointer<QWidget> panel;
    // An edit of the panel, bound to a column of the item row or of the price table.
    struct Vazba {
        QLineEdit* e = nullptr;
        bool ceny = false;
        QString sloupec;      // the column bound now ("DISK" binds three edits to INFO1)
        QString vlastni;      // the column the edit is made for
        int posun = 0;        // typing this many characters moves on
        bool velka = false;   // upper case
    };
    std::vector<Vazba> pole;
    QCheckBox *xl = nullptr, *ms = nullptr, *pmsf = nullptr, *nvo = nullptr, *samo = nullptr, *potl = nullptr,
              *snih = nullptr, *led = nullptr;
    PneuFiltr* filtr = nullptr;
    QString vstup;          // the value of the edit when it was entered
    bool zPanelu = false;   // the field left is the panel's own edit
    bool ukazuje = false;   // the panel is being filled from the rows
    struct Pozorovatel;
    std::unique_ptr<Pozorovatel> pozorovatel;

    void postav();
    // The edits show the rows' values (a typed edit keeps its cursor).
    // `vse`: also the edit that has the focus.
    void ukaz(bool vse = false);
    Vazba* vazba(const QObject* o);
    QLineEdit* edit(const QString& sloupec) const;
    void opusteno(Vazba& v);
    void prevezmi(Vazba& v, const QString& t);
    void dalsi(QWidget* w);
    void zaskrtnuto(QCheckBox* b);
    void navazDisk(bool disk);
};

struct PneuSF1::Private : PneuStav {
    using PneuStav::PneuStav;
};

}   // namespace stock
