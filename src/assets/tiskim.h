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
};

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
