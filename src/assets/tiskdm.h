#pragma once
// The data of the small-asset prints without widgets: the overview or
// inventory list of cards by the print dialog's choices, a movement document,
// and the cards with their movements; the texts the templates print beside them.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace db { class Transaction; }
class MemTable;

// What the dialog "Tisk přehledu majetku" chose; an end of a range empty (0) when not given.
struct VolbySeznamuDM {
    QString seznam1, seznam2, druh1, druh2, stred1, stred2, anal1, anal2;
    qint64 invCis1 = 0, invCis2 = 0, odp1 = 0, odp2 = 0;
    QDate datum1, datum2;        // acquired from / to
    QDate datSplat1;             // the state as of the day
    QString znak;                // marks, comma-separated
    int prehled = 0;             // "Za firmu", "Za odpovědnostní místa", "Za střediska", "Za střediska, analytiku", "Seznam s poznámkou"
    int trideni = 0;             // "Inventárních čísel", "Názvu majetku", "Odpovědnostních míst", "Středisek", "Středisek, analytiky"
    bool vcetneVyrazenych = false;
    bool inventarni = false;
    bool komise = false;
    std::vector<qint64> oznacene;   // only these cards when not empty ("Jen označené")
};

// The cards of the overview, every value bound; the marks one parameter each.
void NactiSeznamDM(db::Transaction& t, const VolbySeznamuDM& v, MemTable& radky);
// The template: the first six characters of `zvolena`, the variant (3 with
// the committee, 2 an inventory list, else 1) and the overview's number.
QString SablonaSeznamuDM(const VolbySeznamuDM& v, const QString& zvolena);
// The texts beside the rows: the inputs in their order, then the committee.
QStringList ParametrySeznamuDM(const VolbySeznamuDM& v, const QStringList& komise);
// The committee of the small-asset parameters.
QStringList KomiseDM(db::Transaction& t);
// The lines of one movement document with the residual value written off.
void NactiDokladDM(db::Transaction& t, qint64 doklad, MemTable& radky);
// The first document of the card with the change (Z or V); 0 when none.
qint64 DokladKartyDM(db::Transaction& t, qint64 invCis, const QString& zmena);
// The movements of the cards joined with the cards and their kinds.
void NactiKartyDM(db::Transaction& t, const std::vector<qint64>& karty, MemTable& radky);
