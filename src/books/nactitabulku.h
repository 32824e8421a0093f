#pragma once
// The background loader of a book's list: fetches the rest of the rows on a
// thread of its own while the user types into the search dialog.
#include <QPointer>
#include <QThread>

class TSeznamKnihy;

// The program-wide busy flag: true while a loader is fetching.
bool NacitaniBezi();
void NastavNacitani(bool bezi);

class TNactiTabulku : public QThread {
    Q_OBJECT
public:
    // Created unstarted; frees itself when it ends. `pf3handle` refers to the
    // book's search-dialog member, read when the fetch ends.
    TNactiTabulku(TSeznamKnihy* dataSet, QPointer<QObject>* pf3handle);

    TSeznamKnihy* DataSet1;
    QPointer<QObject>* Pf3handle;

protected:
    void run() override;   // Execute
};
