#pragma once
// What the user tests of the stock-movement window share: a new line below
// the last one, as Down on the last row of the lines grid gives it, and an
// item taken from the picker into the line with its quantity.
#include <gtest/gtest.h>
#include "platform/memtable/memtablemodel.h"
#include "stock/pohyb/forms21.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace radkypohybu {

// Nothing to do while a line is being entered or none is there yet: the
// picker fills the current one.
inline void novyRadek(TFormS21* o)
{
    MemTable& radky = o->pamet.S092;
    if (radky.state() != MemTable::State::Browse || radky.IsEmpty()) return;
    o->DBGrid1->setFocus();
    radky.Last();
    o->DBGrid1->setCurrentIndex(o->ModelS092->index(radky.shownCurrentRow(), 0));
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Down);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    if (radky.state() == MemTable::State::Browse) radky.Append();
}

// The item typed into the picker (which must find just that one), taken with
// Enter, its quantity typed into the line and Enter.
inline void vezmiPolozku(TFormS21* o, const QString& hledat, const QString& mnoz)
{
    cesta::napis(o->EditCislo, hledat);
    ASSERT_EQ(o->vyber.RecordCount(), 1) << hledat.toStdString();
    o->DBGrid2->setFocus();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    testsupport::UzivatelskyProgram::pis(mnoz);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
}

} // namespace radkypohybu
