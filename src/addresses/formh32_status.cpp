// The VAT register's answer about a firm of the address book.
#include <QAction>
#include <QLineEdit>
#include "addresses/formh32.h"
#include "addresses/formudk.h"
#include "addresses/stavplatce.h"
#include "books/seznamknihy.h"
#include "platform/ui.h"

namespace {

// The pair of calls every caller makes: the query, then the dialog.
void ukazStatus(const QString& dic, const QString& nazev)
{
    QString zprava;
    const QString cislo = stavplatce::CisloDIC(dic, zprava);
    if (cislo.isEmpty()) {
        ui::ShowMessage(zprava);
        return;
    }
    QStringList XL;
    QString chyba;
    stavplatce::getStatusNespolehlivyPlatce(cislo, XL, chyba);
    if (!chyba.isEmpty()) ui::ShowMessage(chyba);
    UkazStatusPlatce(nazev, QString(), XL);
}

} // namespace

void TFormH32::mnuSpolehlivostClick()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    ukazStatus(pFIBDataSet1->FieldValue(QStringLiteral("DIC")).toString(),
               pFIBDataSet1->FieldValue(QStringLiteral("NAZEV1")).toString().trimmed());
}

void TFormH32::btnStatusClick()
{
    QString dic, nazev;
    if (upravy()) {
        dic = pole.value(QStringLiteral("DIC")) ? pole.value(QStringLiteral("DIC"))->text() : QString();
        nazev = pole.value(QStringLiteral("NAZEV1")) ? pole.value(QStringLiteral("NAZEV1"))->text().trimmed() : QString();
        if (nazev.isEmpty() && pole.value(QStringLiteral("NAZEV"))) nazev = pole.value(QStringLiteral("NAZEV"))->text().trimmed();
    } else {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        dic = pFIBDataSet1->FieldValue(QStringLiteral("DIC")).toString();
        nazev = pFIBDataSet1->FieldValue(QStringLiteral("NAZEV1")).toString().trimmed();
        if (nazev.isEmpty()) nazev = pFIBDataSet1->FieldValue(QStringLiteral("NAZEV")).toString().trimmed();
    }
    ukazStatus(dic.trimmed(), nazev);
}
