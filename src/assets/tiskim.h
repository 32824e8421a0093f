#pragma once
// The data of the register's asset lists without widgets: the rows of the
// list, overview or inventory list, from the register or from the snapshot of
// an earlier month, and the texts the templates print beside them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace db { class Transaction; }
class MemTable;

// What the dialog of the asset lists chose.
struct VolbySeznamuIM {
    enum Pohled { Prehled = 0, Inventarni = 1, SPoznamkou = 2 };
    enum Trideni { PodleInvCisel = 0, PodleDruhu = 1, PodleSkupin = 2, PodleStredisek = 3, PodleOdpMist = 4, PodleNazvu = 5 };
    int pohled = Prehled;
    int trideni = PodleInvCisel;
    int obdobi = 0;                  // the state at the end of this period (the register's current one: the register)
    std::vector<qint64> oznacene;    // only these cards when not empty
    bool jenSoucty = false;
    bool komise = false;
    // ranges, each end empty when not given: inventory numbers, kinds, groups,
    // inclusion dates, centres, analytics, outputs, responsible places, disposal dates
    QString invCis1, invCis2, druh1, druh2, odpSkup1, odpSkup2, stred1, stred2, anal1, anal2, vykon1, vykon2, odpMisto1, odpMisto2;
    QDate datum1, datum2, datSplat1, datSplat2;
};

// The names of the inventory committee from the asset parameters.
QStringList KomiseIM(db::Transaction& t);

// The register's period and whether the month's depreciation has been claimed.
struct StavRegistruIM {
    int rok = 0, mes = 1;
    bool uplatneno = false;
    int obdobi() const { return rok * 100 + mes; }
};

// The period asked for made valid: a later period or one of another year
// gives the current one and the message the user is told (empty when valid).
int PlatneObdobiSeznamu(int obdobi, const StavRegistruIM& r, QString& zprava);

// Fills `radky` with the cards of the list (the snapshot at the start of the
// month after a past period); the inventory list only the cards in use.
void NactiSeznamIM(db::Transaction& t, const VolbySeznamuIM& v, const StavRegistruIM& r, MemTable& radky);

// The template of the list by the choices, the chosen one when none applies.
QString SablonaSeznamuIM(const VolbySeznamuIM& v, const QString& zvolena);

// The texts printed beside the rows, from the third on: the period, the three
// column titles of the month, sixteen ranges, the group words and the
// inventory committee (`komise`: its three names).
QStringList ParametrySeznamuIM(const VolbySeznamuIM& v, const StavRegistruIM& r, const QStringList& komise);

// ---- the protocol of a movement document

// The lines of document `doklad` (only the card's line when `invCis` > 0) with
// their card's values and the names beside them.
void NactiDokladIM(db::Transaction& t, qint64 doklad, qint64 invCis, MemTable& radky);
// The texts after the firm: the title by the movement kind, three column
// captions and, for an inclusion, the table of the card's years with their
// tax and accounting depreciation.
QStringList ParametryDokladuIM(db::Transaction& t, int dp, qint64 invCis);

// ---- the overview of changes or depreciation

struct VolbyZmenIM {
    enum Druh { Zmeny = 0, Odpisy = 1 };
    int druh = Zmeny;
    int trideni = 0;                 // inventory numbers, kinds, groups, centres
    QDate datum1, datum2;
    int obdobi1 = 0, obdobi2 = 0;
    QString dp1 = QStringLiteral("10"), dp2 = QStringLiteral("69");
    QString druh1, druh2, stred1, stred2;
};
void NactiZmenyIM(db::Transaction& t, const VolbyZmenIM& v, MemTable& radky);
// "TIMDOK" + the kind + 2 and the order + 1.
QString SablonaZmenIM(const VolbyZmenIM& v);
QStringList ParametryZmenIM(const VolbyZmenIM& v, const StavRegistruIM& r);

// ---- asset cards

// The cards as at the end of `obdobi` (the register's period: the register,
// else the snapshot of the following month).
void NactiKartyIM(db::Transaction& t, const std::vector<qint64>& karty, int obdobi, const StavRegistruIM& r, MemTable& radky);
// A period asked for the card print made valid: the current one when it is none.
int PlatneObdobiKarty(int obdobi, const StavRegistruIM& r);
