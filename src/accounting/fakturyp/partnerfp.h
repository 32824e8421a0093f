#pragma once
// A partner firm's issued invoice taken into the received invoice being
// entered, without widgets: the head file "FV1_*.dat" (a saved table of one
// row, written by the partner's export of its documents) gives the head's
// dates, symbols, currency and amounts, and its VAT recapitulation becomes
// one line per rate; the lines file "FV2_*.dat" beside it is only noted, so
// that the write deletes both once the invoice is written.
#include <QString>

class MemTable;

namespace fp {

struct SouboryPF {
    QString hlava;   // the head file read
    QString radky;   // its lines file, when it exists
};

// The lines file of head file `hlava`: "FV1_" replaced by "FV2_" in its name
// (any letter case); empty when the name holds no "FV1_".
QString SouborRadkuPF(const QString& hlava);

// Reads head file `cesta` into `u221` (one row, edited in place) and appends
// its VAT lines to `u222` (numbered 1, 2, 3 as added; a rate without a base
// gives none). The VAT period follows the head's own VAT date. False, with
// `chyba` the message and the buffers as they were, when the file cannot be
// read, is no saved table or lacks a field the head takes.
bool NactiFakturuPF(const QString& cesta, MemTable& u221, MemTable& u222, SouboryPF& soubory, QString& chyba);

} // namespace fp
