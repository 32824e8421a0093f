/*
 * Holds the designer's one settings record and zoom factor and moves the record to and from the
 * ini file. Callers get the record by reference through Konfigurace(), so an edit counts at once
 * for everyone who reads it, while the file changes only through UlozKonfig. NactiKonfig replaces
 * each value no designer can use as it reads, so later code may rely on the ranges without
 * checking again. Loading and saving name the same keys in the same two sections; a setting added
 * to one needs its twin in the other.
 */
#include "reports/navrh/konfigurace.h"
#include "reports/generatorutils.h"
#include "reports/reportini.h"
#include <algorithm>

// The process's record and zoom live in this file only (reached through the
// functions below); the names are the file's own, as its folder builds in one unit.
namespace {
// Holds the header's defaults until NactiKonfig is called on it.
TKonfigurace g_navrhKonfigurace;
float g_navrhMeritko = 1.0f;
} // namespace

namespace navrh_konfigurace {

const QString kEditor = QStringLiteral("EditorSestav");
const QString kOddily = QStringLiteral("Oddily");

// Both bounds belong to the range, and a value outside is replaced, not clamped: with 1 to 1000
// and default 8, 1000 stays 1000 but 1001 gives 8.
int vRozsahu(int v, int od, int po, int dflt) { return v >= od && v <= po ? v : dflt; }

} // namespace navrh_konfigurace

TKonfigurace& Konfigurace() { return g_navrhKonfigurace; }
float MeritkoNavrhu() { return g_navrhMeritko; }
// Zero, a negative factor and NaN all fail the comparison and give 1.0, so the stored zoom stays
// above 0.
void NastavMeritkoNavrhu(float meritko) { g_navrhMeritko = meritko > 0 ? meritko : 1.0f; }

void TKonfigurace::NactiKonfig(const QString& iniFileName)
{
    using namespace navrh_konfigurace;
    const ReportIniFile ini(iniFileName);
    // The fallbacks come from a fresh record and not from the current fields, so reading a second
    // file does not inherit values from the first.
    const TKonfigurace d;
    RastrX = vRozsahu(ini.readInteger(kEditor, QStringLiteral("RastrX"), d.RastrX), 1, MaxRastr, d.RastrX);
    RastrY = vRozsahu(ini.readInteger(kEditor, QStringLiteral("RastrY"), d.RastrY), 1, MaxRastr, d.RastrY);
    RastrZob = ini.readBool(kEditor, QStringLiteral("RastrZobrazovat"), d.RastrZob);
    RastrZar = ini.readBool(kEditor, QStringLiteral("RastrZarovnavat"), d.RastrZar);
    MazJedn = ini.readBool(kEditor, QStringLiteral("MazaniJedne"), d.MazJedn);
    MazVice = ini.readBool(kEditor, QStringLiteral("MazaniVice"), d.MazVice);
    PosunMimo = ini.readBool(kEditor, QStringLiteral("PosunMimo"), d.PosunMimo);
    // A depth of 0 or less keeps one step (no undo); a huge one would keep a
    // whole template per change until memory runs out.
    PocUndo = std::min(ini.readInteger(kEditor, QStringLiteral("PocetUndo"), d.PocUndo), MaxPocUndo);
    UndoSave = ini.readBool(kEditor, QStringLiteral("UndoSave"), d.UndoSave);
    ShowTree = ini.readBool(kEditor, QStringLiteral("ShowTree"), d.ShowTree);
    ShowRulLR = ini.readBool(kEditor, QStringLiteral("ShowRulesLR"), d.ShowRulLR);
    ShowRulTB = ini.readBool(kEditor, QStringLiteral("ShowRulesTB"), d.ShowRulTB);
    TrackingH = ini.readBool(kEditor, QStringLiteral("TrackingH"), d.TrackingH);
    TrackingV = ini.readBool(kEditor, QStringLiteral("TrackingV"), d.TrackingV);
    // The unit counts from 0, hence the upper bound of one less than the number of units.
    UseUnits = vRozsahu(ini.readInteger(kEditor, QStringLiteral("UseUnits"), d.UseUnits), 0, MeasuringUnitCount - 1,
                        d.UseUnits);
    SledPodle = ini.readBool(kEditor, QStringLiteral("SledPodle"), d.SledPodle);
    PopisyPol = ini.readBool(kEditor, QStringLiteral("PopisyPol"), d.PopisyPol);
    PismaAbec = ini.readBool(kEditor, QStringLiteral("PismaAbec"), d.PismaAbec);

    ImplW = vRozsahu(ini.readInteger(kOddily, QStringLiteral("ImplSirka"), d.ImplW), 1, MaxRozmerPrvku, d.ImplW);
    ImplH = vRozsahu(ini.readInteger(kOddily, QStringLiteral("ImplVyska"), d.ImplH), 1, MaxRozmerPrvku, d.ImplH);
    ImplZar = vRozsahu(ini.readInteger(kOddily, QStringLiteral("ImplZarovnani"), d.ImplZar), 0, 2, d.ImplZar);
    ImplZarCi = vRozsahu(ini.readInteger(kOddily, QStringLiteral("ImplZarovnaniCi"), d.ImplZarCi), 0, 2, d.ImplZarCi);
    ImplFBa = ini.readInteger(kOddily, QStringLiteral("ImplBarvaFontu"), d.ImplFBa);
    // A negative size is a height in 1/100 inch, as fonts were once stored.
    qint64 vyska = ini.readInteger(kOddily, QStringLiteral("ImplVyskaFontu"), d.ImplFH);
    // A stored -14 becomes 1008 / 100 = 10 points. The 64-bit variable leaves room for the product
    // even when the file holds a huge number.
    if (vyska < 0) vyska = vyska * -72 / 100;
    // Checked after the conversion, because a small old height can round down to nothing: -1 gives
    // 72 / 100 = 0 and so the default size.
    ImplFH = vyska >= 1 && vyska <= MaxVelikostPisma ? int(vyska) : d.ImplFH;
    ImplFNa = ini.readString(kOddily, QStringLiteral("ImplNazevFontu"), d.ImplFNa);
    // Trimming serves the test only; a name that is not blank is kept with its spaces.
    if (ImplFNa.trimmed().isEmpty()) ImplFNa = d.ImplFNa;
    // Keeps the four known style bits and drops the rest: 19 (16 + 2 + 1) becomes 3, bold and
    // italic.
    ImplFS = ini.readInteger(kOddily, QStringLiteral("ImplStylFontu"), d.ImplFS) & 15;
    ImplSkr = ini.readInteger(kOddily, QStringLiteral("ImplSkriptFontu"), d.ImplSkr) & 255;
}

// Writes the fields as they stand, without a range check; a value out of range is caught by the
// next NactiKonfig.
bool TKonfigurace::UlozKonfig(const QString& iniFileName) const
{
    using namespace navrh_konfigurace;
    ReportIniFile ini(iniFileName);
    ini.writeInteger(kEditor, QStringLiteral("RastrX"), RastrX);
    ini.writeInteger(kEditor, QStringLiteral("RastrY"), RastrY);
    ini.writeBool(kEditor, QStringLiteral("RastrZobrazovat"), RastrZob);
    ini.writeBool(kEditor, QStringLiteral("RastrZarovnavat"), RastrZar);
    ini.writeBool(kEditor, QStringLiteral("MazaniJedne"), MazJedn);
    ini.writeBool(kEditor, QStringLiteral("MazaniVice"), MazVice);
    ini.writeBool(kEditor, QStringLiteral("PosunMimo"), PosunMimo);
    ini.writeInteger(kEditor, QStringLiteral("PocetUndo"), PocUndo);
    ini.writeBool(kEditor, QStringLiteral("UndoSave"), UndoSave);
    ini.writeBool(kEditor, QStringLiteral("ShowTree"), ShowTree);
    ini.writeBool(kEditor, QStringLiteral("ShowRulesLR"), ShowRulLR);
    ini.writeBool(kEditor, QStringLiteral("ShowRulesTB"), ShowRulTB);
    ini.writeBool(kEditor, QStringLiteral("TrackingH"), TrackingH);
    ini.writeBool(kEditor, QStringLiteral("TrackingV"), TrackingV);
    ini.writeInteger(kEditor, QStringLiteral("UseUnits"), UseUnits);
    ini.writeBool(kEditor, QStringLiteral("SledPodle"), SledPodle);
    ini.writeBool(kEditor, QStringLiteral("PopisyPol"), PopisyPol);
    ini.writeBool(kEditor, QStringLiteral("PismaAbec"), PismaAbec);
    ini.writeInteger(kOddily, QStringLiteral("ImplSirka"), ImplW);
    ini.writeInteger(kOddily, QStringLiteral("ImplVyska"), ImplH);
    ini.writeInteger(kOddily, QStringLiteral("ImplZarovnani"), ImplZar);
    ini.writeInteger(kOddily, QStringLiteral("ImplZarovnaniCi"), ImplZarCi);
    ini.writeInteger(kOddily, QStringLiteral("ImplBarvaFontu"), ImplFBa);
    // Written in points, so a negative height from an old file is replaced by its converted size
    // at the first save.
    ini.writeInteger(kOddily, QStringLiteral("ImplVyskaFontu"), ImplFH);
    ini.writeString(kOddily, QStringLiteral("ImplNazevFontu"), ImplFNa);
    ini.writeInteger(kOddily, QStringLiteral("ImplStylFontu"), ImplFS);
    ini.writeInteger(kOddily, QStringLiteral("ImplSkriptFontu"), ImplSkr);
    // The single writes report nothing here; the result of save() alone tells the caller whether
    // it worked.
    return ini.save();
}
