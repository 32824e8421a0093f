// The VAT register's answer about a firm of the address book.
#include <QAction>
#include <QLineEdit>
#include "addresses/formh32.h"
#include "addresses/formudk.h"
#include "addresses/formh32_p.h"
#include "addresses/formh33.h"
#include "addresses/registr.h"
#include "books/dotazyoknem.h"
#include <QComboBox>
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

// ---- the business register and the EU VAT-number check

QString TFormH32::hodnotaFirmy(const char* nazevPole) const
{
    const QString n = QString::fromLatin1(nazevPole);
    if (upravy()) {
        if (QLineEdit* e = pole.value(n)) return e->text();
        return firma.H031.hasField(n) && firma.H031.RecordCount() > 0 ? firma.H031.FieldByName(n).AsString() : QString();
    }
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return {};
    return pFIBDataSet1->FieldValue(n).toString();
}

void TFormH32::btnARESClick()
{
    pripravDetail();
    const QString ico = hodnotaFirmy("ICO").trimmed();
    if (ico.isEmpty()) {
        ui::ShowMessage(S("Není zadáno IČO subjektu !"));
        return;
    }
    registr::VypisRegistru v;
    if (!UkazVypisRegistru(this, ico, hodnotaFirmy("ZEME"), hodnotaFirmy("KODZEME"), upravy(), v) || !upravy()) return;
    PrevezmiVypis(v);
}

void TFormH32::PrevezmiVypis(const registr::VypisRegistru& v)
{
    MemTable& h = firma.H031;
    if (h.state() == MemTable::State::Browse) h.Edit();
    auto nastav = [&](const char* nazevPole, const QString& hodnota) {
        const QString n = QString::fromLatin1(nazevPole);
        if (!h.hasField(n)) return;
        const int sirka = h.FieldByName(n).def().size;
        const QString t = sirka > 0 ? hodnota.left(sirka) : hodnota;
        h.FieldByName(n).setAsString(t);
        if (QLineEdit* e = pole.value(n)) e->setText(t);
    };
    if (h.FieldByName(QStringLiteral("NAZEV")).AsString().trimmed().isEmpty()) nastav("NAZEV", v.Nazev1);
    nastav("NAZEV1", v.Nazev1);
    nastav("ULICE", v.Ulice);
    nastav("MISTO", v.Misto);
    nastav("PSC", v.PSC);
    nastav("ICO", v.ICO);
    nastav("DIC", v.DIC);
    // the country as the list of countries writes it, else as the register does
    const QString zeme = v.Zeme.trimmed().toUpper();
    const int i = ComboZeme->findText(zeme, Qt::MatchFixedString);
    if (i >= 0) ComboZeme->setCurrentIndex(i);
    else nastav("ZEME", zeme);
}

void TFormH32::btnVIESClick()
{
    pripravDetail();
    TDotazyOknem d;
    registr::KontrolaVIESFirmy(hodnotaFirmy("DIC"), true, d);
}
