#pragma once
// What the transfer window reads and sets up, without widgets: its lists of
// kinds and nodes, a node's rule and folder, the selection and the listing of
// batches, the comparisons with their second attachment, the node's
// generators and the transfer account.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>
#include "admin/prenos/porovnani.h"
#include "admin/prenos/prijemdat.h"
#include "admin/prenos/vystupdat.h"

namespace db { class Database; struct ServiceLogin; }

struct TPolozkaH11 {
    QString kod, text;
};

class TSluzbaH11 {
public:
    // The kinds offered (HP03 VYSTUP 'A' by PORADI) and the other nodes, "<UZEL> - <NAZEV>".
    static std::vector<TPolozkaH11> Druhy();
    static std::vector<TPolozkaH11> Uzly(int mistniUzel);
    // The node's rule for a table (HP02.ZPUSOB), empty when it has none.
    static QString Zpusob(const QString& tabulka, int uzel);
    // The node's folder as stored (ADRES_OUT) and as used.
    static QString AdresOut(int uzel);
    // What a kill of this workstation left half written in the node's folder, finished or removed.
    static void UklidSlozky(const QString& slozka, const TKontextPrenosu& k);
    static TVyberDavky Vyber(const QString& druh, int proUzel, int mistniUzel, const QStringList& oznacene);
    // The node of a warehouse (SC04.UZEL) and its name.
    static int UzelSkladu(int sklad, QString* nazev = nullptr);
    // The comparison with `jinde` (a second attachment) or the local control copies.
    static TVysledekPorovnani Porovnej(TDruhPorovnani druh, db::Database* jinde, int sklad, const QDate& od, const QDate& doDne);
    // The other node's firm database attached with the program's own account; throws db::DbError.
    static std::unique_ptr<db::Database> PripojUzel(const QString& server, const QString& databaze);
    // The transfer account added through the server's services (unless it is
    // there) and given its rights by the script `skript`; only for the
    // administrator (`spravce`). The messages for the user, in order.
    static QStringList PridejUcetPrenosu(const db::ServiceLogin& login, bool spravce, const QString& skript);
};
