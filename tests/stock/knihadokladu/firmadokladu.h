#pragma once
// The firm the tests of the stock document book work in: the firm's and the
// workstation's settings at their defaults, user 5 on node 1.
#include "platform/currency.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"

namespace knihadokladutest {

inline Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct FirmaDokladu : firmatest::FirmaTest {
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        TH002.CU = 5;
        TH002.Uzel = 1;
    }
};

} // namespace knihadokladutest
