#pragma once
// The seller of a write by the code the seller typed.
#include <QString>

namespace stock {

// The seller named by `odpoved` under the seller-code mode `rezim`: 1 the
// user whose seller code it is (H011.KODPROD: `kodProd` becomes that user's
// number), 2 a sales representative of SC08 (the code stays). `kodProd` is 0
// when the answer is no whole number a code can be or names nobody;
// `jmenoProd` takes the name found.
void ProdejceZKodu(const QString& odpoved, int rezim, int& kodProd, QString& jmenoProd);

} // namespace stock
