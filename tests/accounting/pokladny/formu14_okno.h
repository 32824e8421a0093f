#pragma once
// The cash books window opened from the menu of a program started for the
// first time, and what its tests type into it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include "accounting/pokladny/formu14.h"
#include "books/seznamknihy.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace formu14_test {

inline QString u(const char* t) { return QString::fromUtf8(t); }

// The journal's remaining line typed as a user does: the account into its
// cell, Enter, then the amount, Enter.
inline void napisProtiucet(QTableView* g, int radek, const QString& ucet, const QString& castka)
{
    auto* m = static_cast<MemTableModel*>(g->model());
    g->setFocus();
    QApplication::processEvents();
    for (const auto& [sloupec, text] : {std::pair{u("UCETM"), ucet}, std::pair{u("KC"), castka}}) {
        g->setCurrentIndex(m->index(radek, m->columnOf(sloupec)));
        QApplication::processEvents();
        testsupport::UzivatelskyProgram::pis(text);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
        QApplication::processEvents();
    }
}

class OknoPokladny : public ::testing::Test {
protected:
    testsupport::UzivatelskyProgram p;
    TFormU14* k = nullptr;

    void SetUp() override
    {
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
        k = p.okno<TFormU14>();
        ASSERT_TRUE(k);
        p.odpovedi().clear();
    }

    static void zpracuj() { testsupport::UzivatelskyProgram::zpracujUdalosti(); }
    QString zpravy() { return p.odpovedi().texts().join(QStringLiteral(" / ")); }
    QStringList radky(const QString& sql, const QVariantList& hodnoty = {})
    {
        return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql, hodnoty);
    }
    QLineEdit* pole(const char* n) const { return k->pole.value(QLatin1String(n)); }

    void nova()
    {
        k->DBGrid1->setFocus();
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_F2);
        zpracuj();
        ASSERT_TRUE(k->bF2);
    }

    // The head edit clicked, its text typed over, then Enter.
    void napis(QLineEdit* e, const QString& text)
    {
        ASSERT_TRUE(e);
        e->setFocus(Qt::MouseFocusReason);
        zpracuj();
        ASSERT_EQ(QApplication::focusWidget(), e) << e->objectName().toStdString();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        testsupport::UzivatelskyProgram::pis(text);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }

    // Column `pole` of the current line: the cursor put there.
    void naSloupec(const QString& n)
    {
        QTableView* g = k->DBGrid21;
        const int c = k->ModelU026->columnOf(n);
        ASSERT_GE(c, 0) << n.toStdString();
        ASSERT_FALSE(g->isColumnHidden(c)) << n.toStdString();
        g->setFocus();
        zpracuj();
        g->setCurrentIndex(k->ModelU026->index(std::max(0, k->U026.shownCurrentRow()), c));
        zpracuj();
    }

    // Typed into the cell of column `n` and left with Enter.
    void bunka(const QString& n, const QString& text)
    {
        naSloupec(n);
        testsupport::UzivatelskyProgram::pis(text);
        testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }

    QString hodnota(int radek, const char* n) const
    {
        return k->ModelU026->index(radek, k->ModelU026->columnOf(QLatin1String(n))).data().toString();
    }
};

} // namespace formu14_test
