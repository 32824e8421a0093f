#pragma once
// A report as the print button runs it: its name and parameter lines, the
// printer, the preview window and the designer of the report engine.
#include "shared/dialogs/tprintbutton.h"

class TSestava;

class SestavaTlacitka : public TiskTlacitka {
public:
    explicit SestavaTlacitka(TSestava& s) : s_(s) {}
    QString ReportName() const override;
    QStringList Parametry() const override;
    void setParametry(const QStringList& p) override;
    void Print(int PrinterIndex) override;
    void Preview() override;
    void Edit() override;

private:
    TSestava& s_;
};
