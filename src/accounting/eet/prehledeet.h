#pragma once
// The overview of the EET book: its statement built from the print dialog's
// entries (a detailed list or the sums by day, in the chosen order), the
// values bound, and the report's parameter lines.
#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Query; }

namespace eetreg {

struct VstupPrehledu {
    QDate datum1, datum2;
    QString doklad1, doklad2, faktura1, faktura2, kc1, kc2;
    QString zdroj, provoz, pokladna;
    bool soucty = false;   // sums by day, else the detailed list
    int trideni = 0;       // 0 issue date, 1 document, 2 invoice, 3 amount
};

QString SqlPrehledu(const VstupPrehledu& v);
void NavazPrehled(db::Query& q, const VstupPrehledu& v);
// The template's name (its first seven characters and "1" or "2") and the
// firm's address and numbers, then the entries.
QStringList ParametryPrehledu(const QString& sablona, const VstupPrehledu& v);

} // namespace eetreg
