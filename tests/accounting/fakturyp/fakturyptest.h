#pragma once
// The received-invoice book as a user meets it: the program started on a
// fresh installation, the book opened by "Účetnictví → Faktury přijaté", a
// received invoice typed into the real widgets.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>
#include "accounting/fakturyp/formu12.h"
#include "accounting/fakturyp/frameuf2.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace fakturyptest {

using testsupport::UzivatelskyProgram;

inline QString u(const char* s) { return QString::fromUtf8(s); }

class FakturyPTest : public ::testing::Test {
protected:
    std::unique_ptr<UzivatelskyProgram> program;
    TFormU12* kniha = nullptr;
    TU001Rec tu001;
    TU002Rec tu002;
    TH002Rec th002;

    void SetUp() override
    {
        program = std::make_unique<UzivatelskyProgram>();
        program->odpovedi().clear();
        tu001 = TU001;
        tu002 = TU002;
        th002 = TH002;
    }
    void TearDown() override
    {
        kniha = nullptr;
        program.reset();
        TU001 = tu001;
        TU002 = tu002;
        TH002 = th002;
    }
    db::Database& data() { return DataModule1->pFIBDBData; }
    QStringList radky(const QString& sql, const QVariantList& p = {}) { return testsupport::radky(data(), sql, p); }
    QString hodnota(const QString& sql, const QVariantList& p = {}) { return testsupport::hodnota(data(), sql, p); }
    QStringList zpravy() const { return program->odpovedi().texts(); }
    std::string vse() const { return zpravy().join('\n').toStdString(); }
    static void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }
    static void klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { UzivatelskyProgram::klavesa(k, m); }
    TFrameUF2* ramec() const { return kniha ? kniha->FrameUF2 : nullptr; }

    TFormU12* otevri()
    {
        EXPECT_TRUE(program->menu({u("Účetnictví"), u("Faktury přijaté")}));
        zpracuj();
        kniha = program->okno<TFormU12>();
        EXPECT_TRUE(kniha) << "the book did not open";
        return kniha;
    }
    // The book opened and F2 (with modifiers) pressed on its list.
    bool zacni(Qt::KeyboardModifiers m = Qt::NoModifier, Qt::Key k = Qt::Key_F2)
    {
        if (!kniha && !otevri()) return false;
        kniha->DBGrid1->setFocus();
        klavesa(k, m);
        zpracuj();
        return kniha->bF2 || kniha->bF9;
    }
    // Typed into the head edit of `pole` (its text selected first), then Tab.
    void napis(const char* pole, const QString& text)
    {
        QLineEdit* e = ramec() ? ramec()->EditPole(QLatin1String(pole)) : nullptr;
        ASSERT_TRUE(e) << pole;
        e->setFocus();
        zpracuj();
        e->selectAll();
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
    QString naObrazovce(const char* pole) const
    {
        QLineEdit* e = ramec() ? ramec()->EditPole(QLatin1String(pole)) : nullptr;
        return e ? e->text().replace(QChar(0xA0), QLatin1Char(' ')) : u("<none>");
    }
    // A text typed into cell `pole` of the lines grid's current line, ended by Enter.
    void bunka(const QString& pole, const QString& text) { cesta::napisDoBunky(ramec(), kniha->U222, pole, text); }
    // One recapitulation line: VAT type and base (and a text when given), stored.
    void radek(const QString& typ, const QString& zaklad, const QString& popis = {}, const QString& ucet = {},
               const QString& zakazka = {})
    {
        QTableView* grid = ramec()->DBGridA2;
        MemTable& t = kniha->U222;
        grid->setFocus();
        zpracuj();
        if (t.state() == MemTable::State::Browse) t.Append();
        zpracuj();
        for (const auto& [pole, text] : {std::pair{u("TYPDPH"), typ}, {u("KCBD"), zaklad}, {u("POPIS"), popis}, {u("UCET"), ucet},
                                  {u("ZAKAZKA"), zakazka}}) {
            if (text.isEmpty()) continue;
            bunka(pole, text);
            if (::testing::Test::HasFatalFailure()) return;
        }
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Up);
        zpracuj();
        if (t.state() != MemTable::State::Browse) {
            try {
                t.Post();
            } catch (const MemTableAbort&) {
            }
        }
        zpracuj();
    }
    // "Zapsat" clicked; the next invoice the book then starts at once is
    // left again with "Zrušit zápis" unless `dalsi`, so that the list is
    // current. An entry whose write failed stays open with its data.
    void zapsat(bool dalsi = false)
    {
        ASSERT_TRUE(kniha && kniha->btnZapsat->isEnabled()) << "\"Zapsat\" is not enabled";
        UzivatelskyProgram::klikni(kniha->btnZapsat);
        zpracuj();
        if (!dalsi && kniha->bF2 && kniha->U222.RecordCount() == 0 && kniha->U221.TextPole(u("NAZEV")).trimmed().isEmpty()) {
            UzivatelskyProgram::klikni(kniha->btnZrusit);
            zpracuj();
        }
    }
};

} // namespace fakturyptest
