#pragma once
// A ruler beside the design sheet: across the paper's width above or below
// it, or down the visible sections to its left or right, with ticks in the
// measuring unit and a red mark where the mouse is.
#include <QWidget>
#include <vector>

struct TPravitkoOdd {
    int OddIndex = 0;
    int OddPosition = 0;    // unscaled top of the band on the ruler
    int OddHeight = 0;
    int OddPositionM = 0;   // scaled top, pixels
};

class TPravitko : public QWidget {
public:
    enum Strana { Vlevo, Vpravo, Nahore, Dole };
    explicit TPravitko(QWidget* parent = nullptr);

    // Parent, side and thickness (16 pixels).
    void SetParam(QWidget* AParent, Strana AAlign);
    Strana Zarovnani() const { return FStrana; }
    bool Svisle() const { return FStrana == Vlevo || FStrana == Vpravo; }
    // Side rulers show by the first flag, top and bottom ones by the second;
    // a top or bottom ruler beside side rulers starts the paper 18 pixels in.
    void SetVisible(bool AVisibleLR, bool AVisibleTB);
    void SetPaperWidth(int APaperWidth);
    void ClearOdd();
    void AddOdd(int AIndex, int AHeight);
    const std::vector<TPravitkoOdd>& Oddily() const { return FOddArray; }
    int Jednotky() const { return FJednotky; }
    void setJednotky(int j) { FJednotky = j; }
    void setMeritko(float m);
    int Scroll() const { return FScroll; }
    void setScroll(int s);
    int OffsetX() const { return FOffsetX; }
    void DrawLine(int AOdd, int AX, int AY);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void kresliSvisle(class QPainter& p);
    void kresliVodorovne(class QPainter& p);

    Strana FStrana = Nahore;
    int FJednotky = 0;
    float FMeritko = 1.0f;
    int FOdd = -1;
    int FLineX = -1, FLineY = -1;
    int FOffsetX = 2;
    int FScroll = 0;
    int FPaperWidth = 0;
    std::vector<TPravitkoOdd> FOddArray;
    int FAllHeight = 2, FAllHeightM = 2;
};
