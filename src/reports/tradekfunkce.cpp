#include "reports/tradekfunkce.h"
#include "platform/format.h"
#include "reports/vyraz.h"
#include <cmath>

TRadekFunkce::TRadekFunkce(int APoradi)
    : FNaz(QStringLiteral("Funkce") + QString::number(APoradi))
    , FPop(FNaz)
{
}

void TRadekFunkce::SetParametry(const QString& ANaz, const QString& APop, const QString& AVyr, int ATyp,
                                const QString& APoh, int APhn, int ADZp, int ASir, int ADes, int AFor)
{
    FNaz = ANaz;
    FPop = APop;
    FVyr = AVyr;
    FTyp = ATyp;
    FPoh = APoh;
    FPhn = APhn;
    FDZp = ADZp;
    FSir = ASir;
    FDes = ADes;
    FFor = AFor > 4 || AFor < 0 ? 2 : AFor;
    FVysledek.T = ATyp == 0 ? vtCislo : (ATyp == 1 ? vtRetez : vtNeurc);
}

void TRadekFunkce::GetParametry(QString& ANaz, QString& APop, QString& AVyr, int& ATyp, QString& APoh, int& APhn,
                                int& ADZp, int& ASir, int& ADes, int& AFor) const
{
    ANaz = FNaz;
    APop = FPop;
    AVyr = FVyr;
    ATyp = FTyp;
    APoh = FPoh;
    APhn = FPhn;
    ADZp = FDZp;
    ASir = FSir;
    ADes = FDes;
    AFor = FFor;
}

void TRadekFunkce::Vynuluj(int Skup)
{
    if (Skup < 0 || Skup == FPhn) FVynuluj = true;
}

QString TRadekFunkce::NazevPopis() const { return FNaz + QStringLiteral(" - ") + FPop; }

void TRadekFunkce::reset()
{
    if (FPoh.isEmpty()) {
        FVysledek.setAmount(Currency());
        FVysledek.S = FPoh;
    } else if (const auto n = format::strToFloat(FPoh)) {
        FVysledek.setNumber(*n);
        if (!FPoh.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            if (const auto c = Currency::parse(FPoh)) FVysledek.setAmount(*c);
        FVysledek.S = FPoh;
    } else {
        FVysledek.clear();
    }
    FPocet = 0;
    FSouc = 0;
    FCtve = 0;
    FSoucC = Currency();
    FVynuluj = false;
}

namespace {
int compareValues(const TCalcType& a, const TCalcType& b)
{
    if (a.C && b.C) return *a.C < *b.C ? -1 : (*a.C == *b.C ? 0 : 1);
    return a.N < b.N ? -1 : (a.N == b.N ? 0 : 1);
}
} // namespace

void TRadekFunkce::take(const TCalcType& v)
{
    auto addToSum = [&]() {
        FSouc += v.N;
        int64_t raw = 0;
        if (FSoucC && v.C && !__builtin_add_overflow(FSoucC->raw(), v.C->raw(), &raw)) FSoucC = Currency::fromRaw(raw);
        else FSoucC.reset();
    };
    switch (FDZp) {
    case 0:
        ++FPocet;
        FVysledek = v;
        break;
    case 1:
        ++FPocet;
        FVysledek.setAmount(Currency::fromInt(FPocet));
        break;
    case 2:
        ++FPocet;
        addToSum();
        if (FSoucC) FVysledek.setAmount(*FSoucC);
        else FVysledek.setNumber(FSouc);
        break;
    case 3:
        ++FPocet;
        addToSum();
        if (FSoucC && FSoucC->raw() % FPocet == 0) FVysledek.setAmount(Currency::fromRaw(FSoucC->raw() / FPocet));
        else if (FSoucC) FVysledek.setNumber(FSoucC->toDouble() / FPocet);
        else FVysledek.setNumber(FSouc / FPocet);
        break;
    case 4:
    case 5: {
        const bool first = FPocet == 0;
        ++FPocet;
        const int cmp = compareValues(v, FVysledek);
        if (first || (FDZp == 4 ? cmp < 0 : cmp > 0)) FVysledek = v;
        break;
    }
    case 6:
    case 7: {
        ++FPocet;
        addToSum();
        FCtve += v.N * v.N;
        if (FPocet > 1 && (FDZp == 6 || FSouc != 0)) {
            // Rounding can leave the difference a hair below zero for equal values.
            const double variance = std::max(0.0, (FCtve - FSouc * FSouc / FPocet) / (FPocet - 1));
            const double deviation = std::sqrt(variance);
            FVysledek.setNumber(FDZp == 6 ? deviation : deviation * FPocet / FSouc);
        } else {
            FVysledek.clear();
        }
        break;
    }
    default: break;
    }
}

void TRadekFunkce::VypoctiFunkci()
{
    if (FVynuluj) reset();
    TCalcType v;
    int position = 0;
    if (PrelozVyraz(FVyr, v, position) != exprOk) v.clear();
    if (FAllowNullValues && v.U) return;
    take(v);
}

QString TRadekFunkce::VysledekT() const
{
    if (FAllowNullValues && FVysledek.U) return {};
    if (FTyp == 0) {
        static const format::FloatFormat styles[] = {format::FloatFormat::General, format::FloatFormat::Exponent,
                                                     format::FloatFormat::Fixed, format::FloatFormat::Number,
                                                     format::FloatFormat::Currency};
        const format::FloatFormat style = styles[FFor];
        return FVysledek.C ? format::currToStrF(*FVysledek.C, style, FSir, FDes)
                           : format::floatToStrF(FVysledek.N, style, FSir, FDes);
    }
    if (FTyp == 1) return FVysledek.S;
    return {};
}
