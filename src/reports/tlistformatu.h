#pragma once
// Paper formats: the 17 built in (indexes 0..16, always present) followed by
// the user's own, kept in the section "FormatyPapiru" of the generator's INI
// file as PocetFormatu and Format1, Format2 … = name,width,height (1/100 inch).
#include <memory>
#include <vector>
#include <QString>

class QWidget;

class TFormatPapiru {
public:
    TFormatPapiru(const QString& nazev, int sirka, int vyska) : Nazev(nazev), Sirka(sirka), Vyska(vyska) {}

    // Shows the format in the dialog (editable when Edit); on OK takes the
    // name and sizes typed. Answers ui::Ok or ui::Cancel.
    int EditujFormat(bool Edit, int AUnits, const QString& AUnitsText, QWidget* parent = nullptr);

    QString Nazev;
    int Sirka;
    int Vyska;
};

class TListFormatu {
public:
    static constexpr int PocetVestavenych = 17;

    TListFormatu() = default;
    TListFormatu(const TListFormatu&) = delete;
    TListFormatu& operator=(const TListFormatu&) = delete;

    int Count() const { return int(FItems.size()); }
    // The item's name as the list shows it.
    QString Strings(int Index) const;
    // The format at an index; nullptr outside the list.
    TFormatPapiru* GetFormat(int Index) const;
    int Add(const QString& nazev, int sirka, int vyska);
    void Delete(int Index);
    void Clear();

    // The built-in formats and the user formats of the INI file (a missing
    // file or section: the built-in ones only).
    void NactiFormaty(const QString& FileName);
    // Writes the user formats; false when the file cannot be written.
    bool UlozFormaty(const QString& FileName) const;
    // The first format within 1 % of the size; otherwise a new user format
    // "uživ. formát" of exactly that size (not written to the file).
    int NajdiFormat(int ASirka, int AVyska);
    // The dialog over the format at Index; on OK the item is renamed too.
    int EditujFormat(int Index, bool Edit, int AUnits, const QString& AUnitsText, QWidget* parent = nullptr);

private:
    struct Entry {
        QString name;
        std::unique_ptr<TFormatPapiru> format;
    };
    std::vector<Entry> FItems;
};
