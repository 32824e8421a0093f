#include "assets/ti001.h"

TI001Rec TI001;
TD001Rec TD001;

const std::vector<RecordField<TI001Rec>>& TI001Rec::pole()
{
    static const std::vector<RecordField<TI001Rec>> p = {
        {"Mes", &TI001Rec::Mes},
        {"Rok", &TI001Rec::Rok},
        {"KnihaDok", &TI001Rec::KnihaDok},
        {"KnihaInv", &TI001Rec::KnihaInv},
        {"EditDokl", &TI001Rec::EditDokl},
        {"VystupUcta", &TI001Rec::VystupUcta},
        {"DatumZauct", &TI001Rec::DatumZauct},
        {"ZpusDOdp", &TI001Rec::ZpusDOdp, 1},
        {"ZpusUOdp", &TI001Rec::ZpusUOdp, 1},
        {"VypOdpisy", &TI001Rec::VypOdpisy},
    };
    return p;
}

const std::vector<RecordField<TD001Rec>>& TD001Rec::pole()
{
    static const std::vector<RecordField<TD001Rec>> p = {
        {"MES", &TD001Rec::MES},
        {"ROK", &TD001Rec::ROK},
        {"UCTOVAT", &TD001Rec::UCTOVAT},
        {"KNIHADOK", &TD001Rec::KNIHADOK},
        {"KNIHAINV", &TD001Rec::KNIHAINV},
        {"SEZNAM", &TD001Rec::SEZNAM, 1},
        {"ZAPISSTRED", &TD001Rec::ZAPISSTRED},
        {"ZAPISANAL", &TD001Rec::ZAPISANAL},
        {"ZAPISVYKON", &TD001Rec::ZAPISVYKON},
        {"ZAPISZAK", &TD001Rec::ZAPISZAK},
    };
    return p;
}
