#include "reports/tlistformatu.h"
#include "platform/ui.h"
#include "reports/reportini.h"
#include "reports/tdlgformatpapiru.h"

namespace {

const QString kSection = QStringLiteral("FormatyPapiru");

struct BuiltIn {
    const char* name;
    int width, height;
};

const BuiltIn kBuiltIn[TListFormatu::PocetVestavenych] = {
    {"Skládaný (8.5 x 12\")", 850, 1200},
    {"Skládaný (15 x 12\")", 1500, 1200},
    {"Letter (8.5 x 11\")", 850, 1100},
    {"Legal (8.5 x 14\")", 850, 1400},
    {"Executive (7.25 x 10.5\")", 725, 1050},
    {"A2 (420 x 594 mm)", 1652, 2338},
    {"A3 (297 x 420 mm)", 1169, 1652},
    {"A4 (210 x 297 mm)", 826, 1169},
    {"A5 (148.5 x 210 mm)", 584, 826},
    {"A6 (105 x 148.5mm)", 413, 584},
    {"B5 (182 x 257 mm)", 716, 1011},
    {"Obálka (162 x 114 mm)", 637, 433},
    {"Obálka (220 x 110 mm)", 866, 433},
    {"Obálka (228 x 162 mm)", 896, 637},
    {"Obálka otoč.(114 x 162 mm)", 433, 637},
    {"Obálka otoč.(110 x 220 mm)", 433, 866},
    {"Obálka otoč.(162 x 228 mm)", 637, 896},
};

// More user formats than this in a file is damage, not a list.
constexpr int MaxUserFormats = 1000;

// Cuts one field off the front: up to the next comma, or for a field that
// begins with a double quote, up to the next double quote (commas inside
// count as text; anything between that quote and the next comma is dropped).
QString takeField(QString& s)
{
    QString field;
    if (s.startsWith(QLatin1Char('"'))) {
        const qsizetype close = s.indexOf(QLatin1Char('"'), 1);
        if (close < 0) {
            field = s.mid(1);
            s.clear();
            return field;
        }
        field = s.mid(1, close - 1);
        const qsizetype comma = s.indexOf(QLatin1Char(','), close + 1);
        s = comma < 0 ? QString() : s.mid(comma + 1);
        return field;
    }
    const qsizetype comma = s.indexOf(QLatin1Char(','));
    field = comma < 0 ? s : s.left(comma);
    s = comma < 0 ? QString() : s.mid(comma + 1);
    return field;
}

int toIntOrZero(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

int TFormatPapiru::EditujFormat(bool Edit, int AUnits, const QString& AUnitsText, QWidget* parent)
{
    TDlgFormatPapiru dlg(parent);
    dlg.SetUnits(AUnits, AUnitsText);
    dlg.setNazevFormatu(Nazev);
    dlg.setPaperWidth(Sirka);
    dlg.setPaperHeight(Vyska);
    dlg.setEditable(Edit);
    if (dlg.exec() != QDialog::Accepted) return ui::Cancel;
    Nazev = dlg.NazevFormatu();
    Sirka = dlg.PaperWidth();
    Vyska = dlg.PaperHeight();
    return ui::Ok;
}

QString TListFormatu::Strings(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)].name : QString();
}

TFormatPapiru* TListFormatu::GetFormat(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[size_t(Index)].format.get() : nullptr;
}

int TListFormatu::Add(const QString& nazev, int sirka, int vyska)
{
    FItems.push_back({nazev, std::make_unique<TFormatPapiru>(nazev, sirka, vyska)});
    return Count() - 1;
}

void TListFormatu::Delete(int Index)
{
    if (Index >= 0 && Index < Count()) FItems.erase(FItems.begin() + Index);
}

void TListFormatu::Clear() { FItems.clear(); }

void TListFormatu::NactiFormaty(const QString& FileName)
{
    Clear();
    for (const BuiltIn& b : kBuiltIn) Add(QString::fromUtf8(b.name), b.width, b.height);
    const ReportIniFile ini(FileName);
    const int count = std::min(ini.readInteger(kSection, QStringLiteral("PocetFormatu"), 0), MaxUserFormats);
    for (int n = 1; n <= count; ++n) {
        QString value = ini.readString(kSection, QStringLiteral("Format") + QString::number(n),
                                       QStringLiteral("Uživat.") + QStringLiteral(" unknown"));
        const QString name = takeField(value);
        const int width = toIntOrZero(takeField(value));
        const int height = toIntOrZero(takeField(value));
        Add(name, width, height);
    }
}

bool TListFormatu::UlozFormaty(const QString& FileName) const
{
    ReportIniFile ini(FileName);
    ini.writeInteger(kSection, QStringLiteral("PocetFormatu"), Count() - PocetVestavenych);
    for (int i = PocetVestavenych; i < Count(); ++i) {
        const TFormatPapiru* f = GetFormat(i);
        ini.writeString(kSection, QStringLiteral("Format") + QString::number(i - PocetVestavenych + 1),
                        f->Nazev + QLatin1Char(',') + QString::number(f->Sirka) + QLatin1Char(',')
                            + QString::number(f->Vyska));
    }
    return ini.save();
}

int TListFormatu::NajdiFormat(int ASirka, int AVyska)
{
    for (int i = 0; i < Count(); ++i) {
        const TFormatPapiru* f = GetFormat(i);
        if (ASirka >= 0.99 * f->Sirka && ASirka <= 1.01 * f->Sirka && AVyska >= 0.99 * f->Vyska
            && AVyska <= 1.01 * f->Vyska)
            return i;
    }
    return Add(QStringLiteral("uživ. formát"), ASirka, AVyska);
}

int TListFormatu::EditujFormat(int Index, bool Edit, int AUnits, const QString& AUnitsText, QWidget* parent)
{
    TFormatPapiru* f = GetFormat(Index);
    if (!f) return ui::Cancel;
    const int rc = f->EditujFormat(Edit, AUnits, AUnitsText, parent);
    if (rc == ui::Ok) FItems[size_t(Index)].name = f->Nazev;
    return rc;
}
