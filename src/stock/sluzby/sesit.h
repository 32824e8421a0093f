#pragma once
// A workbook file (.xlsx) of named sheets filled from the rows of memory
// tables. The file is written beside its target and takes the target's name
// only when it is whole: a failed save leaves no half file and keeps an older
// file of that name as it was. No widgets, no messages.
#include <QString>
#include <functional>
#include <memory>

class MemTable;

namespace stock {

class TSesit {
public:
    explicit TSesit(const QString& soubor);
    ~TSesit();
    TSesit(const TSesit&) = delete;
    TSesit& operator=(const TSesit&) = delete;

    // Whether the workbook could be begun (its folder is writable).
    bool otevren() const;
    // Adds a sheet; its number for NaplnList1, -1 when the workbook is not open.
    int PridejList(const QString& nazev);
    // Writes the file; false with the reason in `chyba`.
    bool Uloz(QString* chyba = nullptr);

    struct Data;
    std::unique_ptr<Data> d;
};

// Fills sheet `list` from the rows of `ds1` from its first: row 1 the field
// names (columns as wide as a text field's size, 14 for amounts, 12 for
// 64-bit integers, 10 for the rest; the head row 17 high, red italic, not
// bold), then one row per record: integers and amounts as numbers, every
// other value as its text; a null stays an empty cell. `krok` is called once
// per record when given (a progress bar).
void NaplnList1(TSesit& sesit, int list, const MemTable& ds1, const std::function<void()>& krok = {});

} // namespace stock
