#pragma once
// The invoice books' posting and payment dialogs as a user meets them on a
// fresh first start: invoices put into the firm database, the book opened by
// its menu command, its button clicked, the dialog worked through its widgets.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "accounting/fakturyp/formu12.h"
#include "books/seznamknihy.h"
#include "shared/context/datamodule1.h"
#include "support/fakturytest.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace uhradytest {

inline QString u(const char* s) { return QString::fromUtf8(s); }

class UhradyTest : public fakturytest::FakturyTest {
protected:
    QStringList radky(const QString& sql, const QVariantList& p = {}) { return testsupport::radky(data(), sql, p); }
    QString hodnota(const QString& sql, const QVariantList& p = {}) { return testsupport::hodnota(data(), sql, p); }
    std::string vse() const { return zpravy().join('\n').toStdString(); }

    // A received invoice straight into the firm database.
    void vlozPrijatou(qint64 cislo, const fakturytest::Sloupce& sloupce)
    {
        const QDate dnes = programtime::today();
        fakturytest::Sloupce s = {{"FAKTURA", cislo}, {"KNIHA", 1}, {"NAZEV", "Dodavatel a.s."}, {"DATVYST", dnes},
                                  {"DATDPH", dnes}, {"DATSPLAT", dnes.addDays(14)}, {"MENA", "CZK"}, {"KURZ", 1},
                                  {"KOEFKURZU", 1}, {"ZAUCT", "N"}};
        for (const auto& [k, v] : sloupce) {
            bool nahrazen = false;
            for (auto& x : s)
                if (QLatin1String(x.first) == QLatin1String(k)) {
                    x.second = v;
                    nahrazen = true;
                }
            if (!nahrazen) s.push_back({k, v});
        }
        testsupport::SloupceRadku r;
        for (const auto& [k, v] : s) r.push_back({k, v});
        testsupport::vloz(data(), "H021", r);
    }
    TFormU12* otevriPrijate()
    {
        program->odpovedi().clear();
        EXPECT_TRUE(program->menu({u("Účetnictví"), u("Faktury přijaté")}));
        zpracuj();
        auto* k = program->okno<TFormU12>();
        EXPECT_TRUE(k) << "the received book did not open";
        return k;
    }
    static QPushButton* tlacitkoV(QWidget* okno, const QString& text)
    {
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove(QLatin1Char('&')).trimmed() == text) return b;
        return nullptr;
    }
    // Text typed into the grid's cell as a user types it: the cell made
    // current, F2, the text, Enter.
    static void doBunky(QTableWidget* g, int radek, int sloupec, const QString& text)
    {
        ASSERT_GE(sloupec, 0);
        g->setFocus();
        g->setCurrentCell(radek, sloupec);
        zpracuj();
        QTest::keyClick(g, Qt::Key_F2);
        zpracuj();
        QLineEdit* e = nullptr;
        for (QLineEdit* x : g->viewport()->findChildren<QLineEdit*>())
            if (x->isVisible()) e = x;
        ASSERT_TRUE(e) << "no cell editor";
        e->selectAll();
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        zpracuj();
    }
    static QString bunka(QTableWidget* g, int radek, int sloupec)
    {
        const QTableWidgetItem* it = g->item(radek, sloupec);
        return it ? it->text().replace(QChar(0xA0), QLatin1Char(' ')) : QString();
    }
    static void napis(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        testsupport::pis(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
};

} // namespace uhradytest
