#include "reports/znakovepole.h"

#include <cmath>
#include <stdexcept>
#include <QFile>
#include <QFont>
#include <QIODevice>
#include <QPaintDevice>
#include <QPainter>
#include <QSaveFile>
#include "platform/codepage.h"

namespace {

// The two signs of the printer table that are no letters: the acute accent
// and the no-break space, by column (1 plain, 2 Kamenický, 3 CP852, 4 CP1250).
constexpr unsigned char kSigns[2][5] = {
    {0, 0x20, 0x20, 0xEF, 0xB4},
    {0, 0x20, 0x20, 0x20, 0xA0},
};

int roundHalfEven(double v)
{
    return int(std::nearbyint(v));   // the default rounding mode rounds halves to even
}

// The code page iconv knows for a language value, for decoding what a text
// printer of that language would show.
const char* codePageOf(int language)
{
    switch (language) {
    case slCp867Language: return codepage::Kamenicky;
    case slCp852Language: return codepage::CP852;
    case slIso88592Language: return "ISO-8859-2";
    default: return codepage::CP1250;
    }
}

} // namespace

QByteArray PrevedKodovani(int AZ, int ADo, const QByteArray& AText)
{
    if (AZ == ADo) return AText;
    if (ADo == slIso88592Language) {
        // Not a column of the table: the letters through their Unicode values.
        if (AZ != slCp1250Language && AZ != slCp852Language && AZ != slCp867Language) return AText;
        QByteArray out = AText;
        const QString text = codepage::decode(AText, codePageOf(AZ));
        const QByteArray encoded = codepage::encode(text, "ISO-8859-2", ' ');
        if (encoded.size() == out.size()) {
            for (qsizetype i = 0; i < out.size(); ++i)
                if (uchar(out[i]) >= 128) out[i] = encoded[i];
        }
        return out;
    }
    QByteArray out = codepage::convertLetters(AZ, ADo, AText);
    if (AZ < 1 || AZ > 4 || ADo < 1 || ADo > 4) return out;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        const uchar c = uchar(AText[i]);
        if (c < 128) continue;
        for (const auto& sign : kSigns) {
            if (sign[AZ] == c) {
                out[i] = char(sign[ADo]);
                break;
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- row

void TZnakovyRadek::Vymaz()
{
    for (QByteArray& s : S) s.clear();
}

QByteArray TZnakovyRadek::Sloucene() const
{
    QByteArray result;
    for (const QByteArray& layer : S) {
        if (result.size() < layer.size()) result.append(QByteArray(layer.size() - result.size(), ' '));
        for (qsizetype i = 0; i < layer.size(); ++i)
            if (result[i] == ' ') result[i] = layer[i];
    }
    return result;
}

// ---------------------------------------------------------------- grid

TZnakovePole::TZnakovePole() = default;
TZnakovePole::~TZnakovePole() = default;

int TZnakovePole::RadkuNaPalec() const
{
    switch (FRadkovani) {
    case 1: return 4;
    case 2: return 3;
    default: return 6;
    }
}

void TZnakovePole::SetRadkovani(int ADelkaStrany, int ARadkovani)
{
    FRadky.clear();
    FDelkaStrany = ADelkaStrany;
    FRadkovani = ARadkovani;
    const long long rows = std::max(0LL, (long long)ADelkaStrany * RadkuNaPalec() / 100);
    // A page longer than any paper would only waste memory; 100 inches is ample.
    const int count = int(std::min<long long>(rows, 600));
    FRadky.reserve(count);
    for (int i = 0; i < count; ++i) FRadky.push_back(std::make_unique<TZnakovyRadek>());
    FObsazeno = 0;
}

void TZnakovePole::Vymaz()
{
    for (auto& r : FRadky) r->Vymaz();
}

QByteArray TZnakovePole::GetRadek(int ARadek, int ARoztec, int AStyl) const
{
    const int layer = ARoztec * 8 + AStyl;
    if (ARadek < 0 || ARadek >= PocetRadku() || layer < 0 || layer >= TZnakovyRadek::LayerCount) return {};
    return FRadky[ARadek]->S[layer];
}

void TZnakovePole::SetRadek(int ARadek, int ARoztec, int AStyl, const QByteArray& AText)
{
    const int layer = ARoztec * 8 + AStyl;
    if (ARadek < 0 || ARadek >= PocetRadku() || layer < 0 || layer >= TZnakovyRadek::LayerCount) return;
    FRadky[ARadek]->S[layer] = AText;
}

int TZnakovePole::RadekPozice(int y) const { return roundHalfEven(double(y) * RadkuNaPalec() / 100.0); }

int TZnakovePole::Sloupec(int x, int pitch)
{
    static constexpr int cpi[3] = {10, 12, 17};
    return int((long long)x * cpi[std::clamp(pitch, 0, 2)] / 100);
}

int TZnakovePole::RoztecVelikosti(int size)
{
    if (size < 9) return 2;
    if (size <= 10) return 1;
    return 0;
}

void TZnakovePole::DrawText(const QRect& Rp, const QByteArray& Text, int ADr, int ASize, int AStyle, int Alignment)
{
    const int row = ADr + RadekPozice(Rp.top());
    const bool inside = row >= 0 && row < PocetRadku();
    if (inside && FObsazeno < row + 1) FObsazeno = row + 1;
    if (Text.isEmpty() || !inside) return;

    const int pitch = RoztecVelikosti(ASize);
    const int b = Sloupec(Rp.left(), pitch);
    const int w = Sloupec(Rp.width(), pitch);
    const int e = b + w;
    if (e < 0 || e > MaxColumns || w <= 0) return;
    const int style = AStyle & 7;
    QByteArray layer = GetRadek(row, pitch, style);
    if (layer.size() < e) layer.append(QByteArray(e - layer.size(), ' '));

    const int len = int(Text.size());
    int from = 0;       // first character of the text placed
    int count = 0;      // characters placed
    int column = b;     // column of the first one
    switch (Alignment) {
    case gridRight:
        count = std::min(len, w);
        from = len - count;
        column = e - count;
        break;
    case gridCenter:
        if (len > w) {
            from = (len - w) / 2;
            count = w;
            column = b;
        } else {
            count = len;
            column = b + (w - len) / 2;
        }
        break;
    default:
        count = std::min(len, w);
        break;
    }
    for (int i = 0; i < count; ++i) {
        const int col = column + i;
        if (col < 0 || col >= layer.size()) continue;
        layer[col] = Text[from + i];
    }
    SetRadek(row, pitch, style, layer);
}

void TZnakovePole::PrintTo(QPainter& ACanvas, int ALanguage, bool /*LastPage*/)
{
    static constexpr int cpi[3] = {10, 12, 17};
    QPaintDevice* device = ACanvas.device();
    const double dpiX = device ? device->logicalDpiX() : 100.0;
    const double dpiY = device ? device->logicalDpiY() : 100.0;
    // A text-only printer prints a fixed grid; our stand-in for its device fonts
    // places every character in its cell with a monospaced face.
    const double lineHeight = dpiY / RadkuNaPalec();
    ACanvas.save();
    for (int row = 0; row < std::min(FObsazeno, PocetRadku()); ++row) {
        for (int layer = 0; layer < TZnakovyRadek::LayerCount; ++layer) {
            QByteArray text = FRadky[row]->S[layer];
            if (text.isEmpty()) continue;
            if (ALanguage != 0) text = PrevedKodovani(slCp1250Language, ALanguage, text);
            const QString shown = codepage::decode(text, ALanguage == 0 ? codepage::CP1250 : codePageOf(ALanguage));
            const int pitch = layer / 8;
            const double cell = dpiX / cpi[pitch];
            QFont font(QStringLiteral("Liberation Mono"));
            font.setStyleHint(QFont::Monospace);
            font.setHintingPreference(QFont::PreferNoHinting);
            font.setPixelSize(std::max(1, int(cell / 0.6)));
            font.setBold(layer % 8 & 1);
            ACanvas.setFont(font);
            const double baseline = row * lineHeight + ACanvas.fontMetrics().ascent();
            for (qsizetype i = 0; i < shown.size(); ++i) {
                if (shown[i] == QLatin1Char(' ')) continue;
                ACanvas.drawText(QPointF(i * cell, baseline), QString(shown[i]));
            }
        }
    }
    ACanvas.restore();
}

void TZnakovePole::BeginStream(QIODevice* AStream)
{
    Vymaz();
    M = AStream;
    FToBuffer = false;
}

void TZnakovePole::EndStream() { M = nullptr; }

void TZnakovePole::BeginFile(const QString& FileName)
{
    FFile = FileName;
    Vymaz();
    FBuffer.clear();
    FToBuffer = true;
    M = nullptr;
}

void TZnakovePole::EndFile()
{
    if (!FToBuffer) return;
    FToBuffer = false;
    QByteArray data;
    data.swap(FBuffer);
    // Written under a temporary name and renamed, so a failing disk leaves no half file.
    QSaveFile file(FFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(FFile, file.errorString()).toStdString());
}

void TZnakovePole::write(const QByteArray& bytes)
{
    if (FToBuffer) {
        FBuffer.append(bytes);
        return;
    }
    if (!M) throw std::runtime_error("text output has no stream");
    if (M->write(bytes) != bytes.size())
        throw std::runtime_error(("text output cannot be written: " + M->errorString()).toStdString());
}

void TZnakovePole::WriteTo(int ALanguage, bool LastPage)
{
    const int rows = LastPage ? std::min(FObsazeno, PocetRadku()) : PocetRadku();
    QByteArray out;
    for (int row = 0; row < rows; ++row) {
        QByteArray line = FRadky[row]->Sloucene();
        if (!line.isEmpty() && ALanguage != 0) line = PrevedKodovani(slCp1250Language, ALanguage, line);
        out.append(line);
        out.append("\r\n");
    }
    write(out);
}
