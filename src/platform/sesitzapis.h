#pragma once
// A workbook (.xlsx) of one sheet written cell by cell: texts and numbers in
// a font of their own, column widths and row heights. The file is made beside
// its target and takes the target's name only when it is whole: a failed save
// leaves no half file and an older file of that name as it was. No widgets.
#include <QString>
#include <cstdint>
#include <memory>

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

    // Rows and columns count from 1, as a spreadsheet's user counts them.
    void text(int radek, int sloupec, const QString& t, const Pismo& p = {});
    void cislo(int radek, int sloupec, double v, const Pismo& p = {});
    void sirkaSloupce(int sloupec, double sirka);
    void vyskaRadku(int radek, double vyska);
    // Writes the file; false with the reason (Czech, for the user) in `chyba`.
    bool uloz(QString* chyba = nullptr);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace sesit
