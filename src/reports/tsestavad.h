#pragma once
// A report bound to rows: its data items are the fields of the data source
// the owner gives it (through the bridge), unless the owner supplies the
// data itself through OnGetData.
#include <functional>
#include <memory>
#include "reports/tsestavatyp.h"

class TSestavaD : public TSestavaTyp {
public:
    TSestavaD();
    ~TSestavaD() override;

    ReportDataSource* DataSource() const { return FBridge.GetDataSource(); }
    void setDataSource(ReportDataSource* ds) { FBridge.SetDataSource(ds); }
    TBridge& Bridge() { return FBridge; }

    // The owner supplies the values (OnGetData assigned).
    bool VlastniData() const { return bool(OnGetData); }

    bool KontrolaAktivity() override;
    bool MaDetail() const override { return Detaily().Count() > 0; }
    bool NastavSestavu() override;
    // When the readiness check passes: the item names and the template.
    void Aktivuj();
    // Closes the rows if the readiness check had to open them.
    void Deaktivuj();

    void NactiData() override;
    void TiskPrvku(TSiReportElement* Prvek, bool& Tisk) override;
    void KresliPaintBox(int Index, int Width, int Height, QPainter& Canvas) override;
    void KresliPaintBoxVelikost(int Index, int Width, int Height, int& Pos, int& Next, QPainter& Canvas) override;

    TFieldTypeS DataTypePolozky(int Index) override;
    TAlignment AlignmentPolozky(int Index) override;
    int DisplayWidthPolozky(int Index) override;
    QString PolozkaAsString(int Index) override;
    QString PolozkaAsEditor(int Index) override;
    TPicture* PolozkaAsGraphic(int Index) override;
    double PolozkaAsFloat(int Index) override;
    bool PolozkaIsNull(int Index) override;
    TStepResult ZmenaDat(TStepDir Smer) override;

    std::function<void(TSestavaD&)> OnGetData;
    std::function<TStepResult(TSestavaD&, TStepDir)> OnStepData;
    std::function<void(TSestavaD&, int, TFieldTypeS&)> OnGetDataType;
    std::function<void(TSestavaD&, int, TAlignment&)> OnGetAlignment;
    std::function<void(TSestavaD&, int, int, int, QPainter&)> OnPaintBox;
    std::function<void(TSestavaD&, int, int, int, int&, int&, QPainter&)> OnPaintBoxSize;
    std::function<void(TSestavaD&, ReportFont&, const QString&, bool&)> OnPrintElement;

    bool FByloOtevreno = true;

protected:
    // Reads from the rows: a data source is set and the owner does not supply the data.
    bool fromRows(int Index) const;

private:
    TBridge FBridge;
    std::unique_ptr<TPicture> FPicture;
};
