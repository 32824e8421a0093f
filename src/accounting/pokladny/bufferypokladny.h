#pragma once
// The cash document in the window's edit buffers, without widgets: the head
// buffer U025 (one row: H025's columns and the book's name and balance the
// head shows) and the line buffer U026 (H026's columns the entry edits), and
// the copy of the typed cash document into them and back.
#include <QString>
#include "documents/pokladni.h"

class MemTable;

namespace pokl {

// Define (and leave closed) the head and the line buffer.
void DefinujU025(MemTable& u025);
void DefinujU026(MemTable& u026);

// The head of the buffer's row (the totals too); an empty buffer gives a default head.
doklad::HlavaPokladny HlavaZBufferu(const MemTable& u025);
// Writes the head into the buffer's row (appended when the buffer is empty);
// the row is left posted.
void HlavaDoBufferu(const doklad::HlavaPokladny& h, MemTable& u025);

// The line of the buffer's current record, and the line written into it
// (the record must be in Edit or Insert).
doklad::RadekPokladny RadekZBufferu(const MemTable& u026);
void RadekDoBufferu(const doklad::RadekPokladny& r, MemTable& u026);

// Every stored line of the buffer, in its order (a record being typed is not read).
std::vector<doklad::RadekPokladny> RadkyZBufferu(MemTable& u026);

// The buffers filled from the model (emptied first), and the model from the buffers.
void BufferyZModelu(const doklad::TPokladniDoklad& d, MemTable& u025, MemTable& u026);
void ModelZBufferu(doklad::TPokladniDoklad& d, MemTable& u025, MemTable& u026);

} // namespace pokl

namespace pokl {

// The lists the entry's value picker offers (their values bound as :NAME).
// Cash items (S010 DRUH '6'): with the posting kind in single entry, else the account.
QString DotazPolozekPokladny(bool jednoduche);
// The VAT types a line of sign `znak` may take: 'S0' and the sales group 'P'
// on receipts; 'S0', purchases 'N' (and exempt 'X' when `osvob`) on expenditures.
QString DotazTypuDPHPokladny(QChar znak, bool osvob);
// The standard texts of sign :ZNAK (UC23).
QString DotazTextuPokladny();
// The analytics of centre :STRED (HC52); the performances of centre :STRED (HC54).
QString DotazAnalytikStrediska();
QString DotazVykonuStrediska();

} // namespace pokl
