#pragma once
// The steps a user's road through the program is made of, shared by the road
// tests: a click, a text typed over an edit's content, an edit found by its
// field, the rows a query gives, the firm's identity in "Správce → Firmy", a
// firm of the address book, the firm's bank account, the bank's statement
// file, a line of an issued invoice, and the preview saved as PDF.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTableView>
#include <QTableWidget>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <utility>
#include "accounting/formu01_parametry.h"
#include "addresses/formh32.h"
#include "admin/formf01.h"
#include "admin/formh06.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "reports/nahled.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdl.h"
#include "shared/records/tu001.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace cesta {

using testsupport::UzivatelskyProgram;

inline QString u(const char* t) { return QString::fromUtf8(t); }
inline void zpracuj() { UzivatelskyProgram::zpracujUdalosti(); }
inline QString zpravy(UzivatelskyProgram& p) { return p.odpovedi().texts().join(QStringLiteral(" / ")); }
inline QStringList radky(const QString& sql) { return testsupport::orezaneRadky(DataModule1->pFIBDBData, sql); }
// A statement run on the firm database, as another window would write its rows.
inline void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

inline void klikni(QWidget* w)
{
    ASSERT_TRUE(w);
    UzivatelskyProgram::klikni(w);
    zpracuj();
}

// An edit of a window found by its name, clicked, its text selected and typed
// over, then Enter (for windows whose edits take the focus only when shown).
inline void napisDoPole(QWidget* okno, const char* nazev, const QString& text)
{
    auto* e = okno->findChild<QLineEdit*>(QLatin1String(nazev));
    ASSERT_TRUE(e) << nazev;
    ASSERT_FALSE(e->isReadOnly()) << nazev;
    QTest::mouseClick(e, Qt::LeftButton);
    zpracuj();
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// A cell of a grid of widgets typed as a user types it: chosen, F2, typed over
// (an empty text clears it), Enter.
inline void bunkaTabulky(QTableWidget* g, int r, int c, const QString& text)
{
    g->setFocus();
    g->setCurrentCell(r, c);
    zpracuj();
    QTest::keyClick(g, Qt::Key_F2);
    zpracuj();
    if (auto* le = qobject_cast<QLineEdit*>(QApplication::focusWidget())) le->selectAll();
    if (text.isEmpty()) UzivatelskyProgram::klavesa(Qt::Key_Backspace);
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// A click into the edit, its text selected and typed over, then `konec`.
inline void napis(QLineEdit* e, const QString& text, Qt::Key konec = Qt::Key_Return)
{
    ASSERT_TRUE(e);
    klikni(e);
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    zpracuj();
    ASSERT_EQ(QApplication::focusWidget(), e) << e->objectName().toStdString();
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(konec);
    zpracuj();
}

// The edit of a window's field, by its object name.
template <class W>
QLineEdit* edit(W* okno, const char* nazev)
{
    auto* e = okno ? okno->template findChild<QLineEdit*>(QLatin1String(nazev)) : nullptr;
    EXPECT_TRUE(e) << nazev;
    return e;
}

// The firm's bank account "Běžný účet" as a user makes it: "Číselníky →
// Bankovní účty", F2, the name, then each edit named in `pole` typed over
// in turn, and "Zapsat", which says nothing.
inline void novyBankovniUcet(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, QString>> pole)
{
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Bankovní účty")}));
    auto* ucty = p.okno<TFormH06>();
    ASSERT_TRUE(ucty);
    ucty->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    ASSERT_TRUE(ucty->bF2);
    UzivatelskyProgram::pis(u("Běžný účet"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    for (const auto& [nazev, text] : pole) ASSERT_NO_FATAL_FAILURE(napis(edit(ucty, nazev), text));
    klikni(ucty->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// "Správce → Firmy" run from the main menu, `krok` working the window as the
// user does; the window closed after it unless the step closed it.
inline void firmyZMenu(UzivatelskyProgram& p, const std::function<void(TFormF01*)>& krok)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* f = qobject_cast<TFormF01*>(w);
        ASSERT_TRUE(f) << w->metaObject()->className();
        krok(f);
        if (f->isVisible()) klikni(f->btnZavrit);
    });
    ASSERT_TRUE(p.menu({u("Správce"), u("Firmy")}));
}

// A cell of a grid typed as a user types it: the cell chosen, the text, Enter.
inline void bunka(QTableView* g, int radek, const char* pole, const QString& text)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    ASSERT_TRUE(m);
    const int c = m->columnOf(QLatin1String(pole));
    ASSERT_GE(c, 0) << pole;
    g->setFocus();
    g->setCurrentIndex(m->index(radek, c));
    zpracuj();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
}

// What a cell of a grid holds, trimmed.
inline QString textBunky(QTableView* g, int radek, const char* pole)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m->data(m->index(radek, m->columnOf(QLatin1String(pole)))).toString().trimmed();
}

// The firm detail's fields typed over one after another, Enter after each.
inline void napisPoleFirmy(TFormF01* f, std::initializer_list<std::pair<const char*, const char*>> pole)
{
    for (const auto& [nazev, text] : pole) {
        SCOPED_TRACE(nazev);
        ASSERT_NO_FATAL_FAILURE(napis(f->pole.value(QLatin1String(nazev)), u(text)));
    }
}

// The open firm's identity typed over in "Správce → Firmy": "Opravit", the
// fields, "Uložit", which says nothing.
inline void identitaFirmy(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, const char*>> pole)
{
    ASSERT_NO_FATAL_FAILURE(firmyZMenu(p, [&](TFormF01* f) {
        klikni(f->btnOpravit);
        ASSERT_EQ(f->rezim(), TFormF01::Rezim::Oprava);
        ASSERT_NO_FATAL_FAILURE(napisPoleFirmy(f, pole));
        klikni(f->btnUlozit);
        EXPECT_EQ(f->rezim(), TFormF01::Rezim::Prohlizeni) << zpravy(p).toStdString();
    }));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// The open firm's year typed over in "Správce → Firmy" (the firm a monthly
// VAT payer, as the window asks it to be said) and the firm chosen again in
// "Správce → Výběr firmy": its data of that year are opened (made from the
// template at their first opening).
inline void rokFirmy(UzivatelskyProgram& p, const char* rok)
{
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"ROK", rok}, {"PLATCEDPH", "M"}}));
    testsupport::ModalniSkript s;
    s.pak([](QWidget* d) {
        auto* hledani = d->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_TRUE(hledani);
        QTest::keyClick(hledani, Qt::Key_Return);
    });
    ASSERT_TRUE(p.menu({u("Správce"), u("Výběr firmy")}));
    ASSERT_EQ(QString::number(TU001.Rok), u(rok)) << zpravy(p).toStdString();
}

// What the VAT filings say of the firm, as the bookkeeper sets it before the
// first return: "Účetnictví → Nastavení parametrů", the page "DPH", each
// field of `pole` typed over and left with Enter (the tax office's code
// takes its region from the list), "Uložit".
inline void udajePodaniDPH(UzivatelskyProgram& p, std::initializer_list<std::pair<const char*, const char*>> pole)
{
    testsupport::ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniUcetnictvi*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        testsupport::zalozka(d->PageControl1, u("DPH"));
        for (const auto& [sloupec, text] : pole) {
            auto* e = qobject_cast<QLineEdit*>(d->editSloupce('1', QLatin1String(sloupec)));
            ASSERT_TRUE(e) << sloupec;
            ASSERT_NO_FATAL_FAILURE(napis(e, u(text)));
        }
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Nastavení parametrů")}));
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
}

// A firm of the address book as a user adds it: "Číselníky → Adresář firem",
// "Nová", the name, then the address and numbers, "Zapsat", which says nothing.
struct FirmaAdresare {
    const char *nazev, *ulice, *misto, *psc, *ico, *dic;
};
inline void novaFirmaAdresare(UzivatelskyProgram& p, const FirmaAdresare& n)
{
    ASSERT_TRUE(p.menu({u("Číselníky"), u("Adresář firem")}));
    auto* adresar = p.okno<TFormH32>();
    ASSERT_TRUE(adresar);
    klikni(adresar->btnNova);
    UzivatelskyProgram::pis(u(n.nazev));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    for (const auto& [pole, text] : {std::pair{"ULICE", n.ulice}, {"MISTO", n.misto}, {"PSC", n.psc}, {"ICO", n.ico},
                                     {"DIC", n.dic}})
        ASSERT_NO_FATAL_FAILURE(napis(edit(adresar, pole), u(text), Qt::Key_Tab));
    klikni(adresar->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_EQ(radky(u("select ICO, DIC from H031 where NAZEV = '%1'").arg(u(n.nazev))),
              QStringList{u(n.ico) + QLatin1Char('|') + u(n.dic)});
}

// The bank's statement file in the ABO (GPC) layout of Czech banks: fixed
// records, a text put at 1-based position `od`, numbers right-aligned with
// zeros, texts left-aligned with blanks.
namespace abo {

inline void napisNa(QString& z, int od, int sirka, const QString& text, bool cislo)
{
    const QString t = cislo ? text.right(sirka).rightJustified(sirka, QLatin1Char('0'))
                            : text.left(sirka).leftJustified(sirka, QLatin1Char(' '));
    if (z.size() < od - 1 + sirka) z = z.leftJustified(od - 1 + sirka, QLatin1Char(' '));
    z.replace(od - 1, sirka, t);
}
inline QString d6(const QDate& d) { return d.toString(QStringLiteral("ddMMyy")); }

// The statement's head record "074": the account, the balances before and
// after and the debit and credit turnovers in haléř, the statement's number
// and date. Each amount has its sign right after it; the credit turnover's
// sign stands at 105, right before the three digits of the number.
struct Hlava {
    QString ucet, nazev;
    QDate predchozi, datum;
    qint64 pocatek = 0, konec = 0, debet = 0, kredit = 0;
    int vypis = 1;
};
inline QString hlava(const Hlava& h)
{
    QString z = QStringLiteral("074");
    napisNa(z, 4, 16, h.ucet, true);
    napisNa(z, 20, 20, h.nazev, false);
    napisNa(z, 40, 6, d6(h.predchozi), true);
    const auto castka = [&z](int od, qint64 kc) {
        napisNa(z, od, 14, QString::number(std::llabs(kc)), true);
        napisNa(z, od + 14, 1, kc < 0 ? QStringLiteral("-") : QStringLiteral("+"), false);
    };
    castka(46, h.pocatek);
    castka(61, h.konec);
    castka(76, h.debet);
    castka(91, h.kredit);
    napisNa(z, 106, 3, QString::number(h.vypis), true);
    napisNa(z, 109, 6, d6(h.datum), true);
    return z;
}

// A line record "075": the counter-account, the amount in haléř (a payment
// out negative), the variable symbol, the counter-party, the dates.
inline QString radek(const QString& ucet, const QString& protiucet, qint64 castka, const QString& vsym,
                     const QString& nazev, const QDate& den)
{
    QString z = QStringLiteral("075");
    napisNa(z, 4, 16, ucet, true);
    napisNa(z, 20, 16, protiucet, true);
    napisNa(z, 36, 13, QStringLiteral("1"), true);
    napisNa(z, 49, 12, QString::number(std::llabs(castka)), true);
    napisNa(z, 61, 1, castka < 0 ? QStringLiteral("1") : QStringLiteral("2"), false);
    napisNa(z, 62, 10, vsym, true);
    napisNa(z, 72, 2, QString(), true);
    napisNa(z, 74, 4, QStringLiteral("0100"), true);
    napisNa(z, 78, 4, QStringLiteral("0308"), true);
    napisNa(z, 82, 10, QString(), true);
    napisNa(z, 92, 6, d6(den), true);
    napisNa(z, 98, 20, nazev, false);
    napisNa(z, 118, 5, QString(), true);
    napisNa(z, 123, 6, d6(den), true);
    return z;
}

// The records into a file as the bank gives it: Latin-1 text, CR LF after each.
inline bool zapisSoubor(const QString& soubor, const QStringList& zaznamy)
{
    QFile f(soubor);
    return f.open(QIODevice::WriteOnly) && f.write((zaznamy.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1()) > 0;
}

} // namespace abo

// A text typed into cell `pole` of the current line of an invoice frame's
// lines grid (`r` the frame, `t` its lines), ended by Enter: a column the
// grid hides is shown, the cell's text selected and typed over.
template <class Ramec>
void napisDoBunky(Ramec* r, MemTable& t, const QString& pole, const QString& text)
{
    QTableView* grid = r->DBGridA2;
    const int c = r->DataSourceA2->columnOf(pole);
    ASSERT_GE(c, 0) << pole.toStdString();
    grid->setColumnHidden(c, false);
    grid->setFocus();
    grid->setCurrentIndex(r->DataSourceA2->index(std::max(0, t.shownCurrentRow()), c));
    zpracuj();
    const auto editor = [grid] {
        auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return e && e->parentWidget() == grid->viewport() ? e : nullptr;
    };
    if (!editor()) {
        QTest::keyClick(grid, Qt::Key_F2);
        zpracuj();
    }
    if (QLineEdit* e = editor()) {
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
    }
    for (const QChar ch : text) testsupport::pis(QApplication::focusWidget() ? QApplication::focusWidget() : grid, QString(ch));
    zpracuj();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, Qt::Key_Return);
    zpracuj();
}

// A line of an invoice being typed (`r` the frame, `t` its lines): the texts
// of `bunky` typed into their cells in the order given, the line then stored
// as leaving it stores it.
template <class Ramec>
void radekFaktury(Ramec* r, MemTable& t, std::initializer_list<std::pair<const char*, const char*>> bunky)
{
    ASSERT_TRUE(r);
    QTableView* grid = r->DBGridA2;
    grid->setFocus();
    zpracuj();
    if (t.state() == MemTable::State::Browse) t.Append();
    zpracuj();
    for (const auto& [pole, text] : bunky) {
        SCOPED_TRACE(pole);
        ASSERT_NO_FATAL_FAILURE(napisDoBunky(r, t, QLatin1String(pole), u(text)));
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

// The preview looked at and closed without printing; `titulek` gets its title.
inline testsupport::ModalniSkript::Krok zavriNahled(QString* titulek = nullptr)
{
    return [titulek](QWidget* w) {
        auto* n = qobject_cast<TFormSestP*>(w);
        ASSERT_TRUE(n) << "not the preview: " << w->metaObject()->className();
        if (titulek) *titulek = n->windowTitle();
        n->reject();
    };
}

// The preview as the user meets it: "Uložit do PDF", the file named in the
// save dialog, then the preview closed.
inline testsupport::ModalniSkript::Krok ulozNahled(const QString& slozka, const QString& jmeno)
{
    return [=](QWidget* w) {
        auto* n = qobject_cast<TFormSestP*>(w);
        ASSERT_TRUE(n) << "not the preview: " << w->metaObject()->className();
        QAction* ulozit = nullptr;
        for (QAction* a : n->findChildren<QAction*>())
            if (a->text().remove(QLatin1Char('&')) == u("Uložit do PDF")) ulozit = a;
        ASSERT_TRUE(ulozit && ulozit->isEnabled());
        testsupport::ModalniSkript ulozeni;
        ulozeni.pak([=](QWidget* d) {
            auto* s = qobject_cast<TFormHDL*>(d);
            ASSERT_TRUE(s) << d->metaObject()->className();
            s->Edit1->setText(jmeno);
            s->Edit2->setText(slozka);
            QTest::mouseClick(s->btnOK, Qt::LeftButton);
        });
        ulozit->trigger();
        n->reject();
    };
}

} // namespace cesta
