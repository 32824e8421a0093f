#pragma once
// The node transfer by files as an administrator sets it up and works it from
// a fresh first start: the firm's network typed in "Číselníky → Definice
// firemní sítě" (both nodes, the local one marked, a rule "3" sending the stock
// documents to the other node as files, the kinds of batch loaded from the
// pattern), and a batch written in "Správce → Přenos dat" numbered from the
// stock batches' series the first start made.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include "admin/formhc3.h"
#include "admin/prenos/formh11.h"
#include "shared/context/th002.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

namespace prenoscesta {

using testsupport::UzivatelskyProgram;

inline QString t(const char* s) { return QString::fromUtf8(s); }

// A row typed into the code list shown: F9, Insert, each value and Enter, "Uložit změny".
inline void radekCiselniku(UzivatelskyProgram& p, TFormHC0* o, const QStringList& hodnoty)
{
    p.klikni(o->CRDBGrid1);
    if (!o->RezimOprav()) p.klavesa(Qt::Key_F9);
    ASSERT_TRUE(o->RezimOprav());
    p.klavesa(Qt::Key_Insert);
    for (const QString& h : hodnoty) {
        if (!h.isEmpty()) p.pis(h);
        p.klavesa(Qt::Key_Return);
    }
    p.klikni(o->btnUloz);
    EXPECT_FALSE(o->RezimOprav()) << p.odpovedi().texts().join(u'|').toStdString();
}

// The network as node `mistni` knows it: nodes 1 and 2 with the shared folder,
// the stock documents going to the other node as files, the offered kinds.
inline void sitUzlu(UzivatelskyProgram& p, int mistni, const QString& slozka)
{
    ASSERT_TRUE(p.menu({t("Číselníky"), t("Definice firemní sítě")}));
    auto* o = p.okno<TFormHC3>();
    ASSERT_TRUE(o);
    p.klikni(o->btn11);
    for (int n = 1; n <= 2; ++n)
        ASSERT_NO_FATAL_FAILURE(radekCiselniku(p, o, {QString::number(n), n == 1 ? t("Centrála") : t("Pobočka"),
                                                      n == mistni ? t("A") : t("N"), slozka, slozka}));
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn12")));
    ASSERT_NO_FATAL_FAILURE(radekCiselniku(p, o, {t("S021"), QString::number(3 - mistni), t("3")}));
    p.klikni(o->findChild<QPushButton*>(QStringLiteral("btn13")));
    p.odpovedi().answer(ui::Yes);
    p.klikni(o->btnImport);
    cesta::klikni(o->btnZavrit);
    TH002.Uzel = int16_t(mistni);   // what the next login reads from the network's definition
}

inline TFormH11* oknoPrenosu(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({t("Správce"), t("Přenos dat")}));
    return p.okno<TFormH11>();
}

// "Výstup dat" of the stock documents not sent yet for the only other node:
// F2, Enter on the kind, "Zapsat". The batch's number, 0 when none was written.
inline qint64 vystupSkladu(UzivatelskyProgram& p, TFormH11* f, int* vybrano = nullptr)
{
    UzivatelskyProgram::klikni(f->DBGrid1->viewport());
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    EXPECT_TRUE(f->bF2);
    EXPECT_EQ(f->ListBox1->currentItem() ? f->ListBox1->currentItem()->text() : QString(), t("Dávka skladových dokladů"));
    EXPECT_EQ(UzivatelskyProgram::fokus(), f->ListBox1);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    if (vybrano) *vybrano = f->EditPocet->text().toInt();
    const qint64 davka = f->EditDavka->text().toLongLong();
    p.odpovedi().clear();
    cesta::klikni(f->btnZapsat);
    return p.odpovedi().saw(t("Dávka SD%1 byla zapsána !").arg(davka)) ? davka : 0;
}

} // namespace prenoscesta
