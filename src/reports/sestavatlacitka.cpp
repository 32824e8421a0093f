#include "reports/sestavatlacitka.h"
#include "reports/tsestava.h"
#include "reports/vystupy.h"

QString SestavaTlacitka::ReportName() const { return s_.ReportName(); }
QStringList SestavaTlacitka::Parametry() const { return s_.Parametry(); }
void SestavaTlacitka::setParametry(const QStringList& p) { s_.setParametry(p); }

void SestavaTlacitka::Print(int PrinterIndex)
{
    if (PrinterIndex != -1) ::PrintTo(s_, s_.Vystup(), PrinterIndex);
    else ::Print(s_, s_.Vystup());
}

void SestavaTlacitka::Preview() { ::Preview(s_, s_.Vystup()); }
void SestavaTlacitka::Edit() { s_.Edit(); }
