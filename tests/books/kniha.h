#pragma once
// The sample book of the book tests: a test table KT01 of the firm database
// with two key columns, its definition rows in the system database, and a
// descendant that fills in the document operations. The fixture connects both
// databases of a temporary installation.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QTabWidget>
#include <stdexcept>
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "support/pripojeni.h"

// ---- the sample book: table KT01 (RADA, CISLO) with a name and an amount
class TFormKT01 : public TFormH90 {
public:
    TFormKT01(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
    {
        setObjectName(QStringLiteral("FormKT01"));
        Tabulka = "KT01";
        auto* l = new QVBoxLayout(TabList2);
        EditRada = new QLineEdit(TabList2);
        EditCislo = new QLineEdit(TabList2);
        EditNazev = new QLineEdit(TabList2);
        l->addWidget(EditRada);
        l->addWidget(EditCislo);
        l->addWidget(EditNazev);
        PageControl1->addTab(new QWidget, QStringLiteral("Poznámky"));
    }
    QLineEdit *EditRada, *EditCislo, *EditNazev;
    bool selhat = false;
    int prohlizeni = 0;

    void DetailSetFocus() override { EditNazev->setFocus(); }
    void StartProhlizeni() override { ++prohlizeni; }
    void StartPorizeni() override
    {
        if (bF2) {
            EditRada->setText(QStringLiteral("C"));
            EditCislo->clear();
            EditNazev->clear();
        } else {
            EditRada->setText(pFIBDataSet1->FieldText(QStringLiteral("RADA")));
            EditCislo->setText(pFIBDataSet1->FieldText(QStringLiteral("CISLO")));
            EditNazev->setText(pFIBDataSet1->FieldText(QStringLiteral("NAZEV")));
        }
    }
    void KontrolaPredZap() override
    {
        TFormH90::KontrolaPredZap();
        if (EditCislo->text().isEmpty()) {
            ui::ShowMessage(QStringLiteral("Chybí číslo"));
            chybaZap = true;
        }
    }
    // Writes the row in the update transaction; the base commits it.
    void ZapisData(bool& dokoncit) override
    {
        zapisRadek(*pFIBTransactionU1);
        if (selhat) {
            msgText = QStringLiteral("Doklad nelze zapsat !");
            throw std::runtime_error("zápis selhal");
        }
        klic1 = EditRada->text();
        klic2 = EditCislo->text();
        dokoncit = true;
    }
    void PripravDataTisk(int, const QString&, bool& konecTisk) override { konecTisk = true; }

    void zapisRadek(db::Transaction& t)
    {
        db::Query q(t);
        q.setSql(bF2 ? QStringLiteral("insert into KT01 (RADA, CISLO, NAZEV) values (:RADA, :CISLO, :NAZEV)")
                     : QStringLiteral("update KT01 set NAZEV = :NAZEV where RADA = :RADA and CISLO = :CISLO"));
        q.ParamByName(QStringLiteral("RADA")).setString(EditRada->text());
        q.ParamByName(QStringLiteral("CISLO")).setInteger(EditCislo->text().toInt());
        q.ParamByName(QStringLiteral("NAZEV")).setString(EditNazev->text());
        q.ExecQuery();
    }
};

using testsupport::proved;

struct KnihaTest : testsupport::PripojenaInstalace {
    void SetUp() override;
    void TearDown() override;
    void nactiPrava();
    // A row of the user's own in the firm's rights refuses the book command `kod`.
    void odepri(const char* kod);
    TFormKT01* otevri();
    // The change-log rows of the sample book (all, or those of the keys) as "KLICE|ZMENA".
    QStringList denik(const QString& klice = {});
    // The rows of KT01 that meet the condition, as committed.
    int pocet(const QString& where);
};
