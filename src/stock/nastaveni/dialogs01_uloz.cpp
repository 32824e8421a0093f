// The stock settings dialog: reading the edits into the rows, saving,
// cancelling, closing, and the workstation's own values kept in H006.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <limits>
#include "books/dotazyoknem.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/parametry.h"
#include "shared/records/paramrow.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/nastaveni/dialogs01.h"

namespace {

QString textPole(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    return {};
}

QString popisPole(const PoleNastaveni& p)
{
    QString s = QString::fromUtf8(p.popis).trimmed();
    if (s.startsWith(QLatin1Char('/'))) s = QString::fromUtf8(p.skupina) + QLatin1Char(' ') + s;
    return s;
}

// A whole number of the column's kind; false when the text is none or does not fit.
bool celeCislo(const QString& text, DruhPole druh, qlonglong& v, bool& mimoRozsah)
{
    bool ok = false;
    v = text.trimmed().toLongLong(&ok);
    mimoRozsah = false;
    if (!ok) return false;
    qlonglong od = std::numeric_limits<qlonglong>::min(), po = std::numeric_limits<qlonglong>::max();
    if (druh == DruhPole::Male) od = -32768, po = 32767;
    else if (druh == DruhPole::Cele) od = std::numeric_limits<int32_t>::min(), po = std::numeric_limits<int32_t>::max();
    mimoRozsah = v < od || v > po;
    return !mimoRozsah;
}

} // namespace

// The value of one edit into the row (a copy the caller keeps only when every
// edit fitted). An unchanged edit leaves its column as loaded.
bool TNastaveniSkladu::prevedHodnotu(const Edit& e, ParamRow& radek, bool hlasit)
{
    const PoleNastaveni& p = *e.pole;
    const QString text = textPole(e.widget);
    if (text == e.nacteno) return true;
    const QString sloupec = QString::fromLatin1(p.sloupec);
    const QString nazev = popisPole(p), hodnota = text.trimmed().left(40);
    QString chyba;
    QVariant v;
    if (text.trimmed().isEmpty() && p.druh != DruhPole::Memo && p.druh != DruhPole::Text) {
        v = QVariant();   // an emptied number or date is no value
    } else {
        switch (p.druh) {
        case DruhPole::Male:
        case DruhPole::Cele:
        case DruhPole::Velke: {
            qlonglong n = 0;
            bool mimo = false;
            if (celeCislo(text, p.druh, n, mimo)) v = n;
            else if (mimo) chyba = QStringLiteral("Číslo %1 v poli „%2“ je mimo povolený rozsah !").arg(hodnota, nazev);
            else chyba = QStringLiteral("„%1“ v poli „%2“ není celé číslo !").arg(hodnota, nazev);
            break;
        }
        case DruhPole::Desetinne:
            if (const auto c = Currency::parse(text.trimmed())) v = QVariant::fromValue(*c);
            else chyba = QStringLiteral("„%1“ v poli „%2“ není číslo !").arg(hodnota, nazev);
            break;
        case DruhPole::Datum:
            if (const auto d = format::strToDate(text.trimmed())) v = *d;
            else chyba = QStringLiteral("„%1“ v poli „%2“ není platné datum !").arg(hodnota, nazev);
            break;
        case DruhPole::Memo: v = QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")); break;
        default: v = text; break;
        }
    }
    if (chyba.isEmpty()) {
        const QVariant puvodni = radek.value(sloupec);
        radek.set(sloupec, v);
        // a text the column cannot hold would be cut: a folder or an item number cut short names another one
        if (v.typeId() == QMetaType::QString && radek.text(sloupec) != v.toString()) {
            chyba = QStringLiteral("Text v poli „%1“ je delší než %2 znaků !").arg(nazev).arg(radek.text(sloupec).size());
            radek.set(sloupec, puvodni);
        }
    }
    if (chyba.isEmpty()) return true;
    if (hlasit) {
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->widget(i)->isAncestorOf(e.widget)) PageControl1->setCurrentIndex(i);
        e.widget->setFocus();
        ui::ShowMessage(chyba);
    }
    return false;
}

bool TNastaveniSkladu::prevezmiDoRadku(bool hlasit)
{
    ParamRow s1 = FormS01->RadekS001, s2 = FormS01->RadekS002;
    bool vse = true;
    for (const Edit& e : edity_) {
        ParamRow& r = e.pole->tabulka == '1' ? s1 : s2;
        if (!r.has(QString::fromLatin1(e.pole->sloupec))) continue;   // a column this database lacks
        if (prevedHodnotu(e, r, hlasit)) continue;
        if (hlasit) return false;   // nothing taken over
        vse = false;
    }
    FormS01->RadekS001 = s1;
    FormS01->RadekS002 = s2;
    return vse;
}

bool TNastaveniSkladu::Uloz()
{
    if (FormH02 && (!FormH02->PravoTab(QStringLiteral("S001"), QStringLiteral("F9"))
                    || !FormH02->PravoTab(QStringLiteral("S002"), QStringLiteral("F9")))) {
        ui::ShowMessage(QStringLiteral("Nemáte oprávnění pro opravy !"));
        return false;
    }
    if (!prevezmiDoRadku(true)) return false;
    try {
        // the workstation's own values go with the firm's row
        ulozHodnotyPracoviste();
        // the firm's row first: its load resets the print variants that this workstation's row overrides
        TDotazyOknem dotazy;
        TVysledekUkonu v = FormS01->ZapisS001(dotazy);
        if (v) v = FormS01->ZapisS002();
        if (!v) {
            if (!v.zprava.isEmpty()) ui::ShowMessage(v.zprava);
            return false;
        }
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS01.EditS002: ") + QString::fromUtf8(e.what()));
        ui::ShowMessage(QStringLiteral("Nastavení skladu se nepodařilo uložit !\r") + QString::fromUtf8(e.what()));
        return false;
    }
    FormS01->zmenaKoefMarze = false;
    naplnEdity();
    zmenaTlacitek(false);
    return true;
}

void TNastaveniSkladu::Zrus()
{
    FormS01->ZrusZmeny();
    naplnEdity();
    zmenaTlacitek(false);
}

void TNastaveniSkladu::reject()
{
    if (btnUlozit->isEnabled()) {
        if (ui::Question(QStringLiteral("Uložit změny v nastavení ?"))) {
            if (!Uloz()) return;   // the dialog stays open with the value to mend
        } else {
            // the changes stay pending in the rows; a later save writes them
            prevezmiDoRadku(false);
        }
    }
    QDialog::reject();
}

// The workstation's own values (kept in H006) live with the service form,
// which writes them with the firm's row.
void TNastaveniSkladu::nactiHodnotyPracoviste()
{
    const HodnotyPracovisteS& h = FormS01->Pracoviste;
    CheckBoxD1->setChecked(h.otevritPohyb);
    EditPor1->setText(h.poradiPohyb > 0 ? QString::number(h.poradiPohyb) : QString());
    CheckBoxF1->setChecked(h.otevritProdej);
    EditPor2->setText(h.poradiProdej > 0 ? QString::number(h.poradiProdej) : QString());
    SpinEditD1->setValue(h.pismoPohyb1);
    SpinEditD2->setValue(h.pismoPohyb2);
    SpinEditF1->setValue(h.pismoProdej1);
    SpinEditF2->setValue(h.pismoProdej2);
}

void TNastaveniSkladu::ulozHodnotyPracoviste()
{
    HodnotyPracovisteS& h = FormS01->Pracoviste;
    h.otevritPohyb = CheckBoxD1->isChecked();
    h.poradiPohyb = EditPor1->text().trimmed().toInt();
    h.otevritProdej = CheckBoxF1->isChecked();
    h.poradiProdej = EditPor2->text().trimmed().toInt();
    h.pismoPohyb1 = SpinEditD1->value();
    h.pismoPohyb2 = SpinEditD2->value();
    h.pismoProdej1 = SpinEditF1->value();
    h.pismoProdej2 = SpinEditF2->value();
}
