#pragma once
// The unit acquisition price of a stock card where its stock gives none: the
// price an issue or a valuation takes for a card without stock.
#include "platform/currency.h"

namespace stock {

// What the price is taken from: the card's balance and prices (S011) and the
// item's purchase price (S010 CENA).
struct CenyKarty {
    Currency zust;         // ZUST
    Currency kzust;        // KZUST
    Currency cena;         // CENA, the last purchase price
    Currency poslPrumC;    // POSLPRUMC, the last average price
    Currency pcena;        // PCENA, the warehouse's selling price without VAT
    Currency cenaPolozky;  // the item's CENA
};

// The first that is not 0 of: the average KZUST / ZUST (when ZUST is not 0),
// the card's CENA, the item's CENA, the card's POSLPRUMC; 0 when all are 0.
// `sPrirazkou` (the valuation of issues below zero) adds, as the last resort,
// the selling price less the stock's default markup `procPrir` (in percent):
// PCENA × 100 / (100 + procPrir), rounded once to hundredths, halves away
// from zero (the selling price itself for a markup of -100 % or less).
Currency NahradniCenaKarty(const CenyKarty& k, bool sPrirazkou = false, Currency procPrir = {});

} // namespace stock
