#pragma once
// What the cash-desk printouts and the closing share: the print frame they
// run on, the coin-count text, and the firm lines of their parameter lists.
// Only the cash desk's own files include this.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace stock {

class RamecTisku;

namespace pokladna {

// The stock service form's frame; a frame of its own when the form is not there.
RamecTisku& Ramec();

// The coin-count text of the pieces of the denominations 5000 ... 1 (CR LF
// line ends); empty when their total is 0 or less.
QString TextMincovky(const std::array<int64_t, 12>& kusy);

// A VAT rate as its shortest decimal text ("21", "12,5").
QString TextSazby(double sazba);

} // namespace pokladna
} // namespace stock
