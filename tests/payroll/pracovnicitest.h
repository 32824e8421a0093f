#pragma once
// The employee the payroll user tests begin with, written as a user writes him
// in "Mzdy → Personalistika", and the typing those tests share.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QComboBox>
#include <functional>
#include <utility>
#include <QList>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include "books/formc01.h"
#include "payroll/formm11.h"
#include "payroll/formm12.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "support/modalni.h"
#include "support/uzivatel.h"

namespace pracovnicitest {

// Into the edit by a click, all of it deleted, the text typed key by key, then Tab out of it.
inline void napis(QWidget* w, const QString& text)
{
    ASSERT_TRUE(w);
    testsupport::UzivatelskyProgram::klikni(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    testsupport::UzivatelskyProgram::pis(text);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Tab);
}

// "ANO" chosen from the list of a yes/no field of the personnel window.
inline void ano(TFormM11* f, const char* sloupec)
{
    using testsupport::UzivatelskyProgram;
    auto* c = qobject_cast<QComboBox*>(f->Pole(QLatin1String(sloupec)));
    ASSERT_TRUE(c) << sloupec;
    UzivatelskyProgram::klikni(c);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(c->view()->isVisible()) << sloupec;
    QTest::keyClick(c->view(), Qt::Key_End);
    QTest::keyClick(c->view(), Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(c->currentData().toString(), QStringLiteral("A")) << sloupec;
}

// The cell of column `sloupec` (as the window `f` names its columns) of the
// grid `g` chosen by a click, the text typed into its editor, Return commits it.
template <class Okno>
void bunka(Okno* f, QTableWidget* g, int r, const char* sloupec, const QString& text)
{
    using testsupport::UzivatelskyProgram;
    const int c = f->sloupec(QLatin1String(sloupec));
    ASSERT_GE(c, 0) << sloupec;
    g->scrollToItem(g->item(r, c));
    UzivatelskyProgram::klikni(g->viewport(), g->visualItemRect(g->item(r, c)).center());
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

template <class Okno>
QString textBunky(Okno* f, QTableWidget* g, int r, const char* sloupec)
{
    const QTableWidgetItem* it = g->item(r, f->sloupec(QLatin1String(sloupec)));
    return it ? it->text() : QString();
}

// The picker's step: the codes of column `klic` it offers into `nabidnuto`,
// then down its list to `kod` and Enter (no code: the first row taken).
inline testsupport::ModalniSkript::Krok vyber(const char* klic, const QString& kod, QStringList* nabidnuto)
{
    return [klic, kod, nabidnuto](QWidget* w) {
        auto* c01 = qobject_cast<TFormC01*>(w);
        ASSERT_TRUE(c01);
        MemTable& s = c01->pFIBDataSetC;
        const int i = s.fieldIndex(QLatin1String(klic));
        ASSERT_GE(i, 0) << klic;
        int radek = kod.isEmpty() ? 0 : -1;
        for (int r = 0; r < s.RecordCount(); ++r) {
            const QString k = s.valueAt(r, i).toString().trimmed();
            *nabidnuto << k;
            if (!kod.isEmpty() && k == kod) radek = r;
        }
        ASSERT_GE(radek, 0) << kod.toStdString();
        QTest::keyClick(c01->DBGridC, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < radek; ++r) QTest::keyClick(c01->DBGridC, Qt::Key_Down);
        QTest::keyClick(c01->DBGridC, Qt::Key_Return);
    };
}

// The choice of code `kod` from the list of a field of the personnel window:
// the list opened by a click, Home, down to the code, Return.
inline void zvol(TFormM11* f, const char* sloupec, const QString& kod)
{
    using testsupport::UzivatelskyProgram;
    auto* c = qobject_cast<QComboBox*>(f->Pole(QLatin1String(sloupec)));
    ASSERT_TRUE(c) << sloupec;
    const int i = c->findData(kod);
    ASSERT_GE(i, 0) << sloupec << " " << kod.toStdString();
    UzivatelskyProgram::klikni(c);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(c->view()->isVisible()) << sloupec;
    QTest::keyClick(c->view(), Qt::Key_Home);
    for (int r = 0; r < i; ++r) QTest::keyClick(c->view(), Qt::Key_Down);
    QTest::keyClick(c->view(), Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(c->currentData().toString(), kod) << sloupec;
}

// A field of the personnel window and what goes into it; a yes/no field takes
// "A", another field with a list the code of its choice.
struct Pole {
    const char* sloupec;
    QString text;
};

// The employee: the name, birth number and hours a day on the first page
// (empty hours: left as the window offers them), then further fields of the
// first page and of the page "Mzda", each in its order.
struct Pracovnik {
    QString prijmeni = QString::fromUtf8("Nováková");
    QString jmeno = QStringLiteral("Jana");
    QString rodneCislo = QStringLiteral("8556120001");
    QString uvazek = QStringLiteral("8");
    QList<Pole> dalsi;
    QList<Pole> mzda;
};

inline void vypln(TFormM11* f, const Pole& p)
{
    if (auto* c = qobject_cast<QComboBox*>(f->Pole(QLatin1String(p.sloupec)))) {
        if (c->findData(QStringLiteral("A")) >= 0) {
            ASSERT_EQ(p.text, QStringLiteral("A")) << p.sloupec;
            ano(f, p.sloupec);
        } else {
            ASSERT_NO_FATAL_FAILURE(zvol(f, p.sloupec, p.text));
        }
    } else {
        ASSERT_NO_FATAL_FAILURE(napis(f->Pole(QLatin1String(p.sloupec)), p.text)) << p.sloupec;
    }
}

// "Mzdy → Personalistika", a new employee typed and written; the caller checks the rows.
inline void zalozPracovnika(testsupport::UzivatelskyProgram& program, const Pracovnik& p)
{
    using testsupport::UzivatelskyProgram;
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QStringLiteral("Personalistika")}));
    TFormM11* f = program.okno<TFormM11>();
    ASSERT_TRUE(f);
    UzivatelskyProgram::klikni(f->btnNova);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_NO_FATAL_FAILURE(napis(f->Pole(QStringLiteral("PRIJMENI")), p.prijmeni));
    ASSERT_NO_FATAL_FAILURE(napis(f->Pole(QStringLiteral("JMENO")), p.jmeno));
    ASSERT_NO_FATAL_FAILURE(napis(f->Pole(QStringLiteral("RODCIS")), p.rodneCislo));
    if (!p.uvazek.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(napis(f->Pole(QStringLiteral("UVAZEK")), p.uvazek));
    }
    for (const Pole& d : p.dalsi) ASSERT_NO_FATAL_FAILURE(vypln(f, d));
    if (!p.mzda.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(testsupport::zalozka(f->PageControlZ, QStringLiteral("Mzda")));
        for (const Pole& d : p.mzda) ASSERT_NO_FATAL_FAILURE(vypln(f, d));
    }
    UzivatelskyProgram::klikni(f->btnZapsat);
    UzivatelskyProgram::zpracujUdalosti();
}


// The two employees the payroll user tests work with: the header's own
// (Nováková) and Dvořák Petr, both paid 30 000 a month, the taxpayer's
// declaration signed.
inline std::pair<Pracovnik, Pracovnik> dvaPracovnici()
{
    Pracovnik p1;
    p1.dalsi = {{"DANPROH", QStringLiteral("A")}};
    p1.mzda = {{"MESMZDA", QStringLiteral("30000")}, {"ZSD", QStringLiteral("A")}};
    Pracovnik p2 = p1;
    p2.prijmeni = QString::fromUtf8("Dvořák");
    p2.jmeno = QStringLiteral("Petr");
    p2.rodneCislo = QStringLiteral("8001010006");
    return {p1, p2};
}
// The wage of the wage book's row `radek` started with F2, `doplnit` typing
// into the open wage when given, written with Ctrl+Enter (its question answered yes).
inline void spocitejMzdu(testsupport::UzivatelskyProgram& program, TFormM12* f, int radek,
                         const std::function<void(TFormM12*)>& doplnit = {})
{
    f->PageControl1->setCurrentIndex(0);
    f->DBGrid1->setFocus();
    f->DBGrid1->setCurrentIndex(f->DBGrid1->model()->index(radek, 0));
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F2);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    if (doplnit) ASSERT_NO_FATAL_FAILURE(doplnit(f));
    program.odpovedi().answer(ui::Yes);
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    testsupport::UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(f->bF2) << program.odpovedi().texts().join(QLatin1Char('|')).toStdString();
    program.odpovedi().clear();
}


// "Mzdy → Výpočet mezd" opened and the wages of its first two rows computed.
inline void spocitejDveMzdy(testsupport::UzivatelskyProgram& program, TFormM12*& f)
{
    ASSERT_TRUE(program.menu({QStringLiteral("Mzdy"), QString::fromUtf8("Výpočet mezd")}));
    f = program.okno<TFormM12>();
    ASSERT_TRUE(f);
    ASSERT_NO_FATAL_FAILURE(spocitejMzdu(program, f, 0));
    ASSERT_NO_FATAL_FAILURE(spocitejMzdu(program, f, 1));
}

} // namespace pracovnicitest
