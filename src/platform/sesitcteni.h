#pragma once
// The cells of the first sheet of a workbook (.xlsx): the texts as the sheet
// holds them (a number in its stored form, "2" or "0.5"; a shared or inline
// text as itself). Sheets read by the production imports (material lists,
// price sheets) are small; a sheet entry over 64 MB is refused. No widgets.
#include <QMap>
#include <QString>
#include <optional>

namespace sesit {

struct ListSesitu {
    QMap<int, QMap<int, QString>> bunky;   // row (from 1) → column (from 1) → text
    QMap<int, QMap<int, QString>> vzorce;  // the formulas of the cells that hold one, without "="
    QString bunka(int radek, int sloupec) const { return bunky.value(radek).value(sloupec); }
    QString vzorec(int radek, int sloupec) const { return vzorce.value(radek).value(sloupec); }
};

// The first sheet's cells up to `maxRadek` and `maxSloupec`; nothing with the
// reason in `chyba` (Czech, for the user) when the file is no readable workbook.
std::optional<ListSesitu> PrvniList(const QString& soubor, QString* chyba = nullptr, int maxRadek = 10001,
                                    int maxSloupec = 101);

// "B12" → column 2 and row 12; false for anything else.
bool AdresaBunky(const QString& adresa, int& sloupec, int& radek);

} // namespace sesit
