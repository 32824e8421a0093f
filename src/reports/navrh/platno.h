#pragma once
// The design sheet: the paper (TPapir) stacks one band (TOddil) per section of
// the template, and each element of the template lies on its band as a
// control (TSesPrvek) that draws the element through the engine's own
// drawing of printed pages, so that what the designer shows is what prints.
// The objects hit-test the mouse, move and resize elements, draw the block
// selection and let the user drag a section's height; every action goes to
// the designer window (TVlastnikNavrhu). Lengths are in 1/100 inch; the zoom
// is screen pixels per 1/100 inch.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
#include "reports/navrh/vlastniknavrhu.h"

class TPicture;
class TSestavaTyp;
class TSiReportElement;
class TOddil;
class TPapir;

// One template element on the sheet. Owns its template element.
class TSesPrvek : public QWidget {
public:
    TSesPrvek(TVlastnikNavrhu& AOwner, QWidget* parent = nullptr);
    ~TSesPrvek() override;

    // Makes the control's template element for the report.
    void SetSestava(TSestavaTyp* ASestava);
    TSiReportElement* Ps() const { return FPs.get(); }
    int Typ() const;
    int OLeft() const;
    int OTop() const;
    int OWidth() const;
    int OHeight() const;
    void setOLeft(int v);
    void setOTop(int v);
    void setOWidth(int v);
    void setOHeight(int v);

    // Places the control by the element's position and size at the zoom.
    void NastavMeritko(float AMer);
    float Meritko() const { return FMeritko; }
    // A click with these modifiers applied to the selection.
    void NastavVybrany(Qt::KeyboardModifiers Shift);
    // Keyboard moves and the rest of a dragged multiple selection (1/100 inch).
    void ViceMove(float OX, float OY);
    void ViceSize(float OX, float OY);
    // The kind name ("Grafický text" …; "Neznámý" for another kind).
    QString NazevTypu() const;
    // The part of the element at a point of the control: 0 body, 1..8 handles.
    int PolohaMysi(const QPoint& p) const;

    bool FVybranA = false;   // the designer's active element
    bool FViceVybr = false;  // a member of a multiple selection

    // Drawing of the element's content at a scale (device units per 1/100
    // inch) into a painter whose origin is the element's top-left corner.
    void KresliObsah(QPainter& p, float meritko);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TOddil* oddil() const;
    void stisk(const QPoint& p, Qt::KeyboardModifiers m, bool dvojklik);
    void tah(const QPoint& p);
    void NastavKurzor(const QPoint& p);
    void drzVOddilu(int& L, int& T, int& W, int& H) const;
    void kresliZnacky(QPainter& p);

    TVlastnikNavrhu& FOwner;
    std::unique_ptr<TSiReportElement> FPs;
    bool FPresun = false;
    bool FPredano = false;   // the press went on to the band (a tool or Shift): so do its moves
    QPoint FPocat;
    int OLeft0 = 0, OTop0 = 0, OWidth0 = 0, OHeight0 = 0;
    int FPolMys = 0;
    float FMeritko = 1.0f;
    bool FZakazUpd = false;
    Qt::CursorShape FKurzor = Qt::ArrowCursor;
};

// One section band.
class TOddil : public QWidget {
public:
    TOddil(TVlastnikNavrhu& AOwner, QWidget* parent = nullptr);
    ~TOddil() override;

    int IndexOdd() const { return FIndexOdd; }
    void setIndexOdd(int i) { FIndexOdd = i; }
    QString Caption() const { return FCaption; }
    void setCaption(const QString& c);
    QColor BarvaPisma() const { return FBarvaPisma; }
    void setBarvaPisma(const QColor& c);

    int PocetPrvku() const { return int(FPrvky.size()); }
    TSesPrvek* GetPrvek(int Index) const;
    void PridejPrvek(TSesPrvek* Prv);
    void VynechPrvek(TSesPrvek* Prv);
    bool MaPrvek(const TSesPrvek* Prv) const;
    // Height := the scaled section height + the 16-pixel bottom bar.
    void NastavMeritko(float AMer);
    float Meritko() const { return FMeritko; }
    void NastavRastr(int AJednotky, float ARastrX, float ARastrY, bool ARastrZob, bool ARastrZar, bool ARastrZn);
    // The page background behind the band (not owned; none removes it).
    void SetBackground(const TPicture* APicture, const QRect& ARect, const QPoint& AOrigin);
    // Where the page's origin lies from the band's top-left corner, and the page's picture rectangle.
    QPoint PocatekPozadi() const { return FBackgroundOrigin; }
    QRect ObdelnikPozadi() const { return FBackgroundRect; }
    // To the front (the end of the list) or to the back.
    void PrenesPrvek(TSesPrvek* Prv, bool Dopredu);
    // Applies a click to every element whose rectangle overlaps the block.
    void OznacPrvkyBloku(const QRect& Blok, Qt::KeyboardModifiers Shift);
    // The column pitch of a multi-column body.
    int SirkaSloupce() const;

    // The band's mouse, also reached through an element that passes a press on.
    void stisk(const QPoint& p, Qt::KeyboardModifiers m, bool dvojklik);
    void pohyb(const QPoint& p);
    void uvolneni(const QPoint& p, Qt::KeyboardModifiers m);

    int OHeight = 43;
    int OWidth = 0;
    int OHeight0 = 0;
    int OPocetSloup = 1;
    int OMeziSloupci = 0;
    int OMeziRadky = 0;
    float FRastrX = 8, FRastrY = 8;
    bool FRastrZob = false;
    bool FRastrZar = false;
    bool FRastrZn = false;
    int FJednotky = 0;
    bool Blok() const { return FBlok; }
    bool TahVysky() const { return FPresun; }

    TVlastnikNavrhu& Owner() const { return FOwner; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void kresliSloupce(QPainter& p, int P);
    void kresliRastr(QPainter& p, int limit);
    void kresliPruh(QPainter& p, int P);

    TVlastnikNavrhu& FOwner;
    int FIndexOdd = 0;
    QString FCaption;
    QColor FBarvaPisma;
    std::vector<TSesPrvek*> FPrvky;
    int FPocatH = 0;
    bool FPresun = false;
    bool FBlok = false;
    QPoint FPocatBl, FKonecBl;
    QImage FPatternT, FPatternS;   // hatches of the further columns and of the gap, made on first use
    const TPicture* FBackgroundPicture = nullptr;
    QRect FBackgroundRect;
    QPoint FBackgroundOrigin;
    float FMeritko = 1.0f;
    bool FZakazUpd = false;
};

// One group of the template as the designer edits it.
struct TPolSkupE {
    int IdSku = 0;
    QString IdPolT;
    bool JeS = false;
    int VyskaS = 24;
    bool JeU = false;
    int VyskaU = 24;
    bool NsNs = false;
    TOddil* OddS = nullptr;
    TOddil* OddU = nullptr;
    QString Data;
    bool BylaZm = false;
};

// The groups, one line per group ("Skupina n"); owns the records.
class TListSkupinE {
public:
    int Count() const { return int(FPolozky.size()); }
    QString Strings(int Index) const { return FPolozky.at(size_t(Index)).nazev; }
    // The record of a line; none outside the list.
    TPolSkupE* GetPolSkupE(int Index) const;
    void Add(const QString& nazev, std::unique_ptr<TPolSkupE> g);
    void Delete(int Index);
    int IndexOf(const QString& nazev) const;
    void Clear() { FPolozky.clear(); }

private:
    struct Polozka {
        QString nazev;
        std::unique_ptr<TPolSkupE> skupina;
    };
    std::vector<Polozka> FPolozky;
};

// The paper: the bands one below the other in page order.
class TPapir : public QWidget {
public:
    TPapir(TVlastnikNavrhu& AOwner, QWidget* parent = nullptr);

    // A visible band of a fixed section (0..4) with its caption and colour.
    TOddil* PridejOddilIndex(int AIndex);
    // The head and foot bands of a group, then the zoom again.
    void PridejOddilySkupiny(TPolSkupE& Sku);
    // Frees the group's bands with their elements, then the zoom again.
    void VynechOddilySkupiny(TPolSkupE& Sku);

    void PridejPrvek(TOddil* Odd, TSesPrvek* Prv);
    void VynechPrvek(TSesPrvek* Prv);
    // Frees the band's elements, the last first.
    void ZrusPrvkyOddilu(TOddil* Odd);

    int PocetPrvku() const { return int(FPrvky.size()); }
    TSesPrvek* GetPrvek(int Index) const;
    int PocetOddilu() const { return int(FOddily.size()); }
    // The band at a position of the list; none outside it.
    TOddil* GetOddil(int Index) const;
    QString OddCaption(int AOddIdx) const;
    TOddil* OddilPrvku(const TSesPrvek* Prv) const;
    void PrenesPrvek(TSesPrvek* Prv, bool Dopredu);

    void NastavSirku(int Sir);
    void NastavMeritko(float AMer);
    float Meritko() const { return FMeritko; }
    // Stacks the visible bands in page order.
    void Presun();
    // The list positions of the bands in page order.
    std::vector<int> PoradiOddilu() const;

    int OWidth = 0;

private:
    TVlastnikNavrhu& FOwner;
    std::vector<TOddil*> FOddily;
    std::vector<TSesPrvek*> FPrvky;
    float FMeritko = 1.0f;
};

// The scroll box that tells its scrolling.
class TScrollBoxVelor : public QScrollArea {
public:
    explicit TScrollBoxVelor(QWidget* parent = nullptr);
    std::function<void(TScrollBoxVelor*, int kod, int& pozice)> OnScrollH;
    std::function<void(TScrollBoxVelor*, int kod, int& pozice)> OnScrollV;
};

// A panel that paints only what its OnPaint draws (the paper preview of the
// report settings, the pages of the preview).
class TPanelCanvasSest : public QWidget {
public:
    explicit TPanelCanvasSest(QWidget* parent = nullptr);
    std::function<void(QPainter&)> OnPaint;

protected:
    void paintEvent(QPaintEvent*) override;
};
