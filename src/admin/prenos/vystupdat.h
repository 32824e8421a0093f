#pragma once
// The output of a file or queued batch: the documents of one kind selected
// for a node, then written in one piece of work — numbered from the kind's
// series, marked as sent (BP), journalled in H081 and either queued in HP01
// for the online transfer or written as batch files into the node's folder.
// The files are written under a temporary name inside the work and put in
// place only after the commit (DokonciSoubory); what a kill leaves half done
// is finished or removed by UklidSlozky from the journal.
#include <QString>
#include <QStringList>
#include <vector>
#include "admin/prenos/davkyprenosu.h"
#include "books/sluzbaknihy.h"

namespace db { class Transaction; }

struct TRadekVyberu {
    QStringList klic;    // the key values in the kind's key order
    QString protokol;    // the row's protocol line
};

struct TVyberDavky {
    const TDruhDavky* druh = nullptr;
    int proUzel = 0;
    QString nazevProUzlu, zpusob, slozka;   // zpusob: the node's rule for the kind's table
    bool souborova() const { return zpusob == QLatin1String("3"); }
    bool oznacene = false;                  // the marked documents of the stock document book
    std::vector<TRadekVyberu> radky;
    qint64 nahled = 0;                      // the next number of the series, not reserved
};

// A written batch: its number, protocol and files.
struct TZapsanaDavka {
    qint64 davka = 0;
    QString protokol;
    QStringList docasne;   // the files written under their temporary names, the list last
    QString pripona;       // the temporary names' suffix
};

class TVystupDat {
public:
    // The rows of kind `druh` for node `proUzel`: the documents not sent yet
    // (BP 'N'), or exactly the marked documents `oznacene` of a stock document
    // batch, each number bound. Throws TChybaKnihy for an unknown kind or node.
    static TVyberDavky Vyber(db::Transaction& tr, const QString& druh, int proUzel, int mistniUzel,
                             const QStringList& oznacene = {});
    // The stock control copy SK11 refilled with the cards of the local
    // warehouses (SC04 UZEL the local node), as one piece of work.
    static TUkonKnihy UkonKontrolnihoStavu(int mistniUzel);
    // The protocol's selection line.
    static QString RadekVyberu(const TKontextPrenosu& k, int pocet);
    // The write of the selected batch with the protocol the user saw (and
    // may have added to) as one piece of work; `vysledek` is filled by it.
    static TUkonKnihy Zapis(const TVyberDavky& v, const QString& protokol, const TKontextPrenosu& k, TZapsanaDavka& vysledek);
    // After the commit: the files put in place, the accompanying list last.
    static bool DokonciSoubory(TZapsanaDavka& d, QString* chyba = nullptr);
    // After a failed write: its temporary files removed.
    static void ZahodSoubory(TZapsanaDavka& d);
    // The temporary files a kill of this workstation left in `slozka`: those
    // of a batch the journal holds as sent are put in place, the others
    // removed. Files another node or workstation is writing are not touched.
    static int UklidSlozky(db::Transaction& tr, const QString& slozka, const TKontextPrenosu& k);
    // The suffix of the temporary names of the writer `k`.
    static QString PriponaRozpracovane(const TKontextPrenosu& k)
    {
        return QStringLiteral(".u%1s%2.tmp").arg(k.uzel).arg(k.stanice);
    }
};
