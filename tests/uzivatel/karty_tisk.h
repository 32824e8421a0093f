#pragma once
// The helpers the stock-card book's print tests share (karty_tisk_test.cpp,
// karty_cenik_test.cpp): amounts as the prints write them, and a print of the
// book's list read back from the PDF of its preview.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include "platform/codepage.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/dialogs/formtd1.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/karty/forms12.h"
#include "stock/polozky/forms11.h"
#include "stock/karty/formsd8.h"
#include "stock/tisk/formsel.h"
#include "stock/tisk/formsdy.h"
#include "stock/tisk/formsds.h"
#include "books/formc01.h"
#include <QComboBox>
#include <QProcess>
#include <QRadioButton>
#include "shared/records/parametry.h"
#include "uzivatel/knihadokladu.h"
#include "stock/pohyb/forms21.h"
#include "support/cupsserver.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "support/tiskovyseznam.h"
#include "uzivatel/cesta.h"
#include "uzivatel/radkypohybu.h"

namespace karty_tisk_test {

using testsupport::UzivatelskyProgram;
using Krok = testsupport::ModalniSkript::Krok;
using namespace cesta;

inline QString castka(Currency kc)
{
    return format::formatCurrency(QStringLiteral("#,##0.00"), kc).replace(QChar(0xa0), QLatin1Char(' '));
}
inline QString castka(int kc) { return castka(Currency::fromInt(kc)); }

// F6 with the print chosen in the list, its options dialog (if any) answered
// by `volby`, the preview saved as a PDF: its text.
inline QString opisZeSeznamu(UzivatelskyProgram& p, TFormH90* k, const QString& sablona, const Krok& volby, bool nahled = true)
{
    QTemporaryDir vystup;
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sablona));
        if (volby) s.pak(volby);
        if (nahled) s.pak(ulozNahled(vystup.path(), QStringLiteral("opis")));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = vystup.filePath(QStringLiteral("opis.pdf"));
    // the amounts' thousands are set apart by a space the PDF may keep as a plain one
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).replace(QChar(0xa0), QLatin1Char(' ')) : QString();
}

} // namespace karty_tisk_test
