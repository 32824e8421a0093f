// A report over rows: readiness, item names from the fields and typed access
// to the current record through the bridge.
#include "reports/tsestavad.h"
#include <QImage>
#include "platform/ui.h"
#include "reports/tpicture.h"

TSestavaD::TSestavaD() = default;
TSestavaD::~TSestavaD() = default;

bool TSestavaD::KontrolaAktivity()
{
    if (!VlastniData()) {
        ReportDataSource* ds = DataSource();
        if (!ds) {
            ui::ErrorBox(QStringLiteral("Není definován zdroj dat."), QStringLiteral("Chyba"));
            return false;
        }
        ReportRowSource* rows = ds->dataSet();
        if (!rows) {
            ui::ErrorBox(QStringLiteral("Ke zdroji dat není připojena žádná tabulka."), QStringLiteral("Chyba"));
            return false;
        }
        if (rows->isActive()) {
            FByloOtevreno = true;
        } else {
            if (!ui::Question(QStringLiteral("Připojená tabulka není aktivní. Zkusit otevřít?"),
                              QStringLiteral("Potvrzení")))
                return false;
            try {
                rows->open();
            } catch (...) {
            }
            if (!rows->isActive()) {
                ui::ErrorBox(QStringLiteral("Připojenou tabulku se nepodařilo otevřít."), QStringLiteral("Chyba"));
                return false;
            }
            FByloOtevreno = false;   // Deaktivuj closes it again
        }
    }
    for (int i = 0; i < Detaily().Count(); ++i)
        if (!Detaily().Detail(i)->KontrolaAktivity()) return false;
    return true;
}

bool TSestavaD::NastavSestavu()
{
    ReportDataSource* ds = DataSource();
    if (!ds || !ds->dataSet()) return false;
    QStringList names, labels;
    FBridge.AddFieldNames(names);
    FBridge.AddDisplayLabels(labels);
    NastavNazvyPolozek(names);
    setPopisyPolozek(labels);
    for (int i = 0; i < Detaily().Count(); ++i) Detaily().Detail(i)->NastavSestavu();
    return true;
}

void TSestavaD::Aktivuj()
{
    if (!KontrolaAktivity()) return;
    NastavSestavu();
    NactiPredlohuSestavy(true);
}

void TSestavaD::Deaktivuj()
{
    if (FByloOtevreno) return;
    if (ReportDataSource* ds = DataSource())
        if (ReportRowSource* rows = ds->dataSet()) rows->close();
    FByloOtevreno = true;
}

void TSestavaD::NactiData()
{
    if (OnGetData) OnGetData(*this);
    TSestavaTyp::NactiData();
}

void TSestavaD::TiskPrvku(TSiReportElement* Prvek, bool& Tisk)
{
    if (OnPrintElement && Prvek) OnPrintElement(*this, Prvek->OFnt, Prvek->FPrintIdentification, Tisk);
}

void TSestavaD::KresliPaintBox(int Index, int Width, int Height, QPainter& Canvas)
{
    if (OnPaintBox) {
        OnPaintBox(*this, Index, Width, Height, Canvas);
    } else if (OnPaintBoxSize) {
        int pos = 0, next = 0;
        OnPaintBoxSize(*this, Index, Width, Height, pos, next, Canvas);
    }
}

void TSestavaD::KresliPaintBoxVelikost(int Index, int Width, int Height, int& Pos, int& Next, QPainter& Canvas)
{
    if (OnPaintBoxSize) OnPaintBoxSize(*this, Index, Width, Height, Pos, Next, Canvas);
    else if (OnPaintBox) OnPaintBox(*this, Index, Width, Height, Canvas);
}

bool TSestavaD::fromRows(int Index) const
{
    return !VlastniData() && DataSource() && Index >= 0 && Index < PocetPolozek();
}

TFieldTypeS TSestavaD::DataTypePolozky(int Index)
{
    TFieldTypeS t = ftsUnknown;
    if (fromRows(Index)) {
        try {
            t = FBridge.GetItemType(Index);
        } catch (...) {
            t = ftsUnknown;
        }
    }
    if (OnGetDataType) OnGetDataType(*this, Index, t);
    return t;
}

TAlignment TSestavaD::AlignmentPolozky(int Index)
{
    TAlignment a = taLeftJustify;
    if (fromRows(Index)) {
        try {
            const Qt::Alignment q = FBridge.GetItemAlignment(Index);
            a = q & Qt::AlignRight ? taRightJustify : (q & Qt::AlignHCenter ? taCenter : taLeftJustify);
        } catch (...) {
        }
    }
    if (OnGetAlignment) OnGetAlignment(*this, Index, a);
    return a;
}

int TSestavaD::DisplayWidthPolozky(int Index)
{
    if (!fromRows(Index)) return TSestavaTyp::DisplayWidthPolozky(Index);
    try {
        return FBridge.GetItemDisplayWidth(Index);
    } catch (...) {
        return 10;
    }
}

QString TSestavaD::PolozkaAsString(int Index)
{
    if (VlastniData() || !DataSource()) return TSestavaTyp::PolozkaAsString(Index);
    if (!fromRows(Index)) return TSestavaTyp::PolozkaAsString(-1);
    return FBridge.GetAsText(Index);
}

QString TSestavaD::PolozkaAsEditor(int Index)
{
    if (VlastniData()) return TSestavaTyp::PolozkaAsString(Index);
    if (!fromRows(Index)) return TSestavaTyp::PolozkaAsEditor(Index);
    return FBridge.GetAsString(Index);
}

TPicture* TSestavaD::PolozkaAsGraphic(int Index)
{
    if (VlastniData()) return nullptr;
    if (!FPicture) FPicture = std::make_unique<TPicture>();
    if (fromRows(Index)) {
        try {
            FPicture->clear();
            FBridge.GetAsGraphic(Index, FPicture->Bitmap);
        } catch (...) {
            FPicture->clear();
        }
    }
    return FPicture.get();
}

double TSestavaD::PolozkaAsFloat(int Index)
{
    if (VlastniData() || !DataSource()) return TSestavaTyp::PolozkaAsFloat(Index);
    if (!fromRows(Index)) return 0;
    try {
        switch (FBridge.GetItemType(Index)) {
        case ftsSmallint: case ftsInteger: case ftsWord: case ftsFloat: case ftsCurrency: case ftsBCD:
        case ftsAutoInc: case ftsLargeint: case ftsFMTBcd: case ftsDate: case ftsTime: case ftsDateTime:
            return FBridge.GetAsFloat(Index);
        case ftsBoolean: return FBridge.GetAsBoolean(Index) ? 1 : 0;
        case ftsString: case ftsWideString: return PrevedTextNaCislo(FBridge.GetAsString(Index));
        default: return 0;
        }
    } catch (...) {
        return 0;
    }
}

bool TSestavaD::PolozkaIsNull(int Index)
{
    if (VlastniData() || !DataSource()) return TSestavaTyp::PolozkaIsNull(Index);
    if (!fromRows(Index)) return false;
    try {
        return FBridge.GetIsNull(Index);
    } catch (...) {
        return false;
    }
}

TStepResult TSestavaD::ZmenaDat(TStepDir Smer)
{
    TStepResult r = srBoth;
    if (OnStepData) {
        r = OnStepData(*this, Smer);
    } else if (DataSource()) {
        try {
            r = FBridge.DataChange(Smer);
        } catch (...) {
            r = srBoth;   // a data source without rows has no records
        }
    }
    NactiData();
    return r;
}
