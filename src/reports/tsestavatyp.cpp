// The report base: life cycle, data items, parameters and print variables,
// the evaluator's provider, master and detail, the designer entry and the
// base rules of pictures.
#include "reports/tsestavatyp.h"
#include <cmath>
#include <QDir>
#include <QFileInfo>
#include "platform/format.h"
#include "platform/ui.h"
#include "reports/navrhar.h"
#include "reports/tpicture.h"

TSestavaTyp::TSestavaTyp()
{
    for (int i = 0; i < 5; ++i) {
        auto o = std::make_unique<TOddilSestavy>();
        o->FIndexOdd = i;
        Oddily.Add(std::move(o));
    }
    // The list comes from the default INI name: a later change of IniFileName does not refill it.
    Formaty.NactiFormaty(FIniFileName);
    registerProvider();
}

TSestavaTyp::~TSestavaTyp()
{
    if (!FPredloha.isEmpty()) VyprazdniRadky(FPredloha);
    setMasterSestava(nullptr);
    for (int i = 0; i < FDetaily.Count(); ++i) FDetaily.Detail(i)->FMasterSestava = nullptr;
    releaseDataProvider(this);
}

void TSestavaTyp::setMasterSestava(TSestavaTyp* m)
{
    if (m == FMasterSestava) return;
    // a report cannot become a detail of itself or of one of its own details
    for (const TSestavaTyp* a = m; a; a = a->FMasterSestava)
        if (a == this) return;
    if (FMasterSestava) FMasterSestava->FDetaily.Remove(this);
    FMasterSestava = m;
    if (m && m->FDetaily.IndexOf(this) < 0) m->FDetaily.Add(this);
}

void TSestavaTyp::PriradPredlohu(const TPredloha& lines)
{
    const TPredloha copy = lines;   // the lines may be our own
    if (!FPredloha.isEmpty()) VyprazdniRadky(FPredloha);
    FPredloha = copy;
    NactiRadky(FPredloha);
}

// ---------------------------------------------------------------- layout hooks

void TSestavaTyp::NactiData() { registerProvider(); }
void TSestavaTyp::TiskOddilu(int, bool& Tisk) { Tisk = true; }
void TSestavaTyp::TiskPrvku(TSiReportElement*, bool&) {}
void TSestavaTyp::KresliPaintBox(int, int, int, QPainter&) {}
void TSestavaTyp::KresliPaintBoxVelikost(int, int, int, int&, int&, QPainter&) {}

// ---------------------------------------------------------------- data items

void TSestavaTyp::NastavNazvyPolozek(const QStringList& names)
{
    FNazvyPolozek = names;
    FObsahyPolozek.clear();
    for (int i = 0; i < names.size(); ++i) FObsahyPolozek << QStringLiteral("Položka %1").arg(i + 1);
}

TFieldTypeS TSestavaTyp::DataTypePolozky(int) { return ftsUnknown; }
TAlignment TSestavaTyp::AlignmentPolozky(int) { return taLeftJustify; }
int TSestavaTyp::DisplayWidthPolozky(int) { return 10; }

QString TSestavaTyp::PolozkaAsString(int Index)
{
    if (Index >= 0 && Index < FObsahyPolozek.size()) return FObsahyPolozek[Index];
    return QStringLiteral("Položka ?");
}

QString TSestavaTyp::PolozkaAsEditor(int) { return QString(); }
TPicture* TSestavaTyp::PolozkaAsGraphic(int) { return nullptr; }

double TSestavaTyp::PolozkaAsFloat(int Index)
{
    if (Index >= 0 && Index < FObsahyPolozek.size()) return PrevedTextNaCislo(FObsahyPolozek[Index]);
    return 0;
}

bool TSestavaTyp::PolozkaIsNull(int) { return false; }

TCalcType TSestavaTyp::PolozkaAsCalc(int Index)
{
    TCalcType v;
    const TFieldTypeS t = DataTypePolozky(Index);
    v.S = t == ftsMemo || t == ftsFmtMemo || t == ftsWideMemo ? PolozkaAsEditor(Index) : PolozkaAsString(Index);
    v.setNumber(PolozkaAsFloat(Index));
    return v;
}

QString TSestavaTyp::NazevPolozky(int Index) const
{
    return Index >= 0 && Index < FNazvyPolozek.size() ? FNazvyPolozek[Index] : QString::number(Index);
}

int TSestavaTyp::IndexPolozky(const QString& Nazev) const
{
    for (int i = 0; i < FNazvyPolozek.size(); ++i)
        if (FNazvyPolozek[i].compare(Nazev, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TSestavaTyp::LabelPolozky(int Index) const
{
    return Index >= 0 && Index < FLabelyPolozek.size() ? FLabelyPolozek[Index] : QString();
}

QString TSestavaTyp::NazevParametru(int Index) const
{
    if (Index >= 0 && Index < FParametry.size())
        return QString::number(Index + 1) + QStringLiteral(": ") + FParametry[Index];
    return QString::number(Index);
}

TCalcType TSestavaTyp::VariableAsCalc(int Index) const
{
    TCalcType v;
    v.T = vtCislo;
    auto whole = [&](qint64 n) {
        v.setNumber(double(n));
        v.S = QString::number(n);
    };
    switch (Index) {
    case 0:
    case 1:
        v.setNumber(format::dateTimeToNumber(FHodnDT));
        v.S = Index == 0 ? format::dateToStr(FHodnDT.date()) : format::timeToStr(FHodnDT.time());
        return v;
    case 2: whole(qint64(FRowNumber) + FVariableOffset); return v;
    case 3: whole(FPageNumber); return v;
    case 4: whole(0); return v;   // the page count, filled in at the end of the run
    default: break;
    }
    if (Index < 5) {
        whole(0);
        return v;
    }
    const int k = (Index - 5) / 2;
    const TPolSkup* g = Skupiny.Skupiny(k);
    if (!g) whole(0);
    else if ((Index - 5) % 2 == 0) whole(qint64(g->GRowNumber) + FVariableOffset);
    else whole(g->GGroupNumber);
    return v;
}

TStepResult TSestavaTyp::ZmenaDat(TStepDir)
{
    NactiData();
    return srBoth;
}

QString TSestavaTyp::GetGroupData(const QString& Vyraz) const { return VyrazJakoText(Vyraz); }

int TSestavaTyp::PoskytniData(int code, TCalcType& value)
{
    code &= 0xFFFF;
    try {
        if (code >= 2000 && code <= 3999) {
            const int i = code - 2000;
            if (i < FParametry.size()) {
                value.setNumber(PrevedTextNaCislo(FParametry[i]));
                value.S = FParametry[i];
                value.T = vtRetez;
                value.U = false;
            }
            return 0;
        }
        if (code >= 4000 && code <= 5999) {
            // item numbers are not checked against the count: the item answers its placeholder
            const int i = code - 4000;
            value.setNumber(PolozkaAsFloat(i));
            value.S = PolozkaAsString(i);
            switch (DataTypePolozky(i)) {
            case ftsString: value.T = vtRetez; break;
            case ftsSmallint: case ftsInteger: case ftsWord: case ftsFloat: case ftsCurrency: case ftsBCD:
            case ftsAutoInc: case ftsFMTBcd: value.T = vtCislo; break;
            default: value.T = vtNeurc;
            }
            value.U = PolozkaIsNull(i);
            return 0;
        }
        if (code >= 6000 && code <= 7999) {
            if (const TRadekFunkce* f = Funkce.Funkce(code - 6000)) value = f->Vysledek();
            return 0;
        }
        if (code >= 8000 && code <= 9999) {
            value = VariableAsCalc(code - 8000);
            return 0;
        }
        if (code == 1) return -1;
        if (code == 2) return IndexPolozky(value.S);
        if (code == 3) return Funkce.IndexFunkce(value.S);
    } catch (...) {
        value.clear();
        value.T = vtNeurc;
        value.U = true;
    }
    return 0;
}

// ---------------------------------------------------------------- storage and pictures (base)

TSestError TSestavaTyp::NactiPredlohuSestavy(bool) { return seJina; }

TSestError TSestavaTyp::UlozPredlohuSestavy()
{
    // a detail's lines are saved with its master's template
    return FMasterSestava ? FMasterSestava->UlozPredlohuSestavy() : seJina;
}

TSestError TSestavaTyp::UlozPredlohuSestavyJako()
{
    return FMasterSestava ? FMasterSestava->UlozPredlohuSestavyJako() : seJina;
}

namespace {
QString templateFolder(const QString& path)
{
    if (path.isEmpty()) return QString();
    const QFileInfo fi(path);
    return fi.absolutePath() + QLatin1Char('/');
}
} // namespace

void TSestavaTyp::NactiSeznamObrazu(QStringList& AItems)
{
    if (FMasterSestava) {
        FMasterSestava->NactiSeznamObrazu(AItems);
        return;
    }
    const QString folder = templateFolder(CestaSouboru());
    if (folder.isEmpty()) return;
    const QDir dir(folder);
    for (const QString& mask : imageFileMasks().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        for (const QString& name : dir.entryList({mask}, QDir::Files, QDir::Name)) AItems << name;
}

bool TSestavaTyp::NactiObrazSestavy(const QString& ANazev, TPicture& APicture)
{
    if (FMasterSestava) return FMasterSestava->NactiObrazSestavy(ANazev, APicture);
    try {
        QString path = templateFolder(CestaSouboru()) + ANazev;
        if (!QFileInfo::exists(path)) path = ANazev;
        // only image files are taken: a name that is some other file loads nothing
        if (APicture.LoadFromFile(path)) return true;
        APicture.clear();
        return false;
    } catch (...) {
        APicture.clear();
        return false;
    }
}

void TSestavaTyp::NactiPozadi()
{
    const QString name = FShowBackground ? FBackground : FBackgroundComp;
    if (name.isEmpty()) {
        if (FBackgroundPicture) FBackgroundPicture->clear();
        return;
    }
    if (!FBackgroundPicture) FBackgroundPicture = std::make_unique<TPicture>();
    NactiObrazSestavy(name, *FBackgroundPicture);
}

bool TSestavaTyp::TisknoutPozadi() const { return FShowBackground && (FPrintBackground || FPrintBackgroundComp); }

// ---------------------------------------------------------------- the designer

TSestError TSestavaTyp::openDesigner(bool ProEdit, bool Design)
{
    ZobrazLogo();
    NactiPozadi();
    TSestError r = sePreruseno;
    FVEditoru = true;
    const int answer = SpustNavrhar(*this, ProEdit, Design);
    FVEditoru = false;
    SkryjLogo();
    if (answer == ui::Ok) r = seOK;
    registerProvider();
    return r;
}

TSestError TSestavaTyp::EditWhere(int, int, int, int) { return openDesigner(true, FDesign); }

TSestError TSestavaTyp::EditDetail(bool ADesign)
{
    const TSestError r = openDesigner(true, ADesign);
    return r == seOK ? seOK : (r == sePreruseno ? sePreruseno : seJina);
}
