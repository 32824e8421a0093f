#pragma once
// The rules of the stock and trade books (basic filters, fixed conditions,
// refresh statements), registered with the book base.
void RegistrujKnihySkladu();
