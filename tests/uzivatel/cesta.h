#pragma once
// The steps a user's road through the program is made of, shared by the road
// tests: a click, a text typed over an edit's content, an edit found by its
// field, the rows a query gives, the firm's bank account, and the preview
// saved as PDF.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>
#include "admin/formh06.h"
#include "reports/nahled.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formhdl.h"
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
