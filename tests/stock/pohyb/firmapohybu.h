#pragma once
// The firm of the stock-movement tests without the window: the system
// database beside it, dated 10 March 2024 in the stock year 2024, user 4 in
// firm 1, stock documents in book 1, the number series a firm made by the
// program gets, and no installation option left over from another test.
#include <QDate>
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/firmatest.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"

namespace pohybtest {

class FirmaPohybu : public firmatest::FirmaTest {
protected:
    FirmaPohybu() { sSystemem = true; }
    void SetUp() override
    {
        FirmaTest::SetUp();
        TS001 = TS001Rec{};
        TS002 = TS002Rec{};
        Volby = InstallOptions{};
        TH002.CU = 4;
        TH002.CisloFirmy = 1;
        TH002.DatumZapis = QDate(2024, 3, 10);
        TS001.Datum0101 = QDate(2024, 1, 1);
        TS001.Datum3112 = QDate(2024, 12, 31);
        TS002.KnihaSDok = 1;
        inst.h02().NastavNovouDB();
    }
    void TearDown() override
    {
        Volby = InstallOptions{};
        FirmaTest::TearDown();
    }
};

} // namespace pohybtest
