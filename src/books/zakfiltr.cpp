// The basic filter ("Základní ...") and the fixed working condition of the
// books that have them, built once when the book is created.
#include <QDate>
#include "books/formh90.h"
#include "payroll/tm001.h"
#include "shared/formh02.h"
#include "shared/tu001.h"
#include "shared/ts001.h"
#include "shared/ts002.h"
#include "shared/texts.h"
#include "shared/th002.h"

namespace {

// The first day of the payroll month moved back by `mesicu` months, "dd.mm.yyyy".
QString zacatekMesice(int mesicu)
{
    if (TM001.Rok <= 0 || TM001.Mes < 1 || TM001.Mes > 12) return QStringLiteral("01.01.1900");
    return QDate(TM001.Rok, TM001.Mes, 1).addMonths(-mesicu).toString(QStringLiteral("dd.MM.yyyy"));
}

// A list of store numbers from the parameters goes into the condition only
// when it is nothing but numbers, commas and blanks.
QString seznamCisel(const QString& s)
{
    for (QChar c : s)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char(' ')) return QStringLiteral("-1");
    return s.trimmed().isEmpty() ? QStringLiteral("-1") : s;
}

}   // namespace

void TFormH90::NastavZakladniFiltr()
{
    f5editW1.clear();
    f5editW2.clear();
    // In an archive year the windows reach back from the end of that year.
    qint64 n = 0;
    if (FormH02 && TU001.Rok > 0 && FormH02->ArchivniRok(TU001.Rok) && TS001.Rok > 0)
        n = QDate(TS001.Rok, 12, 31).daysTo(QDate::currentDate());
    const QString t = Tabulka.str();
    const QString uzel = QString::number(TH002.Uzel);
    auto dny = [&](qint64 k) { n += k; return QString::number(n); };
    const int obdobiM = TM001.Rok * 100 + TM001.Mes;

    if (t == QLatin1String("H031")) {
        f5editW1 = QStringLiteral("(not (coalesce(Dp,'') starting '9'))");
    } else if (t == QLatin1String("H021") || t == QLatin1String("H023")) {
        const int pocDnu = t == QLatin1String("H021") ? TU001.FPPocDnu : TU001.FVPocDnu;
        const QString d = dny(pocDnu);
        if (pocDnu > 0) f5editW1 = QStringLiteral("((KCCELC+KRCM<>KCZAPL) OR (DATVYST > (CURRENT_DATE - ") + d + QStringLiteral(")))");
    } else if (t == QLatin1String("H055")) {
        f5editW1 = QStringLiteral("(DATVYST > (CURRENT_DATE - ") + dny(90) + QStringLiteral("))");
    } else if (t == QLatin1String("U131")) {
        f5editW1 = QStringLiteral("(Por > 0) and (Datum > (CURRENT_DATE - ") + dny(185)
                   + QStringLiteral(")) and ((DatVyriz is null) or (DatVyriz > (current_date - 7)))");
    } else if (t == QLatin1String("S010")) {
        f5editW1 = QStringLiteral("(coalesce(KoefMJ,0) >= 0)");
    } else if (t == QLatin1String("S011")) {
        QString p = QStringLiteral("(coalesce(Max_1,0) >= 0) and ");
        if (Volby.ZaklFiltrJedenDen) p = QStringLiteral("(coalesce(KoefMJ,0) >= 0) and ") + p;
        if (TS001.S011_Mistni == 0)
            f5editW1 = QStringLiteral("(") + p + QStringLiteral("(not coalesce(Poloha,' ') starting '!'))");
        else
            f5editW1 = QStringLiteral("(") + p + QStringLiteral("(SKLAD IN (")
                       + seznamCisel(TS001.S011_Mistni == 1 ? TS001.MistniSklady : TS002.SeznamSkladu2)
                       + QStringLiteral(")) and (not coalesce(Poloha,' ') starting '!'))");
    } else if (t == QLatin1String("S017")) {
        if (TS001.S021_Mistni == 1) f5editW2 = QStringLiteral("(A.UZEL = ") + uzel + QStringLiteral(")");
        else if (TS001.S021_Mistni == 2) f5editW2 = QStringLiteral("(A.Kniha = %1)").arg(TS002.KnihaSPok);
    } else if (t == QLatin1String("S021")) {
        const QString d = dny(TS001.S021_PocDnu);
        if (TS001.S021_PocDnu > 0) f5editW1 = QStringLiteral("(DATUM > (CURRENT_DATE - ") + d + QStringLiteral("))");
        if (TS001.S021_Mistni == 1) f5editW2 = QStringLiteral("((UZEL = ") + uzel + QStringLiteral(") or (TypDP='PP'))");
        else if (TS001.S021_Mistni == 2) f5editW2 = QStringLiteral("(Kniha = %1)").arg(TS002.KnihaSDok);
    } else if (t == QLatin1String("S025")) {
        f5editW1 = QStringLiteral("((DATUM > (CURRENT_DATE - ") + dny(TS001.ObjVDnypo) + QStringLiteral(")) OR (DATPRED IS NULL))");
        if (TS001.S021_Mistni == 1) f5editW2 = QStringLiteral("(UZEL = ") + uzel + QStringLiteral(")");
    } else if (t == QLatin1String("S041")) {
        const QString d = dny(Volby.ZaklFiltrJedenDen ? 1 : TS001.ObjVDnypo);
        f5editW1 = QStringLiteral("((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - ") + d
                   + QStringLiteral(")) or (coalesce(TiskObj,0) > 4)))");
        if (TS001.ObjPMistni == 1) f5editW2 = QStringLiteral("(UZEL = ") + uzel + QStringLiteral(")");
    } else if (t == QLatin1String("S043") || t == QLatin1String("S045") || t == QLatin1String("S047")) {
        f5editW1 = QStringLiteral("((Datum is not null) and ((DATVYRIZ IS NULL) OR (DATVYRIZ > (CURRENT_DATE - ")
                   + dny(TS001.ObjVDnypo) + QStringLiteral("))))");
    } else if (t == QLatin1String("S254")) {
        f5editW1 = QStringLiteral("(cast(DATUM as DATE) > (CURRENT_DATE - ") + dny(5) + QStringLiteral("))");
    } else if (t == QLatin1String("V021")) {
        f5editW1 = QStringLiteral("((DATPRE IS NULL) OR (DATPRE > (CURRENT_DATE - ")
                   + dny(Volby.ZaklFiltrJedenDen ? 1 : TS001.ObjVDnypo) + QStringLiteral(")))");
    } else if (t == QLatin1String("V046")) {
        f5editW1 = QStringLiteral("((DATUMUKON IS NULL) OR (DATUMUKON > (CURRENT_DATE - ") + dny(30)
                   + QStringLiteral(")) or (coalesce(STAV,'-') <> 'V'))");
    } else if (t == QLatin1String("M020")) {
        f5editW2 = QStringLiteral("((DatUkon is null) or (DatUkon >= '") + zacatekMesice(TM001.ZpusVyr - 1) + QStringLiteral("'))");
    } else if (t == QLatin1String("M030")) {
        f5editW2 = QStringLiteral("(((DatUkon is null) or (DatUkon >= '") + zacatekMesice(TM001.ZpusVyr)
                   + QStringLiteral("') or (A.Vykon = '9999')) and (A.DrPracPom < '950'))");
    } else if (t == QLatin1String("M121")) {
        if (!TM002.StrediskaDoch.isEmpty())
            f5editW1 = QStringLiteral("(A.Stred in (") + UzavriDoApostrofu(TM002.StrediskaDoch) + QStringLiteral("))");
        f5editW2 = QStringLiteral("(Obdobi = %1)").arg(obdobiM);
    } else if (t == QLatin1String("M140")) {
        f5editW2 = QStringLiteral("(Obdobi = %1)").arg(TM002.ObdobiP);
    } else if (t == QLatin1String("M061")) {
        f5editW2 = QStringLiteral("(Obdobi >= %1)").arg(obdobiM);
    } else if (t == QLatin1String("M161")) {
        f5editW2 = QStringLiteral("(Obdobi = %1)").arg(obdobiM);
    } else if (t == QLatin1String("K031")) {
        f5editW2 = QStringLiteral("(CU = %1)").arg(TH002.CU);
    }
    if (t == QLatin1String("M020") || t == QLatin1String("M030") || t == QLatin1String("M121"))
        Q1order = TM002.Trideni == 1 ? QStringLiteral("Prijmeni, Jmeno") : QStringLiteral("CPracov");
    if (t == QLatin1String("M030")) QryRecordCount->setSql(QStringLiteral("select count(*) from M020"));
}
