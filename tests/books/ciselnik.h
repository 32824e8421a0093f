#pragma once
// The fixture of the code-list window tests: the book fixture with a chart of
// accounts of two accounts of class 2, the window opened as its menu command
// opens it and closed at the end.
#include "books/formhc0.h"
#include "kniha.h"

struct OknoCiselniku : KnihaTest {
    // Answers what a test's own responder no longer does (the window closed at the end).
    ui::Responder posledni;
    void SetUp() override
    {
        KnihaTest::SetUp();
        auto& d = inst.dm().pFIBDBData;
        proved(d, "delete from HC01");
        proved(d, "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('211000', 'Pokladna', '5')");
        proved(d, "insert into HC01 (UCET, NAZEVUCTU, TYP) values ('221000', 'Bankovní účty', '5')");
    }
    void TearDown() override
    {
        delete OtevreneOkno<TFormHC0>();
        KnihaTest::TearDown();
    }
    TFormHC0* otevri() { return OtevriOkno<TFormHC0>(QStringLiteral("Číselníky - základní formulář")); }
};
