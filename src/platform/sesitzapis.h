#pragma once
// A workbook (.xlsx) written cell by cell: texts and numbers in a font of
// their own, column widths and row heights, on one sheet or on named sheets;
// and a memory table written as a sheet. The file is made beside its target
// and takes the target's name only when it is whole: a failed save leaves no
// half file and an older file of that name as it was. No widgets.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class MemTable;
struct MemFieldDef;

namespace sesit {

struct Pismo {
    bool tucne = false;
    bool kurziva = false;
    uint32_t barva = 0x000000;   // RGB
};
inline constexpr uint32_t Modra = 0x0000FF, Cervena = 0xFF0000, Cerna = 0x000000;

class ZapisSesitu {
public:
    explicit ZapisSesitu(const QString& soubor);
    ~ZapisSesitu();
    ZapisSesitu(const ZapisSesitu&) = delete;
    ZapisSesitu& operator=(const ZapisSesitu&) = delete;

    // Whether the workbook could be begun (its folder is there).
    bool otevren() const;
    // A new sheet named `nazev` (cut to 31 characters, the characters a
    // sheet's name may not hold made "_"), which the writes then fill; its
    // number, -1 when the workbook is not open. Without one the writes fill a
    // first sheet of their own.
    int pridejList(const QString& nazev);
    // The writes go to the sheet `list` as pridejList numbered it; false for no such sheet.
    bool vyberList(int list);

    // Rows and columns count from 1, as a spreadsheet's user counts them.
    void text(int radek, int sloupec, const QString& t, const Pismo& p = {});
    void cislo(int radek, int sloupec, double v, const Pismo& p = {});
    // A formula in A1 notation ("=SUM(D4:D6)") with the result it gives, kept
    // for a reader that does not compute.
    void vzorec(int radek, int sloupec, const QString& vzorec, double vysledek, const Pismo& p = {});
    void sirkaSloupce(int sloupec, double sirka);
    void vyskaRadku(int radek, double vyska);
    // Writes the file; false with the reason (Czech, for the user) in `chyba`.
    bool uloz(QString* chyba = nullptr);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

// How a memory table looks as a sheet: the font of its heads, each column's
// width and head (by default the column's name, its width as the column's
// text length, 14 for amounts, 12 for large numbers, else 10).
struct VzhledTabulky {
    Pismo hlava{false, true, Cervena};
    std::function<double(const MemFieldDef&)> sirka;
    std::function<QString(const MemFieldDef&)> nazev;
};
// The records of `tabulka` onto the current sheet: row 1 the heads, 17 high,
// then one row per record, whole numbers and amounts as numbers, the rest as
// texts, empty fields left empty; `krok` after each record. The table's
// current record is where it was afterwards.
void ZapisTabulku(ZapisSesitu& z, const MemTable& tabulka, const VzhledTabulky& vzhled = {},
                  const std::function<void()>& krok = {});

} // namespace sesit
