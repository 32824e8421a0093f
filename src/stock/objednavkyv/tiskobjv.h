#pragma once
// The printout of orders issued on the stock print frame: one order or a
// comma list of them in one run of the report, each order with its own lines
// (the item number column chosen by the order's print kind, the purchase
// prices only when asked), the user who wrote the first one, the supplier as
// the recipient. Messages go to the frame's answerer.
#include <QString>

namespace stock {
class RamecTisku;
namespace tiskdod { struct MailTisku; }
}

namespace stock::objednavkyv {

// `cis`: an order number or a comma list; `tiskCen` 1 prints the prices;
// `zpus` the output mode (21 the preview); `pocet` the copies; `rname` the
// template ("TVYOBJ01" or a variant of it). With `mail` it is told what the
// run leaves for a mail after it (the recipient and, in modes 41 and 42, the PDF).
void TiskObjV(RamecTisku& r, const QString& cis, int tiskCen, int zpus, int pocet, const QString& rname,
              tiskdod::MailTisku* mail = nullptr);

} // namespace stock::objednavkyv
