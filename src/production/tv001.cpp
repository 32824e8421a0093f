#include "production/tv001.h"

TV001Rec TV001;

const std::vector<RecordField<TV001Rec>>& TV001Rec::pole()
{
    static const std::vector<RecordField<TV001Rec>> p = {
        {"ZAK_KNIHA", &TV001Rec::Zak_Kniha},
        {"ZAK_ZADCISLA", &TV001Rec::Zak_ZadCisla},
        {"ZAK_FORM", &TV001Rec::Zak_Form},
        {"ZAK_TISK", &TV001Rec::Zak_Tisk},
        {"ZAK_SLOZKAFOTO", &TV001Rec::Zak_SlozkaFoto},
        {"ZAK_SAZBA", &TV001Rec::Zak_Sazba},
        {"ZAK_SAZBASP", &TV001Rec::Zak_SazbaSP},
        {"ZAK_REZIE", &TV001Rec::Zak_Rezie},
        {"ZAK_PCENY", &TV001Rec::Zak_PCeny},
        {"ZAK_ZAOKR", &TV001Rec::Zak_Zaokr},
        {"ZAK_VYUCTPOL", &TV001Rec::Zak_VyuctPol},
        {"ZAK_CISPOLV1", &TV001Rec::Zak_CisPolV1},
        {"ZAK_CISPOLV2", &TV001Rec::Zak_CisPolV2},
        {"ZAK_CISPOLV9", &TV001Rec::Zak_CisPolV9},
        {"ZAK_KNIHAF", &TV001Rec::Zak_KnihaF},
        {"ZAK_KNIHAH", &TV001Rec::Zak_KnihaH},
        {"ZAK_ZPHOT", &TV001Rec::Zak_ZpHot},
        {"ZAK_TEXTFA", &TV001Rec::Zak_TextFa},
        {"ZAK_VYDEJMAT", &TV001Rec::Zak_VydejMat},
        {"ZAK_ADRESAR", &TV001Rec::Zak_Adresar},
        {"SKLVYR", &TV001Rec::SklVyr},
        {"SKLMAT", &TV001Rec::SklMat},
        {"SKLADKUSOV", &TV001Rec::SkladKusov},
        {"VP_STREDVYD", &TV001Rec::VP_StredVyd},
        {"VP_AKTVYD1", &TV001Rec::VP_AktVyd1},
        {"ODPISMAT", &TV001Rec::OdpisMat},
        {"PLANSPDNY", &TV001Rec::PlanSpDny},
        {"DP", &TV001Rec::Dp},
        {"DVYR_SKLAD", &TV001Rec::DVyr_Sklad},
        {"DVYR_ZAK", &TV001Rec::DVyr_Zak},
        {"DVYR_EVCISLO", &TV001Rec::DVyr_EvCislo},
        {"DVYR_POSTUP", &TV001Rec::DVyr_Postup},
        {"TYPCENYKVP", &TV001Rec::TypCenyKVP},
        {"TYPCENYUVP", &TV001Rec::TypCenyUVP},
        {"TYPCENYKVZ", &TV001Rec::TypCenyKVZ},
        {"TYPCENYKOV", &TV001Rec::TypCenyKOV},
        {"TYPCENYKOZ", &TV001Rec::TypCenyKOZ},
        {"ZAOKR", &TV001Rec::Zaokr, Conversion::NumberText},
    };
    return p;
}

void NaplnV001(ParamRow& r)
{
    r.set("ZAK_KNIHA", 1);
    r.set("ZAK_ZADCISLA", 0);
    r.set("ZAK_FORM", 1);
    r.set("ZAK_TISK", 1);
    r.setPath("ZAK_SLOZKAFOTO", programFolder() + QStringLiteral("zak_foto"));
    r.set("ZAK_SAZBA", Currency::fromInt(0));
    r.set("ZAK_SAZBASP", Currency::fromInt(0));
    r.set("ZAK_REZIE", Currency::fromInt(0));
    r.set("ZAK_PCENY", 0);
    r.set("ZAK_ZAOKR", 0);
    r.set("ZAK_VYUCTPOL", 1);
    r.set("ZAK_CISPOLV1", QStringLiteral("ZAKV1"));
    r.set("ZAK_CISPOLV2", QStringLiteral("ZAKV2"));
    r.set("ZAK_CISPOLV9", QStringLiteral("ZAKV9"));
    r.set("ZAK_KNIHAF", 1);
    r.set("ZAK_KNIHAH", 1);
    r.set("ZAK_ZPHOT", 1);
    r.set("ZAK_TEXTFA", QStringLiteral(""));
    r.set("ZAK_VYDEJMAT", 0);
    r.set("ZAK_ADRESAR", 0);
    r.set("SKLVYR", 1);
    r.set("SKLMAT", 1);
    r.set("SKLADKUSOV", 0);
    r.set("VP_STREDVYD", QStringLiteral(""));
    r.set("VP_AKTVYD1", 0);
    r.set("ODPISMAT", QStringLiteral("0"));
    r.set("PLANSPDNY", 40);
    r.set("DP", QStringLiteral("61"));
    r.set("DVYR_SKLAD", 1);
    r.set("DVYR_ZAK", 0);
    r.set("DVYR_EVCISLO", 0);
    r.set("DVYR_POSTUP", 0);
    r.set("TYPCENYKVP", QStringLiteral("0"));
    r.set("TYPCENYUVP", QStringLiteral("0"));
    r.set("TYPCENYKVZ", QStringLiteral("0"));
    r.set("TYPCENYKOV", QStringLiteral("0"));
    r.set("TYPCENYKOZ", QStringLiteral("0"));
    r.set("ZAOKR", QStringLiteral("1"));
}

void NaplnTV001(const ParamRow& row, TV001Rec& r) { copyRow(row, TV001Rec::pole(), r); }
