#pragma once
// The receiving half of a transfer into a warehouse of another node that is
// served by batches (SC04 PRENOS 3) is queued for that node: a numbered batch
// (series "XD", book 1), one row of the node change queue HP01 naming the
// receiving half, and the batch journal row H081 with its protocol. Inside the
// writer's transaction, this year's database only.
#include <QDateTime>
#include <QString>
#include "platform/currency.h"
#include "stock/pohyb/kontextzapisu.h"

namespace stock::pohyb {

// Nothing when the target warehouse S091 PSKL is not served by batches.
// A series "XD" that gives no number stops the write (TOdmitnutiUkonu).
void ZapisDavkuPrevodky(KontextZapisu& k);

// The batch protocol: what was queued, for the people of both nodes.
struct PrevodkaDavky {
    QDateTime cas;             // the moment of writing
    int64_t davka = 0;
    int sklad = 0, uzel = 0;   // the target warehouse and its node
    bool oprava = false;       // a corrected transfer
    int64_t dokladPP = 0;      // the receiving half
    QDate datum;
    QString dp, nazev;         // the receiving half's movement type and partner text
    int64_t doklad = 0;        // the issuing half
    Currency faktCelk;
};
QString ProtokolDavky(const PrevodkaDavky& d);

} // namespace stock::pohyb
