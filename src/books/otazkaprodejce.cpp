#include "books/otazkaprodejce.h"

OtazkaProdejce& OtazkaKoduProdejce()
{
    // empty until the sellers' module sets it
    static OtazkaProdejce o;
    return o;
}
