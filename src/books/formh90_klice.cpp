// The keys of the list's rows and the marks: the key text of a row, the keys
// remembered before the list is reopened and the search for them afterwards,
// and the sorted list of marked rows.
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"

namespace {

// Sorted list of texts without regard to letter case: the position where `s` stands or would stand.
int hledej(const QStringList& l, const QString& s, bool& nalezen)
{
    auto it = std::lower_bound(l.begin(), l.end(), s, [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    nalezen = it != l.end() && it->compare(s, Qt::CaseInsensitive) == 0;
    return int(it - l.begin());
}

}   // namespace

QString TFormH90::klicRadku(int row) const
{
    QString s;
    const QString jmena[3] = {klic1a, klic1b, klic1c};
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && jmena[i].isEmpty()) break;
        const int f = pFIBDataSet1->fieldIndex(jmena[i]);
        if (i > 0) s += QStringLiteral("++");
        if (f >= 0) s += pFIBDataSet1->text(row, f);
    }
    return s.left(255);
}

QString TFormH90::klic1v() const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return {};
    return klicRadku(pFIBDataSet1->current());
}

QString TFormH90::klic1t() const
{
    QString s = klic1a;
    if (!klic1b.isEmpty()) s += QLatin1Char(',') + klic1b;
    if (!klic1c.isEmpty()) s += QLatin1Char(',') + klic1c;
    return s.left(255);
}

QString TFormH90::klic123() const
{
    QString s = klic1;
    if (!klic1b.isEmpty()) s += QStringLiteral("++") + klic2;
    if (!klic1c.isEmpty()) s += QStringLiteral("++") + klic3;
    return s;
}

void TFormH90::UlozKlice()
{
    pklic = !klic1c.isEmpty() ? 3 : !klic1b.isEmpty() ? 2 : 1;
    klic1.clear();
    klic2.clear();
    klic3.clear();
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    klic1 = pFIBDataSet1->FieldText(klic1a);
    if (pklic > 1) klic2 = pFIBDataSet1->FieldText(klic1b);
    if (pklic > 2) klic3 = pFIBDataSet1->FieldText(klic1c);
}

void TFormH90::NastKlice()
{
    // Without a key there is nothing to find: the window's first screen and
    // the work queued behind it come in their own time.
    if (klic1.isEmpty()) return;
    QCoreApplication::processEvents();
    QString pole = klic1a;
    QStringList hodnoty{klic1};
    if (pklic >= 2) { pole += QLatin1Char(';') + klic1b; hodnoty << klic2; }
    if (pklic >= 3) { pole += QLatin1Char(';') + klic1c; hodnoty << klic3; }
    QWidget* tlacitka = hlavniOkno() ? hlavniOkno()->panel1() : nullptr;
    if (tlacitka) tlacitka->setEnabled(false);
    try {
        QLabel* info = infoPanel();
        info->setText(QStringLiteral("Moment - vyhledávám"));
        info->adjustSize();
        info->move((width() - info->width()) / 2, height() / 2 + 50);
        info->show();
        info->raise();
        QCoreApplication::processEvents();
        pFIBDataSet1->Locate(pole, hodnoty);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (InfoPanel) {
        InfoPanel->hide();
        InfoPanel->lower();
    }
    if (tlacitka) tlacitka->setEnabled(true);
    QCoreApplication::processEvents();
}

bool TFormH90::UkazZapsany(bool nova)
{
    if (klic1.isEmpty() || !pFIBDataSet1->Active()) return false;
    QStringList hodnoty{klic1};
    if (pklic >= 2) hodnoty << klic2;
    if (pklic >= 3) hodnoty << klic3;
    // The list tells its new current row as it places the row: the grid
    // selects it and the position shows it then (the window's handler of
    // the list's current row), not once more here.
    return pFIBDataSet1->UkazRadek(hodnoty, nova) == TSeznamKnihy::Zapsany::Ukazan;
}

bool TFormH90::JsouKlice() const
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return false;
    try {
        if (pFIBDataSet1->FieldText(klic1a) != klic1) return false;
        if (!klic1b.isEmpty() && pFIBDataSet1->FieldText(klic1b) != klic2) return false;
        if (!klic1c.isEmpty() && pFIBDataSet1->FieldText(klic1c) != klic3) return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TFormH90::JeOznacena(const QString& klic) const
{
    bool nalezen = false;
    hledej(f5key, klic, nalezen);
    return nalezen;
}

void TFormH90::OznacVetu()
{
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
    const QString k = klic1v();
    bool nalezen = false;
    const int i = hledej(f5key, k, nalezen);
    if (nalezen) f5key.removeAt(i);
    else f5key.insert(i, k);
    f5typ = 0;
    AfterOznac(!nalezen);
    const int row = pFIBDataSet1->current();
    emit DataSource1->dataChanged(DataSource1->index(row, 0), DataSource1->index(row, DataSource1->columnCount() - 1));
    if (!pFIBDataSet1->Eof()) pFIBDataSet1->Next();
    UkazPozici1();
}

void TFormH90::OznacKlice(const QStringList& klice)
{
    f5key.clear();
    for (const QString& k : klice) {
        bool nalezen = false;
        const int i = hledej(f5key, k.trimmed(), nalezen);
        if (!nalezen) f5key.insert(i, k.trimmed());
    }
    f5typ = 0;
    if (DataSource1 && DataSource1->rowCount() > 0)
        emit DataSource1->dataChanged(DataSource1->index(0, 0),
                                      DataSource1->index(DataSource1->rowCount() - 1, DataSource1->columnCount() - 1));
}

QString TFormH90::seznamKlicu(QChar qChar) const
{
    QStringList polozky;
    for (const QString& k : f5key) {
        bool uvozovat = k.isEmpty() || k.contains(qChar) || k.contains(QLatin1Char(','));
        for (QChar c : k) if (c.unicode() <= 32) uvozovat = true;
        if (uvozovat) {
            QString d = k;
            d.replace(qChar, QString(qChar) + qChar);
            polozky << QString(qChar) + d + qChar;
        } else {
            polozky << k;
        }
    }
    return polozky.join(QLatin1Char(','));
}
