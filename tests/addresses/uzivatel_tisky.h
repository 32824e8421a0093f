/*
 * Builds database rows from SQL text, drives the address book by menu, mouse and keyboard, and
 * returns text, bytes or counts to check. firma and kontakt only compose statements; nothing is
 * stored until ulozVeFirmeTs runs them. The window from otevriAdresarTs is what vytiskniTs and
 * oznacPrvniTs act on. The SQL helpers go through the global DataModule1, so the tests create
 * their UzivatelskyProgram first.
 */
#pragma once
// The helpers of the address book's tests as a user runs them (uzivatel_tisky_test.cpp,
// uzivatel_prikazy_test.cpp): what another workstation stored, the book opened
// from its menu, a report previewed and read back from its PDF, firms and
// contacts as rows, marks, counts and files.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QInputDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "addresses/formh30.h"
#include "addresses/formh32.h"
#include "documents/obchod/hlavickadokladu.h"
#include "documents/ts003.h"
#include <QDate>
#include <QTableWidget>
#include <QTabWidget>
#include <QTabBar>
#include <QTableView>
#include <QPlainTextEdit>
#include <array>
#include <QComboBox>
#include "addresses/formhdf.h"
#include "addresses/formhdg.h"
#include "addresses/formhdj.h"
#include "addresses/formhdn.h"
#include "addresses/formhdq.h"
#include "addresses/formhdr.h"
#include "shared/dialogs/formhd0.h"
#include <QGroupBox>
#include <QRadioButton>
#include "addresses/tiskyadresare.h"
#include "platform/codepage.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/context/globaly.h"
#include "shared/context/seznamoken.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace {

using testsupport::UzivatelskyProgram;

inline QString uTs(const char* t) { return QString::fromUtf8(t); }

// What another workstation stored before the address book was opened.
inline void ulozVeFirmeTs(const QStringList& prikazy)
{
    // One transaction runs the list in order, so an update may follow the firma insert it changes.
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    for (const QString& sql : prikazy) {
        db::Query q(tr, sql);
        q.ExecQuery();
    }
    tr.commit();
}

inline TFormH32* otevriAdresarTs(UzivatelskyProgram& p)
{
    p.odpovedi().clear();
    // EXPECT rather than ASSERT, since ASSERT needs a void function; callers check the returned
    // pointer.
    EXPECT_TRUE(p.menu({uTs("Číselníky"), uTs("Adresář firem")}));
    return p.okno<TFormH32>();
}

// F6, the report `sablona` previewed, the dialogs answered by `kroky`; the PDF text.
inline QString vytiskniTs(UzivatelskyProgram& p, TFormH32* k, const char* sablona,
                   const std::vector<testsupport::ModalniSkript::Krok>& kroky = {})
{
    // Deleted with its contents on return, so the PDF text must be extracted before then.
    QTemporaryDir vystup;
    {
        // The steps are queued before the click because a modal dialog holds the click until it
        // closes: report choice first, then kroky, then saving the preview.
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QString::fromLatin1(sablona)));
        for (const auto& krok : kroky) s.pak(krok);
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    // Without a PDF the result is empty, and a check that some text is absent would pass; pair it
    // with one for text that must appear.
    if (!QFileInfo::exists(pdf)) return {};
    return testsupport::textPdf(pdf);
}

inline QString firma(int cislo, const char* nazev, const char* misto, const char* postovni = nullptr)
{
    // The number fills %1, then the four strings fill %2 to %5 together. firma(3, "Gama",
    // "Ostrava", "Gama Pošta") stores NAZEV1 'Gama s.r.o.' and ADRNAZEV1 'Gama Pošta'; without
    // postovni both postal columns get an unquoted null. Names must contain no apostrophe.
    return QStringLiteral("insert into H031 (CISLO, NAZEV, NAZEV1, ULICE, MISTO, PSC, ZEME, ADRNAZEV1, ADRMISTO) "
                          "values (%1, '%2', '%2 s.r.o.', 'Hlavní 1', '%3', '11000', 'Česko', %4, %5)")
        .arg(cislo)
        .arg(uTs(nazev), uTs(misto), postovni ? QLatin1Char('\'') + uTs(postovni) + QLatin1Char('\'') : QStringLiteral("null"),
             postovni ? QStringLiteral("'Poštovní Lhota'") : QStringLiteral("null"));
}

inline QString kontakt(int cislo, int ckp, const char* jmeno, const char* funkce, const char* misto)
{
    return QStringLiteral("insert into H033 (CISLO, CKP, JMENO, FUNKCE, MISTO) values (%1, %2, '%3', '%4', '%5')")
        .arg(cislo)
        .arg(ckp)
        .arg(uTs(jmeno), uTs(funkce), uTs(misto));
}

}   // namespace

namespace {

inline int pocetTs(const QString& sql)
{
    // A new transaction for each count, so it sees what the program has committed by then.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    db::Query q(tr, sql);
    q.ExecQuery();
    return q.field(0).AsInteger();
}

inline void oznacPrvniTs(TFormH32* k, int n)
{
    // The click puts the grid on a row before the keys; each Insert then has to mark a different
    // firm for n presses to give n marks.
    UzivatelskyProgram::klikni(k->DBGrid1->viewport(), QPoint(20, 10));
    for (int i = 0; i < n; ++i) {
        QTest::keyClick(k->DBGrid1, Qt::Key_Insert);
        UzivatelskyProgram::zpracujUdalosti();
    }
}

inline QByteArray obsahTs(const QString& soubor)
{
    QFile f(soubor);
    // An unreadable file looks the same as an empty one. The bytes stay undecoded, so tests can
    // check the encoding and line ends.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}   // namespace
