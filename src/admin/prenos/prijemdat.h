#pragma once
// The input of file batches: the accompanying lists waiting in a node's
// folder, and the application of one batch to the local firm database as one
// piece of work — for stock documents the received documents replace the
// local ones with their lines and serial numbers, missing items and partners
// are added, existing ones kept — with the batch's journal row. A batch for
// another node, a batch received already, and a batch whose files are not
// those its accompanying list names are refused before anything is written.
#include <QString>
#include <QStringList>
#include <vector>
#include "admin/prenos/davkyprenosu.h"
#include "books/sluzbaknihy.h"

class TPrijemDat {
public:
    // The batches of kind `druh` in `slozka`, by number. A list that does not
    // read is left out (its file and reason in `vynechane`). A folder that is
    // not there throws TChybaKnihy.
    static std::vector<TPruvodka> NactiPruvodky(const QString& slozka, const QString& druh, QStringList* vynechane = nullptr);
    // The batch's protocol file as text (empty when there is none).
    static QString Protokol(const TPruvodka& p, const QString& slozka);
    // The application as one piece of work; `zprava` gets the message of
    // the batch applied.
    static TUkonKnihy Prijem(const TPruvodka& p, const QString& slozka, const QString& protokol, const TKontextPrenosu& k,
                             QString& zprava);
};
