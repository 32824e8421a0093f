#pragma once
// What the objects of the design sheet report to the designer window: every
// user action goes to its two entry points, with the codes below; the sheet
// never changes the template itself. The designer window fills this.
class TSesPrvek;

namespace udalostnavrhu {
// SestEEventPrv (element or none; answers an integer)
constexpr int DotazNastroj = 16;       // a drawing tool or a paste is armed: non-zero
constexpr int VyberNastroj = 4;        // back to the select tool
constexpr int JedinyVybrany = 5;       // the element becomes the only selection
constexpr int OdeberZVyberu = 7;       // the element leaves the selection
constexpr int PridejDoVyberu = 8;      // the element joins the multiple selection
constexpr int VlastnostiPrvku = 12;    // open the element's properties
constexpr int DalsiPolozka = 20;       // step the item chooser on, keeping the tool
// SestEEventSou (code, two integers)
constexpr int Poloha = 1;              // left, top of the element dragged
constexpr int Velikost = 2;            // width, height of the element dragged
constexpr int PosunOstatnich = 9;      // dx, dy for the rest of a multiple selection
constexpr int ZaznamZmeny = 10;        // 7, 0: record the drag as a change
constexpr int NastaveniOddilu = 11;    // section index: open the report settings there
constexpr int PolohaKurzoru = 13;        // x, y in the section (1/100 inch), -1 -1 for none
constexpr int VyskaOddilu = 14;        // section index, new height
constexpr int UlozeniPredlohy = 19;    // a detail's designer asks its master's to store: 0 when stored
constexpr int MysNadOddilem = 22;      // section index: the mouse is over it
constexpr int VlozeniDoOddilu = 128;   // + section index; x, y: place an element (0, 0 with no tool: clear)
} // namespace udalostnavrhu

class TVlastnikNavrhu {
public:
    virtual ~TVlastnikNavrhu() = default;
    virtual int SestEEventPrv(int ATyp, TSesPrvek* APrv) = 0;
    virtual int SestEEventSou(int Typ, int PoX, int PoY) = 0;
};
