#pragma once
// The statement book opened from the menu of a program started for the first
// time, the statement files its tests import (fixed records "074"/"075") and
// what they type into the window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include "accounting/banky/formu15.h"
#include "accounting/banky/importvypisu.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace formu15_test {

inline QString u(const char* t) { return QString::fromUtf8(t); }

// A text put into a record at 1-based position `od`, `sirka` characters wide:
// numbers right-aligned with zeros, texts left-aligned with blanks.
inline void napisNa(QString& zaznam, int od, int sirka, const QString& text, bool cislo)
{
    const QString t = cislo ? text.right(sirka).rightJustified(sirka, QLatin1Char('0'))
                            : text.left(sirka).leftJustified(sirka, QLatin1Char(' '));
    if (zaznam.size() < od - 1 + sirka) zaznam = zaznam.leftJustified(od - 1 + sirka, QLatin1Char(' '));
    zaznam.replace(od - 1, sirka, t);
}

// The head record of statement `vypis` of account `ucet`, balances in hundredths.
inline QString zaznam074(const QString& ucet, int64_t pocStav, int64_t konStav, int vypis, const QDate& datum)
{
    QString z = QStringLiteral("074");
    napisNa(z, 4, 16, ucet, true);
    napisNa(z, 20, 20, u("Firma s.r.o."), false);
    napisNa(z, 40, 6, datum.addDays(-1).toString(QStringLiteral("ddMMyy")), true);
    napisNa(z, 46, 14, QString::number(std::abs(pocStav)), true);
    napisNa(z, 60, 1, pocStav < 0 ? QStringLiteral("-") : QStringLiteral("+"), false);
    napisNa(z, 61, 14, QString::number(std::abs(konStav)), true);
    napisNa(z, 75, 1, konStav < 0 ? QStringLiteral("-") : QStringLiteral("+"), false);
    napisNa(z, 76, 29, QString(), true);
    napisNa(z, 105, 4, QString::number(vypis), true);
    napisNa(z, 109, 6, datum.toString(QStringLiteral("ddMMyy")), true);
    return z;
}

// A line record: `castka` in hundredths, negative a debit.
inline QString zaznam075(const QString& ucet, const QString& protiucet, int64_t castka, int64_t vs, const QString& nazev,
                         const QDate& datum, const QString& ksym = QStringLiteral("0308"))
{
    QString z = QStringLiteral("075");
    napisNa(z, 4, 16, ucet, true);
    napisNa(z, 20, 16, protiucet, true);
    napisNa(z, 36, 13, QStringLiteral("1"), true);
    napisNa(z, 49, 12, QString::number(std::abs(castka)), true);
    napisNa(z, 61, 1, castka < 0 ? QStringLiteral("1") : QStringLiteral("2"), false);
    napisNa(z, 62, 10, QString::number(vs), true);
    napisNa(z, 72, 2, QString(), true);
    napisNa(z, 74, 4, QStringLiteral("0800"), true);
    napisNa(z, 78, 4, ksym, true);
    napisNa(z, 82, 10, QString(), true);
    napisNa(z, 92, 6, datum.toString(QStringLiteral("ddMMyy")), true);
    napisNa(z, 98, 20, nazev, false);
    napisNa(z, 118, 5, QString(), true);
    napisNa(z, 123, 6, datum.toString(QStringLiteral("ddMMyy")), true);
    return z;
}

// A statement file of the given records, in the code page of Windows.
inline QString souborVypisu(const QTemporaryDir& slozka, const QString& jmeno, const QStringList& zaznamy)
{
    const QString cesta = slozka.filePath(jmeno);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write((zaznamy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    return cesta;
}

class OknoVypisu : public ::testing::Test {
protected:
    testsupport::UzivatelskyProgram p;
    TFormU15* k = nullptr;
    QTemporaryDir slozka;

    static void zpracuj() { testsupport::UzivatelskyProgram::zpracujUdalosti(); }
    QString zpravy() { return p.odpovedi().texts().join(QStringLiteral(" / ")); }
    QStringList radky(const QString& sql, const QVariantList& hodnoty = {})
    {
        return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql, hodnoty);
    }
    void proved(const QString& sql, const QVariantList& hodnoty = {})
    {
        db::Transaction tr(DataModule1->pFIBDBData);
        tr.start();
        db::Query q(tr, sql);
        for (int i = 0; i < hodnoty.size(); ++i) q.ParamByName(QStringLiteral("P%1").arg(i + 1)).setValue(hodnoty[i]);
        q.ExecQuery();
        tr.commit();
    }

    // A bank account of import kind 1 (the firm's own data, as the bank accounts window stores it).
    void ucet(int kod, const QString& cislo, const QString& mena)
    {
        proved(u("insert into HC03 (KOD, NAZEVUCTU, CISLOUCTU, SMER, MENA, ZPUSSI, PRIPSI) "
                 "values (:P1, :P2, :P3, '0800', :P4, '1', 'gpc')"),
               {kod, u("Účet ") + mena, cislo, mena});
    }
    // An issued invoice open for the whole amount (KCCELC in CZK, FAKTCELK in its currency).
    void vydana(int64_t faktura, int64_t vs, const QString& nazev, const QString& mena, const char* kurz,
                const char* faktCelk, const char* kcCelc)
    {
        const auto c = [](const char* t) { return QVariant::fromValue(Currency::parse(QLatin1String(t)).value_or(Currency())); };
        proved(u("insert into H023 (FAKTURA, VARSYM, NAZEV, MENA, KURZ, FAKTCELK, KCCELC, KRCM, KCZAPL, CMZAPL, UCETUC, "
                 "DATVYST, DATSPLAT) values (:P1, :P2, :P3, :P4, :P5, :P6, :P7, 0, 0, 0, '311000', current_date, "
                 "current_date + 14)"),
               {qlonglong(faktura), qlonglong(vs), nazev, mena, c(kurz), c(faktCelk), c(kcCelc)});
    }

    // The files imported through the import service, as "Načíst výpis" hands them over.
    bv::VysledekImportu importuj(int kniha, const QStringList& soubory, const QStringList& zadani = {})
    {
        bv::TDotazyImportuBezObsluhy d;
        d.zadani = zadani;
        bv::ParametryImportu par;
        par.cu = 1;
        return bv::ImportujSoubory(DataModule1->pFIBDBData, kniha, soubory, d, par);
    }

    void otevri()
    {
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({u("Účetnictví"), u("Banky")})) << zpravy().toStdString();
        k = p.okno<TFormU15>();
        ASSERT_TRUE(k);
        p.odpovedi().clear();
    }
    // The detail page of the list's current statement.
    void detail()
    {
        k->PageControl1->setCurrentWidget(k->TabList2);
        zpracuj();
    }
    // "Načíst výpis" (the window opened first when it is not): the account
    // taken in the picker, `cesta` in the file dialog.
    void nacti(const QString& cesta)
    {
        if (!k) ASSERT_NO_FATAL_FAILURE(otevri());
        p.odpovedi().clear();
        p.odpovedi().answerFile(cesta);
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            ASSERT_TRUE(w->inherits("TFormC01")) << w->metaObject()->className();
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
        });
        QTest::mouseClick(k->btnImport, Qt::LeftButton);
        zpracuj();
    }
    QString hlava(const char* pole) const { return k->pole.value(QLatin1String(pole))->text(); }
    QString bunka(QTableView* g, int radek, const char* pole) const
    {
        auto* m = qobject_cast<MemTableModel*>(g->model());
        return m ? m->index(radek, m->columnOf(QLatin1String(pole))).data().toString() : QString();
    }
    void SetUp() override { p.odpovedi().clear(); }
};

} // namespace formu15_test
